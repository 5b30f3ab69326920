/*
 * Prints a chart as a trial balance in two passes over the records, one for balance sheet and one
 * for income statement accounts. In each pass a chart record becomes one line, either the account
 * itself or, in summary mode, the whole lead sheet it belongs to. The first account of a lead
 * sheet in the section pulls in the others along the chain and marks the sheet as done, so that
 * the later ones print nothing. Amounts and adjusting entries are gathered per line and handed to
 * the report object, which writes to the printer or the screen.
 */
#include "leadsheet/trialbalance.h"

#include <unordered_map>

#include "data/fields.h"
#include "lib/vidprint.h"
#include "reports/output/printercheck.h"

namespace kova::leadsheet {

namespace {

// The lead sheet table of a section: code, title cut to 18, and whether
// the lead sheet's line is printed.
struct LeadSheetEntry {
  std::string title;
  bool done = false;
};

// A lead sheet line shows one adjusting entry as it is, several as one
// "SUM" (none when they cancel out), and its other column as one "SUM",
// left unshown when both columns together come to 0.
void fold_lead_sheet_columns(JournalTable& table) {
  // Both sums are taken before a column is cleared, since the second test needs the two together.
  // Entries of 100 and -100 in column 1 leave that column empty. With 300 in column 1 and -300 in
  // column 2, the 300 stays and the -300 goes to unshown_column2.
  const double column1 = table.sum(1), column2 = table.sum(2);
  auto& c1 = table.columns[0];
  if (c1.size() > 1) {
    c1.clear();
    if (column1 != 0) c1.push_back({"SUM", column1});
  }
  auto& c2 = table.columns[1];
  if (c2.empty()) return;
  c2.clear();
  if (column1 + column2 == 0)
    table.unshown_column2 = column2;
  else
    c2.push_back({"SUM", column2});
}

class TrialBalance {
 public:
  TrialBalance(lib::Frame& frame, const ReportHandles& handles, const TrialBalanceOptions& options)
      : frame_(frame), files_(handles, frame.header()), report_(frame, options) {
    report_.title_lines = trial_balance_titles("WORKING TRIAL BALANCE", options);
  }

  void run() {
    if (report_.printing()) {
      sections();
    } else {
      report_.screen_page();
      // On the screen sections() returns true after both sections, so the report starts over until
      // the user quits; the printer gets a single pass.
      while (sections()) {
      }
    }
    tell_damaged_chains(frame_, files_);
  }

 private:
  // Both sections; false when the user quit on the screen.
  bool sections() {
    for (int section = 1; section <= 2; ++section) {
      // Reloading clears the done marks, so a lead sheet with accounts in both sections gets a
      // line in each.
      load_lead_sheets();
      if (report_.printing()) {
        report_output::show_printing_line(frame_);
        report_.heading();
      }
      report_.totals = {};
      for (std::int64_t r = 1; r <= files_.accounts(); ++r)
        if (!print_trial_balance(r, section)) return false;
      if (report_.printing()) {
        report_.print_totals();
      } else if (!report_.screen_totals() || !report_.screen_paging()) {
        return false;
      }
    }
    return !report_.printing();
  }

  void load_lead_sheets() {
    table_.clear();
    index_.clear();
    for (const auto& sheet : files_.lead_sheets()) {
      // The index is the table's size before the push, so these two steps must keep their order.
      // For a duplicate code emplace keeps the first entry.
      index_.emplace(sheet.Code, table_.size());
      table_.push_back({sheet.Title.substr(0, 18)});
    }
  }

  bool in_range(const data::ChartRecord& account) const {
    const TrialBalanceOptions& o = report_.options();
    if (!o.partial) return true;
    const std::string& key = o.summary ? account.LeadSheetCode : account.AccountNumber;
    // The comparison is by character, not by number: 1500 lies between 100 and 200.
    return key >= o.from && key <= o.to;
  }

  // The line of chart record r; false when the user quit on the screen.
  bool print_trial_balance(std::int64_t r, int section) {
    report_.esc_test();
    const data::ChartRecord& account = files_.account(r);
    if (!in_section(account.AccountType, section) || !in_range(account)) return true;
    const int balance = report_.options().balance;
    std::vector<const data::ChartRecord*> list{&account};
    LineSums sums;
    sums.add(account, balance);
    std::string reference = account.AccountNumber, title = account.Title,
                wp = account.WorkPaperRef, remarks = account.Remarks;
    // A blank code, a code missing from the table or a report without summary ends at
    // index_.end(), and the account then prints as a line of its own.
    const auto found = report_.options().summary && !data::trimmed(account.LeadSheetCode).empty()
                           ? index_.find(account.LeadSheetCode)
                           : index_.end();
    const bool lead_sheet_line = found != index_.end();
    if (lead_sheet_line) {
      LeadSheetEntry& entry = table_[found->second];
      if (entry.done) return true;
      entry.done = true;
      reference = account.LeadSheetCode;
      title = entry.title;
      wp.clear();
      remarks.clear();
      // The chain may lead to accounts of another code or section; those are passed over so that
      // they don't enter this line's sums.
      for (std::int64_t next : files_.lead_sheet_chain(r)) {
        const data::ChartRecord& other = files_.account(next);
        if (other.LeadSheetCode != account.LeadSheetCode || !in_section(other.AccountType, section))
          continue;
        list.push_back(&other);
        sums.add(other, balance);
      }
    }
    JournalTable table;
    if (files_.has_entries())
      for (const data::ChartRecord* a : list)
        files_.gather_entry_lines(*a, report_.second_letter(), table);
    if (lead_sheet_line) fold_lead_sheet_columns(table);
    if (!report_.printing()) return report_.screen_line(reference, title, sums, table, remarks);
    report_.line_start(reference, title, wp);
    report_.print_line_amounts(sums, table, remarks);
    return true;
  }

  lib::Frame& frame_;
  ReportFiles files_;
  LeadReport report_;
  std::vector<LeadSheetEntry> table_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

void trial_balance(lib::Frame& frame, const ReportHandles& files) {
  frame.SHOWTITLE("W O R K I N G   T R I A L   B A L A N C E");
  const auto options = trial_balance_options(frame, false);
  if (!options) return;
  frame.SHOWTITLE(frame.title);
  lib::VIDPRINT(std::string(79, ' '), 23, 1, frame.normal_attr());
  TrialBalance(frame, files, *options).run();
}

}  // namespace kova::leadsheet
