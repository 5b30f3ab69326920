// The chart header written back from the frame's counters.
#pragma once

#include "lib/frame.h"

namespace kova::chart {

// Writes the 13 counters held by the frame to HEADR.
bool write_header(lib::Frame& frame);

}  // namespace kova::chart
