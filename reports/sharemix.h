// SHAREMIX, the comparisons and account type program that REPORTS starts:
// by its hand-over string the analytical procedures comparisons ("AR"), the
// account type report ("AT") or, for any other, the printout of the
// client's stored report heading lines. Every way out chains back to
// REPORTS.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::reports {

std::unique_ptr<lib::Program> make_sharemix();

}  // namespace kova::reports
