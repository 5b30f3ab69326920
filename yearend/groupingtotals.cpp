// Grouping Code Totals: chosen balances of the accounts totalled by one
// grouping code, one line per code with its description, and a grand total.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/getone.h"
#include "lib/numbermask.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "yearend/exportoutput.h"
#include "yearend/exports.h"

namespace kova::yearend {

namespace {

using report_output::ReportOutput;

constexpr const char* kTitle = "G R O U P I N G   C O D E   T O T A L S";
// Index i stands for the same balance in marks_, the three text tables, both totals arrays and the
// calls to balance_of, so a balance added or moved has to change in step in them all.
constexpr int kBalances = 12;
constexpr std::size_t kDescription = 20;

// A row is reached as kCodes[kind_ - 1]. code_of lists the record fields in the same order, so a
// row moved here must move there too. width is the length of the code at the start of a
// description record and also the code width given to the options screen.
struct GroupingCode {
  const char* item;
  const char* range_label;
  int width;
  const char* stem;  // the description file, or none
  // The header record holding the number of descriptions. It is not read for a row without a stem,
  // because read_descriptions returns first.
  data::headr::Record count;
};

const GroupingCode kCodes[] = {
    {"1. Lead Sheet Code", "Lead Sheet", 2, "LDSHT", data::headr::LeadSheets},
    {"2. Lead Sheet Subcode", "LS Subcode", 5, "LDSHTSUB", data::headr::Subcodes},
    {"3. Account Type Code", "Acct Type ", 2, nullptr, data::headr::Accounts},
    {"4. Analytical Review Code", "AR Code   ", 2, nullptr, data::headr::Accounts},
    {"5. Option Code 1", "Option 1  ", 5, "OPTION1", data::headr::Option1Codes},
    {"6. Option Code 2", "Option 2  ", 5, "OPTION2", data::headr::Option2Codes},
    {"7. Tax Code", "Tax Code  ", 5, "TAXCODE", data::headr::TaxCodes},
};

const char* const kBalanceItems[kBalances] = {
    "1. Book Balance",           "2. Adjusted Balance",        "3. Report Balance",
    "4. Tax Balance",            "5. Adj. History Balance 1",  "6. Adj. History Balance 2",
    "7. Adj. History Balance 3", "8. Adj. History Balance 4",  "9. Adj. History Balance 5",
    "10. Adj. History Balance 6", "11. Report History Balance", "12. Tax History Balance"};
// Each heading is 15 characters wide, the same 15 columns per balance that select counts into the
// line length.
const char* const kHeadings[kBalances] = {
    "       Book Bal", "   Adjusted Bal", "     Report Bal", "        Tax Bal",
    "     Adj Hist 1", "     Adj Hist 2", "     Adj Hist 3", "     Adj Hist 4",
    "     Adj Hist 5", "     Adj Hist 6", "    Report Hist", "       Tax Hist"};
const char* const kLotusHeadings[kBalances] = {
    "Book Bal",   "Adjusted Bal", "Report Bal", "Tax Bal",     "Adj Hist 1", "Adj Hist 2",
    "Adj Hist 3", "Adj Hist 4",   "Adj Hist 5", "Adj Hist 6", "Report Hist", "Tax Hist"};

// The export's own names of the account types and the analytical review
// codes (some read apart from the names other reports give them).
std::string account_type_name(std::string_view code) {
  static const std::pair<const char*, const char*> names[] = {
      {"AN", "Assets - Non-current"},      {"AC", "Assets - Current"},
      {"LN", "Liabilities - Con-current"}, {"LC", "Liabilities - Current"},
      {"RN", "Owners' Equity"},            {"IN", "Income"},
      {"EN", "Expense"},                   {"MN", "Memo - Non-applicable"}};
  // The comparison is exact, so the caller trims the code first; an unknown code falls through to
  // an empty name.
  for (const auto& [c, name] : names)
    if (code == c) return name;
  return "";
}

std::string arc_name(std::string_view code) {
  static const std::pair<const char*, const char*> names[] = {
      {"00", "Not Applicable"},       {"02", "Accounts Receivable"},
      {"04", "Quick Assets (Cash)"},  {"06", "Inventories"},
      {"08", "Non-Quick Assets"},     {"10", "Investments Non-Curr"},
      {"12", "Notes & Cont Rec"},     {"14", "Land"},
      {"16", "Cost Deprec Assets"},   {"18", "Accumulated Depr"},
      {"20", "Non-Dep Prpty/Eqpt"},   {"22", "Other Assets"},
      {"24", "Accounts Payable"},     {"26", "Notes Pay-Short Term"},
      {"28", "Curr Portion LTD"},     {"30", "Accrued Expenses"},
      {"32", "Other Curr Liabilities"}, {"34", "LTD:Non-Curr Portion"},
      {"36", "Other Liabilities"},    {"38", "Capital Stock"},
      {"40", "Addl Paid In Capital"}, {"42", "Retained Earnings"},
      {"44", "Other Equity Accts"},   {"60", "Credit Sales"},
      {"62", "Sales Other"},          {"64", "Misc Income"},
      {"66", "Cost of Sales"},        {"68", "Operating/G&A"},
      {"70", "Depreciation"},         {"72", "Repairs and Maint"},
      {"74", "Interest Income"},      {"76", "Interest Expense"},
      {"78", "Income Taxes"},         {"80", "Other Expenses"},
      {"91", "Dividends"},            {"92", "Market Price/Share"},
      {"93", "No Shares Outstanding"}};
  for (const auto& [c, name] : names)
    if (code == c) return name;
  return "";
}

// kind runs from 1 to 7 and is not checked here. The result refers into r, so it must be copied
// before r is read again, as collect_codes does by padding it into a key.
const std::string& code_of(const data::ChartRecord& r, int kind) {
  const std::string* codes[] = {&r.LeadSheetCode, &r.Subcode,     &r.AccountType, &r.ReviewCode,
                                &r.OptionCode1,   &r.OptionCode2, &r.TaxCode};
  return *codes[kind - 1];
}

struct Key {
  std::string code;  // 8 characters
  // Chart record number counted from 1; body finds the account at accounts_[record - 1].
  std::int64_t record;
};

// select settles kind_, marks_ and options_, then hands write_grouping_totals to run_to_output as
// a callback. That reads the chart into accounts_ and a sorted key table and loads the
// descriptions; body then walks the keys, adding into group_ and grand_ and writing a line
// whenever the code changes.
class GroupingTotals {
 public:
  explicit GroupingTotals(ToolkitsRun& run) : run_(run), f_(run.frame), b_(f_.block()) {}

