// Change Default Grouping Codes: the records of DEFAULT.SYS shown one at a
// time, revised, found by review code, and listed on the screen or the
// printer.
#pragma once

#include "data/defaultsys.h"
#include "lib/frame.h"
#include "platform/dos.h"

namespace kova::chart {

// Runs the screen until the user quits; the caller shows the chart menu.
void change_default_grouping(lib::Frame& frame);

// write_default: writes the eight code fields of `rec` into record n (bytes
// 25-73); the review code, its name and the reserved bytes stay as stored.
bool write_default(platform::RecordFile& file, int n, const data::DefaultGroupingRecord& rec);

}  // namespace kova::chart
