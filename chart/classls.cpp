/*
 * Prints the chart of accounts grouped by one of six codes, chosen from a menu that returns after
 * each report. Type and lead sheet reports follow stored chains of record numbers, while the
 * option, tax and review reports scan the whole chart and group it in memory. The printing methods
 * share page_, lines_, current_ and last_: a difference between current_ and last_ makes the next
 * printed line put out a group heading first, and a page_ of 0 means that no heading has been
 * printed yet. start_report must run before anything is printed, since it creates the printer
 * output and the Esc box.
 */
#include "chart/classls.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chart/printhead.h"
#include "data/chainwalk.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/links.h"
#include "lib/caution.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/menuprogram.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "reports/output/escbox.h"
#include "reports/output/printercheck.h"
#include "reports/output/reportoutput.h"

namespace kova::chart {

namespace {

using report_output::ReportOutput;

const char* kMenuTitle = "C H A R T   O F   A C C O U N T S   G R O U P I N G   R E P O R T S";
const char* kBackTitle = "CLIENT CHART OF ACCOUNTS PROGRAM";
const char* kDamaged = "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING";
const char* kGroupEnd = "   END OF GROUPING";
const char* kLeadSheetEnd = "END OF GROUPING";
constexpr int kMostReviewAccounts = 1000;
constexpr int kReviewGroups = 100;

const std::vector<std::string> kMenuItems = {
    " 1. Account Type Codes               ", " 2. Lead Sheet Codes                 ",
    " 3. Analytical Review Codes          ", " 4. Option 1 Codes                   ",
    " 5. Option 2 Codes                   ", " 6. Tax Codes                        ",
    " 0. Return to Chart of Accounts Menu "};
// Indexed by menu choice less one, so the order must follow kMenuItems.
const std::array<const char*, 6> kReportTitles = {
    "A C C O U N T   T Y P E   C O D E S",
    "L E A D   S H E E T   C O D E S",
    "A N A L Y T I C A L   R E V I E W   C O D E S",
    "O P T I O N   1   C O D E S",
    "O P T I O N   2   C O D E S",
    "T A X   C O D E S"};

const std::vector<std::string> kTypeItems = {
    " 1. Current Assets                  ", " 2. Non-current Assets              ",
    " 3. Current Liabilities             ", " 4. Non-current Liabilities         ",
    " 5. Retained Earnings               ", " 6. Income                          ",
    " 7. Expense                         ", " 8. Memo                            ",
    " 9. All Account Types               ", " 0. Return to Grouping Reports Menu "};
// Runs parallel to data::kTypeChainOrder: entry t - 1 names type chain t.
const std::array<const char*, data::kTypeChains> kTypeGroupNames = {
    "CURRENT ASSETS", "NON-CURRENT ASSETS", "CURRENT LIABILITIES", "NON CURRENT LIABILITIES",
    "OWNER'S EQUITY", "INCOME",             "EXPENSES",            "MEMO"};

// `index` is the number review_group gives for `code`: "44" is group 22, while "91" stays 91. A
// code added to the table needs an index that agrees with that function, or its name is never
// found.
struct ReviewGroup {
  int index;
  const char* code;
  const char* name;
};
const std::array<ReviewGroup, 36> kReviewGroupNames = {{
    {1, "02", "Accounts Receivable"},
    {2, "04", "Other Quick Assets"},
    {3, "06", "Inventory"},
    {4, "08", "Other Non-Quick Current Assets"},
    {5, "10", "Investments: Non-Current"},
    {6, "12", "Notes and Contracts Receivable"},
    {7, "14", "Land"},
    {8, "16", "Cost of Depreciable Assets"},
    {9, "18", "Accumulated Depreciation"},
    {10, "20", "Non-Depreciable Propert & Equipment"},
    {11, "22", "Other Assets"},
    {12, "24", "Accounts Payable"},
    {13, "26", "Notes Payable: Current"},
    {14, "28", "Current Maturities on L-T-D"},
    {15, "30", "Accrued Expenses"},
    {16, "32", "Other Current Liabilities"},
    {17, "34", "L-T-D: Non-Current Portion"},
    {18, "36", "Other Non-Current Liabilities"},
    {19, "38", "Capital Stock"},
    {20, "40", "Additional Paid in Capital"},
    {21, "42", "Retained Earnings"},
    {22, "44", "Other Equity Accounts"},
    {30, "60", "Credit Sales"},
    {31, "62", "Sales Other"},
    {32, "64", "Miscellaneous Income"},
    {33, "66", "Cost of Goods Sold"},
    {34, "68", "Operating and G & A"},
    {35, "70", "Depreciation"},
    {36, "72", "Repairs & Maintenance"},
    {37, "74", "Interest Income"},
    {38, "76", "Interest Expense"},
    {39, "78", "Income Taxes"},
    {40, "80", "Other Expenses"},
    {91, "91", "Dividends"},
    {92, "92", "Market Price Per Share"},
    {93, "93", "Number of Shares Outstanding"},
}};

const std::array<const char*, 3> kCaptions = {"Adjusted Amounts", " Report Amounts",
                                              "  Tax Amounts "};

// BASIC's VAL of a short text: leading blanks, a sign, digits with one
// decimal point; what follows is ignored.
double basic_val(std::string_view text) {
  // For " -12.5x" the sign gives -1, the digits 12, and the point sets scale to 1; the 5 then
  // lowers scale to 0.1 and adds 0.5, and x ends the scan with -12.5. A second point also ends it,
  // because scale is no longer 0. A blank or empty text gives 0.
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  double sign = 1;
  if (text[i] == '-' || text[i] == '+') sign = text[i++] == '-' ? -1 : 1;
  double value = 0, scale = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && scale == 0) {
      scale = 1;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      if (scale == 0) {
        value = value * 10 + (c - '0');
      } else {
        scale /= 10;
        value += (c - '0') * scale;
      }
    } else {
      break;
    }
  }
  return sign * value;
}

