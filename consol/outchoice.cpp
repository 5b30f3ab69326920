/*
 * Asks where a consolidated statement goes and how it is printed, then opens that output. The
 * answers start at their defaults and may be revised any number of times before Continue. A
 * printer or text file is handed back open together with the answers, while the spreadsheet choice
 * makes its copy here and hands back nothing. Prompts and answers stand at fixed rows, so each
 * step wipes what an earlier answer left on its row.
 */
#include "consol/outchoice.h"

#include <utility>

#include "consol/consfiles.h"
#include "data/fields.h"
#include "lib/frame.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"

namespace kova::consol {

namespace {

using report_output::ReportOutput;

constexpr std::size_t kCodeWidth = 5;
// Stands for a blank "to" code. In character order z comes after the digits and the other letters,
// so such codes fall below it.
constexpr const char* kEndOfFile = "zzzzz";

// Rows 8 and 10: pennies and partial with their answers.
void show_print_answers(lib::Frame& frame, const OutputAnswers& a) {
  const auto normal = frame.normal_attr(), emphasis = frame.emphasis_attr();
  lib::VIDPRINT("Print with pennies? (Y/N) ", 8, 1, normal);
  lib::VIDPRINT(a.pennies ? "Y" : "N", 8, 27, emphasis);
  lib::VIDPRINT("Partial printout? (Y/N) ", 10, 1, normal);
  lib::VIDPRINT(a.partial ? "Y" : "N", 10, 25, emphasis);
}

// The screen with the answers as they stand.
void show_answers(lib::Frame& frame, const OutputAnswers& a) {
  frame.SHOWTITLE(frame.title);
  lib::VIDPRINT("Do you want the report listed on the Printer, Text, or LOTUS? (P/T/L) ", 6, 1,
                frame.normal_attr());
  lib::VIDPRINT(std::string(1, a.output), 6, 71, frame.emphasis_attr());
  show_print_answers(frame, a);
}

// One letter of `allowed` at a position, in the highlight colours.
char ask_letter(lib::Frame& frame, int row, int column, const char* allowed, char answer) {
  const lib::ChainBlock& b = frame.block();
  std::string text(1, answer);
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, allowed, text, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key,
              status);
  // An emptied field keeps the answer given before.
  return text.empty() ? answer : text[0];
}

// A code of the range, typed at row 12.
std::string ask_code(lib::Frame& frame, int column, std::string code) {
  const lib::ChainBlock& b = frame.block();
  int exit_key = 0, status = 0;
  lib::KEYIN(12, column, static_cast<int>(kCodeWidth), code, "A", "L", 1, b.KeyinFill,
             b.KeyinStayFlag, b.EmphasisFg, b.EmphasisBg, exit_key, status);
  return std::string(data::trimmed(code));
}

// The range, until the from code is given and comes before the to code.
void ask_range(lib::Frame& frame, OutputAnswers& a) {
  const auto normal = frame.normal_attr();
  for (;;) {
    lib::VIDPRINT("Print codes from:       to", 12, 1, normal);
    // A "to" code starting with z is taken as the end-of-file mark from an earlier round and
    // blanked, so the user types into an empty field.
    if (!a.to.empty() && a.to[0] == 'z') {
      a.to.clear();
      lib::VIDPRINT(std::string(25, ' '), 12, 27, normal);
    }
    a.from = ask_code(frame, 19, a.from);
    lib::VIDPRINT("(Leave blank for 'End of File')", 13, 28, normal);
    a.to = ask_code(frame, 28, a.to);
    lib::VIDPRINT(std::string(31, ' '), 13, 28, normal);
    if (a.to.empty()) {
      a.to = kEndOfFile;
      lib::VIDPRINT("End of File", 12, 28, frame.emphasis_attr());
    }
    // Codes are compared as text, not as numbers: from "200" to "1000" is refused because "2"
    // comes after "1". A blank "from" passes this test and is caught by the next one.
    if (a.from > a.to) {
      frame.PRESSANYKEY("FROM code must be come before TO code");
      continue;
    }
    if (a.from.empty()) {
      frame.PRESSANYKEY("Must specify both codes");
      continue;
    }
    // Padding waits until both tests have passed; "100" becomes "100" and two blanks.
    a.from = data::padded(a.from, kCodeWidth);
    a.to = data::padded(a.to, kCodeWidth);
    return;
  }
}

// Revise: the output, then (but for the copy) pennies and the range.
void revise(lib::Frame& frame, OutputAnswers& a) {
  const auto normal = frame.normal_attr();
  a.output = ask_letter(frame, 6, 71, "PTL", a.output);
  // The copy takes CONSDATA as it is, so pennies and range do not apply: their rows are wiped and
  // the answers kept.
  if (a.output == 'L') {
    for (int row : {8, 10, 12}) lib::VIDPRINT(std::string(75, ' '), row, 1, normal);
    return;
  }
  // Drawn again because an earlier choice of L may have wiped these rows.
  show_print_answers(frame, a);
  a.pennies = ask_letter(frame, 8, 27, "YN", a.pennies ? 'Y' : 'N') == 'Y';
  a.partial = ask_letter(frame, 10, 25, "YN", a.partial ? 'Y' : 'N') == 'Y';
  if (a.partial)
    ask_range(frame, a);
  else
    lib::VIDPRINT(std::string(48, ' '), 12, 1, normal);
}

std::optional<std::string> ask_file_name(lib::Frame& frame) {
  return report_output::PRNFILENAME(frame, report_output::FileNameVariant::Mergeclt,
                                    frame.block().ConsDataPath);
}

}  // namespace

bool copy_consdata(lib::Frame& frame, const std::string& name) {
  const lib::ChainBlock& b = frame.block();
  const std::string source = ConsFiles(b).file("CONSDATA");
  if (!platform::file_exists(source)) {
    frame.PRESSANYKEY("ERROR: Cannot find file CONSDATA" + b.ConsExt);
    return false;
  }
  const std::string target = report_output::prn_file_name(b.ConsDataPath, name);
  std::string bytes;
  platform::DosFileTime time;
  // The bytes and the file time are both read before the target is replaced, so a source that
  // cannot be read leaves an old copy untouched. Each step runs only if the one before it
  // succeeded.
  return platform::read_file(source, bytes) && platform::get_file_time(source, time) &&
         platform::replace_file(target, bytes) && platform::set_file_time(target, time);
}

std::optional<OutputChoice> OUTCHOICE(lib::Frame& frame) {
  const lib::ChainBlock& b = frame.block();
  for (;;) {
    // Made afresh on each outer round: giving up the file name shows the screen again with the
    // default answers.
    OutputAnswers a;
    show_answers(frame, a);
    for (;;) {
      // Continue is preset; 0 leaves without a report and 1 opens the answers for revision.
      int word = 2;
      lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
      if (word == 0) return std::nullopt;
      if (word != 1) break;
      revise(frame, a);
    }
    if (a.output == 'P') {
      if (!report_output::PRINTERCHECK(frame)) return std::nullopt;
      return OutputChoice{std::move(a), ReportOutput::printer()};
    }
    const std::optional<std::string> name = ask_file_name(frame);
    if (!name) continue;
    if (a.output == 'L') {
      copy_consdata(frame, *name);
      // Nothing is returned whether or not the copy succeeded, since no report follows in either
      // case.
      return std::nullopt;
    }
    ReportOutput out = ReportOutput::file(report_output::prn_file_name(b.ConsDataPath, *name));
    if (!out.is_open()) return std::nullopt;
    return OutputChoice{std::move(a), std::move(out)};
  }
}

}  // namespace kova::consol
