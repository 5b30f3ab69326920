/*
 * Runs two statement reports, the balance sheets and the cash flows worksheet, and picks between
 * them by the handover. Entering loads the lead sheet table, opens the chart and builds the walk
 * over both; the menu then asks for the options, turns the one-letter answers into
 * StatementOptions and runs the report. The report settles its headings and checks first, opens
 * the output next and hands references to all of it to the printing routine in a StatementRun. A
 * user who gives up at the options, the file name or the printer check ends the round before any
 * printing.
 */
#include "reports/stmtposn.h"

#include <optional>
#include <string>
#include <vector>

#include "data/header.h"
#include "data/rephd.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "reports/balancesheet.h"
#include "reports/cashflows.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"
#include "reports/reportprogram.h"

namespace kova::reports {

namespace {

namespace handover = lib::handover;
using report_output::ReportOutput;

// One question of an options screen: its text, where it stands, the
// position of its answer and the letters it takes.
struct Question {
  int row;
  const char* text;
  int column;
  const char* letters;
};

constexpr const char* kBalanceLines[] = {"1. Adjusted Balances", "2. Report Balances",
                                         "3. Tax Balances"};

// An options screen: its title, the row of its balance lines and its
// questions in the order they are asked.
struct OptionsScreen {
  const char* title;
  int balance_row;  // the first of the three balance lines
  std::vector<Question> questions;
};

// The order of the questions fixes what each answer means, since menu reads them by position: 0
// device, 1 balances, 2 accounts or lead sheets, 3 prior year, 4 percentages.
const OptionsScreen kBalanceSheetScreen = {
    "B A L A N C E   S H E E T S",
    8,
    {{6, "Do you want the report listed on the Screen, Printer, or Disk?  (S/P/D)  ", 74, "SPD"},
     {11, "  Your Selection Please: ", 26, "123"},
     {13, "Account number or Lead Sheet totals (A/L) ", 43, "AL"},
     {15, "Include Prior Year Balance?  (Y/N)  ", 37, "YN"},
     {17, "Include Percentages?  (Y/N)  ", 30, "YN"}},
};
// The three questions ask for the same things in the same order as the first three for the balance
// sheets, so menu reads both alike. S is not offered, so this report does not go to the screen.
const OptionsScreen kCashFlowsScreen = {
    "S T A T E M E N T   O F   C A S H   F L O W S   W O R K S H E E T",
    10,
    {{6, "Do you want the report listed on the Printer or Disk? (P/D)   ", 63, "PD"},
     {13, "  Your Selection Please: ", 26, "123"},
     {17, "Account number or Lead Sheet totals (A/L) ", 43, "AL"}},
};

class Stmtposn : public ReportProgram {
 protected:
  // The error trap: a full disk is not among the errors it mends.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions options;
    options.trap.handled = {70, 71, 27, 68, 25, 24};
    return options;
  }

