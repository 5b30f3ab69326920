// ITEMIZ, the consolidation by account number: the exclusion question,
// each client's entry, posting warning and check and its merge, then the
// consolidated data, statement and parameter files and the consolidated
// client, and the chain back to MERGECLT with "BACK".
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::consol {

std::unique_ptr<lib::Program> make_itemiz();

}  // namespace kova::consol
