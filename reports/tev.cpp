/*
 * Runs the analytical procedures menu and its two reports, the ratios with variances and the
 * variances with comments. Both go through the same set-up: client data and dates into the chain
 * block, then the options, the output and the report itself. The first report sums the chart and
 * leaves its results in kept_; the second prints from those, so it is barred until the first has
 * run in the same visit. Giving up at the options or the file name leads back to the menu, and the
 * return item chains to REPORTS.
 */
#include "reports/tev.h"

#include <optional>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "lib/caution.h"
#include "lib/getone.h"
#include "lib/menuprogram.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/doserror.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "reports/arsums.h"
#include "reports/commentrpt.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"
#include "reports/output/reportoutput.h"
#include "reports/ratiorpt.h"
#include "reports/tevreport.h"

namespace kova::reports {

namespace {

namespace doserr = platform::doserr;
using report_output::ReportOutput;

const std::vector<std::string> kItems = {
    " 1. Analytical Ratios and Variances      ",
    " 2. Variances With Review Comments       ",
    " 0. Return to Analytical Procedures Menu ",
};
// These are places in kItems counted from 1, not the digits printed: the return line shows 0 but
// stands third. The menu takes 0 and 3 alike.
constexpr int kRatiosItem = 1, kCommentsItem = 2, kReturnItem = 3;

constexpr const char* kRatiosTitle =
    "A N A L Y T I C A L   R A T I O S   A N D   V A R I A N C E S";
constexpr const char* kCommentsTitle =
    "A N A L Y T I C A L   V A R I A N C E S   W I T H   C O M M E N T S";
constexpr const char* kReportFirst =
    "      Analytical Ratios Report (1) must be printed first -- Press any key      ";

// The report of a set-up.
enum class Mode { Variance, Comment };

// The second word of the option screens' bar "Revise  Continue".
constexpr int kContinue = 2;

class Tev : public lib::MenuProgram {
 protected:
  // Only the printer's troubles are mended (its screens, Continue or Quit
  // back to this menu); every other run-time error ends the session.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions options;
    options.trap.handled = {doserr::OutOfPaper, doserr::DeviceUnavailable, doserr::PrinterFault,
                            doserr::PrinterTimeout};
    options.header_only_startup = true;
    options.press_any_key = "           Press any key";
    options.clreol_to_79 = true;
    return options;
  }
  void enter(const std::string&) override;
  void menu() override;

 private:
  void VARSETUP(Mode mode);
  bool BALCHOICE();
  bool device_question();
  // The bar "Revise  Continue" on row 23, from the word chosen last; Esc
  // gives 0.
  int revise_continue(int& last);
  void get_one(int row, int column, const std::string& keys, std::string& answer);
  std::optional<ReportOutput> OPENDEVICE();
  void run_ratios(TevSetup& setup);
  // The answer "2" gives '2' - '0' = 2, so the values of BalanceType must match the numbers on the
  // option screen.
  BalanceType balance_type() const { return static_cast<BalanceType>(balance_[0] - '0'); }

