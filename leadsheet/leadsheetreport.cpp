#include "leadsheet/leadsheetreport.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/fields.h"
#include "data/header.h"
#include "data/shellsort.h"
#include "lib/colours.h"
#include "lib/keyin.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "reports/output/printercheck.h"
#include "reports/output/screenpause.h"

namespace kova::leadsheet {

namespace {

constexpr int kFill = 176;
// More subcodes than this on one lead sheet are told about once.
constexpr std::size_t kSubcodeRows = 200;

// One group of a lead sheet: its subcode (empty without subcodes) and its
// accounts in chain order.
struct Group {
  std::string subcode;
  std::vector<std::int64_t> accounts;
};

TrialBalanceOptions report_options(const LeadSheetOptions& options) {
  TrialBalanceOptions o;
  o.screen = options.screen;
  o.balance = options.balance;
  return o;
}

class LeadSheetReport {
 public:
  LeadSheetReport(lib::Frame& frame, const ReportHandles& handles, const LeadSheetOptions& options)
      : frame_(frame),
        files_(handles, frame.header()),
        options_(options),
        report_(frame, report_options(options)) {
    report_.narrow_width = 98;
    report_.heading_lines = 11;
    report_.subcode_groups = options.subcodes;
    report_.screen_top = 9;
    report_.page_column_header = false;
    if (options.subcodes) files_.load_subcodes(frame.block(), frame.header());
  }

  // The code prompt and its lead sheets until "ALL", Esc or Quit.
  void run() {
    while (print_lead_sheets()) {
    }
    tell_damaged_chains(frame_, files_);
  }

 private:
  // One answer of the code prompt; false when the report ends.
  bool print_lead_sheets() {
    frame_.SHOWTITLE("L E A D   S H E E T");
    for (;;) {
      std::string code;
      if (!code_prompt(code)) return false;
      if (frame_.header()[data::headr::LeadSheets] <= 0) {
        frame_.PRESSANYKEY("NO LEADSHEET GROUPINGS");
        return false;
      }
      report_.line_count = 0;
      if (code.empty()) {
        print_all();
        return false;
      }
      const auto& sheets = files_.lead_sheets();
      const auto found = std::find_if(sheets.begin(), sheets.end(),
                                      [&](const auto& s) { return s.Code == code; });
      if (found == sheets.end()) {
        frame_.PRESSANYKEY("INVALID CODE");
        continue;
      }
      return print_single(*found);
    }
  }

  // Row 23: one code, empty for all; false for Esc.
  bool code_prompt(std::string& code) {
    const auto& b = frame_.block();
    lib::VIDPRINT("Enter Lead Sheet Code, <Enter> for All, or <Esc> to exit ", 23, 10,
                  frame_.normal_attr());
    lib::VIDPRINT(std::string(2, static_cast<char>(kFill)), 23, 67, frame_.normal_attr());
    int exit_key = 0, status = 0;
    lib::KEYIN(23, 67, 2, code, "A", "U", 0, kFill, b.KeyinStayFlag, b.EmphasisFg, b.EmphasisBg,
               exit_key, status, {false, true});
    lib::VIDPRINT(std::string(80, ' '), 23, 1, frame_.normal_attr());
    if (status == 27) return false;
    if (!code.empty()) code = data::padded(code, 2);
    return true;
  }

  // One lead sheet by its code, its full title; false when the user quit.
  bool print_single(const data::LeadSheetRecord& sheet) {
    if (report_.printing()) {
      frame_.SHOWTITLE(frame_.title);
      report_output::show_printing_line(frame_);
    }
    return print_groups(sheet, sheet.Title, [&] {
      lib::VIDPRINT("                                Press any key", 23, 1, frame_.normal_attr());
      platform::wait_key();
      return true;
    });
  }

  void print_all() {
    if (report_.printing()) {
      lib::VIDPRINT(std::string(80, ' '), 22, 1, frame_.normal_attr());
      report_output::show_printing_line(frame_);
    }
    for (const auto& sheet : files_.lead_sheets()) {
      report_.esc_test();
      if (!print_groups(sheet, sheet.Title.substr(0, 18), [&] { return next_screen(); })) return;
    }
  }

  // After a group of all lead sheets on the screen: Continue shows the
  // title lines alone; false for Quit.
  bool next_screen() {
    if (!report_output::screen_pause(frame_.block())) return false;
    frame_.SHOWTITLE(frame_.title);
    report_.line_count = 0;
    return true;
  }

