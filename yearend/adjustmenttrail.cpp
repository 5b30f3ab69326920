/*
 * Turns a PendingChange into audit output in two forms, a text block appended to the trail file or
 * lines on the printer, and turns trail text back into PendingChange objects to print again.
 * Writer and reader mirror each other, so a change of the block layout in one has to be made in
 * the other. Printing works on a HistoryRun shared with the caller, which carries the line count,
 * the page number and the reprinting flag. Esc leaves the printing by an exception, so the
 * reprinting flag is put back by a destructor.
 */
#include "yearend/adjustmenttrail.h"

#include <charconv>
#include <cmath>

#include "data/client.h"
#include "data/fields.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace kova::yearend {

namespace {

constexpr const char* kReportTitle = "H I S T O R I C A L   V A L U E   A D J U S T M E N T";
constexpr const char* kHeading1 =
    "Account       Account                          Date              Old              New";
constexpr const char* kHeading2 =
    "Number        Title                                             Value            Value";
constexpr std::size_t kRuleLength = 88;
// Columns count from 1: the account text fills 21 to 66 (21 + 46 - 1), the date starts at 67 and a
// tax or report value at 77.
constexpr std::size_t kAccountColumn = 21;
constexpr std::size_t kAccountWidth = 46;
constexpr std::size_t kTaxValueColumn = 77;

// A negative number brings its own "-", so only the others get a leading blank: 100 gives " 100 "
// and -250 gives "-250 ".
std::string trail_value(double value) {
  const std::string digits = number_text(value);
  return (value < 0 ? "" : " ") + digits + " ";
}

// A whole line of a value: blanks around one number and nothing else.
bool line_value(std::string_view line, double& value) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  const auto last = line.find_last_not_of(' ');
  const char* begin = line.data() + first;
  const char* end = line.data() + last + 1;
  // The number must end exactly at the last nonblank character, so "12 5" and "12x" are refused.
  // The finite test is needed because from_chars also reads "inf" and "nan".
  const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

// The years a report line shows: those that changed, or every year of a
// block printed again from the trail.
bool printed_year(const PendingChange& change, bool reprinting, int k) {
  return reprinting || change.year_changed(k);
}

// The column must be at least 1; the subtraction is unsigned and would wrap round at 0.
std::string at_column(std::size_t column, const std::string& text) {
  return std::string(column - 1, ' ') + text;
}

}  // namespace

std::string trail_file_name(const lib::ChainBlock& block) {
  return lib::data_file_name(block, "HSTAJ");
}

std::string number_text(double value) {
  char buffer[64];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  // Digits that do not fit the 64 characters give "0".
  std::string text = ec == std::errc() ? std::string(buffer, end) : "0";
  if (text.starts_with("0.")) text.erase(0, 1);
  // The zero stands after the sign here, so -0.4 becomes "-.4"; a plain "0" has no point and stays
  // as it is.
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

double text_value(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data() + first, text.data() + text.size(), value,
                                         std::chars_format::fixed);
  // What follows the number is ignored, so "12 abc" gives 12; a number out of range or not finite
  // gives 0.
  return ec == std::errc() && std::isfinite(value) ? value : 0;
}

bool write_adjustment_trail(const lib::ChainBlock& block, const PendingChange& change,
                            HistoryKind kind) {
  const lib::Routine routine(3100);
  if (!change.changed(kind)) return false;
  std::string text = data::padded(change.rec.AccountNumber, 8) + "\r\n" +
                     data::padded(change.rec.Title, 20) + "\r\n";
  // Years count from 1 and the arrays from 0, hence k - 1. Unchanged years are left out, so the
  // block does not tell which history year a value had, only its year-end.
  for (int k = change.chosen_year; k <= change.year; ++k) {
    if (!change.year_changed(k)) continue;
    text += data::padded(change.year_end[k - 1], 6) + "\r\n" + trail_value(change.present[k - 1]) +
            "\r\n" + trail_value(change.fresh[k - 1]) + "\r\n";
  }
  text += "/\r\n";
  platform::TextFile trail(trail_file_name(block), platform::TextFile::Mode::Append);
  return trail.write(text);
}

std::vector<PendingChange> read_trail_blocks(const std::vector<std::string>& lines) {
  std::vector<PendingChange> blocks;
  std::size_t i = 0;
  if (!lines.empty() && data::trimmed(lines[0]) == "JUNK") i = 1;
  while (i + 1 < lines.size()) {
    PendingChange block;
    block.rec.AccountNumber = lines[i];
    block.rec.Title = lines[i + 1];
    i += 2;
    int years = 0;
    bool closed = false;
    while (i < lines.size()) {
      if (lines[i] == "/") {
        closed = true;
        ++i;
        break;
      }
      // Tested after the "/", so a block with the full number of years can still be closed. A year
      // needs three lines, i to i + 2, all within the file.
      if (years == kHistoryYears || i + 2 >= lines.size()) break;
      double present = 0, fresh = 0;
      if (!line_value(lines[i + 1], present) || !line_value(lines[i + 2], fresh)) break;
      block.year_end[static_cast<std::size_t>(years)] = lines[i];
      block.present[static_cast<std::size_t>(years)] = present;
      block.fresh[static_cast<std::size_t>(years)] = fresh;
      ++years;
      i += 3;
    }
    if (!closed) break;
    // The years read are packed from slot 0, so the range 1 to years lets the printing loop run
    // over exactly those; a block without years gets an empty range.
    block.chosen_year = 1;
    block.year = years;
    block.entry_state = 2;
    blocks.push_back(std::move(block));
  }
  return blocks;
}

