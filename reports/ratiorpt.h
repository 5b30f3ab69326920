// Report 1 of the analytical procedures analysis, "Analytical Ratios and
// Variances": the six ratios year by year with the estimated current-year
// value and the variance, on the screen (last year and the current year),
// on the printer or in a text file (all seven years, with notes), or in a
// spreadsheet file of comma-separated values.
#pragma once

#include <string>

#include "reports/arsums.h"
#include "reports/tevreport.h"

namespace kova::reports {

// RATIORPT: the report on the set-up's output from the sums of the run;
// leaves the kept values for report 2 set, and ends with "Press any key".
void RATIORPT(const TevSetup& setup, const ReviewYearSums& sums, int prior_years, KeptValues& kept);

// A number of the spreadsheet file: the shortest decimal text that reads
// back as the value's 32-bit float.
std::string sheet_number(double value);

}  // namespace kova::reports
