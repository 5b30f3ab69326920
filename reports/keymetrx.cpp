/*
 * Takes the operator through the category screen, the options screen and the opening of the
 * output, then turns the chart records into sums, the sums into a ratio table and the table into a
 * printed, screen or spreadsheet report. menu() keeps that order and goes back to the categories
 * whenever a later step is abandoned. The steps share the exclusion flags, the device letter and
 * the balance digit, which stay in the object, so a second pass through the options screen shows
 * the last answers.
 */
#include "reports/keymetrx.h"

#include <array>
#include <optional>
#include <string>

#include "data/arxcl.h"
#include "data/header.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "reports/output/printercheck.h"
#include "reports/output/prnfilename.h"
#include "reports/ratioprt.h"
#include "reports/ratioset.h"
#include "reports/reportprogram.h"

namespace kova::reports {

namespace {

using report_output::ReportOutput;

constexpr const char* kTitle = "A N A L Y T I C A L   P R O C E D U R E S   R A T I O S";

// The order is binding: entry k - 1 names category k, whose flag is excluded_[k - 1] and whose
// screen place follows from k. Moving a name would set it against another category's flag.
const std::array<const char*, kRatios> kCategoryNames = {
    "Current Ratio",        "Acid Test Ratio",      "Inv/Wrk Capital",
    "AR/Wrk Capital",       "LTL/Wrk Capital",      "AR Turnover",
    "Days Sales in AR",     "Inventory Turnover",   "Days CGS/Inventory",
    "Operating Cycle Days", "Dep/Prty & Equipment", "AD/Prty & Equipment",
    "Rprs & Maint/Prty & Eqpt", "Debt Ratio",       "Debt/Equity Ratio",
    "Net Profit Margin",    "Asset Turnover",       "Sales/Working Capital",
    "Gross Profit Percent", "Return on Assets",     "Fin Leverage Index",
    "Return On Invst",      "Retention Ratio",      "Pot Grwth Rate",
    "Price/Earnings",       "Dividend Yield",       "FA/OE",
    "Book Value/Share",     "Int/NI-Int",           "Times Int Earned",
};

// Where category k's "+" stands: 1-10 in the first column, 11-20 in the
// second, 21-30 in the third.
int category_row(int k) { return 10 + (k - 1) % 10; }
// Valid for k from 1 to 30 only. Category 20 gives 19 / 10 = 1, so column 30, at row 10 + 19 % 10
// = 19; category 21 starts the third column at row 10, column 59.
int category_column(int k) {
  static constexpr int kColumns[] = {2, 30, 59};
  return kColumns[(k - 1) / 10];
}

// The device letters and their codes.
enum Device { Printer = 0, Screen = 2, Spreadsheet = 3 };

class Keymetrx : public ReportProgram {
 protected:
  // A full disk shows its message, waits for Enter and leaves the run for
  // REPORTS, the file closed as far as it was written.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions options;
    options.trap.padded_disk_full = false;
    options.trap.disk_full_leaves = true;
    return options;
  }

  // Arms the caution once per entry. menu() clears the flag before it shows the caution, so a
  // further call of menu() goes straight to the categories.
  void enter(const std::string& handover) override {
    ReportProgram::enter(handover);
    caution_due_ = true;
  }

  void menu() override {
    if (caution_due_) {
      caution_due_ = false;
      if (!posting_caution(kTitle)) return;
    }
    // Only Esc on the category screen or a finished report ends the loop; Esc on the options
    // screen or at the file name shows the categories again.
    for (;;) {
      if (!CATSCREEN()) return;
      if (!RATIOOPTS()) continue;
      std::optional<ReportOutput> out = open_output();
      if (!out) continue;
      run_report([&] { report(*out); });
      return;
    }
  }

 private:
  // CATSCREEN: the categories from ARXCL and the word bar. True for
  // Continue, false for Esc.
  bool CATSCREEN() {
    frame().SHOWTITLE(kTitle);
    const std::uint8_t attr = frame().normal_attr();
    lib::VIDPRINT("     You can select the Analytical Procedures Categories to be included in", 6, 1,
                  attr);
    lib::VIDPRINT("     the Analytical Procedures Report.  Only the categories with <+> before", 7,
                  1, attr);
    lib::VIDPRINT("     them will be included in the report.", 8, 1, attr);
    // Read afresh at each showing, so revisions that open_output() has not yet saved are replaced
    // by the stored flags when Esc leads back here.
    excluded_ = data::read_ratio_flags(lib::data_file_name(block(), "ARXCL"));
    for (int k = 1; k <= kRatios; ++k)
      lib::VIDPRINT(std::string(excluded(k) ? "  " : "+ ") + kCategoryNames[index(k)],
                    category_row(k), category_column(k), attr);
    const lib::ChainBlock& b = block();
    for (;;) {
      // Set again on every round, so that Continue is preselected after a revision too. Afterwards
      // 0 means Esc, 1 Revise and 2 Continue.
      int word = 2;
      lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
      if (word == 0) return false;
      if (word == 2) return true;
      revise();
    }
  }

