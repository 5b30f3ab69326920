// TAGSHIFT, the program that changes a whole chart at once: its start, the
// dispatch by hand-over string ("EXIST" the set-up from an existing client,
// "TAXCONV" the tax code conversion, otherwise the copy menu), the copy
// menu, and the copies of grouping codes and of account balances.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::chart {

std::unique_ptr<lib::Program> make_tagshift();

}  // namespace kova::chart
