/*
 * Takes the user through closing a year as a row of gates, each of which can end the run before
 * the next begins: the caution, the lead sheet posting, the balance screen and the closing dialog.
 * Past the last one the roll-forward moves the year into history. The chart opened after the
 * caution serves both the posting and the roll-forward, and the dialog leaves its answers in
 * members from which the roll-forward request is built. A user who quits at the balance screen or
 * the dialog skips the roll-forward, but the posting has by then been done.
 */
#include "yearend/rollover.h"

#include <string>
#include <vector>

#include "data/client.h"
#include "data/fields.h"
#include "data/header.h"
#include "leadsheet/posting.h"
#include "lib/caution.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/menuprogram.h"
#include "lib/pointopt.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "yearend/adjustmenttrail.h"
#include "yearend/rollforward.h"

namespace kova::yearend {

namespace {

constexpr const char* kTitle = "B E G I N   A   N E W   F I S C A L   Y E A R";
constexpr const char* kPostingTitle = "C L O S E   O U T   P O S T I N G";
constexpr const char* kClosingTitle = "C L O S I N G    P R O C E D U R E";

// Widens short lines to the given width and keeps longer ones whole; without the max, resize would
// cut them.
std::vector<std::string> filled(std::vector<std::string> lines, std::size_t width) {
  for (auto& line : lines) line.resize(std::max(line.size(), width), ' ');
  return lines;
}

// The width of 55 is the length of the longest line, the one on clearing the balances, so all
// eight lines come out equally long.
const std::vector<std::string> kCautionLines =
    filled({"You have indicated you want to start a new year.",
            "The CLOSING PROCEDURE will be executed which will:", "",
            "  -  Update the history balances",
            "  -  Clear the book, adjusted, report, and tax balances",
            "  -  Delete the work paper remarks (optional)",
            "  -  Delete the work paper reference (optional)",
            "  -  Delete the journal entry files"},
           55);

// The size test comes first because the subtraction is unsigned: for a text longer than the width
// it would wrap to a huge count of blanks. Such a text is returned uncut.
std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The ten lines of the out-of-balance box.
std::vector<std::string> out_of_balance_lines(const leadsheet::PostingResult& r) {
  std::vector<std::string> lines = {data::padded("                     YOU ARE OUT OF BALANCE", 53), "",
                                    "    BALANCE TYPE                     OUT OF BALANCE AMOUNT",
                                    ""};
  const std::pair<const char*, double> rows[] = {{"    Book", r.book},
                                                 {"    Adjusted", r.adjusted},
                                                 {"    Reclassification", r.report},
                                                 {"    Tax Reclassification", r.tax}};
  // The label takes 44 characters and the amount 14, so the amounts line up on their right edge at
  // character 58.
  for (const auto& [label, total] : rows)
    lines.push_back(data::padded(label, 44) + right_aligned(lib::amount_text(total), 14));
  lines.push_back("");
  lines.push_back(" This condition may be due to adjustments made to MEMO accounts");
  return lines;
}

class Rollover : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override;
  lib::SwitchOptions switch_options() const override {
    return {5, "CHANGE CLIENTS PROGRAM", "DOS SHELL PROGRAM"};
  }
  void menu() override { begin_new_fiscal_year(); }

 private:
  void begin_new_fiscal_year();
  // The posting and its balance screen; true: go on with the closing.
  bool close_out_posting(platform::RecordFile& chart);
  bool balance_screen(const leadsheet::PostingResult& result);
  // The closing dialog; false: Esc, to the program switch.
  bool closing_dialog();
  void revise();
  void show(const std::string& text, int row, int column);
  void one_key(int row, int column, std::string& answer);
  // A text centred on the message line, with a beep.
  void message(const std::string& text);
  leadsheet::PostingOptions posting_options();

