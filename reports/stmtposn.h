// STMTPOSN, the statement reports program: REPORTS starts it with the task
// "BS" (balance sheets) or "SC" (statement of cash flows worksheet); it asks
// for the options, prints the report and chains back to REPORTS.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::reports {

std::unique_ptr<lib::Program> make_stmtposn();

}  // namespace kova::reports
