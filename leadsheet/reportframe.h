// The frame that LEADPRNT's trial balances and lead sheet report share: the
// balance selection, the options screen and the range prompts, the amount
// cells, the client's files read once per report, the journal table of one
// report line, and the report's running state with its page heading, its
// report line on the printer and on the screen, its totals and its paging.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/links.h"
#include "lib/frame.h"
#include "reports/output/escbox.h"
#include "reports/output/reportoutput.h"

namespace kova::leadsheet {

// The balance selection "1", "2" or "3" and what it shows.
struct BalanceChoice {
  char second_letter;          // the second journal column's entry type, 0 for none
  const char* screen_title;    // the amounts title on the screen
  const char* print_title;     // and on the printed page
  const char* heading_word;    // over the prior-year column
  const char* entry_label;     // the shown journal column on the screen
};
const BalanceChoice& balance_choice(int balance);

// The trial balances' sections by account type: 1 the balance sheet, 2 the
// income statement; memo accounts in neither, an unknown type in both.
bool in_section(const std::string& type, int section);

// The prior-year amount of an account by the balance selection: its first
// adjusted history balance, its report or its tax history balance.
double prior_year_amount(const data::ChartRecord& account, int balance);

// The fixed-width amount cells of amounts in cents. A zero amount is blank
// in a line cell and the mask's text of 0 in its "always" form (totals).
enum class Cell {
  A15,  // "##########,.##-" of cents / 100
  W13,  // a blank and "##########,-" of (cents + 0.5) / 100
  W12,  // "##########,-" of (cents + 0.5) / 100, always shown
  S16,  // the screen's "###########,.##-" of cents / 100
};
std::string amount_cell(Cell cell, double cents, bool always = false);

// What the options screen of the trial balances settles.
struct TrialBalanceOptions {
  bool screen = false;   // the screen, else the printer
  int balance = 2;       // 1, 2 or 3
  bool summary = true;   // lead sheet totals (L), else account lines (A)
  bool partial = false;
  std::string from, to;  // the range of a partial printout
};

// The options screen of both trial balances (the subcode report asks no
// account or lead sheet question). Every call starts from the defaults.
// Nothing when the user gives up, or when the printer is not ready.
std::optional<TrialBalanceOptions> trial_balance_options(lib::Frame& frame, bool subcode_report);
// The range prompts on row 20: lead sheet codes of 2 characters, account
// numbers of 8 ("zzzzzzzz" for the end of the file). False for Esc.
bool lead_sheet_range(lib::Frame& frame, std::string& from, std::string& to);
bool account_range(lib::Frame& frame, std::string& from, std::string& to);
// Printer preparation before a printed report's first line: the title lines
// and the printer set-up. False when the printer is not ready and the user
// gave up.
bool prepare_printer(lib::Frame& frame);

// What the options screen of the Lead Sheet Report settles.
struct LeadSheetOptions {
  bool screen = false;
  int balance = 2;
  bool subcodes = true;
};
// The Lead Sheet Report's options screen, from the defaults each call.
// Nothing when the user gives up.
std::optional<LeadSheetOptions> lead_sheet_options(lib::Frame& frame);

// The "MM/DD/YY" texts of the client record: the fiscal year end, the run
// date and the prior year end (the first history year end).
struct ReportDates {
  std::string fiscal_year_end, run, prior_year_end;
};
ReportDates report_dates(const data::ClientRecord& client);
// The prior-year date of the column headings: 8 blanks when the month is
// not "01" to "12", when the date begins with a blank or "/", or when the
// stored date begins with two blanks.
std::string prior_year_heading(const data::ClientRecord& client);

// One entry of a journal column: the entry number and its amount in cents.
struct JournalPair {
  std::string entry;
  double amount = 0;
};
// The journal lines of one report line: column 1 the adjusting entries,
// column 2 those of the balance's second letter.
struct JournalTable {
  std::array<std::vector<JournalPair>, 2> columns;
  // The total of column 2 entries a lead sheet line leaves unshown: the
  // final amount and T5, T6 still take it.
  double unshown_column2 = 0;
  std::size_t rows() const { return std::max(columns[0].size(), columns[1].size()); }
  double sum(int column) const;
  void clear() {
    columns[0].clear();
    columns[1].clear();
    unshown_column2 = 0;
  }
};

// The record images of a file open on a handle, whole; record n (from 1)
// of an image, as far as the image holds it.
std::string image_of(const platform::RecordFile& file);
std::string_view record_of(const std::string& image, std::int64_t n, int length);

// The five files LEADPRNT keeps open for its reports: CHART, LDSHT, TRANS,
// JRNAL and TRLNK (each created empty when missing).
struct ReportHandles {
  void open(const lib::ChainBlock& block);
  platform::RecordFile chart, ldsht, trans, jrnal, trlnk;
};

// The client's files a report reads, each read once, walked in memory.
// Short or missing records read as blanks and zeros; counts larger than
// the files read the missing records as empty.
class ReportFiles {
 public:
  // From the program's open files and its chart header.
  ReportFiles(const ReportHandles& files, const data::HeaderCounters& header);

