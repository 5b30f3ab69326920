/*
 * Runs the menu loop of historical maintenance. Before the loop it checks that the client has
 * accounts and at least one dated history year-end. Each round then takes a balance kind from the
 * menu, asks the questions that kind needs and hands control to the history editor. The choices
 * travel in run_, which the editor and the audit report share and which outlives a single round.
 */
#include "yearend/pastyear.h"

#include <string>
#include <vector>

#include "data/client.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/getone.h"
#include "lib/menuprogram.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "yearend/adjustmenttrail.h"
#include "yearend/historyeditor.h"
#include "yearend/historystate.h"

namespace kova::yearend {

namespace {

constexpr const char* kTitle = "H I S T O R I C A L   F I L E   M A I N T E N A N C E";

const std::vector<std::string> kMenuItems = {
    " 1. Adjusted Balances        ", " 2. Report Balances          ",
    " 3. Tax Balances             ", " 0. Return to Main Menu      "};

// Indexed by the menu choice less 1, so the order must match HistoryKind: choice 2 gives the
// report title.
const char* const kKindTitles[] = {"ADJUSTED BALANCES", " REPORT BALANCES ", "  TAX BALANCES   "};

// Whether a date field holds a non-zero number (BASIC's VAL).
bool dated(const std::string& mmddyy) { return text_value(mmddyy) != 0; }

// Error 53: the audit trail file, when missing, is created empty, and the
// read that missed it then finds it empty. Any other missing file is fatal.
bool create_missing_trail(const lib::ChainBlock& block) {
  const std::string name = trail_file_name(block);
  // If the trail exists, the missing file was a different one, and false leaves that error
  // unhandled here.
  if (platform::file_exists(name)) return false;
  platform::TextFile created(name, platform::TextFile::Mode::Output);
  return created.is_open();
}

class Pastyear : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override;
  lib::SwitchOptions switch_options() const override {
    return {4, "CHANGE CLIENTS PROGRAM", "DOS SHELL PROGRAM"};
  }
  void menu() override { begin_history_maintenance(); }

 private:
  void begin_history_maintenance();
  // The menu; false when the user leaves it for the program switch.
  bool history_menu();
  // The questions of an editing run; false: Esc, to the program switch.
  bool editing_options(bool& back_to_menu);
  bool one_key(int row, int column, const std::string& allowed, std::string& answer);
  void show(const std::string& text, int row, int column);

