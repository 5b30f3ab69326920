// Paging of a report on the screen: after a full screen of report lines the
// word bar "Continue  Quit" on row 23.
#pragma once

#include "lib/chainblock.h"

namespace kova::report_output {

// True for Continue, false for Quit or Esc. `preselect` 1 highlights
// Continue first, 2 Quit.
bool screen_pause(const lib::ChainBlock& block, int preselect = 1);

}  // namespace kova::report_output
