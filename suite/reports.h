// REPORTS, the reports menu: it starts the report programs TEV, SHAREMIX,
// KEYMETRX, STMTPOSN and EXTRALS with their tasks and receives them back.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::suite {

std::unique_ptr<lib::Program> make_reports();

}  // namespace kova::suite