  void revise() {
    const lib::ChainBlock& b = block();
    // The whole row is blanked first, because the prompt starts at column 11 and would leave the
    // columns before it as they were.
    lib::VIDPRINT(std::string(80, ' '), 23, 1, frame().normal_attr());
    lib::VIDPRINT("<+> to include, <Space> to delete, or <Enter> if no change", 23, 11,
                  frame().normal_attr());
    for (int k = 1; k <= kRatios; ++k) {
      // The field starts with the category's present state, so Enter alone leaves the flag
      // unchanged.
      std::string answer = excluded(k) ? " " : "+";
      int exit_key = 0, status = 0;
      lib::GETONE(category_row(k), category_column(k), "+ ", answer, b.KeyinFill, b.NormalFg,
                  b.NormalBg, exit_key, status);
      // A nonzero status ends the round before the flag is stored: this category and the later
      // ones keep their state, while the changes already made to earlier ones stand.
      if (status != 0) break;
      excluded_[index(k)] = answer != "+";
    }
  }

  // RATIOOPTS: the device and the balance type. False for Esc.
  bool RATIOOPTS() {
    frame().SHOWTITLE(std::string(" ") + kTitle);
    const std::uint8_t normal = frame().normal_attr(), emphasis = frame().emphasis_attr();
    lib::VIDPRINT(
        "Do you want the report listed on the Screen, Printer, or LOTUS file? (S/P/L) ", 7, 1,
        normal);
    lib::VIDPRINT(device_, 7, 78, emphasis);
    lib::VIDPRINT("1. Adjusted Balances", 10, 1, normal);
    lib::VIDPRINT("2. Report Balances - One History Year Only", 11, 1, normal);
    lib::VIDPRINT("3. Tax Balances - One History Year Only", 12, 1, normal);
    lib::VIDPRINT("Your Selection Please: ", 13, 3, normal);
    lib::VIDPRINT(balance_, 13, 26, emphasis);
    const lib::ChainBlock& b = block();
    for (;;) {
      int word = 2;
      lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
      if (word == 0) return false;
      if (word == 2) return true;
      int exit_key = 0, status = 0;
      lib::GETONE(7, 78, "SPL", device_, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key,
                  status);
      // The balance type is asked for only when the device field ended normally; otherwise the
      // word bar comes back at once.
      if (status == 0)
        lib::GETONE(13, 26, "123", balance_, b.KeyinFill, b.EmphasisFg, b.EmphasisBg, exit_key,
                    status);
    }
  }

  int device() const { return device_ == "S" ? Screen : device_ == "L" ? Spreadsheet : Printer; }

  // The spreadsheet file is named and opened here (Esc: back to the
  // categories); the spreadsheet then holds all thirty. The choice is saved.
  std::optional<ReportOutput> open_output() {
    std::optional<ReportOutput> out;
    if (device() == Spreadsheet) {
      const auto name =
          report_output::PRNFILENAME(frame(), report_output::FileNameVariant::Keymetrx);
      // Leaves before the flags are written, so giving up the file name changes nothing in ARXCL.
      if (!name) return std::nullopt;
      out = ReportOutput::file(report_output::prn_file_name(block(), *name));
      // Cleared before the write below, so ARXCL too then holds no exclusions and the next
      // category screen shows "+" before all thirty.
      excluded_.fill(false);
    }
    // Comes before the printer check, so the choice is kept even when the printer turns out not to
    // be ready.
    data::write_ratio_flags(lib::data_file_name(block(), "ARXCL"), excluded_);
    frame().SHOWTITLE(kTitle);
    if (device() == Printer) {
      if (!report_output::PRINTERCHECK(frame())) back_to_reports();
      out = ReportOutput::printer();
    }
    if (device() == Screen) out = ReportOutput::screen();
    return out;
  }

  void report(ReportOutput& out) {
    // Made before the computation, since the pass over the chart already polls it for Esc, not
    // just the report lines.
    report_output::EscBox escbox(frame(), out, report_output::EscBoxVariant::Keymetrx,
                                 [] { back_to_reports(); });
    const std::uint8_t attr = frame().normal_attr();
    lib::VIDPRINT("Please Wait", 12, 34, attr);
    lib::VIDPRINT("Processing Account Data", 14, 28, attr);
    // Turns the digit character into its number: "2" gives 2, report balances. The field accepts
    // only 1, 2 and 3.
    const int balance = balance_[0] - '0';
    const RatioTable ratios = RATIOSET(chart_sums(escbox), balance);
    lib::VIDPRINT(std::string(80, ' '), 12, 1, attr);
    lib::VIDPRINT(std::string(80, ' '), 20, 1, attr);
    RatioReport r{frame(), balance, ratios, excluded_, out, escbox};
    switch (device()) {
      case Printer:
        report_output::show_printing_line(frame());
        ratios_printed(r);
        break;
      case Screen: ratios_screen(r); break;
      default: ratios_spreadsheet(r); break;
    }
    out.close();
  }

  // DATAPASS over every chart record the header counts.
  ReviewSums chart_sums(report_output::EscBox& escbox) {
    platform::RecordFile chart(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
    return DATAPASS(chart, frame().header()[data::headr::Accounts], [&escbox] { escbox.ESCBOX(); });
  }

  // Categories count from 1, the arrays from 0. A k of 0 would wrap round to a huge index, so
  // callers must stay within 1 to 30.
  static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
  bool excluded(int k) const { return excluded_[index(k)]; }

  // True means left out, the reverse of the "+" on the screen.
  data::RatioExclusions excluded_{};
  std::string device_ = "P";
  std::string balance_ = "2";
  bool caution_due_ = false;
};

}  // namespace

std::unique_ptr<lib::Program> make_keymetrx() { return std::make_unique<Keymetrx>(); }

}  // namespace kova::reports