  int choice_ = kRatiosItem;  // the menu item chosen last in this visit
  bool report_done_ = false;  // `ReportDone`
  float threshold_ = 10;      // `VarianceThreshold`
  std::string device_ = "P";
  std::string balance_ = "1";
  KeptValues kept_;
  BalanceType kept_type_ = BalanceType::Adjusted;  // the balances of the kept values
};

void Tev::enter(const std::string&) {
  const lib::Routine routine(100);
  // Read once on entering, so both reports work with one threshold.
  threshold_ = READPCT(block().ProgramPath);
}

// ANLMENU: the menu again after every report; the return item chains to
// REPORTS.
void Tev::menu() {
  const lib::Routine routine(1000);
  for (;;) {
    frame().SHOWTITLE("");
    const lib::ChainBlock& b = block();
    int clear = 0;
    // A copy, so that Esc or the return item leaves choice_ on the last report chosen.
    int choice = choice_;
    lib::POPMENU("ANALYTICAL PROCEDURES ANALYSIS", static_cast<int>(kItems.size()), kItems, 4,
                 b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice == 0 || choice == kReturnItem) {
      frame().KCHAIN("REPORTS PROGRAM", "REPORTS");
      continue;
    }
    choice_ = choice;
    if (choice == kRatiosItem) {
      frame().SHOWTITLE(kRatiosTitle);
      // Refusing the caution goes back to the menu; when PostingNeeded is 0 the question is not
      // put at all.
      if (frame().header()[data::headr::PostingNeeded] != 0 &&
          !lib::POSTCAUTION("0", b.NormalFg, b.NormalBg))
        continue;
      VARSETUP(Mode::Variance);
    } else if (choice == kCommentsItem) {
      frame().SHOWTITLE(kCommentsTitle);
      if (report_done_) {
        VARSETUP(Mode::Comment);
        continue;
      }
      platform::video().beep();
      lib::VIDPRINT(kReportFirst, 23, 1, frame().message_attr());
      platform::wait_key();
      platform::video().set_colour(b.NormalFg, b.NormalBg);
    }
  }
}

void Tev::VARSETUP(Mode mode) {
  const lib::Routine routine(2000);
  lib::ChainBlock& b = block();
  const data::ClientRecord client = data::read_client_record(lib::data_file_name(b, "CLIEN"));
  b.ClientName = client.Name;
  b.ClientCode3 = data::read_client_code3(lib::data_file_name(b, "CLIEN"));
  // fye_text(b) below takes its text from the block, so the dates go in first.
  lib::frame_dates(client.FiscalYearEnd, client.RunDate, b);
  device_ = "P";
  frame().SHOWTITLE(frame().title);
  if (mode == Mode::Variance) balance_ = "1";
  const bool go_on = mode == Mode::Variance ? BALCHOICE() : device_question();
  if (!go_on) return;
  std::optional<ReportOutput> out = OPENDEVICE();
  if (!out) return;
  // Report 2 is headed with the balances its kept values came from.
  const BalanceType type = mode == Mode::Variance ? balance_type() : kept_type_;
  TevSetup setup{frame(), *out, device_[0], client, fye_text(b), balance_type_text(type),
                 threshold_};
  frame().SHOWTITLE(frame().title);
  if (mode == Mode::Variance) {
    run_ratios(setup);
  } else {
    const lib::Routine report(5000);
    COMMENTRPT(setup, kept_);
  }
  // Both reports come here, also when run_ratios stopped for want of history and printed nothing.
  out->close();
}

void Tev::run_ratios(TevSetup& setup) {
  lib::VIDPRINT("Please Wait...Calculating", 12, 28, frame().normal_attr());
  // The inner block ends the use of the chart before the report begins; the sums stand outside it
  // because the report still needs them.
  ReviewYearSums sums;
  {
    const lib::Routine routine(3000);
    const platform::RecordFile chart(lib::data_file_name(block(), "CHART"),
                                     data::kChartRecordLength);
    sums = ARSUMS(chart, frame().header()[data::headr::Accounts], balance_type());
  }
  const int prior_years = prior_year_count(sums);
  // Leaves before report_done_ and kept_type_ change, so values kept from an earlier report stay
  // usable with their own balance type.
  if (prior_years == 0) {
    frame().PRESSANYKEY("No prior year history balances");
    return;
  }
  const lib::Routine routine(4000);
  report_done_ = true;
  // Kept apart from balance_, which every ratio set-up puts back to "1": after a report on tax
  // balances, choosing item 1 again and leaving with Esc gives balance_ "1" while kept_ still
  // holds the tax values.
  kept_type_ = balance_type();
  RATIORPT(setup, sums, prior_years, kept_);
}

int Tev::revise_continue(int& last) {
  const lib::ChainBlock& b = block();
  int choice = last;
  lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
  // Esc is not remembered, so `last` stays on a word of the bar: after Revise (1) the bar opens on
  // Revise the next time.
  if (choice != 0) last = choice;
  return choice;
}

// The exit key and the status are dropped, so the caller goes on to its next question however this
// one was left.
void Tev::get_one(int row, int column, const std::string& keys, std::string& answer) {
  const lib::ChainBlock& b = block();
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, keys, answer, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key, status);
}

// Report 1's options: the device and the balances.
bool Tev::BALCHOICE() {
  const lib::Routine routine(2100);
  const std::uint8_t normal = frame().normal_attr(), emphasis = frame().emphasis_attr();
  int last = kContinue;
  for (;;) {
    lib::VIDPRINT("List report on the Screen, Printer, Text file, or LOTUS file? (S/P/T/L) ", 8, 5,
                  normal);
    lib::VIDPRINT(device_, 8, 77, emphasis);
    lib::VIDPRINT("1.  Adjusted Balances", 12, 5, normal);
    lib::VIDPRINT("2.  Report Balances - One History Year Only", 13, 5, normal);
    lib::VIDPRINT("3.  Tax Balances - One History Year Only", 14, 5, normal);
    lib::VIDPRINT("Your Selection Please: ", 16, 4, normal);
    lib::VIDPRINT(balance_, 16, 27, emphasis);
    const int word = revise_continue(last);
    if (word == 0) return false;
    if (word == kContinue) return true;
    auto& v = platform::video();
    v.set_colour(block().NormalFg, block().NormalBg);
    // Wipes the bar from row 23 while the questions are asked; the next turn draws it again.
    v.locate(23, 1);
    frame().CLREOL();
    get_one(8, 77, "SPTL", device_);
    get_one(16, 27, "123", balance_);
  }
}

// Report 2's question: the device.
bool Tev::device_question() {
  const lib::Routine routine(2100);
  int last = kContinue;
  for (;;) {
    lib::VIDPRINT("Do you want the report listed on the Screen, Printer, or Text file? (S/P/T) ", 8,
                  1, frame().normal_attr());
    lib::VIDPRINT(device_, 8, 77, frame().emphasis_attr());
    const int word = revise_continue(last);
    if (word == 0) return false;
    if (word == kContinue) return true;
    // L is not among the letters here, so the comment report goes to the screen, the printer or a
    // text file.
    get_one(8, 77, "SPT", device_);
  }
}

// The output of the set-up, or none when the user gave up.
std::optional<ReportOutput> Tev::OPENDEVICE() {
  const lib::Routine routine(2200);
  switch (device_[0]) {
    case kScreen: return ReportOutput::screen();
    case kPrinter:
      // The check comes before the printer output is made, so a refusal leaves nothing to close.
      if (!report_output::PRINTERCHECK(frame())) return std::nullopt;
      return ReportOutput::printer();
    // T and L both land here and ask for a file name; the letter itself goes on to the report in
    // TevSetup.
    default: {
      const std::optional<std::string> name =
          report_output::PRNFILENAME(frame(), report_output::FileNameVariant::SelectFileName);
      if (!name) return std::nullopt;
      return ReportOutput::file(report_output::prn_file_name(block(), *name));
    }
  }
}

}  // namespace

std::unique_ptr<lib::Program> make_tev() { return std::make_unique<Tev>(); }

}  // namespace kova::reports
