// The caution of the reports that read the link chains of the last lead
// sheet posting: shown when the chart has changed since that posting.
#pragma once

#include <string>

#include "lib/frame.h"

namespace kova::lib {

// POSTCAUTION: when the header's posting flag is not 0, the title lines with
// `title` and a seven-line caution that the lead sheet posting should be
// run. True: go on (Continue, or no caution needed); false: Quit.
bool POSTCAUTION(Frame& frame, const std::string& title);

}  // namespace kova::lib
