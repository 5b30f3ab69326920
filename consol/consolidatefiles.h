// Consolidate Data Files: the number of clients, the consolidation key and
// the amount that the consolidating programs read from the chain block,
// then the chain to the one that does the work.
#pragma once

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// Sets `ConsClients`, `ConsKey` and `ConsAmount` and chains to GROUPMRG
// (keys 1 to 7) or ITEMIZ (key 8) with "CONSOLIDATION". Returns on Esc at
// the number of clients, or when the chained program cannot be started.
void consolidate_data_files(lib::Frame& frame);

}  // namespace kova::consol
