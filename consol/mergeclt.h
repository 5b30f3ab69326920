// MERGECLT, the consolidation program: the consolidated client chosen on
// first entry, the CONSOLIDATE MULTIPLE CLIENTS menu, the hand-overs with
// the programs that consolidate and post it, and the way back to the
// UTILITIES MENU with the user's own client.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::consol {

std::unique_ptr<lib::Program> make_mergeclt();

}  // namespace kova::consol
