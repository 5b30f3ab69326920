// KEYMETRX, the analytical procedures ratios program: the client's choice
// of ratio categories (kept in ARXCL), the device and the balance type, the
// computation and the report; then back to REPORTS.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::reports {

std::unique_ptr<lib::Program> make_keymetrx();

}  // namespace kova::reports
