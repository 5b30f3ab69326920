// EXTRALS, the option and tax code program started from the reports menu:
// the set-up of option code 1, option code 2 and tax code titles ("OP1",
// "OP2", "TAX" in `HandOver`) or the code report of `ReportKind`; it always
// goes back to REPORTS.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::chart {

std::unique_ptr<lib::Program> make_extrals();

}  // namespace kova::chart
