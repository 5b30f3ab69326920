#include "leadsheet/subcodetrialbalance.h"

#include <set>
#include <string>
#include <vector>

#include "data/fields.h"
#include "data/shellsort.h"
#include "lib/vidprint.h"
#include "reports/output/printercheck.h"
#include "reports/output/screenpause.h"

namespace kova::leadsheet {

namespace {

// An account of a lead sheet's group list: its key (the subcode, or the
// lead sheet code when the subcode is blank, padded to 5), its chart
// record, and whether the key is a lead sheet code.
struct Member {
  std::string key;
  std::int64_t record;
  bool lead_sheet_key;
};

// The amounts of a group line or an account line: prior year, book,
// adjusted and the report or tax balance of the balance selection.
struct Amounts {
  double prior = 0, book = 0, adjusted = 0, final_amount = 0;
  void add(const data::ChartRecord& a, int balance) {
    prior += prior_year_amount(a, balance);
    book += a.Book;
    adjusted += a.Adjusted;
    final_amount += balance == 3 ? a.Tax : a.Report;
  }
};

constexpr int kPageLines = 60;
constexpr int kScreenLines = 16;

class SubcodeTrialBalance {
 public:
  SubcodeTrialBalance(lib::Frame& frame, const ReportHandles& handles,
                      const TrialBalanceOptions& options)
      : frame_(frame), files_(handles, frame.header()), report_(frame, options) {
    files_.load_subcodes(frame.block(), frame.header());
    report_.title_lines = trial_balance_titles("WORKING TRIAL BALANCE BASED ON SUBCODE", options);
  }

  void run() {
    if (report_.printing()) {
      lib::VIDPRINT("Printing", 12, 35, frame_.message_attr());
      lib::VIDPRINT("Please Wait", 14, 34, frame_.message_attr());
      report_output::show_printing_line(frame_);
    }
    for (int section = 1; section <= 2; ++section)
      if (!print_section(section)) break;
    tell_damaged_chains(frame_, files_);
  }

 private:
  int balance() const { return report_.options().balance; }

  // One section with its totals; false when the user quit on the screen.
  bool print_section(int section) {
    sums_ = {};
    if (report_.printing())
      report_.heading();
    else
      report_.screen_page();
    if (!print_subcode_trial_balance(section)) return false;
    if (report_.printing()) {
      print_totals();
      return true;
    }
    screen_totals();
    return report_output::screen_pause(frame_.block());
  }

  bool print_subcode_trial_balance(int section) {
    std::set<std::string> done;
    for (std::int64_t r = 1; r <= files_.accounts(); ++r) {
      const data::ChartRecord& account = files_.account(r);
      const bool blank_code = data::trimmed(account.LeadSheetCode).empty();
      if (blank_code && data::trimmed(account.Subcode).empty()) {
        if (!account_line(account, section)) return false;
        continue;
      }
      if (!done.insert(account.LeadSheetCode).second) continue;
      std::vector<Member> list;
      for (std::int64_t m : members_of(r)) collect_subcode_group(m, section, list);
      data::diminishing_increment_sort(
          list, [](const Member& a, const Member& b) { return a.key.compare(b.key); },
          [](std::size_t) {}, [](const Member&) {});
      if (!print_subcode_groups(list)) return false;
      report_.esc_test();
    }
    return true;
  }

  // Chart record r and the accounts of its group: along its lead sheet
  // chain when its code has one, else every later account with its code
  // (for the blank code those with a subcode), so that none is left out.
  std::vector<std::int64_t> members_of(std::int64_t r) {
    const data::ChartRecord& first = files_.account(r);
    const bool blank_code = data::trimmed(first.LeadSheetCode).empty();
    std::vector<std::int64_t> members{r};
    if (!blank_code && files_.lead_sheet_title(first.LeadSheetCode)) {
      const auto chain = files_.lead_sheet_chain(r);
      members.insert(members.end(), chain.begin(), chain.end());
      return members;
    }
    for (std::int64_t k = r + 1; k <= files_.accounts(); ++k) {
      const data::ChartRecord& other = files_.account(k);
      if (other.LeadSheetCode == first.LeadSheetCode &&
          !(blank_code && data::trimmed(other.Subcode).empty()))
        members.push_back(k);
    }
    return members;
  }

  void collect_subcode_group(std::int64_t r, int section, std::vector<Member>& list) const {
    const data::ChartRecord& a = files_.account(r);
    if (!in_section(a.AccountType, section)) return;
    const bool lead_sheet_key = data::trimmed(a.Subcode).empty();
    const std::string key = lead_sheet_key ? a.LeadSheetCode : a.Subcode;
    const TrialBalanceOptions& o = report_.options();
    // The key as typed, against the two-character bounds of the range.
    const std::string_view bare = data::trimmed(key);
    if (o.partial && (bare < data::trimmed(o.from) || bare > data::trimmed(o.to))) return;
    list.push_back({data::padded(key, data::kCodeWidth), r, lead_sheet_key});
  }

  // Runs of equal keys, one line each; the last member's kind of key names
  // the group. False when the user quit on the screen.
  bool print_subcode_groups(const std::vector<Member>& list) {
    for (std::size_t i = 0; i < list.size();) {
      std::size_t end = i;
      Amounts group;
      for (; end < list.size() && list[end].key == list[i].key; ++end)
        group.add(files_.account(list[end].record), balance());
      add_to_sums(group);
      const Member& last = list[end - 1];
      const auto title = last.lead_sheet_key ? files_.lead_sheet_title(last.key.substr(0, 2))
                                             : files_.subcode_title(last.key);
      const std::string description = title ? *title : "UNDEFINED CODE";
      if (!print_line(last.key, description, "      ", group, "  ")) return false;
      i = end;
    }
    return true;
  }

