// LEADPOST, the lead sheet processing program: its start-up (and the
// posting it runs for the consolidation), the LEAD SHEET PROCESSING menu
// and its error handling.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::leadsheet {

std::unique_ptr<lib::Program> make_leadpost();

}  // namespace kova::leadsheet