// An account line from `column` into `line` (whose room is kept from line
// to line): the number (8), `gap` blanks, the title (18), each blank-padded
// and cut to its width, and `tail` blanks.
void account_line(std::string& line, int column, std::string_view number, std::size_t gap,
                  std::string_view title, std::size_t tail = 0) {
  // Columns count from 1. With column 42, a gap of 6 and a tail of 4, the number fills columns 42
  // to 49, the title 56 to 73, and the line is 77 characters long, so an amount appended to it
  // starts in column 78.
  const auto at = static_cast<std::size_t>(column - 1);
  line.assign(at + 8 + gap + 18 + tail, ' ');
  number.substr(0, 8).copy(line.data() + at, 8);
  title.substr(0, 18).copy(line.data() + at + 8 + gap, 18);
}

// An empty text counts as blank too.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The code description records 1 to the count the header gives (at most
// what the file holds).
std::vector<data::CodeDescriptionRecord> read_codes(const std::string& dos_name, int count) {
  platform::RecordFile file(dos_name, data::kCodeRecordLength);
  // A negative count in the header gives no records, and one larger than the file is cut to what
  // is there, so the slices below stay inside the image.
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, file.record_count());
  const std::string image = n > 0 ? file.get_range(1, n) : std::string();
  std::vector<data::CodeDescriptionRecord> codes;
  for (std::int64_t r = 0; r < n; ++r)
    codes.push_back(data::decode_code(std::string_view(image).substr(
        static_cast<std::size_t>(r * data::kCodeRecordLength), data::kCodeRecordLength)));
  return codes;
}

// Works like read_codes, with the same record length but decoded as lead sheets, whose chain heads
// the report follows.
std::vector<data::LeadSheetRecord> read_lead_sheets(const std::string& dos_name, int count) {
  platform::RecordFile file(dos_name, data::kCodeRecordLength);
  const std::int64_t n = std::clamp<std::int64_t>(count, 0, file.record_count());
  const std::string image = n > 0 ? file.get_range(1, n) : std::string();
  std::vector<data::LeadSheetRecord> sheets;
  for (std::int64_t r = 0; r < n; ++r)
    sheets.push_back(data::decode_lead_sheet(std::string_view(image).substr(
        static_cast<std::size_t>(r * data::kCodeRecordLength), data::kCodeRecordLength)));
  return sheets;
}

// The titles of a kind's codes by code filled out to 5, the first record
// of a code counting.
class CodeTitles {
 public:
  explicit CodeTitles(const std::vector<data::CodeDescriptionRecord>& codes) {
    // Codes are padded on both sides of the lookup, so a code matches whether or not its trailing
    // blanks were kept.
    for (const auto& c : codes) titles_.try_emplace(data::padded(c.Code, data::kCodeWidth), c.Title);
  }
  // find_code_title: the title of a code, or 20 blanks.
  std::string find_code_title(const std::string& code) const {
    const auto it = titles_.find(data::padded(code, data::kCodeWidth));
    return it != titles_.end() ? it->second : std::string(data::kCodeTitleWidth, ' ');
  }