  void select() {
    for (;;) {
      // The defaults are set on each pass, so backing out of the options screen leads to a fresh
      // selection screen and not to the user's last choices.
      kind_ = 1;
      marks_ = {};
      marks_[1] = marks_[4] = marks_[5] = true;
      if (!selection()) return;
      options_ = ExportOptions{};
      options_.codes = true;
      options_.range_label = kCodes[kind_ - 1].range_label;
      options_.code_width = kCodes[kind_ - 1].width;
      // The code takes 6 columns, the description 20 and a blank 1, together 27. The three default
      // balances give 27 + 45 = 72; a fourth gives 87, which moves the centring in page_heading
      // from 80 to 132 columns.
      options_.line_length = 27 + 15 * static_cast<int>(std::count(marks_.begin(), marks_.end(), true));
      if (!report_options(run_, options_)) continue;
      run_to_output(run_, options_, [this](ReportOutput& out) { write_grouping_totals(out); });
      return;
    }
  }

 private:
  std::uint8_t normal() const { return f_.normal_attr(); }
  void show(const std::string& text, int row, int col) { lib::VIDPRINT(text, row, col, normal()); }

  void draw() {
    f_.SHOWTITLE(kTitle);
    show("Grouping Code", 6, 9);
    show(std::string(24, '-'), 7, 9);
    show("Balance", 6, 44);
    show(std::string(24, '-'), 7, 44);
    for (int k = 1; k <= 7; ++k) show(kCodes[k - 1].item, 8 + k, 9);
    show("+", 8 + kind_, 7);
    for (int i = 0; i < kBalances; ++i) {
      show(marks_[i] ? "+" : " ", 9 + i, 42);
      show(kBalanceItems[i], 9 + i, 44);
    }
  }

