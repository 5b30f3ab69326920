// The client's data files of the chain block's client, and the chart header
// written back from the frame's counters.
#pragma once

#include <string>
#include <string_view>

#include "lib/frame.h"

namespace kova::chart {

// DataPath + stem + ClientExt ("CHART" -> "C:\KOVA\DATA\CHART.ABC").
std::string data_file(const lib::ChainBlock& block, std::string_view stem);
// Writes the 13 counters held by the frame to HEADR.
bool write_header(lib::Frame& frame);

}  // namespace kova::chart