 private:
  std::unordered_map<std::string, std::string> titles_;
};

// The code of a kind (1 option code 1, 2 option code 2, 3 tax code).
const std::string& kind_code(const data::ChartRecord& rec, int kind) {
  return kind == 1 ? rec.OptionCode1 : kind == 2 ? rec.OptionCode2 : rec.TaxCode;
}

// Sets ReportKind and the amount choice back to 0 however the review code
// report is left.
struct ReportKindReset {
  // Both members are references, so the block and the amount choice must outlive this object. The
  // destructor also runs when ReturnToMenu is thrown out of a report.
  lib::ChainBlock& block;
  int& amount_choice;
  ~ReportKindReset() {
    block.ReportKind = 0;
    amount_choice = 0;
  }
};

// The menu loop picks a report and each report method runs its own selection loop. Fields that
// describe the report in progress are reset by start_report or by the report itself, because one
// object prints many reports in turn.
class Classls : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions o;
    o.startup_keeps = lib::FrameOptions::StartupKeeps::NameAndDatesKept;
    o.press_any_key = "             Press any key ";
    o.trap.handled = {70, 71, 27, 68, 25, 24};
    o.trap.drive_not_ready_text = "INSERT DATA DISKETTE IN DRIVE B";
    o.trap.offline_text = "YOUR PRINTER IN NOT ON-LINE";
    return o;
  }
  void menu() override { grouping_menu(); }
  void leave() override { frame().KCHAIN(kBackTitle, "ACCTMAIN"); }

 private:
  void grouping_menu();
  void account_type_report();
  void print_type_chain(const std::vector<data::TypeLink>& links, int type,
                        const data::ChartReader& chart, bool& damaged);
  void lead_sheet_report();
  void print_lead_sheet_chain(std::int64_t head, const data::ChartReader& chart,
                              bool& damaged);
  void code_report(int kind);
  void all_codes(int kind, const data::ChartReader& chart, const CodeTitles& titles);
  void arc_report();
  bool choose_report_amounts(std::string& mode);

  // The printed report.
  void start_report();
  void group_line();
  void group_report_head();
  void group_report_line(const data::ChartRecord& rec, std::optional<double> amount = {});
  void group_total_line(double total);
  void code_report_head();
  void code_report_line(std::string_view number, std::string_view title);
  void end_block(const char* text);
  // Damage is told after the report ends, so the accounts that could still be reached are printed
  // first.
  void told_damaged(bool damaged) {
    if (damaged) frame().PRESSANYKEY(kDamaged);
  }
  // The chart header's account count, within what the chart holds.
  std::int64_t accounts(const data::ChartReader& chart) const {
    // Loops and chain walks take their upper bound from here, so a header count that is too high
    // cannot send them past the chart's last record.
    return std::clamp<std::int64_t>(header_accounts_, 0, chart.records());
  }
  // The heading is passed in because the code reports use a different one from the others. It must
  // follow the form feed, and it also sets lines_ for the new page.
  void new_page(void (Classls::*head)()) {
    out_->form_feed();
    (this->*head)();
  }
  std::uint8_t normal() { return frame().normal_attr(); }

  int header_accounts_ = 0;
  std::string title_;
  // esc_ is built from this output, so out_ is created first; being declared first, it is also
  // destroyed last.
  std::optional<ReportOutput> out_;
  std::optional<report_output::EscBox> esc_;
  // Pages headed so far. The reports test it for 0 to put off the first heading until there is an
  // account to print.
  int page_ = 0;
  // Lines counted on the current page; each heading sets it to a fixed value, and the line
  // printers compare it with their page limits.
  int lines_ = 0;
  // current_ is the number of the group being printed and last_ that of the group whose heading
  // was printed last.
  int current_ = 0;
  int last_ = 0;
  std::string group_code_, group_name_;
  int amount_choice_ = 0;
  std::string line_;  // the account line being printed
};

