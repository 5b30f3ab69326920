/*
 * Loads the client's tables once, then runs one of three tasks picked by the hand-over string and
 * chains back to REPORTS. enter() has to come before menu(), which dereferences the chart reader
 * that load() creates. menu() passes the tables on in a SharemixRun, through which the tasks share
 * the last word-bar choice and the Esc check. Quitting from any depth throws ReturnToMenu, which
 * menu() catches, so the early way out ends like the normal one. The heading printout is done
 * here, while the other two tasks are only called.
 */
#include "reports/sharemix.h"

#include <optional>
#include <string>
#include <vector>

#include "data/chainwalk.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/rephd.h"
#include "lib/menuprogram.h"
#include "lib/popmenu.h"
#include "lib/scrtop.h"
#include "platform/doserror.h"
#include "reports/output/escbox.h"
#include "reports/output/printercheck.h"
#include "reports/sharemixrun.h"

namespace kova::reports {

namespace {

namespace doserr = platform::doserr;
using report_output::ReportOutput;


// A choice is the item's position from 1, not the key in its label: "A" is 10 and "0" is 11. The
// first nine positions are also the report numbers given to print_block, so their order has to
// match kReportNames.
const std::vector<std::string> kHeadingItems = {
    " 1. Balance Sheets                     ", " 2. Statements of Income               ",
    " 3. Statement of Cash Flows Worksheet  ", " 4. Account Type Report                ",
    " 5. Analytical Procedures Ratios       ", " 6. Analytical Procedures Comparisons  ",
    " 7. Option 1 Report                    ", " 8. Option 2 Report                    ",
    " 9. Tax Code Report                    ", " A. All Report Headings                ",
    " 0. Return to Reports Menu             ",
};
constexpr int kAllHeadings = 10, kHeadingsReturn = 11;

const char* const kReportNames[] = {
    "BALANCE SHEET",
    "INCOME STATEMENT",
    "STATEMENT OF CASH FLOWS WORKSHEET",
    "ACCOUNT TYPE REPORT",
    "ANALYTICAL PROCEDURES RATIOS",
    "ANALYTICAL PROCEDURES COMPARISONS",
    "OPTION 1 REPORT",
    "OPTION 2 REPORT",
    "TAX CODE REPORT",
};

// An empty or all-blank date gives an empty string instead of bare slashes, so a report can test
// for a missing year with empty().
std::string slashed_or_empty(const std::string& mmddyy) {
  return mmddyy.find_first_not_of(' ') == std::string::npos ? std::string()
                                                            : lib::slashed_date(mmddyy);
}

class Sharemix : public lib::MenuProgram {
 protected:
  // Write protection and an open drive are retried, a full disk goes back
  // to REPORTS after its message, and the printer's troubles get their
  // screens (Quit leaves the report); every other error ends the session.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions options;
    options.trap.handled = {doserr::WriteProtected, doserr::DriveNotReady,     doserr::DiskFull,
                            doserr::OutOfPaper,     doserr::DeviceUnavailable, doserr::PrinterFault,
                            doserr::PrinterTimeout};
    options.trap.padded_disk_full = false;
    options.trap.disk_full_leaves = true;
    options.press_any_key = "               Press any key";
    return options;
  }

  void enter(const std::string& handover) override {
    handover_ = handover;
    load();
  }

  // The task of the hand-over string; whatever way the task is left, the
  // chain to REPORTS follows.
  void menu() override {
    // Filled by position, so the order follows SharemixRun's fields. The accounts count and the
    // dates are copied; the chart, type links, lead sheets and last choice are references to this
    // object's members, so a changed last choice outlives the run.
    SharemixRun run{frame(), *chart_,  accounts_,    type_links_, lead_sheets_,
                    fye_,    history_, last_choice_, {}};
    try {
      if (handover_ == lib::handover::AccountType) {
        ATMAIN(run);
      } else if (handover_ == lib::handover::Comparisons) {
        CMPMAIN(run);
      } else {
        // Any hand-over string other than the two above lands here.
        HEADPRINT(run);
      }
    } catch (const lib::ReturnToMenu&) {
    }
  }

  // Back to REPORTS with the hand-over string as it came; should the chain
  // be given up, the task's first screen shows again.
  void leave() override {
    block().HandOver = handover_;
    frame().KCHAIN("REPORTS PROGRAM", "REPORTS");
  }

 private:
  void load();
  void HEADPRINT(SharemixRun& run);
  void print_block(ReportOutput& out, int report);

