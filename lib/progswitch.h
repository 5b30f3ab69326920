// The program switch: leaving a program's own menu shows the suite main
// menu and starts the program of the choice, or ends the session.
#pragma once

#include <string>

#include "lib/frame.h"

namespace kova::lib {

// A row of the switch table: the loading title, the program, and the
// hand-over string it is sent with (with "PASSED" in `StartMarker`).
struct SwitchEntry {
  const char* title;
  const char* program;
  const char* handover;  // null: the block goes as it is
};

// The entry of main-menu choice 1 to 9, with the loading titles of choices
// 8 and 9 from `options`.
SwitchEntry switch_entry(int choice, const SwitchOptions& options);

// Runs the switch for the frame's program. Returns when the program's own
// choice is picked (its menu opens again); chains to the chosen program or
// ends the session otherwise. With the backup reminder raised it adds one
// to the session counter, runs KQUIT and ends the program at once.
void program_switch(Frame& frame, const SwitchOptions& options);

}  // namespace kova::lib
