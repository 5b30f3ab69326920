/*
 * Loops over the suite's main menu and turns the choice into a chain to another program, a return
 * to the caller or the end of the session. The chain block carries the state: the last choice, the
 * reminder flags and the hand-over strings for the next program. These must be set before the
 * chain call.
 */
#include "lib/progswitch.h"

#include "lib/kchain.h"
#include "lib/kquit.h"
#include "lib/mainmenu.h"
#include "platform/process.h"

namespace kova::lib {

namespace {

constexpr SwitchEntry kTable[9] = {
    {"CLIENT CHART OF ACCOUNTS PROGRAM", "ACCTMAIN", nullptr},
    {"LEAD SHEET PROCESSING PROGRAM", "LEADPOST", nullptr},
    {"REPORTS PROGRAM", "REPORTS", nullptr},
    {"HISTORICAL MAINTENANCE PROGRAM", "PASTYEAR", nullptr},
    {"CLOSING PROGRAM", "ROLLOVER", nullptr},
    {"INITIALIZATION PROGRAM", "KOVA4", handover::Initialize},
    {"UTILITIES PROGRAM", "TOOLKITS", nullptr},
    {"MAIN PROGRAM", "KOVA4", handover::ChangeClient},
    {"MAIN PROGRAM", "KOVA4", handover::DosShell},
};

}  // namespace

// The choice must be 1 to 9. For 8 and 9 the title points into `options`, which must outlive the
// entry.
SwitchEntry switch_entry(int choice, const SwitchOptions& options) {
  SwitchEntry e = kTable[choice - 1];
  if (choice == 8) e.title = options.title8.c_str();
  if (choice == 9) e.title = options.title9.c_str();
  return e;
}

void program_switch(Frame& frame, const SwitchOptions& options) {
  ChainBlock& b = frame.block();
  for (;;) {
    if (b.ReminderMode == -1 && b.ReminderRaised == -1) {
      add_session(b);
      KQUIT(b);
      throw platform::EndRequest{0};
    }
    frame.refresh_dates();
    frame.SHOWTITLE("");
    int choice = b.MainChoice;
    MAINMENU(b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, choice);
    b.MainChoice = static_cast<short>(choice);
    // Choice 10 has no row in the table, so it is dealt with ahead of the lookup.
    if (choice == 10) frame.end_session();
    if (choice == options.own_choice) return;
    const SwitchEntry e = switch_entry(choice, options);
    // A null hand-over leaves both block fields as they were.
    if (e.handover) {
      b.StartMarker = handover::Passed;
      b.HandOver = e.handover;
    }
    frame.KCHAIN(e.title, e.program);
  }
}

}  // namespace kova::lib