void Classls::grouping_menu() {
  const lib::Routine routine(1);
  for (;;) {
    // Read again on each return to the menu, so the reports use the count the header holds now.
    header_accounts_ = frame().header()[data::headr::Accounts];
    lib::ChainBlock& b = block();
    frame().SHOWTITLE(kMenuTitle);
    int clear = 0;
    int choice = b.MenuSlot[lib::kSlotGroupingReports];
    lib::POPMENU("CHART OF ACCOUNTS GROUPING REPORTS", static_cast<int>(kMenuItems.size()),
                 kMenuItems, 4, b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear,
                 choice);
    // Item 7 is the one labelled 0, so it leaves the menu as a choice of 0 does.
    if (choice == 0 || choice == 7) return;
    b.MenuSlot[lib::kSlotGroupingReports] = static_cast<short>(choice);
    title_ = kReportTitles[static_cast<std::size_t>(choice - 1)];
    frame().SHOWTITLE(title_);
    // Without a ready printer the menu is shown again and no report starts.
    if (!report_output::PRINTERCHECK(frame())) continue;
    switch (choice) {
      case 1: account_type_report(); break;
      case 2: lead_sheet_report(); break;
      case 3: arc_report(); break;
      // Choices 4, 5 and 6 become kinds 1, 2 and 3: option code 1, option code 2 and tax code.
      default: code_report(choice - 3); break;
    }
  }
}

void Classls::start_report() {
  page_ = 0;
  lines_ = 0;
  out_.emplace(ReportOutput::printer());
  lib::PrintingBoxOptions box;
  box.row = 12;
  // Quitting is done by an exception, so it leaves a report from any depth of printing and unwinds
  // the open files and the ReportKindReset on the way.
  box.on_quit = [] { throw lib::ReturnToMenu{}; };
  esc_.emplace(frame(), *out_, box);
}

void Classls::group_line() {
  out_->at(38, "GROUP CODE:  " + group_code_ + "            NAME:  " + group_name_);
  out_->line();
}

void Classls::group_report_head() {
  ++page_;
  const PrintHead head{"CLIENT GROUPING REPORT", frame().client().Name,
                       frame().client().RunDate};
  print_head(*out_, block(), head, page_, title_);
  out_->line();
  // The caption is set only while the review report runs. The other reports find amount_choice_ at
  // 0 and print no amount caption.
  const std::string caption =
      amount_choice_ >= 1 && amount_choice_ <= 3 ? kCaptions[amount_choice_ - 1] : "";
  centred_line(*out_, "Account Number          Account Title     " + caption);
  centred_line(*out_, std::string(85, '-'));
  out_->line();
  group_line();
  out_->line();
  lines_ = 12;
  // The heading has just named the current group, so marking it as done keeps group_report_line
  // from naming it again.
  last_ = current_;
}

void Classls::group_report_line(const data::ChartRecord& rec, std::optional<double> amount) {
  esc_->ESCBOX();
  if (last_ < current_) {
    if (lines_ < 55) {
      out_->line();
      out_->line();
      group_line();
      out_->line();
      lines_ += 3;
      last_ = current_;
    } else {
      new_page(&Classls::group_report_head);
    }
  }
  // This test catches a long group that fills the page. The heading then repeats the group's code
  // and name.
  if (lines_ >= 58) new_page(&Classls::group_report_head);
  account_line(line_, 42, rec.AccountNumber, 6, rec.Title, 4);
  // The type and lead sheet reports pass no amount, and their lines end after the title.
  if (amount) line_ += lib::format_cents(*amount);
  out_->line(line_);
  ++lines_;
}

void Classls::end_block(const char* text) {
  // A page with more than 60 counted lines is ended before the closing text. lines_ then restarts
  // at 2 for the two blank lines, since this page gets no heading.
  if (lines_ > 60) {
    out_->form_feed();
    out_->line();
    out_->line();
    lines_ = 2;
  }
  out_->line();
  centred_line(*out_, text);
  out_->line();
  lines_ += 3;
  out_->form_feed();
  // The output is finished here, so the next report has to go through start_report again.
  out_->close();
}

// The account type report.

void Classls::print_type_chain(const std::vector<data::TypeLink>& links, int type,
                               const data::ChartReader& chart, bool& damaged) {
  std::vector<std::int64_t> records;
  // `damaged` is only ever raised here, never lowered, so one broken chain among several is still
  // told at the end. The records that were found are printed all the same.
  if (data::type_chain_records(links, type, accounts(chart), records)) damaged = true;
  data::ChartRecord rec;
  for (std::int64_t r : records) {
    chart.READCHART(r, rec);
    group_report_line(rec);
  }
}

