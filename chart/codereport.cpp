/*
 * Prints the option code 1, option code 2 and tax code reports: accounts in code order, with a
 * total for each code and a grand total. run_once asks for the options, opens the output and calls
 * report, which scans the chart into a list of codes and record numbers, sorts it and walks it in
 * report_loop. The line count, the running totals and the line being built are members shared by
 * the printing methods. Most ways out throw ReportEnd, which code_report catches to chain back to
 * REPORTS, so HandOver must be set before the throw.
 */
#include "chart/codereport.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/shellsort.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popfile.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/process.h"
#include "platform/video.h"
#include "reports/output/escbox.h"
#include "reports/output/pagehead.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"
#include "reports/output/reportoutput.h"

namespace kova::chart {

namespace {

namespace out = report_output;
namespace headr = data::headr;

// One row holds all that differs between the three reports. The member pointer `code` picks the
// field of the chart record, so one scan and one print routine serve every kind.
struct ReportKindRow {
  const char* screen_title;
  data::CodeKind kind;
  const char* heading_title;  // heading line 3's default
  int first_heading;          // the kind's REPHD block
  const char* return_string;
  const char* setup_string;
  const char* pick_title;
  std::string data::ChartRecord::*code;
};

// code_report picks the row with ReportKind - 1, so the order is fixed: 1 is option 1, 2 is option
// 2 and 3 is tax code.
const ReportKindRow kKinds[] = {
    {"O P T I O N   1   R E P O R T", data::CodeKind::Option1, "OPTION 1 REPORT", 37, "OP1REP",
     "OP1", " Option Code 1 ", &data::ChartRecord::OptionCode1},
    {"O P T I O N   2   R E P O R T", data::CodeKind::Option2, "OPTION 2 REPORT", 43, "OP2REP",
     "OP2", " Option Code 2 ", &data::ChartRecord::OptionCode2},
    {"T A X   C O D E   R E P O R T", data::CodeKind::TaxCode, "TAX CODE REPORT", 49, "TAXREP",
     "TAX", " Tax Codes ", &data::ChartRecord::TaxCode},
};

// The options, one letter each.
struct Options {
  char device = 'P';   // S screen, P printer, D disk file
  char balance = '2';  // 1 adjusted, 2 report, 3 tax
  char totals = 'C';   // A account detail, C code totals only
  char prior = 'Y';
  char blank_codes = 'N';
  char pennies = 'N';
  char partial = 'N';
  // Padded to the code width when partial is Y and empty otherwise; both ends belong to the range.
  std::string from, to;
};

// A selected account: its code and its chart record number.
struct Entry {
  // Filled to its full width with trailing blanks and without an end marker, so it is compared and
  // viewed by length.
  std::array<char, data::kCodeWidth> code;
  std::uint32_t record;
  std::string_view code_text() const { return {code.data(), code.size()}; }
};

// Compares bytes, so blank codes come first and "10" comes before "9". The record number plays no
// part: accounts with the same code compare equal, which is also how report_loop recognizes a
// group.
int compare_codes(const Entry& a, const Entry& b) {
  return std::memcmp(a.code.data(), b.code.data(), a.code.size());
}

// Unwinds the report to the chain back to REPORTS.
struct ReportEnd {};

// Both number masks in amount() are 14 characters wide, as is each group of 13 dashes and a blank
// below. A change to one must be made in all of them to keep the columns in line.
constexpr int kAmountWidth = 14;
// The screen has room for three amounts, the balance and two history years; the page takes seven,
// the balance and six years.
const std::string kScreenUnderline = "------------- ------------- ------------- ";
const std::string kPageUnderline =
    "------------- ------------- ------------- ------------- ------------- ------------- -------------";
const std::string kScreenDouble = "============= ============= ============= ";
const std::string kPageDouble =
    "============= ============= ============= ============= ============= ============= =============";

std::string answer_text(char c) { return std::string(1, c); }

// Empty text counts as blank too.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string::npos; }

class CodeReport {
 public:
  CodeReport(lib::Frame& frame, const ReportKindRow& kind)
      : frame_(frame), block_(frame.block()), kind_(kind) {}

  // The options screen, the output and the report; returns for the chain
  // to REPORTS with `HandOver` as it should go.
  void run_once();

 private:
  std::uint8_t emphasis() const { return frame_.emphasis_attr(); }
  std::uint8_t normal() const { return frame_.normal_attr(); }
  bool to_screen() const { return options_.device == 'S'; }

