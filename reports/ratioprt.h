// RATIOPRT: KEYMETRX's thirty ratios on the printer, on the screen or in a
// spreadsheet file, one line per included category, numbered without gaps.
#pragma once

#include "data/arxcl.h"
#include "lib/frame.h"
#include "reports/output/escbox.h"
#include "reports/output/reportoutput.h"
#include "reports/ratioset.h"

namespace kova::reports {

// Whether a ratio (1-30) is a percentage, and whether it needs last year.
bool percent_ratio(int ratio);
bool prior_year_ratio(int ratio);

// The year columns ratio n shows on paper (screen: false) or on the screen.
int year_columns(int ratio, int balance, bool paper);

struct RatioReport {
  lib::Frame& frame;
  int balance;  // 1 adjusted, 2 report, 3 tax
  const RatioTable& ratios;
  const data::RatioExclusions& excluded;
  report_output::ReportOutput& out;
  report_output::EscBox& escbox;
};

// The printed report (device P).
void ratios_printed(RatioReport& report);
// The screen (device S), paged by "Continue  Quit"; returns on Quit.
void ratios_screen(RatioReport& report);
// The spreadsheet file (device L): every ratio, seven years, oldest first.
void ratios_spreadsheet(RatioReport& report);

}  // namespace kova::reports
