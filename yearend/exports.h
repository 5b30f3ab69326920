// The spreadsheet and database exports of the utilities program: a client's
// accounts one by one (Account Number Totals) or totalled by a grouping code
// (Grouping Code Totals), to the screen, the printer, a text file or a
// comma-separated "LOTUS" file, both files data path + name + ".PRN".
#pragma once

#include <string>

#include "yearend/toolkitsrun.h"

namespace kova::yearend {

void account_totals(ToolkitsRun& run);
void grouping_totals(ToolkitsRun& run);

// An amount in cents as the comma-separated file writes it: currency units
// in plain decimal, no zero before the point, no trailing zeros, cut after
// two decimals, a leading blank when not negative (" 12.5", "-.05", " 0").
std::string format_amount_text(double cents);

}  // namespace kova::yearend