  // The options screen: false for Esc.
  bool options_screen();
  void show_options();
  void revise();
  bool ask_range();
  void enter_range_code(int col, std::string& code);
  std::optional<out::ReportOutput> open_output();

  // The run.
  void report(out::ReportOutput& output);
  void scan(out::EscBox& esc);
  void report_loop(out::ReportOutput& output, out::EscBox& esc, out::PageHeadings& headings);
  void page_check(out::ReportOutput& output, out::EscBox& esc, out::PageHeadings& headings);
  void page_heading(out::ReportOutput& output, out::EscBox& esc, out::PageHeadings& headings);
  void screen_heading(out::ReportOutput& output);
  void account_line(out::ReportOutput& output, const data::ChartRecord& rec, bool first);
  void code_total(out::ReportOutput& output);
  void grand_total(out::ReportOutput& output);
  // The amount columns of a total or an account after what the line holds:
  // the balance, then with prior year Y the history columns; the line end.
  void amounts(out::ReportOutput& output, double balance, const std::array<double, 6>& history,
               bool zero_blank);
  std::string amount(double cents, bool zero_blank) const;
  int history_columns() const;
  const std::string& underline() const;
  // `k` counts from 1, the latest history year first in the headings.
  std::string history_date(int k) const;

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  const ReportKindRow& kind_;
  Options options_;
  std::optional<data::CodeTable> codes_;
  std::vector<Entry> entries_;
  std::optional<data::ChartReader> chart_;  // the chart, read once into memory
  data::ChartRecord rec_;
  // Lines used on the current page or screen, with the heading counted in.
  int lines_ = 0;
  // Totals are kept in cents, like the record's balances, and divided by 100 only when formatted.
  double code_total_ = 0, grand_total_ = 0;
  std::array<double, 6> code_history_{}, grand_history_{};
  // Must be empty between lines; amounts() prints it and clears it.
  std::string line_;  // the line being put together
};

void CodeReport::show_options() {
  frame_.SHOWTITLE(kind_.screen_title);
  // Screen columns count from 1, so the answer lands right behind its prompt. revise() repeats
  // these places as fixed numbers: the first prompt is 71 characters long and its answer is at
  // column 72. Rewording a prompt means changing the column there.
  const auto prompt = [&](int row, const std::string& text, char value) {
    lib::VIDPRINT(text, row, 1, normal());
    lib::VIDPRINT(answer_text(value), row, static_cast<int>(text.size()) + 1, emphasis());
  };
  prompt(6, "Do you want the report listed on the Screen, Printer, or Disk? (S/P/D) ",
         options_.device);
  lib::VIDPRINT("1. Adjusted Balances", 8, 1, normal());
  lib::VIDPRINT("2. Report Balances - One history year only", 9, 1, normal());
  lib::VIDPRINT("3. Tax Balances    - One history year only", 10, 1, normal());
  prompt(11, "  Your Selection Please: ", options_.balance);
  prompt(13, "Account number or Code totals (A/C) ", options_.totals);
  prompt(15, "Include Prior Year Balance? (Y/N) ", options_.prior);
  prompt(17, "Include accounts with blank codes? (Y/N) ", options_.blank_codes);
  prompt(19, "Print with pennies? (Y/N) ", options_.pennies);
  prompt(21, "Partial printout? (Y/N) ", options_.partial);
  if (options_.partial == 'Y')
    lib::VIDPRINT("Print codes from: " + options_.from + " to " + options_.to, 21, 30, emphasis());
}

bool CodeReport::options_screen() {
  show_options();
  for (;;) {
    // The bar starts on Continue, so the options can be accepted as shown with one key.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, block_.MenuFg, block_.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 2) return true;
    revise();
  }
}

void CodeReport::revise() {
  struct Question {
    int row, col;
    const char* allowed;
    char* answer;
  } questions[] = {
      {6, 72, "SPD", &options_.device},   {11, 26, "123", &options_.balance},
      {13, 37, "AC", &options_.totals},   {15, 35, "YN", &options_.prior},
      {17, 42, "YN", &options_.blank_codes}, {19, 27, "YN", &options_.pennies},
      {21, 25, "YN", &options_.partial},
  };
  for (const Question& q : questions) {
    std::string answer = answer_text(*q.answer);
    int exit_key = 0, status = 0;
    lib::GETONE(q.row, q.col, q.allowed, answer, block_.KeyinFill, block_.EmphasisFg,
                block_.EmphasisBg, exit_key, status);
    // Esc ends the questions here. Answers already given stay, since each is stored as soon as it
    // is entered, and the range is not asked for.
    if (status == 27) return;
    *q.answer = answer.empty() ? *q.answer : answer[0];
  }
  // Without a partial printout an earlier range must not linger, neither in the options nor on the
  // screen.
  if (options_.partial != 'Y') {
    options_.from.clear();
    options_.to.clear();
    lib::VIDPRINT(std::string(48, ' '), 21, 30, normal());
    return;
  }
  while (!ask_range()) frame_.PRESSANYKEY("FROM code must be come before TO code");
}

void CodeReport::enter_range_code(int col, std::string& code) {
  for (;;) {
    int exit_key = block_.KeyinExitKey, status = 0;
    lib::KEYIN(21, col, 5, code, "A", "L", 1, block_.KeyinFill, block_.KeyinStayFlag,
               block_.EmphasisFg, block_.EmphasisBg, exit_key, status);
    // Any key but the configured exit key ends the entry. That key opens the list of codes and
    // then the field is asked again; with no such key configured the first entry stands.
    if (block_.KeyinExitKey <= 0 || status != block_.KeyinExitKey) return;
    int pick_status = 0;
    lib::POPFILE(lib::data_file_name(block_, data::code_file_stem(kind_.kind)), kind_.pick_title,
                 kind_.setup_string, block_.ListFg, block_.ListBg,
                 frame_.header()[data::code_count_record(kind_.kind)], pick_status, block_);
  }
}

// The code range; false when from comes after to.
bool CodeReport::ask_range() {
  lib::VIDPRINT("Print codes from:       to", 21, 30, emphasis());
  std::string from, to;
  enter_range_code(48, from);
  lib::VIDPRINT("(Leave blank for 'End of File')", 22, 47, normal());
  enter_range_code(57, to);
  lib::VIDPRINT(std::string(31, ' '), 22, 47, normal());
  // A blank end becomes five z's, which sort after digits and letters, so the range runs to the
  // end of such codes.
  if (blank(to)) {
    to = "zzzzz";
    lib::VIDPRINT("End of File", 21, 57, emphasis());
  }
  // The ends are compared as text, in the same order as the report is sorted: from "10" to "9" is
  // a valid range, from "9" to "10" is not. A refused range leaves the stored one unchanged.
  if (from > to) return false;
  // scan() compares these with codes padded to the same width. A blank start becomes all blanks,
  // which puts it ahead of the codes.
  options_.from = data::padded(from, data::kCodeWidth);
  options_.to = data::padded(to, data::kCodeWidth);
  return true;
}

// The report's output; none when the user gave up on the printer (with
// `HandOver` "P") or pressed Esc at the file name.
std::optional<out::ReportOutput> CodeReport::open_output() {
  switch (options_.device) {
    case 'P':
      if (!out::PRINTERCHECK(frame_)) {
        block_.HandOver = lib::handover::Printer;
        throw ReportEnd{};
      }
      return out::ReportOutput::printer();
    case 'D': {
      frame_.SHOWTITLE(kind_.screen_title);
      const auto name = out::PRNFILENAME(frame_, out::FileNameVariant::SelectFileName);
      // No file name means no output, and run_once then returns without ReportEnd, which brings
      // the options screen back.
      if (!name) return std::nullopt;
      return out::ReportOutput::file(out::prn_file_name(block_, *name));
    }
    default: return out::ReportOutput::screen();
  }
}

void CodeReport::run_once() {
  // Each run starts from the defaults; answers from an earlier run are not kept.
  options_ = Options{};
  if (kind_.kind == data::CodeKind::TaxCode) options_.balance = '3';
  block_.HandOver = kind_.return_string;
  if (!options_screen()) throw ReportEnd{};
  std::optional<out::ReportOutput> output = open_output();
  if (!output) return;
  report(*output);
  output->close();
  // report() sets HandOver to the setup string while it works, so the return string has to be put
  // back before the chain.
  block_.HandOver = kind_.return_string;
  throw ReportEnd{};
}

void CodeReport::scan(out::EscBox& esc) {
  platform::RecordFile chart_file;
  chart_file.open(lib::data_file_name(block_, "CHART"), data::kChartRecordLength);
  // chart_file ends with this method while report_loop still reads through chart_, so the reader
  // must not need the open file after this.
  chart_.emplace(chart_file);
  // A negative count in the header is taken as an empty chart.
  const std::int64_t count = std::max<std::int64_t>(0, frame_.header()[headr::Accounts]);
  entries_.clear();
  entries_.reserve(static_cast<std::size_t>(count));
  data::ChartRecord& rec = rec_;
  for (std::int64_t n = 1; n <= count; ++n) {
    esc.ESCBOX();
    // Progress shows at every 25th account and at the last: with 60 accounts, at 25, 50 and 60.
    if (n % 25 == 0 || n == count)
      lib::VIDPRINT("Reading:" + lib::basic_str(static_cast<double>(n)) + "  of" +
                        lib::basic_str(static_cast<double>(count)) + " ",
                    14, 30, normal());
    chart_->READCHART(n, rec);
    const std::string code = data::padded(rec.*kind_.code, data::kCodeWidth);
    // The range is tested before the blank codes option, so a blank code needs to pass both to be
    // listed.
    if (options_.partial == 'Y' && (code < options_.from || code > options_.to)) continue;
    if (options_.blank_codes == 'N' && blank(code)) continue;
    Entry entry{{}, static_cast<std::uint32_t>(n)};
    std::memcpy(entry.code.data(), code.data(), entry.code.size());
    entries_.push_back(entry);
  }
}

void CodeReport::report(out::ReportOutput& output) {
  frame_.SHOWTITLE(kind_.screen_title);
  lib::VIDPRINT("Please Wait", 12, 34, normal());
  // Quitting through the Esc box chains with HandOver as it stands, so during the report it
  // carries the setup string and not the return string.
  block_.HandOver = kind_.setup_string;
  codes_.emplace(lib::data_file_name(block_, data::code_file_stem(kind_.kind)),
                 frame_.header()[data::code_count_record(kind_.kind)]);
  out::PageHeadings headings(out::HeadingVariant::Extrals, block_, frame_.client());
  headings.READHEAD(kind_.first_heading);
  headings.HEADDEFAULTS(kind_.heading_title);
  if (options_.partial == 'Y') headings.range = out::HeadingRange{options_.from, options_.to};
  out::EscBox esc(frame_, output, out::EscBoxVariant::QuitFirst,
                  [this] { frame_.KCHAIN("REPORTS PROGRAM", "REPORTS"); });
  scan(esc);
  bool any_code = false;
  // A list of nothing but blank codes ends the report just as an empty one does, even when blank
  // codes were asked for. report_loop depends on this check, because it takes the first entry
  // without looking.
  for (const Entry& e : entries_) any_code = any_code || !blank(e.code_text());
  if (!any_code) {
    frame_.PRESSANYKEY("No codes set up");
    block_.HandOver = kind_.return_string;
    throw ReportEnd{};
  }
  lib::VIDPRINT(std::string(30, ' ') + " Sorting code list", 14, 30, normal());
  data::diminishing_increment_sort(
      entries_, compare_codes,
      [](std::size_t) {}, [](const Entry&) {});
  if (!to_screen()) {
    if (options_.balance != '1')
      lib::VIDPRINT("Report and Tax Balances --- One History Year Only", 14, 15, normal());
    out::show_printing_line(frame_);
  }
  // On the screen, Beginning walks the same sorted list again without another scan. Printer and
  // disk output go through once.
  for (;;) {
    report_loop(output, esc, headings);
    if (!to_screen()) return;
    int choice = 1;
    lib::POINTOPT("Beginning  Quit", 23, block_.MenuFg, block_.MenuBg, 2, choice);
    if (choice != 1) return;
    // report_loop adds to the totals without clearing them first, so a second pass would otherwise
    // double the grand total.
    code_total_ = grand_total_ = 0;
    code_history_.fill(0);
    grand_history_.fill(0);
  }
}

void CodeReport::report_loop(out::ReportOutput& output, out::EscBox& esc,
                             out::PageHeadings& headings) {
  // Zero keeps the first screen heading from asking Next or Quit before anything has been shown.
  lines_ = 0;
  if (to_screen())
    screen_heading(output);
  else
    page_heading(output, esc, headings);
  const Entry* current = &entries_.front();
  bool first = true;
  for (const Entry& e : entries_) {
    esc.ESCBOX();
    // A new code closes the group before it. With codes A, A, B the total of A is printed when B
    // arrives, and the total of B after the loop, where no further code follows to trigger it.
    if (compare_codes(e, *current) != 0) {
      code_total(output);
      first = true;
    }
    // Checked before the account because a code total may have filled the page, and again
    // afterwards because the account itself adds lines.
    page_check(output, esc, headings);
    chart_->READCHART(e.record, rec_);
    account_line(output, rec_, first);
    first = false;
    page_check(output, esc, headings);
    current = &e;
  }
  code_total(output);
  grand_total(output);
}

void CodeReport::page_check(out::ReportOutput& output, out::EscBox& esc,
                            out::PageHeadings& headings) {
  if (to_screen()) {
    // The count is at least 21 here, so screen_heading stops for Next or Quit before it clears the
    // lines just shown.
    if (lines_ > 20) screen_heading(output);
    return;
  }
  if (lines_ > 59) {
    output.form_feed();
    page_heading(output, esc, headings);
  }
}

std::string CodeReport::history_date(int k) const {
  const std::string& date = frame_.client().HistoryYearEnd[static_cast<std::size_t>(k - 1)];
  // A history year that is not set gives an empty heading rather than a date.
  return blank(date) ? std::string() : lib::slashed_date(date);
}

void CodeReport::page_heading(out::ReportOutput& output, out::EscBox& esc,
                              out::PageHeadings& headings) {
  esc.ESCBOX();
  // The option digits 1 to 3 become the amount type's value: "2" gives 2.
  const auto type = static_cast<out::AmountType>(options_.balance - '0');
  headings.PAGEHEAD(output, type);
  const bool prior = options_.prior == 'Y';
  const bool adjusted = options_.balance == '1';
  output.at(29, "         Final  ");
  if (prior && adjusted) {
    for (int i = 0; i < 5; ++i) output.print("       Final  ");
    output.print("       Final");
  } else if (prior) {
    output.print("       Final  ");
  }
  output.line();
  output.print("Ref      Description");
  output.at(35, lib::slashed_date(frame_.client().FiscalYearEnd));
  if (prior) {
    output.at(49, history_date(1));
    // Six blanks and a date of eight characters make up the 14 of one amount column.
    for (int k = 2; adjusted && k <= 6; ++k) output.print(std::string(6, ' ') + history_date(k));
  }
  output.line();
  output.line(std::string(prior ? 126 : 46, '-'));
  // The heading is counted as 11 lines, and page_check starts a new page once the count passes 59.
  lines_ = 11;
}

void CodeReport::screen_heading(out::ReportOutput& output) {
  if (lines_ > 19) {
    int choice = 1;
    lib::POINTOPT("Next  Quit", 23, block_.MenuFg, block_.MenuBg, 2, choice);
    if (choice != 1) {
      // The user has seen the report, so this way out hands over the return string like a finished
      // one.
      block_.HandOver = kind_.return_string;
      throw ReportEnd{};
    }
  }
  output.form_feed();
  // Flushed first, so that output still held goes out before VIDPRINT writes to row 25.
  output.flush();
  lib::VIDPRINT(std::string(80, ' '), 25, 1, normal());
  output.print("Ref      Description");
  output.at(35, lib::slashed_date(frame_.client().FiscalYearEnd));
  if (options_.prior == 'Y') {
    output.at(49, history_date(1) + std::string(6, ' '));
    if (options_.balance == '1') output.print(history_date(2) + std::string(6, ' '));
  }
  output.line();
  output.line(std::string(79, '-'));
  lines_ = 3;
}

// Only adjusted balances have several history years: six on paper or in a file, two on the screen.
// Report and tax balances have one, and without the prior year there is none.
int CodeReport::history_columns() const {
  if (options_.prior != 'Y') return 0;
  if (options_.balance != '1') return 1;
  return to_screen() ? 2 : 6;
}

const std::string& CodeReport::underline() const {
  // Static because the method returns a reference, which must outlive the call.
  static const std::string single = "-------------";
  if (options_.prior != 'Y') return single;
  return to_screen() ? kScreenUnderline : kPageUnderline;
}

std::string CodeReport::amount(double cents, bool zero_blank) const {
  // A zero left out still takes its 14 blanks, or the amounts after it would slide to the left.
  if (zero_blank && cents == 0) return std::string(kAmountWidth, ' ');
  // 123456 cents are formatted from the value 1234.56, with or without the two decimals.
  return lib::format_number(options_.pennies == 'Y' ? "#########,.##-" : "############,-",
                            cents / 100.0);
}

// Finishes a line begun elsewhere: the account's text is already in line_, while a total's label
// has already gone to the output.
void CodeReport::amounts(out::ReportOutput& output, double balance,
                         const std::array<double, 6>& history, bool zero_blank) {
  line_ += amount(balance, zero_blank);
  for (int k = 0; k < history_columns(); ++k)
    line_ += amount(history[static_cast<std::size_t>(k)], zero_blank);
  line_ += ' ';
  output.line(line_);
  line_.clear();
}

void CodeReport::account_line(out::ReportOutput& output, const data::ChartRecord& rec,
                              bool first) {
  const bool detail = options_.totals == 'A';
  const std::string code = data::padded(rec.*kind_.code, data::kCodeWidth);
  if (first) {
    const std::string title = codes_->title_of(code);
    if (detail) {
      output.line("CODE: " + data::padded(code, 8) + " " + title);
      ++lines_;
    } else {
      // In the totals report the line is left open, and code_total puts the amounts behind it. No
      // page break can fall between the two, because lines_ does not move until the total is
      // printed.
      output.print(data::padded(code, 8) + " " + data::padded(title, 20));
    }
  }
  const double balance = options_.balance == '1'   ? rec.Adjusted
                         : options_.balance == '2' ? rec.Report
                                                   : rec.Tax;
  // Added up before the detail test below, so the totals report sums every account it does not
  // list.
  code_total_ += balance;
  grand_total_ += balance;
  std::array<double, 6> history{};
  if (options_.balance == '1') {
    for (int k = 0; k < history_columns(); ++k) history[static_cast<std::size_t>(k)] = rec.History[static_cast<std::size_t>(k)];
  } else {
    history[0] = options_.balance == '2' ? rec.ReportHistory : rec.TaxHistory;
  }
  // Report and tax history is summed even when the prior year is not wanted; amounts() then leaves
  // the column out through history_columns().
  const int columns = options_.balance == '1' ? history_columns() : 1;
  for (int k = 0; k < columns; ++k) {
    code_history_[static_cast<std::size_t>(k)] += history[static_cast<std::size_t>(k)];
    grand_history_[static_cast<std::size_t>(k)] += history[static_cast<std::size_t>(k)];
  }
  if (!detail) return;
  // The record's texts come with their padding: 8 and 18 characters.
  line_ += rec.AccountNumber;
  line_ += ' ';
  line_ += rec.Title;
  line_ += "  ";
  amounts(output, balance, history, true);
  ++lines_;
}

void CodeReport::code_total(out::ReportOutput& output) {
  const bool detail = options_.totals == 'A';
  if (detail) {
    output.line(std::string(29, ' ') + underline());
    output.print(std::string(22, ' ') + "Total  ");
  }
  amounts(output, code_total_, code_history_, true);
  if (detail) output.line();
  // With accounts listed, a total takes the underline, the total itself and an empty line;
  // otherwise one line.
  lines_ += detail ? 3 : 1;
  // Only the code's totals start over for the next group; the grand totals run on.
  code_total_ = 0;
  code_history_.fill(0);
}

void CodeReport::grand_total(out::ReportOutput& output) {
  output.line(std::string(29, ' ') + underline());
  output.print(std::string(22, ' ') + "Total  ");
  // Here a zero is printed as a number, unlike in the account and code lines.
  amounts(output, grand_total_, grand_history_, false);
  const std::string& doubled = to_screen() ? kScreenDouble : kPageDouble;
  output.line(std::string(29, ' ') + (options_.prior == 'Y' ? doubled : std::string(13, '=')));
  // The posting notice and the closing form feed belong to the printer and disk output only.
  if (to_screen()) return;
  if (frame_.header()[headr::PostingNeeded] != 0) {
    output.line();
    output.at(32, "Lead Sheet Posting needs to be done");
    output.line();
  }
  output.form_feed();
}

}  // namespace

void code_report(lib::Frame& frame) {
  lib::ChainBlock& block = frame.block();
  // Checked before kKinds is indexed; another value goes straight back to REPORTS, and the
  // EndRequest keeps the code below from running.
  if (block.ReportKind < 1 || block.ReportKind > 3) {
    frame.KCHAIN("REPORTS PROGRAM", "REPORTS");
    throw platform::EndRequest{0};
  }
  CodeReport report(frame, kKinds[block.ReportKind - 1]);
  // run_once returns normally only when the file name was given up, and the loop then shows the
  // options again. Every other end comes as ReportEnd.
  for (;;) {
    try {
      report.run_once();
    } catch (const ReportEnd&) {
      frame.KCHAIN("REPORTS PROGRAM", "REPORTS");
    }
  }
}

}  // namespace kova::chart