void AuditReport::line(const std::string& text) { platform::lprint(text + "\r\n"); }

void AuditReport::centred(const std::string& text, int shift) {
  // A long text with a negative shift could give a column below 1, which at_column cannot take.
  line(
      at_column(static_cast<std::size_t>(std::max(1, lib::page_title_column(text) + shift)), text));
}

void AuditReport::stop_on_esc() {
  if (platform::inkey() == platform::keys::Esc) throw PrintingStopped{};
}

bool AuditReport::print_adjustment_audit(const PendingChange& change) {
  const lib::Routine routine(3200);
  stop_on_esc();
  if (!run_.reprinting && change.entry_state == 1) return false;
  // Room is reckoned for the whole range of years plus the blank line after them: years 1 to 6
  // need 6 - 1 + 2 = 7 lines. Unchanged years are counted too, so this is an upper bound.
  if (run_.line_count - change.chosen_year + change.year + 2 > kPageLines) print_audit_page_head();
  if (!run_.reprinting && !change.changed(run_.kind)) return false;
  std::string text =
      at_column(kAccountColumn,
                data::padded(data::padded(change.rec.AccountNumber, 8) + "    " + change.rec.Title,
                             kAccountWidth));
  if (run_.adjusted()) {
    bool first = true;
    for (int k = change.chosen_year; k <= change.year; ++k) {
      if (!printed_year(change, run_.reprinting, k)) continue;
      // Lines after the first carry 66 blanks in place of the account text, which keeps the dates
      // in one column.
      if (!first) text = std::string(kAccountColumn + kAccountWidth - 1, ' ');
      first = false;
      line(text + history_date(change.year_end[static_cast<std::size_t>(k - 1)]) +
           lib::format_cents(change.present[static_cast<std::size_t>(k - 1)]) + "  " +
           lib::format_cents(change.fresh[static_cast<std::size_t>(k - 1)]));
      ++run_.line_count;
    }
  } else {
    text += history_date(change.year_end[0]);
    // Fills or cuts the text to 76 characters so that the value starts at column 77.
    text.resize(kTaxValueColumn - 1, ' ');
    const bool report = run_.kind == HistoryKind::Report;
    line(text + lib::format_cents(report ? change.present_report : change.present_tax) + "  " +
         lib::format_cents(report ? change.fresh_report : change.fresh_tax));
    ++run_.line_count;
  }
  line("");
  ++run_.line_count;
  // An Esc noticed while this head is started leaves by exception, so the caller gets no true for
  // the lines just printed.
  if (run_.line_count > kPageLines) print_audit_page_head();
  return true;
}

void AuditReport::print_audit_page_head() {
  const lib::Routine routine(3300);
  stop_on_esc();
  if (run_.line_count != kNoPage) platform::lprint("\f");
  ++run_.page;
  const data::ClientRecord& client = frame_.client();
  line("");
  line("");
  centred(std::string(data::trimmed(client.Name)));
  line("");
  centred("RUN DATE :  " + history_date(client.RunDate) + std::string(10, ' ') +
              history_date(client.FiscalYearEnd) + std::string(14, ' ') + run_.kind_title +
              std::string(6, ' ') + "PAGE  " + std::to_string(run_.page),
          -5);
  line("");
  centred(kReportTitle);
  line("");
  // Both heading lines use the column of the first, since centring each by its own length could
  // shift them against each other.
  const int heading_column = lib::page_title_column(kHeading1);
  line(at_column(static_cast<std::size_t>(heading_column), kHeading1));
  line(at_column(static_cast<std::size_t>(heading_column), kHeading2));
  centred(std::string(kRuleLength, '-'), 1);
  line("");
  // The head takes twelve lines, so 13 is the number of the next line to be printed.
  run_.line_count = 13;
}

void AuditReport::reprint_adjustment_trail() {
  const lib::Routine routine(3400);
  run_.line_count = kNoPage;
  run_.reprinting = true;
  // Clears the flag on each way out, including the exception Esc throws in the middle of a block.
  struct Reset {
    HistoryRun& run;
    ~Reset() { run.reprinting = false; }
  } reset{run_};
  std::vector<std::string> lines;
  {
    // The inner scope closes the file before the printing starts.
    platform::TextFile trail(trail_file_name(frame_.block()), platform::TextFile::Mode::Input);
    while (!trail.eof()) lines.push_back(trail.read_line());
  }
  const std::vector<PendingChange> blocks = read_trail_blocks(lines);
  const bool only_junk = lines.size() == 1 && data::trimmed(lines[0]) == "JUNK";
  if (lines.empty() || only_junk) {
    frame_.message_line("AUDIT TRAIL FILE IS EMPTY");
    run_.trail_empty = true;
    return;
  }
  for (const PendingChange& block : blocks) print_adjustment_audit(block);
}

}  // namespace kova::yearend
