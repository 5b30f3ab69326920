// PASTYEAR, the historical maintenance program: the HISTORICAL FILE
// MAINTENANCE menu of the three kinds of history balance, the questions that
// set up an editing run (cascade, audit destination, reprint and destroy of
// the audit trail), the history value editor and the balance check.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::yearend {

std::unique_ptr<lib::Program> make_pastyear();

}  // namespace kova::yearend