  bool account_line(const data::ChartRecord& account, int section) {
    if (!in_section(account.AccountType, section)) return true;
    Amounts amounts;
    amounts.add(account, balance());
    add_to_sums(amounts);
    return print_line(account.AccountNumber, account.Title, data::padded(account.WorkPaperRef, 6),
                      amounts, "   ");
  }

  void add_to_sums(const Amounts& a) {
    sums_.prior += a.prior;
    sums_.book += a.book;
    sums_.adjusted += a.adjusted;
    sums_.final_amount += a.final_amount;
  }

  // A group or account line on the printer or the screen; `no_sum` stands
  // at column 102 when the report or tax balance equals the adjusted one.
  // The two cells follow it: a blank W13 cell is 14 wide, so after a
  // group line's two blanks the balance ends in column 130 as after "SUM".
  bool print_line(const std::string& reference, const std::string& description,
                  const std::string& wp, const Amounts& a, const char* no_sum) {
    if (!report_.printing()) return screen_line(reference, description, a);
    auto& out = report_.output();
    out.print(reference);
    out.at(11, data::padded(description, 20).substr(0, 20));
    out.print(wp);
    out.at(37, amount_cell(Cell::A15, a.prior) + amount_cell(Cell::A15, a.book));
    out.at(68, a.adjusted != a.book ? "SUM" : "   ");
    out.print(amount_cell(Cell::A15, a.adjusted - a.book) + amount_cell(Cell::A15, a.adjusted));
    if (balance() != 1) {
      out.at(102, a.final_amount != a.adjusted ? "SUM" : no_sum);
      out.print(amount_cell(Cell::W13, a.final_amount - a.adjusted) +
                amount_cell(Cell::W13, a.final_amount));
    }
    out.line();
    report_.line_count += 2;
    if (report_.line_count >= kPageLines) {
      out.form_feed();
      report_.heading();
    }
    out.line();
    return true;
  }

  // The shown pair of the balance selection: adjusted against book, or
  // the report or tax balance against adjusted.
  std::pair<double, double> shown(const Amounts& a) const {
    return balance() == 1 ? std::pair{a.book, a.adjusted} : std::pair{a.adjusted, a.final_amount};
  }

  bool screen_line(const std::string& reference, const std::string& description,
                   const Amounts& a) {
    const auto [from, to] = shown(a);
    const int row = report_.line_count + 7;
    const std::uint8_t attr = frame_.normal_attr();
    lib::VIDPRINT(reference, row, 1, attr);
    lib::VIDPRINT(data::padded(description, 18).substr(0, 18), row, 10, attr);
    lib::VIDPRINT(amount_cell(Cell::S16, from), row, 28, attr);
    // A difference cell is one column wider than a blank one: after "SUM"
    // or four blanks the balance always ends in column 80.
    lib::VIDPRINT((to != from ? "SUM" : "    ") + amount_cell(Cell::S16, to - from) +
                      amount_cell(Cell::S16, to),
                  row, 46, attr);
    report_.line_count += 2;
    return report_.line_count < kScreenLines || report_.screen_paging();
  }

  void print_totals() {
    auto& out = report_.output();
    const bool second = balance() != 1;
    const double s_final = sums_.final_amount;
    auto rules = [&](char c) {
      const std::string l14(14, c), l11(11, c);
      out.at(38, l14 + " " + l14 + "     " + l14 + " " + l14);
      if (second) out.print("       " + l11 + " " + l11);
      out.line();
    };
    rules('-');
    out.at(28, "TOTALS:");
    out.at(37, amount_cell(Cell::A15, sums_.prior, true) + amount_cell(Cell::A15, sums_.book, true) +
                   "    " + amount_cell(Cell::A15, sums_.adjusted - sums_.book, true) +
                   amount_cell(Cell::A15, sums_.adjusted, true));
    if (second)
      out.print("      " + amount_cell(Cell::W12, s_final - sums_.adjusted) +
                amount_cell(Cell::W12, s_final));
    out.line();
    rules('=');
    if (report_.posting_needed()) {
      out.line();
      out.at(50, "Lead Sheet Posting needs to be done");
      out.line();
      report_.line_count += 2;
    }
    report_.line_count += 3;
    out.form_feed();
  }

  void screen_totals() {
    const auto [from, to] = shown(sums_);
    const std::uint8_t attr = frame_.normal_attr();
    auto rules = [&](char c) {
      const std::string l14(14, c);
      lib::VIDPRINT(l14 + "       " + l14 + "  " + l14, report_.line_count + 7, 30, attr);
      ++report_.line_count;
    };
    rules('-');
    const int row = report_.line_count + 7;
    lib::VIDPRINT("TOTALS:", row, 18, attr);
    lib::VIDPRINT(amount_cell(Cell::S16, from, true), row, 28, attr);
    lib::VIDPRINT(amount_cell(Cell::S16, to - from, true) + amount_cell(Cell::S16, to, true), row,
                  49, attr);
    ++report_.line_count;
    rules('=');
  }

  lib::Frame& frame_;
  ReportFiles files_;
  LeadReport report_;
  Amounts sums_;  // S5 prior year, S1 book, S2 adjusted, S3 or S4 the final balance
};

}  // namespace

void subcode_trial_balance(lib::Frame& frame, const ReportHandles& files) {
  frame.SHOWTITLE(
      "W O R K I N G   T R I A L   B A L A N C E   B A S E D   O N   S U B C O D E");
  const auto options = trial_balance_options(frame, true);
  if (!options) return;
  frame.SHOWTITLE(frame.title);
  SubcodeTrialBalance(frame, files, *options).run();
}

}  // namespace kova::leadsheet