  // The lead sheet's accounts along its chain, bucketed by subcode in
  // chain order: one group per subcode in the sorted subcode order, or
  // one group of all of them. With subcodes an empty chain has no group.
  std::vector<Group> groups_of(const data::LeadSheetRecord& sheet) {
    std::vector<std::int64_t> chain;
    if (sheet.ChainHead >= 1 && sheet.ChainHead <= files_.accounts()) {
      chain.push_back(sheet.ChainHead);
      const auto later = files_.lead_sheet_chain(sheet.ChainHead);
      chain.insert(chain.end(), later.begin(), later.end());
    }
    if (!options_.subcodes) return {Group{{}, chain}};
    std::vector<Group> groups;
    std::map<std::string, std::size_t> index;
    for (std::int64_t r : chain) {
      const std::string& subcode = files_.account(r).Subcode;
      const auto [at, added] = index.emplace(subcode, groups.size());
      if (added) groups.push_back({subcode, {}});
      groups[at->second].accounts.push_back(r);
    }
    if (groups.size() > kSubcodeRows)
      frame_.PRESSANYKEY("ERROR: More that 200 Subcodes on Lead Sheet: " + sheet.Code);
    data::diminishing_increment_sort(
        groups, [](const Group& a, const Group& b) { return a.subcode.compare(b.subcode); },
        [](std::size_t) {}, [](const Group&) {});
    return groups;
  }

  // The groups of a lead sheet with their totals; `after_group` runs on the
  // screen after each group's totals. False when the user quit.
  template <class AfterGroup>
  bool print_groups(const data::LeadSheetRecord& sheet, const std::string& title,
                    AfterGroup after_group) {
    const std::string name = sheet.Code + " : " + std::string(data::trimmed(title));
    report_.title_lines = {{name}, {"LEAD SHEET"}};
    const std::vector<Group> groups = groups_of(sheet);
    int printed = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
      report_.totals = {};
      if (!print_accounts(name, groups[g], g == 0, printed)) return false;
      if (options_.subcodes)
        for (std::size_t i = 0; i < 6; ++i) report_.grand[i] += report_.totals[i];
      report_.account_count = options_.subcodes ? -1 : printed;
      if (report_.printing()) {
        report_.print_totals();
        if (options_.subcodes && g + 1 == groups.size()) report_.print_grand_totals();
      } else if (!report_.screen_totals() || !after_group()) {
        return false;
      }
    }
    return true;
  }

  // The accounts of one group; false when the user quit on the screen.
  bool print_accounts(const std::string& name, const Group& group, bool first_group, int& printed) {
    if (report_.printing()) {
      if (!options_.subcodes || first_group) report_.heading();
    } else {
      screen_header(name, group);
    }
    for (std::size_t k = 0; k < group.accounts.size(); ++k) {
      const data::ChartRecord& account = files_.account(group.accounts[k]);
      ++printed;
      JournalTable table;
      files_.gather_entry_lines(account, report_.second_letter(), table, false);
      LineSums sums;
      sums.add(account, options_.balance);
      if (report_.printing()) {
        report_.line_start(account.AccountNumber, account.Title, account.WorkPaperRef,
                           options_.subcodes && k == 0 ? subcode_line(group.subcode) : "");
        report_.print_line_amounts(sums, table, account.Remarks);
      } else {
        report_.esc_test();
        if (!report_.screen_line(account.AccountNumber, account.Title, sums, table,
                                 account.Remarks))
          return false;
      }
    }
    return true;
  }

  std::string subcode_line(const std::string& subcode) const {
    if (data::trimmed(subcode).empty()) return "Subcode: None";
    return "Subcode: " + subcode + "   " + files_.subcode_title(subcode).value_or("");
  }

  // Rows 5-8 of a group on the screen: the subcode and its title, the lead
  // sheet centred, the amounts title and the column header.
  void screen_header(const std::string& name, const Group& group) {
    if (options_.subcodes) {
      frame_.SHOWTITLE(frame_.title);
      report_.line_count = 0;
      lib::VIDPRINT("Subcode: " + group.subcode, 5, 60, frame_.normal_attr());
      lib::VIDPRINT(data::padded(files_.subcode_title(group.subcode).value_or(""), 20), 6, 60,
                    frame_.normal_attr());
    }
    lib::VIDPRINT(name, 5, std::max(1, lib::centre_offset(80, static_cast<int>(name.size()))),
                  frame_.normal_attr());
    lib::VIDPRINT(balance_choice(options_.balance).screen_title, 7, 32, frame_.normal_attr());
    report_.screen_column_header(8);
  }

  lib::Frame& frame_;
  ReportFiles files_;
  LeadSheetOptions options_;
  LeadReport report_;
};

}  // namespace

void lead_sheet_report(lib::Frame& frame, const ReportHandles& files) {
  frame.SHOWTITLE(frame.title);
  const auto options = lead_sheet_options(frame);
  if (!options) return;
  if (!options->screen && !prepare_printer(frame)) return;
  LeadSheetReport(frame, files, *options).run();
}

}  // namespace kova::leadsheet