  std::string handover_;
  std::optional<platform::RecordFile> chart_file_;
  // Built from chart_file_ and declared after it, so it is destroyed before the file.
  std::optional<data::ChartReader> chart_;
  std::int64_t accounts_ = 0;
  std::vector<data::TypeLink> type_links_;
  LeadSheetTable lead_sheets_;
  std::string fye_;
  std::array<std::string, 6> history_;
  int last_choice_ = 1;
  int heading_choice_ = 1;
};

// The tables of the start: the dates, the lead sheet codes, TYPLK and the
// chart, each read once.
void Sharemix::load() {
  const lib::Routine routine(100);
  const data::ClientRecord& client = frame().client();
  fye_ = slashed_or_empty(client.FiscalYearEnd);
  for (std::size_t k = 0; k < history_.size(); ++k)
    history_[k] = slashed_or_empty(client.HistoryYearEnd[k]);
  const data::HeaderCounters& header = frame().header();
  lead_sheets_.load(block(), header[data::headr::LeadSheets]);
  type_links_ = data::read_type_links(lib::data_file_name(block(), "TYPLK"));
  chart_file_.emplace(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
  chart_.emplace(*chart_file_);
  // A negative count becomes 0, and a count above what the chart holds is cut: 300 in the header
  // with 250 records gives 250. Records 1 to accounts_ can then be read without passing the end.
  accounts_ = std::min<std::int64_t>(std::max<std::int16_t>(header[data::headr::Accounts], 0),
                                     chart_->records());
}

// HEADPRINT: the menu of the heading blocks, one block or all nine printed
// without a form feed.
void Sharemix::HEADPRINT(SharemixRun& run) {
  const lib::Routine routine(1000);
  const lib::ChainBlock& b = block();
  for (;;) {
    frame().SHOWTITLE("");
    int clear = 0;
    // A copy, so that leaving the menu does not overwrite the remembered item.
    int choice = heading_choice_;
    lib::POPMENU("PRINT REPORT HEADINGS", static_cast<int>(kHeadingItems.size()), kHeadingItems, 4,
                 b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice == 0 || choice == kHeadingsReturn) return;
    // Stored before the printer check, so that when the check fails the menu comes up again with
    // the same item.
    heading_choice_ = choice;
    if (!report_output::PRINTERCHECK(frame())) continue;
    frame().SHOWTITLE("");
    report_output::show_printing_line(frame());
    ReportOutput out = ReportOutput::printer();
    if (choice == kAllHeadings) {
      for (int report = 1; report <= 9; ++report) {
        // No Checking is active here, so each call makes a box of its own. Quit throws out of the
        // loop, and the remaining blocks are not printed.
        run.esc_check(out);
        print_block(out, report);
      }
    } else {
      print_block(out, choice);
    }
    out.close();
  }
}

// One report's block: its six lines (the defaults only when all six are
// unset) under a rule naming the report code.
void Sharemix::print_block(ReportOutput& out, int report) {
  report_output::PageHeadings headings(report_output::HeadingVariant::Sharemix, block(),
                                       frame().client());
  headings.READHEAD(data::heading_first_record(report));
  if (data::all_unset(headings.block())) headings.HEADDEFAULTS(kReportNames[report - 1]);
  const std::string rule(55, '-');
  out.line();
  out.line(rule + "  Report Code : " + lib::basic_str(report) + " " + "  " + rule);
  const auto print = [&](const std::string& line) {
    std::string text = headings.HEADSUBST(line);
    // Tested after the substitution, since a line can turn out blank only then. Either way exactly
    // one line is ended, which keeps the block's height fixed.
    if (text.find_first_not_of(' ') == std::string::npos) {
      out.line();
      return;
    }
    const int column = report_output::HEADCENTRE(text);
    out.at(column, text);
    out.line();
  };
  const auto& lines = headings.block().lines;
  // The sixth line stands apart, with three blank lines before and after it. With the blank line
  // and the rule on top, a block is 1 + 1 + 5 + 3 + 1 + 3 = 14 lines.
  for (int i = 0; i < 5; ++i) print(lines[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 3; ++i) out.line();
  print(lines[5]);
  for (int i = 0; i < 3; ++i) out.line();
}

}  // namespace

// The throw unwinds the running report, which also ends a Checking in progress.
void SharemixRun::back_to_reports() { throw lib::ReturnToMenu{}; }

// The box lasts for this call only; the choice survives it because the box gets a pointer to
// last_choice.
void SharemixRun::esc_check_once(report_output::ReportOutput& out) {
  report_output::EscBox box(
      frame, out, report_output::EscBoxVariant::Sharemix, [] { back_to_reports(); }, &last_choice);
  box.ESCBOX();
}

SharemixRun::Checking::Checking(SharemixRun& run, report_output::ReportOutput& out) : run_(run) {
  run_.escbox.emplace(run_.frame, out, report_output::EscBoxVariant::Sharemix,
                      [] { back_to_reports(); }, &run_.last_choice);
  // esc_check compares this address and uses the kept box only for the same output; for another
  // output it makes a temporary one. The output has to outlive the Checking.
  run_.escbox_output = &out;
}

// Afterwards esc_check falls back to temporary boxes. Checkings do not stack: the end of an inner
// one also removes the box of the outer.
SharemixRun::Checking::~Checking() {
  run_.escbox.reset();
  run_.escbox_output = nullptr;
}

// The returned view points into `spare`, so it holds only until `spare` is changed or destroyed. A
// caller that needs two completed records at once needs two spares.
std::string_view SharemixRun::completed(std::string_view stored, std::string& spare) {
  spare = data::completed(stored, data::empty_chart_record());
  return spare;
}

void SharemixRun::chains_message() {
  if (chains_damaged) frame.PRESSANYKEY(data::kChainsDamaged);
}

std::unique_ptr<lib::Program> make_sharemix() { return std::make_unique<Sharemix>(); }

}  // namespace kova::reports
