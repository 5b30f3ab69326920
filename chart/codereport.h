// CODEREPORT: the Option 1, Option 2 and Tax Code Reports. The client's
// accounts grouped by option code 1, option code 2 or tax code (chosen by
// `ReportKind` 1-3), with each code's title, its accounts or one total line,
// the code totals and a grand total, to the screen, the printer or a ".PRN"
// file; the report always ends with the chain to REPORTS.
#pragma once

#include "lib/frame.h"

namespace kova::chart {

// Runs the options screen and the report until the chain to REPORTS takes
// place. A `ReportKind` outside 1-3 goes straight back, `HandOver` unchanged.
void code_report(lib::Frame& frame);

}  // namespace kova::chart
