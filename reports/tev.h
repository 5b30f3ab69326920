// TEV, the analytical procedures analysis program: its menu of the two
// reports ("Analytical Ratios and Variances" and "Variances With Review
// Comments"), their option screens and the opening of their output; the
// return item chains back to REPORTS.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::reports {

std::unique_ptr<lib::Program> make_tev();

}  // namespace kova::reports
