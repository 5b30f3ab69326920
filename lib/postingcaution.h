// The warning that the chart changed since the last lead sheet posting,
// shown before the reports that read the posted files.
#pragma once

#include <string>

#include "lib/frame.h"

namespace kova::lib {

// Shows the screen title; while the chart header held by the frame has the
// posting-needed flag set, shows the seven-line caution. Returns true to go
// on (Continue, or no flag), false for Quit.
bool posting_caution(Frame& frame, const std::string& title);

}  // namespace kova::lib