  // The selection screen; false for Esc.
  bool selection() {
    draw();
    for (;;) {
      // The highlight starts on Continue. The screen is not redrawn after Revise, because revise
      // updates the marks in place.
      int choice = 2;
      lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
      if (choice == 0) return false;
      if (choice == 2) return true;
      revise();
    }
  }

  // The status is not passed back, so callers go by the answer alone; it comes in holding the
  // present choice.
  void one_key(int row, int col, const std::string& allowed, std::string& answer) {
    int exit_key = 0, status = 0;
    lib::GETONE(row, col, allowed, answer, b_.KeyinFill, b_.NormalFg, b_.NormalBg, exit_key,
                status);
  }

  void revise() {
    show(std::string(80, ' '), 23, 1);
    show("Select Grouping Code:       (1-7)", 23, 10);
    std::string kind = std::to_string(kind_);
    one_key(23, 32, "1234567", kind);
    // The old plus must be wiped while kind_ still gives its row.
    show(" ", 8 + kind_, 7);
    // The digit character becomes its number, "3" to 3. The allowed list is what keeps it within
    // the rows of kCodes.
    kind_ = kind[0] - '0';
    show("+", 8 + kind_, 7);
    show(std::string(80, ' '), 23, 1);
    show("Enter <+> to include or <space> to exclude", 23, 19);
    for (int i = 0; i < kBalances; ++i) {
      std::string mark = marks_[i] ? "+" : " ";
      one_key(9 + i, 42, "+ ", mark);
      marks_[i] = mark == "+";
    }
    show(std::string(80, ' '), 23, 1);
  }

  // The key table: each counted account's code of the chosen kind, sorted.
  std::vector<Key> collect_codes() {
    platform::RecordFile file(lib::data_file_name(b_, "CHART"), data::kChartRecordLength);
    const data::ChartReader chart(file);
    // The file is closed before the first READCHART, so the loop depends on what the reader took
    // when it was built.
    file.close();
    // The smaller count wins: a header count of 120 over a chart of 100 records reads 100.
    const std::int64_t count =
        std::min<std::int64_t>(f_.header()[data::headr::Accounts], chart.records());
    std::vector<Key> keys;
    // A negative count would turn into a huge size_t, so it is raised to 0 here; the loop below
    // then does not run.
    keys.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    data::ChartRecord r;
    for (std::int64_t n = 1; n <= count; ++n) {
      if (n % 10 == 0) show("Reading:" + progress_text(n, count), 14, 30);
      chart.READCHART(n, r);
      // Padding makes codes of unequal stored length compare alike and sorts blank codes ahead of
      // letters and digits. The account is kept in the same pass, so accounts_[n - 1] is record n.
      keys.push_back({data::padded(code_of(r, kind_), 8), n});
      accounts_.push_back(r);
    }
    // Sorting brings equal codes together, which body needs to total a group in one run. The
    // stable sort keeps the accounts of one code in chart order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.code < b.code; });
    return keys;
  }

  // The descriptions of the chosen kind's file, records 1 to its count.
  void read_descriptions() {
    descriptions_.clear();
    const GroupingCode& g = kCodes[kind_ - 1];
    // Account types and review codes have no file; description takes their names from the tables
    // above.
    if (!g.stem) return;
    const std::string name = lib::data_file_name(b_, g.stem);
    std::string bytes;
    // An absent or unreadable file is no error: the list stays empty and the totals are written
    // without descriptions.
    if (!platform::file_exists(name) || !platform::read_file(name, bytes)) return;
    const auto width = static_cast<std::size_t>(g.width);
    const std::int64_t count = f_.header()[g.count];
    for (std::int64_t n = 1; n <= count; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - 1) * data::kCodeRecordLength;
      // The header may count more records than the file holds, so the end of the bytes also ends
      // the loop.
      if (at >= bytes.size()) break;
      // The padding lets both cuts below work on a short last record; the widest kind needs 5 + 20
      // = 25 characters.
      const std::string record = data::padded(bytes.substr(at, data::kCodeRecordLength), 30);
      descriptions_.emplace_back(record.substr(0, width), record.substr(width, kDescription));
    }
  }