void Classls::account_type_report() {
  if (!lib::POSTCAUTION(frame(), kMenuTitle)) return;
  // The chain links are read once for all reports chosen here, while the chart is opened anew for
  // each.
  const auto links = data::read_type_links(data_file_name(block(), "TYPLK"));
  for (;;) {
    frame().SHOWTITLE(title_);
    lib::ChainBlock& b = block();
    int clear = 0, choice = 1;
    lib::POPMENU("ACCOUNT TYPE CODES", static_cast<int>(kTypeItems.size()), kTypeItems, 4,
                 b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice == 0 || choice == 10) return;
    platform::RecordFile file(data_file_name(b, "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    bool damaged = false;
    start_report();
    // Choice 9 runs through every type chain; any other choice makes a range of one.
    const int first = choice == 9 ? 1 : choice;
    const int last = choice == 9 ? data::kTypeChains : choice;
    for (int t = first; t <= last; ++t) {
      current_ = t;
      group_code_ = std::string(data::kTypeChainOrder[static_cast<std::size_t>(t - 1)]);
      group_name_ = kTypeGroupNames[static_cast<std::size_t>(t - 1)];
      // The first type gets its heading even when it has no accounts. Later headings wait for an
      // account: if type 2 is empty, the first line of type 3 finds last_ at 1 and current_ at 3
      // and prints only type 3's group line.
      if (t == first) {
        group_report_head();
        lib::VIDPRINT(" Press <Esc> to Quit Printing ", 12, 26, frame().message_attr());
      }
      print_type_chain(links, t, chart, damaged);
    }
    end_block(kGroupEnd);
    told_damaged(damaged);
  }
}

// The lead sheet report.

void Classls::print_lead_sheet_chain(std::int64_t head, const data::ChartReader& chart,
                                     bool& damaged) {
  // Declared outside the loop because the step to the next record reads the link from the record
  // just printed.
  data::ChartRecord rec;
  // The walk is given the account count as its bound and reports through damaged() when the chain
  // is not sound.
  data::ChainWalk walk(head, accounts(chart));
  for (; walk.on(); walk.follow(rec.LeadSheetLink)) {
    chart.READCHART(walk.record(), rec);
    // With all lead sheets chosen, the first heading waits for the first account, so page_ stays 0
    // when no sheet has one.
    if (page_ == 0) group_report_head();
    group_report_line(rec);
  }
  if (walk.damaged()) damaged = true;
}

void Classls::lead_sheet_report() {
  if (!lib::POSTCAUTION(frame(), kMenuTitle)) return;
  lib::ChainBlock& b = block();
  const auto sheets =
      read_lead_sheets(data_file_name(b, "LDSHT"), frame().header()[data::headr::LeadSheets]);
  if (sheets.empty()) {
    frame().PRESSANYKEY("NO LEADSHEET CODES");
    return;
  }
  for (;;) {
    frame().SHOWTITLE(title_);
    lib::VIDPRINT(std::string(66, ' '), 23, 15, normal());
    lib::VIDPRINT("Select Lead Sheet, <Enter> for all, or <Esc> to exit ", 23, 15, normal());
    std::string code;
    int exit_key = 0, status = 0;
    lib::KEYIN(23, 68, 2, code, "A", "U", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
               exit_key, status);
    lib::VIDPRINT(std::string(66, ' '), 23, 15, normal());
    if (status == 27) return;
    platform::RecordFile file(data_file_name(b, "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    bool damaged = false;
    current_ = last_ = 1;
    if (!code.empty()) {
      // Lead sheet codes are compared at their stored width, so a single typed letter is filled
      // out with a blank.
      code = data::padded(code, 2);
      const auto found = std::find_if(sheets.begin(), sheets.end(),
                                      [&](const auto& s) { return s.Code == code; });
      // An unknown code is refused before start_report, so no output is opened for it.
      if (found == sheets.end()) {
        frame().PRESSANYKEY("INVALID CODE");
        continue;
      }
      start_report();
      group_code_ = found->Code;
      group_name_ = found->Title;
      group_report_head();
      lib::VIDPRINT(" Press <Esc> to Quit Printing ", 12, 26, frame().message_attr());
      print_lead_sheet_chain(found->ChainHead, chart, damaged);
    } else {
      start_report();
      lib::VIDPRINT(" Press <Esc> to Quit Printing ", 12, 26, frame().message_attr());
      for (std::size_t r = 0; r < sheets.size(); ++r) {
        // A head of 0 means that no account is on the sheet; it gets no group line.
        if (sheets[r].ChainHead == 0) continue;
        group_code_ = sheets[r].Code;
        group_name_ = sheets[r].Title;
        // The sheet's place in the file serves as the group number. It rises from sheet to sheet,
        // which the `last_ < current_` test needs, and gaps left by empty sheets do no harm.
        current_ = static_cast<int>(r + 1);
        print_lead_sheet_chain(sheets[r].ChainHead, chart, damaged);
      }
    }
    if (page_ == 0) {
      frame().PRESSANYKEY("NO ACCOUNTS FOUND");
    } else {
      end_block(kLeadSheetEnd);
    }
    told_damaged(damaged);
  }
}

// The option and tax code reports.

void Classls::code_report_head() {
  ++page_;
  const PrintHead head{"CLIENT GROUPING REPORT", frame().client().Name,
                       frame().client().RunDate};
  print_head(*out_, block(), head, page_, title_);
  out_->line();
  centred_line(*out_, "Account Number          Account Title");
  centred_line(*out_, std::string(85, '-'));
  out_->line();
  out_->at(38, "GROUP CODE:  " + group_code_ + "   NAME: " + group_name_);
  out_->line();
  out_->line();
  // The value 13 also serves as a mark: code_report_line takes it to mean that the page heading
  // has just named the group.
  lines_ = 13;
}

void Classls::code_report_line(std::string_view number, std::string_view title) {
  esc_->ESCBOX();
  // Suppose last_ is 0 and the second group arrives with current_ at 1. On a full page the new
  // heading names the group and current_ goes back to 0; all_codes then raises it to 1 after the
  // group, so the third group is still seen as new. With room left, the group line is printed and
  // last_ becomes 1.
  if (current_ != last_) {
    if (lines_ >= 58) {
      new_page(&Classls::code_report_head);
      current_ = last_;
    }
    if (lines_ != 13) {
      out_->line();
      out_->line();
      out_->at(38, "GROUP CODE:  " + group_code_ + "   NAME: " + group_name_);
      out_->line();
      out_->line();
      lines_ += 4;
    }
    last_ = current_;
  }
  // Reached within a group as well, so a group that runs over the page is named again at the top
  // of the next.
  if (lines_ > 58) new_page(&Classls::code_report_head);
  account_line(line_, 46, number, 8, title);
  out_->line(line_);
  ++lines_;
}

// Every code in the order of its first account, each group with all its
// accounts in chart order: one pass over the chart in memory.
void Classls::all_codes(int kind, const data::ChartReader& chart, const CodeTitles& titles) {
  // Each account takes 26 bytes in `shown`, so record r starts at (r - 1) * 26. Keeping only what
  // is printed avoids holding full records for the whole chart.
  constexpr std::size_t kShown = 8 + 18;  // account number and title
  struct Group {
    std::string code;
    std::vector<std::int64_t> records;
  };
  std::vector<Group> groups;
  const std::int64_t n = accounts(chart);
  std::unordered_map<std::string, std::size_t> known(static_cast<std::size_t>(n));
  // What each account prints, by record, so that the chart is read once.
  std::string shown(static_cast<std::size_t>(n) * kShown, ' ');
  data::ChartRecord rec;
  for (std::int64_t r = 1; r <= n; ++r) {
    chart.READCHART(r, rec);
    std::string code = data::padded(kind_code(rec, kind), data::kCodeWidth);
    // Accounts without a code of this kind belong to no group and are not printed.
    if (blank(code)) continue;
    // The map gives each code its position in `groups`. For a new code that is the current size,
    // the place the push below fills. The map keeps its own copy of the key, so `code` may be
    // moved afterwards.
    const auto [it, added] = known.try_emplace(code, groups.size());
    if (added) groups.push_back({std::move(code), {}});
    groups[it->second].records.push_back(r);
    char* at = shown.data() + static_cast<std::size_t>(r - 1) * kShown;
    // `shown` starts out blank, so a number or title shorter than its field keeps its padding.
    rec.AccountNumber.copy(at, 8);
    rec.Title.copy(at + 8, 18);
  }
  for (const Group& g : groups) {
    group_code_ = g.code;
    group_name_ = titles.find_code_title(g.code);
    if (page_ == 0) code_report_head();
    for (std::int64_t r : g.records) {
      const std::string_view a =
          std::string_view(shown).substr(static_cast<std::size_t>(r - 1) * kShown, kShown);
      code_report_line(a.substr(0, 8), a.substr(8));
    }
    // Raised after each group, so that the first line of the next one finds current_ different
    // from last_.
    ++current_;
  }
}

void Classls::code_report(int kind) {
  static constexpr std::array<const char*, 3> kStems = {"OPTION1", "OPTION2", "TAXCODE"};
  static constexpr std::array<data::headr::Record, 3> kCounts = {
      data::headr::Option1Codes, data::headr::Option2Codes, data::headr::TaxCodes};
  lib::ChainBlock& b = block();
  for (;;) {
    frame().SHOWTITLE(title_);
    // current_ and last_ start equal, so a report on one typed code never sees a group change and
    // relies on the page heading alone.
    page_ = lines_ = current_ = last_ = 0;
    lib::VIDPRINT(" Select Code, <Enter> for all, or <Esc> to exit ", 22, 15, normal());
    std::string code;
    int exit_key = 0, status = 0;
    lib::KEYIN(22, 63, 5, code, "A", "L", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
               exit_key, status);
    if (status == 27) return;
    const auto k = static_cast<std::size_t>(kind - 1);
    const CodeTitles titles(
        read_codes(data_file_name(b, kStems[k]), frame().header()[kCounts[k]]));
    platform::RecordFile file(data_file_name(b, "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    lib::VIDPRINT(std::string(80, ' '), 22, 1, normal());
    lib::VIDPRINT(" Press <Esc> to Quit Printing ", 12, 26, frame().message_attr());
    start_report();
    if (!code.empty()) {
      // The typed code compares as stored: filled out with blanks to 5.
      group_code_ = data::padded(code, data::kCodeWidth);
      group_name_ = titles.find_code_title(group_code_);
      // The heading comes before the search, so a typed code without accounts prints a page with
      // only its heading and the closing text. The message for no accounts can appear only when
      // all codes were asked for.
      code_report_head();
      data::ChartRecord rec;
      const std::int64_t n = accounts(chart);
      for (std::int64_t r = 1; r <= n; ++r) {
        chart.READCHART(r, rec);
        if (data::padded(kind_code(rec, kind), data::kCodeWidth) == group_code_)
          code_report_line(rec.AccountNumber, rec.Title);
      }
    } else {
      all_codes(kind, chart, titles);
    }
    if (page_ == 0)
      frame().PRESSANYKEY("NO ACCOUNTS FOUND");
    else
      end_block(kGroupEnd);
  }
}

// The analytical review code report.

bool Classls::choose_report_amounts(std::string& mode) {
  frame().SHOWTITLE(title_);
  lib::ChainBlock& b = block();
  // The report balances are the preset choice; `mode` comes in with the caller's preset and goes
  // back with the user's.
  std::string amount = "2";
  lib::VIDPRINT("1. Adjusted Balances", 8, 1, normal());
  lib::VIDPRINT("2. Report Balances", 9, 1, normal());
  lib::VIDPRINT("3. Tax Balances", 10, 1, normal());
  lib::VIDPRINT("  Your Selection Please: ", 11, 1, normal());
  lib::VIDPRINT(amount, 11, 26, frame().emphasis_attr());
  lib::VIDPRINT("Account number or Review code totals (A/R) ", 16, 1, normal());
  lib::VIDPRINT(mode, 16, 44, frame().emphasis_attr());
  for (;;) {
    // The bar starts on Continue at each round, so the presets can be accepted at once, and Revise
    // returns here after both entries.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 2) break;
    int exit_key = 0, status = 0;
    lib::GETONE(11, 26, "123", amount, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
    if (status == 27) return false;
    lib::GETONE(16, 44, "AR", mode, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
    if (status == 27) return false;
  }
  // GETONE is given "123" as the permitted answers, so '3' becomes 3. The choice is set only after
  // Continue; Esc leaves it at 0.
  amount_choice_ = amount[0] - '0';
  return true;
}

void Classls::group_total_line(double total) {
  esc_->ESCBOX();
  if (last_ < current_) {
    if (lines_ < 53) {
      out_->line();
      out_->line();
      group_line();
      out_->line();
      lines_ += 4;
      last_ = current_;
    } else {
      new_page(&Classls::group_report_head);
    }
  }
  if (lines_ >= 58) new_page(&Classls::group_report_head);
  out_->at(72, "TOTAL   ");
  out_->at(80, lib::format_cents(total));
  out_->line();
  ++lines_;
}

void Classls::arc_report() {
  // Declared before the first return, so that the early exits, the normal end and a quit from the
  // Esc box all clear the choice.
  ReportKindReset reset{block(), amount_choice_};
  if (header_accounts_ > kMostReviewAccounts) {
    frame().SHOWTITLE(title_);
    frame().message_line("YOUR CHART OF ACCOUNTS IS TO BIG FOR THIS REPORT");
    return;
  }
  std::string mode = "R";
  if (!choose_report_amounts(mode)) return;
  // 2 marks the report by account and 1 the report of totals; the value stays in the block while
  // the report runs.
  block().ReportKind = mode == "A" ? 2 : 1;
  frame().SHOWTITLE(title_);
  lib::VIDPRINT("Reading Analytical Review Categories", 12, 23, normal());
  if (header_accounts_ <= 0) {
    frame().PRESSANYKEY("NO ACCOUNTS IN FILE");
    return;
  }
  lib::VIDPRINT("     Processing Account Numbers     ", 12, 23, normal());
  lib::VIDPRINT("Please Wait", 14, 35, normal());
  // Each group's accounts in chart order; accounts outside 1..100 are
  // collected but belong to no printed group.
  std::array<std::vector<data::ChartRecord>, kReviewGroups + 1> groups;
  {
    platform::RecordFile file(data_file_name(block(), "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    data::ChartRecord rec;
    const std::int64_t n = accounts(chart);
    for (std::int64_t r = 1; r <= n; ++r) {
      chart.READCHART(r, rec);
      if (blank(rec.ReviewCode)) continue;
      const int g = review_group(rec.ReviewCode);
      // Group numbers index the array directly, so slot 0 stays empty. A code such as "00" gives
      // group 0 and is left out of the groups and of the grand total.
      if (g >= 1 && g <= kReviewGroups) groups[static_cast<std::size_t>(g)].push_back(rec);
    }
  }
  lib::VIDPRINT(std::string(15, ' '), 14, 35, normal());
  lib::VIDPRINT("      Press <Esc> to Quit Printing      ", 12, 21, frame().message_attr());
  start_report();
  double grand = 0;
  for (int g = 1; g <= kReviewGroups; ++g) {
    const auto& members = groups[static_cast<std::size_t>(g)];
    if (members.empty()) continue;
    const auto named = std::find_if(kReviewGroupNames.begin(), kReviewGroupNames.end(),
                                    [g](const ReviewGroup& e) { return e.index == g; });
    // A group can have accounts and no entry in the table: code "46" gives group 23, which prints
    // with an empty code and name.
    group_code_ = named != kReviewGroupNames.end() ? named->code : "";
    group_name_ = named != kReviewGroupNames.end() ? named->name : "";
    // Setting last_ just below g makes each printed group count as new, however many empty groups
    // were skipped before it.
    last_ = g - 1;
    current_ = g;
    double total = 0;
    for (const data::ChartRecord& rec : members) {
      const double amount =
          amount_choice_ == 1 ? rec.Adjusted : amount_choice_ == 2 ? rec.Report : rec.Tax;
      total += amount;
      // The first group's heading comes from here in both modes. It sets last_ to current_, so the
      // line or total that follows does not name the group twice.
      if (page_ == 0) group_report_head();
      // In mode R the accounts only add to the total, and the group's one line is its total.
      if (mode == "A") group_report_line(rec, amount);
    }
    if (mode == "A") {
      out_->at(78, "---------------");
      out_->line();
      out_->at(72, "TOTAL   ");
      out_->at(80, lib::format_cents(total));
      out_->line();
      lines_ += 2;
    } else {
      group_total_line(total);
    }
    grand += total;
  }
  // The closing block is kept together with the grand total, so the page is changed before it and
  // not within it.
  if (lines_ > 60) {
    out_->form_feed();
    out_->line();
    out_->line();
    lines_ = 2;
  }
  out_->at(78, "---------------");
  out_->line();
  out_->at(66, "GRAND TOTAL   ");
  out_->at(80, lib::format_cents(grand));
  out_->line();
  out_->at(78, "===============");
  out_->line();
  out_->line();
  centred_line(*out_, kLeadSheetEnd);
  out_->line();
  lines_ += 6;
  out_->form_feed();
  out_->close();
}

}  // namespace

// Codes below 90 are numbered by halves and higher ones stand for themselves: "02" gives 1, "80"
// gives 40, "92" gives 92. A blank code gives 0 and a negative one a negative group, so callers
// must check the range before using the result as an index.
int review_group(std::string_view code) {
  const int v = lib::round_even(basic_val(code));
  return v < 90 ? lib::round_even(v / 2.0) : v;
}

std::unique_ptr<lib::Program> make_classls() { return std::make_unique<Classls>(); }

}  // namespace kova::chart
