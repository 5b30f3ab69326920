// Edit Consolidated Clients' Names: the names that head the client columns
// of the consolidated statements, 12 characters each, listed in three
// columns of 15 and revised in place.
#pragma once

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// MERGECLT's choice 5. PRAMSB is written again, as a whole, only after
// Revise.
void edit_client_names(lib::Frame& frame);

}  // namespace kova::consol