  // STMTINIT: the lead sheet table, TYPLK and the chart in memory.
  void enter(const std::string& handover) override {
    ReportProgram::enter(handover);
    // With another handover no walk is built here; menu leaves on the same test before it would
    // use one.
    if (handover != handover::BalanceSheet && handover != handover::CashFlows) return;
    table_.load(block(), frame().header()[data::headr::LeadSheets]);
    chart_file_.open(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
    chart_.emplace(chart_file_);
    walk_.emplace(block(), *chart_, frame().header()[data::headr::Accounts], table_);
    caution_due_ = true;
  }

  void menu() override {
    const bool sheets = handover() == handover::BalanceSheet;
    if (!sheets && handover() != handover::CashFlows) return;
    const OptionsScreen& screen = sheets ? kBalanceSheetScreen : kCashFlowsScreen;
    if (caution_due_) {
      // Cleared before the question is put, so the caution comes up once for each entry, whatever
      // the user replies.
      caution_due_ = false;
      if (!posting_caution(screen.title)) return;
    }
    std::vector<std::string> answers = sheets ? std::vector<std::string>{"P", "2", "L", "Y", "Y"}
                                              : std::vector<std::string>{"P", "2", "L"};
    if (!ask(screen, answers)) return;
    StatementOptions options;
    options.device = answers[0] == "S"   ? StatementOptions::Screen
                     : answers[0] == "D" ? StatementOptions::Disk
                                         : StatementOptions::Printer;
    options.balance = answers[1][0] - '0';
    options.by_lead = answers[2] == "L";
    block().ReportKind = options.by_lead ? 1 : 2;
    // The worksheet has three answers, so the test of `sheets` must come first to keep places 3
    // and 4 from being read.
    options.prior = sheets && answers[3] == "Y";
    options.percent = sheets && answers[4] == "Y";
    if (options.device == StatementOptions::Printer && !report_output::PRINTERCHECK(frame()))
      return;
    run_report([&] { report(sheets, options); }, [this] { return walk_->damaged(); });
  }

 private:
  // BSOPTS and CFOPTS: the answers shown, then the word bar "Revise
  // Continue". False for Esc.
  bool ask(const OptionsScreen& screen, std::vector<std::string>& answers) {
    frame().SHOWTITLE(screen.title);
    const std::uint8_t normal = frame().normal_attr(), emphasis = frame().emphasis_attr();
    for (int i = 0; i < 3; ++i) lib::VIDPRINT(kBalanceLines[i], screen.balance_row + i, 1, normal);
    for (std::size_t i = 0; i < screen.questions.size(); ++i) {
      const Question& q = screen.questions[i];
      lib::VIDPRINT(q.text, q.row, 1, normal);
      lib::VIDPRINT(answers[i], q.row, q.column, emphasis);
    }
    const lib::ChainBlock& b = block();
    for (;;) {
      int word = 2;
      lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
      if (word == 0) return false;
      if (word == 2) return true;
      for (std::size_t i = 0; i < screen.questions.size(); ++i) {
        const Question& q = screen.questions[i];
        int exit_key = 0, status = 0;
        lib::GETONE(q.row, q.column, q.letters, answers[i], b.KeyinFill, b.EmphasisFg,
                    b.EmphasisBg, exit_key, status);
        // A nonzero status ends the round of questions early and goes back to the bar; answers
        // already changed stay changed.
        if (status != 0) break;
      }
    }
  }

  // The output of the chosen device, or nothing when the user gave up.
  std::optional<ReportOutput> open_output(const StatementOptions& options) {
    switch (options.device) {
      case StatementOptions::Screen: return ReportOutput::screen();
      case StatementOptions::Disk: {
        const auto name = report_output::PRNFILENAME(frame(), report_output::FileNameVariant::Stmtposn);
        if (!name) return std::nullopt;
        ReportOutput out = ReportOutput::file(report_output::prn_file_name(block(), *name));
        // A file that does not open ends the report just as a cancelled name does.
        if (!out.is_open()) return std::nullopt;
        return out;
      }
      default: {
        ReportOutput out = ReportOutput::printer();
        frame().SHOWTITLE(frame().title);
        report_output::show_printing_line(frame());
        return out;
      }
    }
  }

  void report(bool sheets, StatementOptions options) {
    report_output::PageHeadings headings(report_output::HeadingVariant::Stmtposn, block(),
                                         frame().client());
    headings.READHEAD(data::heading_first_record(sheets ? data::kBalanceSheets
                                                        : data::kCashFlowsWorksheet));
    headings.HEADDEFAULTS(sheets ? "BALANCE SHEETS" : "STATEMENT OF CASH FLOWS WORKSHEET");
    PercentBases bases;
    // Runs before the output is opened, so a refusal leaves no file or page begun. A balance sheet
    // with neither prior year nor percentages skips it, and `bases` goes on as constructed.
    if (sheets && (options.prior || options.percent) &&
        !BSCHECK(frame(), *walk_, options, bases))
      return;
    std::optional<ReportOutput> out = open_output(options);
    if (!out) return;
    report_output::EscBox escbox(frame(), *out, report_output::EscBoxVariant::QuitFirst,
                                 [] { back_to_reports(); });
    // The values stand in the order of StatementRun's members. It holds references to locals of
    // this call, so it must not be kept beyond it.
    StatementRun run{frame(), options, *walk_, table_, headings, *out, escbox};
    if (!sheets)
      CFPRINT(run);
    else if (options.device == StatementOptions::Screen)
      BSSCREEN(run, bases);
    else
      BSPRINT(run, bases);
    out->close();
  }

  // walk_ refers to chart_ and table_, and chart_ is built on chart_file_. Members are destroyed
  // in reverse order, so walk_ goes first; keep this order.
  LeadSheetTable table_;
  platform::RecordFile chart_file_;
  std::optional<data::ChartReader> chart_;
  std::optional<StatementWalk> walk_;
  bool caution_due_ = false;
};

}  // namespace

std::unique_ptr<lib::Program> make_stmtposn() { return std::make_unique<Stmtposn>(); }

}  // namespace kova::reports
