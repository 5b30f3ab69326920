// CLASSLS, the chart of accounts grouping reports: the accounts printed
// group by group by account type, lead sheet, analytical review code,
// option code 1, option code 2 or tax code. It chains back to ACCTMAIN.
#pragma once

#include <memory>
#include <string_view>

#include "lib/program.h"

namespace kova::chart {

std::unique_ptr<lib::Program> make_classls();

// The group of an analytical review code in the review code report: the
// code's value, halved and rounded (halves to even) below 90, itself from
// 90 on; 0 for a code that is not a number. Only 1 to 100 are printed.
int review_group(std::string_view code);

}  // namespace kova::chart