  leadsheet::PostingWarnings warned_;  // each warning once while the program runs
  // Both answers are reset whenever the closing dialog opens and edited in place by one_key; only
  // "Y" makes the roll-forward clear.
  std::string clear_references_ = "N";
  std::string clear_remarks_ = "Y";
  // MMDDYY. A refused entry in revise leaves the former proposal standing.
  std::string proposal_;
};

lib::FrameOptions Rollover::frame_options() const {
  lib::FrameOptions options;
  options.trap.handled = {70, 71};
  options.trap.retry_row = 22;
  options.trap.drive_not_ready_row = 23;
  return options;
}

void Rollover::show(const std::string& text, int row, int column) {
  lib::VIDPRINT(text, row, column, frame().normal_attr());
}

void Rollover::message(const std::string& text) {
  lib::Frame& f = frame();
  // The whole row is blanked first, or the ends of a longer earlier message would stay beside a
  // shorter one.
  lib::VIDPRINT(std::string(80, ' '), 25, 1, f.normal_attr());
  lib::VIDPRINT(text.substr(0, 80), 25, lib::centred_column(79, text.size()), f.message_attr());
  platform::video().beep();
}

void Rollover::one_key(int row, int column, std::string& answer) {
  const lib::ChainBlock& b = block();
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, "YN", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
}

void Rollover::begin_new_fiscal_year() {
  const lib::Routine routine(1000);
  lib::Frame& f = frame();
  const lib::ChainBlock& b = block();
  f.SHOWTITLE(kTitle);
  int answer = 0;
  lib::CAUTION(static_cast<int>(kCautionLines.size()), kCautionLines, "0", b.NormalFg,
               b.NormalBg, answer);
  if (answer != 1) return;
  platform::RecordFile chart(lib::data_file_name(b, "CHART"), data::kChartRecordLength);
  // The dialog comes up only after the posting has succeeded and its balance screen was accepted;
  // the short circuit keeps that order.
  if (!close_out_posting(chart) || !closing_dialog()) return;
  platform::video().show_cursor(false);
  f.refresh_dates();
  f.SHOWTITLE(kClosingTitle);
  show("Processing Account Numbers", 12, 28);
  show("Please Wait", 14, 35);
  // Built only now because it takes the dialog's final date and answers. The chart, client and
  // header go in by reference, so the roll-forward works on the same objects the posting used.
  RollForward target{b.DataPath,  b.ClientExt, chart, f.client(), f.header(),
                     proposal_,   clear_references_ == "Y", clear_remarks_ == "Y"};
  roll_forward_year(target);
  f.refresh_dates();
  platform::video().show_cursor(false);
}

leadsheet::PostingOptions Rollover::posting_options() {
  // The callbacks capture this object, so the options must not be used after it is gone. All but
  // the warning draw on row 12, over the text close_out_posting put there.
  leadsheet::PostingOptions o;
  o.accounts_done = [this] { show(std::string(80, ' '), 12, 1); };
  o.journal_started = [this] { show("Posting adjusting entry ", 12, 24); };
  // The fixed text fills columns 24 to 47, so the label starts clear of it at 49. The three blanks
  // wipe what a label up to three characters longer left behind.
  o.entry_progress = [this](const std::string& label) { show(label + "   ", 12, 49); };
  o.warning = [this](const std::string& text) { message(text); };
  // The limit is repeated as text in the warning's tail; change both together.
  o.line_limit = 300;
  o.line_warning = "JOURNAL ENTRIES FOR LEAD SHEET ";
  o.line_warning_tail = " EXCEED 300";
  o.entry_warning = false;
  o.round_totals = false;
  o.count_code_and_header_writes = false;
  return o;
}

bool Rollover::close_out_posting(platform::RecordFile& chart) {
  const lib::Routine routine(2000);
  lib::Frame& f = frame();
  const lib::ChainBlock& b = block();
  f.SHOWTITLE(kPostingTitle);
  show("Processing Account Numbers ", 12, 28);
  show("Please Wait", 14, 35);
  leadsheet::PostingClient target{b.DataPath, b.ClientExt, chart, f.client(), f.header()};
  const leadsheet::PostingResult result =
      leadsheet::post_lead_sheets(target, warned_, posting_options());
  switch (result.status) {
    case leadsheet::PostingStatus::TooManyAccounts:
      f.PRESSANYKEY("MORE THAN 32759 ACCOUNTS - NOTHING POSTED");
      return false;
    case leadsheet::PostingStatus::TooManyLines:
      f.PRESSANYKEY("MORE THAN 32767 JOURNAL LINES - NOTHING POSTED");
      return false;
    case leadsheet::PostingStatus::WriteFailed:
      return false;
    case leadsheet::PostingStatus::Posted:
      break;
  }
  // Removes the waiting texts on rows 12 and 14 before the result is shown.
  for (int row = 6; row <= 21; ++row) show(std::string(80, ' '), row, 1);
  platform::video().beep();
  return balance_screen(result);
}

// True only for an explicit choice to go on. Accounts out of balance do not bar the closing: the
// user may still accept the box with answer 1, while an answer left at 0 stops it.
bool Rollover::balance_screen(const leadsheet::PostingResult& result) {
  const lib::ChainBlock& b = block();
  if (result.in_balance()) {
    show("          YOUR ACCOUNTS ARE IN BALANCE", 12, 17);
    int choice = 1;
    lib::POINTOPT("Continue  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
    return choice == 1;
  }
  frame().SHOWTITLE(kPostingTitle);
  const auto lines = out_of_balance_lines(result);
  int answer = 0;
  lib::CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, answer);
  return answer == 1;
}

bool Rollover::closing_dialog() {
  const lib::Routine routine(3000);
  lib::Frame& f = frame();
  const lib::ChainBlock& b = block();
  clear_references_ = "N";
  clear_remarks_ = "Y";
  f.SHOWTITLE(kClosingTitle);
  if (b.ReminderRaised != 0) message("RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES");
  proposal_ = proposed_year_end(f.client().FiscalYearEnd);
  // The two questions are drawn once, since one_key later edits the answers where they stand: the
  // first text is 38 characters long from column 24, which puts its answer at 62, and the second
  // is 36 long, which gives 60.
  show("Clear the Work Paper Reference? (Y/N) " + clear_references_, 11, 24);
  show("Clear the Work Paper Remarks? (Y/N) " + clear_remarks_, 13, 24);
  for (;;) {
    show("New Fiscal Year is:    " + lib::slashed_date(proposal_), 8, 24);
    // Set again on each pass, so the highlight is back on Continue after a revision.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 2) return true;
    revise();
  }
}

// Revise: the date and both answers until the date is one.
void Rollover::revise() {
  lib::Frame& f = frame();
  for (;;) {
    show("Enter New Fiscal Year ", 8, 24);
    f.row = 8;
    f.col = 47;
    const lib::DateEntry date = f.date_field();
    one_key(11, 62, clear_references_);
    one_key(13, 60, clear_remarks_);
    // The date is tested only after all three fields were asked. A bad date therefore brings all
    // three up again, with the two answers as just typed.
    if (lib::date_check(date.digits)) {
      show(std::string(34, ' '), 8, 47);
      proposal_ = date.digits;
      return;
    }
    message("INVALID DATE");
    // Holds the message until a key is pressed; otherwise the next line would wipe it at once.
    platform::wait_key();
    show(std::string(80, ' '), 25, 1);
  }
}

}  // namespace

std::string proposed_year_end(const std::string& year_end) {
  // Padding to six characters keeps both substr calls in range for a short or empty year end.
  const std::string fye = data::padded(year_end, 6);
  const int year = static_cast<int>(text_value(fye.substr(4, 2)));
  // The second remainder keeps the result within 0 to 99 even if the year reads as negative: -5
  // gives -4, then 96. Writing the two digits singly keeps a leading zero, so 063004 becomes
  // 063005.
  const int next = ((year + 1) % 100 + 100) % 100;
  return fye.substr(0, 4) + static_cast<char>('0' + next / 10) + static_cast<char>('0' + next % 10);
}

std::unique_ptr<lib::Program> make_rollover() { return std::make_unique<Rollover>(); }

}  // namespace kova::yearend