  // The description of a code: the first record whose code is equal, unless
  // a record with a higher code comes first; blanks when none.
  std::string description(const std::string& code) const {
    const GroupingCode& g = kCodes[kind_ - 1];
    // Keys are 8 characters long but file codes only g.width, so the code is brought to that
    // width. For width 5, "A1" is sought as "A1" and three blanks.
    const std::string sought = data::padded(data::trimmed(code), static_cast<std::size_t>(g.width));
    if (kind_ == 3) return account_type_name(data::trimmed(code));
    if (kind_ == 4) return arc_name(data::trimmed(code));
    for (const auto& [c, title] : descriptions_) {
      if (c == sought) return title;
      // The file is taken as ascending. With codes 10, 30, 20 in it, a search for 20 stops at 30
      // and finds nothing.
      if (c > sought) break;
    }
    return "";
  }

  void heading_line(ReportOutput& out) {
    if (options_.lotus()) {
      // With headings declined, the comma-separated file starts straight with the group lines.
      if (options_.headings != "Y") return;
      out.line(lotus_text(b_.ClientName));
      std::string line = "\"" + options_.range_label + "\",\"Description\"";
      for (int i = 0; i < kBalances; ++i)
        if (marks_[i]) line += ",\"" + std::string(kLotusHeadings[i]) + "\"";
      out.line(line + " ");
      return;
    }
    std::string line = options_.range_label + std::string(16, ' ');
    for (int i = 0; i < kBalances; ++i)
      if (marks_[i]) line += kHeadings[i];
    out.line(line + " ");
    if (options_.paged()) out.line(" ");
  }

  void page_heading(ReportOutput& out) {
    export_page_heading(run_, out, options_);
    const std::string text = "GROUPING CODE TOTALS";
    out.at(lib::centred_column(options_.line_length <= 80 ? 80 : 132, text.size()), text);
    out.line();
    out.line(" ");
    // The count starts at 9 below the heading and grows by one per group line, so the page breaks
    // when it reaches 55, after 46 lines.
    options_.line_count = 9;
    heading_line(out);
  }

  std::string amounts(const std::array<double, kBalances>& totals) const {
    std::string text;
    for (int i = 0; i < kBalances; ++i) {
      if (!marks_[i]) continue;
      const double cents = totals[static_cast<std::size_t>(i)];
      // In the comma-separated file an amount brings its own comma, so the text can follow the
      // description directly: 1250 and -5 cents give ", 12.5,-.05" and the closing blank.
      text += options_.lotus() ? "," + format_amount_text(cents) : lib::format_cents(cents);
    }
    return text + " ";
  }

  // The group line of a code; false when Esc at a screen's pause ended the
  // output.
  bool write_group_line(ReportOutput& out, const std::string& code) {
    const bool blank = data::trimmed(code).empty();
    const std::string desc = description(code);
    if (options_.lotus()) {
      // Here a blank code gets a blank description as well, while the text line below keeps
      // whatever description finds for it.
      out.line((blank ? "\"BLANK\",\" \"" : lotus_text(code) + "," + lotus_text(desc)) +
               amounts(group_));
    } else {
      out.line((blank ? std::string("BLANK ") : data::padded(data::trimmed(code), 6)) +
               data::padded(desc, kDescription) + " " + amounts(group_));
    }
    // Cleared only after the amounts are written, so the next code starts from zero; grand_
    // carries on.
    group_.fill(0);
    ++options_.line_count;
    // The count passes 17 at the eighteenth group line, so a full screen pauses even when that
    // line is the last one.
    if (options_.device == 'S' && options_.line_count > 17) {
      options_.line_count = 0;
      if (!screen_page_pause()) return false;
      screen_heading(out);
    }
    if (options_.paged() && options_.line_count > 54) {
      out.form_feed();
      page_heading(out);
    }
    return true;
  }

