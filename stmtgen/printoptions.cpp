// GENDF's Print FSG Report screen: the print options of a report run, the
// footing warning, and the ten words with which GENRN is started.
#include "data/fields.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "stmtgen/codes.h"
#include "stmtgen/gendf.h"
#include "stmtgen/genrn.h"

namespace kova::stmtgen {

namespace {

constexpr int kValueCol = 50, kOptionCol = 53, kTitleCol = 60, kTitleWidth = 20;
constexpr int kRoundingRow = 21, kDateRow = 22, kFileRow = 18, kFileCol = 71;
// Tells the caller of print_report_options that command_text_ is filled and the report can be run.
constexpr int kPrintResult = 3;

// The code kind of designators 2 to 6: its code type.
char designator_code_type(char designator) { return static_cast<char>(designator - 1); }

}  // namespace

// value is both the default and the result. On -1 it is left as it was, and so it is when the
// field comes back without a character.
int Gendf::ask_letter(char& value, int row, int col, std::string_view letters) {
  FieldValue v = value;
  if (input_.qwgets_letters(v, row, col, 1, true, 'C', 'R', letters, value) == -1) return -1;
  if (std::holds_alternative<char>(v) && std::get<char>(v) != '\0') value = std::get<char>(v);
  input_.show_field_value(value, row, col, 1, 'C');
  return 0;
}

// Asks until the entry holds no blank at all, leading and trailing ones included. keep offers the
// present value as the default; without it the field starts empty. On -1 the old value is kept and
// shown again.
int Gendf::ask_text(std::string& value, int row, int col, int width, bool upper, bool keep) {
  for (;;) {
    FieldValue v = std::string();
    const int r = input_.qwgets(v, row, col, width, upper, 'S', 'R',
                                keep ? std::optional<std::string_view>(value) : std::nullopt);
    if (r == -1) {
      input_.show_field_value(value, row, col, width, 'S');
      return -1;
    }
    const std::string typed = text_of(v);
    if (typed.find(' ') != std::string::npos) {
      messages_.show_message(msg::BlankInside);
      continue;
    }
    value = typed;
    input_.show_field_value(value, row, col, width, 'S');
    return 0;
  }
}

void Gendf::draw_print_options() {
  screen_top_lines();
  input_.write_text("P R I N T   F S G   R E P O R T", 3, 25);
  show_code_type_line(5);
  input_.write_text("Partial Printout?  (Y/N)", 7, 6);
  input_.write_text("1.  Range of Accounts to Include:  Start:", 8, 9);
  input_.write_text("End  :", 9, 44);
  input_.write_text("2.  Lead Sheet Code and Subcode:", 10, 9);
  input_.write_text("3.  Lead Sheet Code Only:", 11, 9);
  input_.write_text("4.  Option Code 1:", 12, 9);
  input_.write_text("5.  Option Code 2:", 13, 9);
  input_.write_text("6.  Tax Code:", 14, 9);
  input_.write_text("Your Selection Please:", 15, 9);
  input_.write_text("Print Line If All Columns Are Zeros?  (Y/N)", 17, 6);
  input_.write_text("Report Output -", 18, 6);
  write_lettered(18, 22, {"S", "creen, ", "P", "rinter, ", "D", "isk?"});
  input_.write_text("Create Audit File?  (Y/N)", 19, 6);
  input_.write_text("Print Pennies?  (Y/N)", 20, 6);
}

// Clears the screen only. The answers stay in print_, and print_command_text leaves them out
// because it looks at partial first.
void Gendf::clear_partial_fields() {
  input_.clear_area(8, kValueCol, 10);
  input_.clear_area(9, kValueCol, 10);
  for (int row = 10; row <= 14; ++row) input_.clear_area(row, kValueCol, 30);
  input_.clear_area(15, kValueCol, 1);
}

// Reads the code for designators 2 to 6 and shows its description beside it. The designator less
// one is the code type: '2' looks up type '1', '6' looks up type '5'.
int Gendf::enter_partial_code(int row) {
  PrintAnswers& p = print_;
  const char type = designator_code_type(p.designator);
  // Two characters are enough for a lead sheet code, asked for by designator 3, or by 2 when the
  // report itself is set up on code type 2.
  const int width = p.designator == '3' || (p.designator == '2' && files_.setup.CodeType == '2') ? 2 : 5;
  const bool upper = p.designator == '2' || p.designator == '3';
  FieldValue v = std::string();
  const int r = input_.qwgets(v, row, kValueCol, width, upper, 'S', 'O');
  if (r == -1) return -1;
  p.code = text_of(v);
  input_.show_field_value(p.code, row, kValueCol, width, 'S');
  // The look-up works on a copy, so p.code stays as typed whatever is done to the argument.
  std::string code = p.code, title;
  code_description(files_, code, title, type);
  input_.clear_area(row, kTitleCol, kTitleWidth);
  input_.write_text(title.substr(0, kTitleWidth), row, kTitleCol);
  // Only one selection can hold, so the other code rows are wiped, their descriptions from column
  // 60 included.
  for (int other = 10; other <= 14; ++other)
    if (other != row) input_.clear_area(other, kValueCol, 30);
  return 0;
}

// Leaves either an account range or a single code in print_, and empties the other kind, so that a
// revised answer does not mix with an earlier one.
int Gendf::enter_partial_printout() {
  PrintAnswers& p = print_;
  if (ask_letter(p.partial, 7, kValueCol, "YN") == -1) return -1;
  if (p.partial != 'Y') {
    clear_partial_fields();
    return 0;
  }
  if (ask_letter(p.designator, 15, kValueCol, "123456") == -1) return -1;
  if (p.designator != '1') {
    input_.clear_area(8, kValueCol, 8);
    input_.clear_area(9, kValueCol, 8);
    p.start.clear();
    p.end.clear();
    // The code rows follow the designators: '2' is entered on row 10 and '6' on row 14.
    return enter_partial_code(8 + (p.designator - '0'));
  }
  if (ask_text(p.start, 8, kValueCol, 8, false, false) == -1) return -1;
  for (;;) {
    if (ask_text(p.end, 9, kValueCol, 8, false, false) == -1) return -1;
    // The accounts are compared as text, character by character, and equal ones pass. After a
    // start of "200" an end of "1000" is refused, because '1' comes before '2'.
    if (p.end >= p.start) break;
    messages_.message_box("Ending Account must be larger than Beginning");
  }
  p.code.clear();
  for (int row = 10; row <= 14; ++row) input_.clear_area(row, kValueCol, 30);
  return 0;
}

// Takes down the questions that the chosen output does not need: the date question for the screen,
// the file name for anything but disk.
int Gendf::enter_output() {
  PrintAnswers& p = print_;
  if (ask_letter(p.output, kFileRow, kOptionCol, "SPD") == -1) return -1;
  if (p.output == 'S') input_.clear_area(kDateRow, 6, 50);
  if (p.output != 'D') {
    input_.clear_area(kFileRow, 54, 26);
    return 0;
  }
  input_.write_text("File Name:", kFileRow, 60);
  for (;;) {
    if (ask_text(p.file_name, kFileRow, kFileCol, 8, true, true) == -1) return -1;
    // The file GENRN writes: the data directory, the name and ".PRN".
    if (!platform::file_exists(data_dir_ + p.file_name + ".PRN")) return 0;
    input_.write_text("File already exists:  Replace it?  (Y/N)", 23, 15);
    // Yes is the default for replacing. After No the loop asks for the name again, with the
    // refused one offered.
    char replace = 'Y';
    const int r = ask_letter(replace, 23, 55, "YN");
    input_.clear_area(23, 15, 54);
    if (r == -1) return -1;
    if (replace == 'Y') return 0;
  }
}

// Asks every question in screen order and stops with -1 at the first one abandoned. Answers given
// before that stay in print_ and serve as defaults when the user picks Revise.
int Gendf::enter_print_fields() {
  PrintAnswers& p = print_;
  if (enter_partial_printout() == -1) return -1;
  if (ask_letter(p.zero_lines, 17, kOptionCol, "YN") == -1) return -1;
  if (enter_output() == -1) return -1;
  if (ask_letter(p.audit, 19, kOptionCol, "YN") == -1) return -1;
  if (ask_letter(p.pennies, 20, kOptionCol, "YN") == -1) return -1;
  // The rounding code is asked for only when a balance sheet is printed without pennies; in other
  // cases its row is wiped, though p.rounding keeps its value.
  if (p.pennies == 'N' && files_.setup.StatementType == 'B') {
    input_.write_text("Grouping Code For Rounding Error:", kRoundingRow, 6);
    const int width = files_.setup.CodeType == '2' ? 2 : 5;
    if (ask_text(p.rounding, kRoundingRow, kOptionCol, width, true, true) == -1) return -1;
    std::string code = p.rounding, title;
    code_description(files_, code, title, files_.setup.CodeType);
    input_.clear_area(kRoundingRow, kTitleCol, kTitleWidth);
    input_.write_text(title.substr(0, kTitleWidth), kRoundingRow, kTitleCol);
  } else {
    input_.clear_area(kRoundingRow, 6, 73);
  }
  if (p.output != 'S') {
    input_.write_text("Print Date and Time?  (Y/N)", kDateRow, 6);
    if (ask_letter(p.date_and_time, kDateRow, kOptionCol, "YN") == -1) return -1;
  }
  return 0;
}

int Gendf::footing_warning() {
  screen_top_lines();
  input_.write_text("F I N A N C I A L   S T A T E M E N T   G E N E R A T O R", 3, 11);
  input_.write_text("P R I N T   R E P O R T", 4, 29);
  input_.write_text(
      "* * * * * * * * * * * * * * * *  W A R N I N G  * * * * * * * * * * * * * * * *", 7, 0);
  static const char* const kLines[] = {
      "Due to the flexibility of the Financial Statement Generator, it is",
      "possible to create or run reports that do not total properly.  The",
      "Diagnostic Report should be used as your first tool in verifying that",
      "all the correct amounts appear on your reports.  All subtotals and",
      "totals on the report should be footed to ensure accuracy."};
  for (int k = 0; k < 5; ++k) input_.write_text(kLines[k], 9 + k, 5);
  std::string stars;
  // Forty stars with 39 blanks between them make 79 characters.
  for (int k = 0; k < 40; ++k) stars += k ? " *" : "*";
  input_.write_text(stars, 15, 0);
  input_.write_text("Should report contain a line stating that all totals need to be footed?  (Y/N)",
                    19, 0);
  return ask_letter(print_.footing, 19, 79, "YN");
}

// Builds the ten words in fixed order, so an absent value needs a placeholder or the later words
// would move up: "~~~" for no extension, "0 0" for no partial printout, "0" for no rounding code.
// Designator 3 with code 12 gives the words "312" and "0". Output D has the file name joined to it
// without a blank.
std::string Gendf::print_command_text() const {
  const PrintAnswers& p = print_;
  const std::string ext(data::trimmed(files_.report_extension));
  std::string text = report_name_ + "  " +
                     (ext.empty() || files_.report_extension.front() == ' ' ? "~~~" : ext) + "  ";
  if (p.partial != 'Y')
    text += " 0 0 ";
  else if (p.designator == '1')
    text += std::string(1, p.designator) + blanks_to_tildes(p.start) + "  " +
            blanks_to_tildes(p.end) + "  ";
  else
    text += std::string(1, p.designator) + blanks_to_tildes(p.code) + " 0 ";
  text += std::string(1, p.zero_lines) + " " + p.output + (p.output == 'D' ? p.file_name : "") +
          "  " + p.pennies + " ";
  // Tests the same conditions as the question on the screen, since p.rounding may still hold an
  // answer given before pennies or the setup answers changed.
  const bool rounding = p.pennies == 'N' && files_.setup.StatementType == 'B' && !p.rounding.empty();
  text += rounding ? blanks_to_tildes(p.rounding) : "0 ";
  // Word 10 carries the report directory, wherever the layer stands.
  text += std::string(" ") + p.audit + " " + p.footing + p.date_and_time + report_dir_;
  return text;
}

// Starts from fresh answers on each call. Continue is refused while the last pass through the
// fields was abandoned; Quit, or leaving the bar without a pick, returns -1 and command_text_ is
// not touched.
int Gendf::print_report_options() {
  print_ = PrintAnswers{};
  draw_print_options();
  bool abandoned = enter_print_fields() == -1;
  for (;;) {
    const int choice = option_bar(1, 0);
    if (choice == 1) {
      abandoned = enter_print_fields() == -1;
      continue;
    }
    if (choice != 2) return -1;
    if (abandoned) {
      messages_.message_box("Incomplete Information:  Revise or Quit");
      continue;
    }
    // The footing question comes only for printer and disk output, and abandoning it drops the
    // whole run.
    if (print_.output != 'S' && footing_warning() == -1) return -1;
    command_text_ = print_command_text();
    return kPrintResult;
  }
}

// Expects bare "\n" line ends; a text that already has "\r\n" would get a second "\r". Form feeds
// pass through unchanged.
std::string dos_line_ends(const std::string& text) {
  std::string out;
  // One line end in 40 characters is only an estimate; the string grows by itself when the lines
  // are shorter.
  out.reserve(text.size() + text.size() / 40);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Waits until the printer is ready or the user quits, then sends the setup codes. A setup without
// codes counts as success.
bool open_printer(const Windows& windows, const FieldInput& input, std::string_view setup) {
  for (;;) {
    const std::uint8_t status = platform::printer_status();
    // All three error bits must be clear and the Ready bits set; neither test alone is enough to
    // go on.
    if ((status & (platform::lpt::TimeOut | platform::lpt::IoError | platform::lpt::OutOfPaper)) ==
            0 &&
        (status & platform::lpt::Ready) == platform::lpt::Ready)
      break;
    for (int row = 4; row <= 14; ++row) input.clear_area(row, 10, 60);
    input.write_text("Printer is NOT ready.  Check printer or CONFIG.SYS FILE.", 22, 12);
    const bool go_on = show_option_bar(windows, input, 4, 0) == 1;
    input.clear_area(22, 12, 56);
    input.clear_area(23, 14, 30);
    if (!go_on) return false;
  }
  const std::string bytes = platform::printer_code_bytes(setup);
  return bytes.empty() || platform::lprint(bytes);
}

bool send_to_printer(const Windows& windows, const FieldInput& input, const std::string& text) {
  const std::string bytes = dos_line_ends(text);
  // Continue sends the whole text again from its start, not just what was left of it.
  while (!platform::lprint(bytes)) {
    input.write_text("Printer is NOT ready.  Check printer or CONFIG.SYS FILE.", 22, 12);
    const bool go_on = show_option_bar(windows, input, 4, 0) == 1;
    input.clear_area(22, 12, 56);
    if (!go_on) return false;
  }
  return true;
}

}  // namespace kova::stmtgen