  std::int64_t accounts() const { return static_cast<std::int64_t>(chart_.size()); }
  // Chart record r, from 1.
  const data::ChartRecord& account(std::int64_t r) const {
    return chart_[static_cast<std::size_t>(r - 1)];
  }
  const std::vector<data::LeadSheetRecord>& lead_sheets() const { return lead_sheets_; }
  bool has_entries() const { return !entries_.empty(); }

  // Adds the journal lines of an account to the table through its TRLNK
  // chain: column 1 the "A" entries, column 2 those of `second_letter`.
  // With `stop_at_empty` the walk stops at a link whose entry has no lines.
  void gather_entry_lines(const data::ChartRecord& account, char second_letter,
                          JournalTable& table, bool stop_at_empty = true);
  // The next-on-lead-sheet walk from chart record r: the later records of
  // the chain, in order.
  std::vector<std::int64_t> lead_sheet_chain(std::int64_t r);
  // Whether a walk met a damaged chain.
  bool chains_damaged() const { return damaged_; }

  // LDSHTSUB records 1..HEADR record 10, read for the reports that show
  // subcode titles.
  void load_subcodes(const lib::ChainBlock& block, const data::HeaderCounters& header);
  // The 20-character title of a subcode (padded to 5), nothing when no
  // record holds it; the same for a lead sheet code (padded to 2) in LDSHT.
  std::optional<std::string> subcode_title(std::string_view subcode) const;
  std::optional<std::string> lead_sheet_title(std::string_view code) const;

 private:
  struct Entry {
    std::string number;
    std::int16_t first = 0;
  };
  struct Line {
    std::string account;
    double amount = 0;
  };

  std::vector<data::ChartRecord> chart_;
  std::vector<data::LeadSheetRecord> lead_sheets_;
  std::vector<std::string> lead_sheet_keys_;  // their codes padded to 5
  std::vector<Entry> entries_;
  std::vector<Line> lines_;
  std::vector<data::LineLink> trlnk_;
  std::vector<data::CodeDescriptionRecord> subcodes_;
  bool damaged_ = false;
};

// The report line's own amounts: book and prior year, and the stored
// adjusted balance the screen shows first for balance "2" and "3".
struct LineSums {
  double book = 0, prior = 0, stored_adjusted = 0;
  void add(const data::ChartRecord& account, int balance);
};

// One report as it runs, on the printer or on the screen.
class LeadReport {
 public:
  // Report lines on the screen per page, and the line limit of a page.
  static constexpr int kScreenRows = 14;
  static constexpr int kPageLines = 60;

  // The printer is opened for a printed report.
  LeadReport(lib::Frame& frame, const TrialBalanceOptions& options);

  const TrialBalanceOptions& options() const { return options_; }
  bool printing() const { return !options_.screen; }
  // The printed page width: 132 with a second journal column, else the
  // narrow width of the report (97 for the trial balances).
  int page_width() const { return options_.balance == 1 ? narrow_width : 132; }
  char second_letter() const { return balance_choice(options_.balance).second_letter; }