  void screen_heading(ReportOutput& out) {
    f_.SHOWTITLE(kTitle);
    platform::video().locate(5, 1);
    heading_line(out);
  }

  // The twelve balances are added whether marked or not; amounts picks the marked ones. body calls
  // this for listed accounts alone, so the grand total covers the chosen range and not the whole
  // chart.
  void add(const data::ChartRecord& r) {
    for (int i = 0; i < kBalances; ++i) {
      const double cents = balance_of(r, i);
      group_[static_cast<std::size_t>(i)] += cents;
      grand_[static_cast<std::size_t>(i)] += cents;
    }
  }

  void write_grouping_totals(ReportOutput& out) {
    f_.SHOWTITLE(kTitle);
    show("Please Wait", 12, 34);
    // accounts_ must be empty here, since collect_codes appends to it and the keys find their
    // accounts by position.
    accounts_.clear();
    const std::vector<Key> keys = collect_codes();
    // When the code is blank in every account read, the report ends before any heading is written.
    // One code that is not blank is enough to go on, and blank ones can then get a line too.
    const bool any = std::any_of(keys.begin(), keys.end(),
                                 [](const Key& k) { return !data::trimmed(k.code).empty(); });
    if (!any) {
      f_.PRESSANYKEY("No codes set up");
      return;
    }
    group_.fill(0);
    grand_.fill(0);
    read_descriptions();
    options_.line_count = 0;
    if (options_.device == 'S') {
      screen_heading(out);
    } else {
      f_.SHOWTITLE(kTitle);
      show("Please Wait", 12, 34);
      show("Press <Esc> to Quit", 18, 31);
      if (options_.paged()) page_heading(out);
      if (options_.lotus()) heading_line(out);
    }
    // Stopping at a screen's pause skips the grand total as well.
    if (!body(out, keys)) return;
    out.line(" ");
    if (options_.lotus())
      out.line("\" \",\"Total:\"" + amounts(grand_));
    else
      out.line(data::padded("Total:", 27) + amounts(grand_));
    if (f_.header()[data::headr::PostingNeeded] != 0 && options_.device != 'S') {
      out.line(" ");
      out.line(options_.lotus() ? "\"Lead Sheet Posting needs to be done\""
                                : "Lead Sheet Posting needs to be done");
    }
    if (options_.paged()) out.form_feed();
    // The wait keeps the totals on the screen until a key is pressed.
    if (options_.device == 'S') {
      show("Press any key", 24, 33);
      platform::wait_key();
    }
  }

  // The group lines; false when Esc at a screen's pause ended the output.
  bool body(ReportOutput& out, const std::vector<Key>& keys) {
    report_output::EscBox box = esc_box(run_, out);
    // Points at the open group's code inside keys, which does not change during the walk; null
    // means that no group is open.
    const std::string* listed_code = nullptr;
    for (const Key& k : keys) {
      box.ESCBOX();
      // With keys A, A, B, C and B outside the range, A's line is written on reaching B, B is
      // passed over, and C opens a new group.
      if (listed_code && *listed_code != k.code) {
        if (!write_group_line(out, *listed_code)) return false;
        listed_code = nullptr;
      }
      if (!options_.listed(k.code)) continue;
      listed_code = &k.code;
      add(accounts_[static_cast<std::size_t>(k.record - 1)]);
    }
    // No later key closes the last group, so its line is written here. With nothing listed the
    // result is true and a grand total of zero follows.
    return !listed_code || write_group_line(out, *listed_code);
  }

  // Members are set in the order of declaration: f_ comes from run and b_ from f_, so b_ must stay
  // below f_.
  ToolkitsRun& run_;
  lib::Frame& f_;
  const lib::ChainBlock& b_;
  int kind_ = 1;
  std::array<bool, kBalances> marks_{};
  ExportOptions options_;
  std::vector<data::ChartRecord> accounts_;
  // Code and title pairs in file order, which the early stop in description relies on.
  std::vector<std::pair<std::string, std::string>> descriptions_;
  std::array<double, kBalances> group_{}, grand_{};
};

}  // namespace

void grouping_totals(ToolkitsRun& run) { GroupingTotals(run).select(); }

}  // namespace kova::yearend
