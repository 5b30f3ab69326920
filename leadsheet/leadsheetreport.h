// LEADPRNT's Lead Sheet Report: the auditor's lead schedules, one lead
// sheet or all, each account along its lead sheet chain with its journal
// rows, optionally grouped by subcode with group and grand totals.
#pragma once

#include "leadsheet/reportframe.h"
#include "lib/frame.h"

namespace kova::leadsheet {

// The options screen, then the code prompt until all lead sheets were
// printed or the prompt was left with Esc; back to the menu.
void lead_sheet_report(lib::Frame& frame, const ReportHandles& files);

}  // namespace kova::leadsheet