  // The report's own lines go here.
  report_output::ReportOutput& output() { return out_; }
  // Whether the totals tell that lead sheet posting needs to be done.
  bool posting_needed() const { return posting_needed_; }

  // The Esc test between report lines; Quit returns to LEADPRNT's menu.
  void esc_test() { esc_.ESCBOX(); }

  // Printer: the page heading (two blank lines, the centred title lines,
  // the column headings); the line count starts again.
  void heading();
  // Printer: the reference, title and W/P reference of a line's first row,
  // after the page check; a `lead_line` (not empty) stands on its own line
  // before it.
  void line_start(const std::string& reference, const std::string& title,
                  const std::string& wp_reference, const std::string& lead_line = {});
  // Printer: the amounts and journal rows of a line, its remarks (empty:
  // none) and the blank line after it; T1-T6 take its amounts.
  void print_line_amounts(const LineSums& sums, const JournalTable& table,
                          const std::string& remarks);
  // Printer: the totals block; with subcode groups without the "=" rules
  // and the form feed, else with the account count line when one is kept.
  void print_totals();
  // Printer: the grand totals of the subcode groups and the form feed;
  // grand and section totals start again from 0.
  void print_grand_totals();

  // Screen: the title lines and, when kept, the column header; line count 0.
  void screen_page();
  // Screen: the column header line of the trial balances on a row.
  void screen_column_header(int row);
  // Screen: one report line (T1-T6 take its amounts); false when the user
  // quit at the paging.
  bool screen_line(const std::string& reference, const std::string& title, const LineSums& sums,
                   const JournalTable& table, const std::string& remarks);
  // Screen: the totals block; false when the user quit at the paging.
  bool screen_totals();
  // The "Continue  Quit" paging: Continue starts a new screen page.
  bool screen_paging();

  // Section totals T1-T6: prior year, book, column 1, adjusted, column 2,
  // final.
  std::array<double, 6> totals{};
  // Grand totals G1-G6 of a lead sheet's subcode groups.
  std::array<double, 6> grand{};
  int line_count = 0;
  // The Lead Sheet Report's forms: totals per subcode group, the account
  // count line after the totals (-1: none), the first screen row of the
  // report lines and whether a new screen page shows the column header.
  bool subcode_groups = false;
  int account_count = -1;
  int screen_top = 7;
  bool page_column_header = true;
  // The title lines of the printed heading after the client name, without
  // their trailing blanks: centred (halves to even), or at (W - length) / 2
  // (column 1 for 0) as the range line stands.
  struct TitleLine {
    std::string text;
    bool centred = true;
  };
  std::vector<TitleLine> title_lines;
  // The report's page width without a second journal column, and the line
  // count after its heading.
  int narrow_width = 97;
  int heading_lines = 10;

 private:
  // The adjusted and final amounts of a line, added with its other
  // amounts to T1-T6.
  struct LineAmounts {
    double adjusted, final_amount;
  };
  LineAmounts add_to_totals(const LineSums& sums, const JournalTable& table);
  void journal_rows(const JournalTable& table, double adjusted, double final_amount);
  void screen_row(int row, const std::string& text, int column);
  void page_overflow();
  // The rules above and below the printed totals, made of `c`.
  void total_rules(char c);
  int centred(std::size_t length) const;

  lib::Frame& frame_;
  TrialBalanceOptions options_;
  ReportDates dates_;
  std::string prior_heading_;
  bool posting_needed_;
  report_output::ReportOutput out_;
  report_output::EscBox esc_;
};

// The title lines of a trial balance's page heading: the report name and,
// for a partial printout, its range.
std::vector<LeadReport::TitleLine> trial_balance_titles(const std::string& name,
                                                       const TrialBalanceOptions& options);

// "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING" with LEADPRNT's
// press-any-key line, after a report that met a damaged chain.
void tell_damaged_chains(lib::Frame& frame, const ReportFiles& files);

}  // namespace kova::leadsheet