  HistoryRun run_;
  int menu_choice_ = 1;
};

lib::FrameOptions Pastyear::frame_options() const {
  lib::FrameOptions options;
  options.trap.handled = {70, 71, 27, 68, 25, 24, 53};
  options.trap.printer_continue_first = true;
  options.trap.file_not_found = [](lib::Frame& f) { return create_missing_trail(f.block()); };
  options.press_any_key = "             Press any key";
  options.message_lead = "";
  options.message_tail = "      Press any key";
  return options;
}

void Pastyear::show(const std::string& text, int row, int column) {
  lib::VIDPRINT(text, row, column, frame().normal_attr());
}

bool Pastyear::one_key(int row, int column, const std::string& allowed, std::string& answer) {
  const lib::ChainBlock& b = block();
  int exit_key = 0, status = 0;
  lib::GETONE(row, column, allowed, answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key, status);
  return status != 27;
}

void Pastyear::begin_history_maintenance() {
  const lib::Routine routine(1000);
  lib::Frame& f = frame();
  // Opened once and lent by reference to the editor of each round, so it has to outlive the menu
  // loop.
  platform::RecordFile chart(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
  f.SHOWTITLE(kTitle);
  if (f.header()[data::headr::Accounts] == 0) {
    f.PRESSANYKEY("NO ACCOUNTS IN FILE");
    return;
  }
  const data::ClientRecord& client = f.client();
  bool closed = false;
  // One non-zero year-end in any position is enough to let the user in.
  for (const std::string& year_end : client.HistoryYearEnd) closed = closed || dated(year_end);
  if (!closed) {
    platform::video().beep();
    show("No Historical Adjustment is possible until the", 12, 18);
    show("Closing Procedure has been executed at least once.", 13, 18);
    show("     Press any key", 23, 28);
    platform::wait_key();
    return;
  }
  // These are set before the loop and not inside it, so a second editing run does not restart the
  // page count here.
  run_.page = 0;
  run_.line_count = kNoPage;
  run_.dated_years = 0;
  // The highest non-blank year wins even over a gap: year-ends in positions 1 and 3 give 3. A
  // year-end of 000000 is not blank and counts here, though it does not count as dated above.
  for (int k = 1; k <= kHistoryYears; ++k)
    if (!data::trimmed(client.HistoryYearEnd[static_cast<std::size_t>(k - 1)]).empty())
      run_.dated_years = k;
  for (;;) {
    if (!history_menu()) return;
    // The try sits inside the loop and covers both the reprint in editing_options and the editor,
    // so stopping either one brings back the menu instead of ending the program.
    try {
      bool back_to_menu = false;
      if (!editing_options(back_to_menu)) return;
      if (back_to_menu) continue;
      HistoryEditor(f, run_, chart).edit_history_values();
    } catch (const PrintingStopped&) {
      // Esc while printing: the menu again.
    }
  }
}

bool Pastyear::history_menu() {
  const lib::ChainBlock& b = block();
  frame().SHOWTITLE("");
  int clear = 0;
  // The last valid choice goes in with the call; menu_choice_ is updated only for 1 to 3, so
  // leaving the menu does not disturb it.
  int choice = menu_choice_;
  lib::POPMENU(" HISTORICAL FILE MAINTENANCE ", static_cast<int>(kMenuItems.size()), kMenuItems, 4,
               b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
  if (choice < 1 || choice > 3) return false;
  menu_choice_ = choice;
  run_.kind = static_cast<HistoryKind>(choice);
  run_.kind_title = kKindTitles[choice - 1];
  return true;
}

// There are three outcomes: false leaves the program's menu loop, true with back_to_menu set shows
// the menu again, and true alone goes on to the editor. The caller clears back_to_menu first,
// because it is only ever set here.
bool Pastyear::editing_options(bool& back_to_menu) {
  const lib::Routine routine(1100);
  lib::Frame& f = frame();
  // Only adjusted balances ask about the cascade and the destination; the other two kinds go
  // straight to the printer setup below.
  if (run_.adjusted()) {
    f.SHOWTITLE(run_.kind_title);
    show("Do you want the changes made to the Adjusted", 11, 20);
    show("1st history balance to also change the Report", 12, 20);
    show("and Tax history balances? (Y/N) ", 13, 20);
    run_.cascade = "Y";
    if (!one_key(13, 52, "YN", run_.cascade)) return false;
    show("Audit Trail to PRINTER or DISK? (P/D) ", 16, 20);
    run_.destination = "D";
    if (!one_key(16, 58, "PD", run_.destination)) return false;
    if (run_.destination == "D") {
      // The trail is opened for appending: created when missing.
      platform::TextFile(trail_file_name(block()), platform::TextFile::Mode::Append);
      return true;
    }
  }
  f.SHOWTITLE(run_.kind_title);
  run_.destination = "P";
  // A non-zero result from the printer setup drops this run and returns to the menu, before a
  // value can be edited.
  if (f.PRNCODE(block().PrinterCode) != 0) {
    back_to_menu = true;
    return true;
  }
  if (!run_.adjusted()) return true;
  std::string reprint = "N";
  show("Do you want to print any previous adjustments? (Y/N) ", 12, 14);
  if (!one_key(12, 67, "YN", reprint)) return false;
  if (reprint != "Y") return true;
  // Cleared first because run_ keeps its values between rounds; a flag left from an earlier empty
  // reprint would skip the destroy question below.
  run_.trail_empty = false;
  AuditReport(f, run_).reprint_adjustment_trail();
  if (run_.trail_empty) return true;
  lib::VIDPRINT(std::string(80, ' '), 12, 1, f.normal_attr());
  show("DESTROY THE AUDIT TRAIL FILE? (Y/N) ", 12, 25);
  if (!one_key(12, 61, "YN", reprint)) return false;
  if (reprint == "Y") platform::delete_file(trail_file_name(block()));
  return true;
}

}  // namespace

std::unique_ptr<lib::Program> make_pastyear() { return std::make_unique<Pastyear>(); }

}  // namespace kova::yearend
