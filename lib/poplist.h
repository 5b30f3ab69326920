// A pick list of texts in a framed window, with a highlight bar and marks
// that show entries above and below the visible part.
#pragma once

#include <string>
#include <vector>

namespace kova::lib {

// Shows `visible` rows (at most `count`) of entries 1..count (entries[0] is
// entry 1) under `title`. Up and Down move one entry and scroll at the edges,
// PgUp and PgDn move by the visible rows, Home and End go to the first and
// last entry. A mark of character 30 above the list shows entries above it,
// one of 31 below the list entries below it. `choice` comes in as the entry
// first highlighted (outside 1..count: the first) and goes out as the entry
// chosen by Enter, or 0 for Esc. An empty list shows nothing and gives 0.
void POPLIST(const std::string& title, int visible, int count,
             const std::vector<std::string>& entries, int fg, int bg, int title_fg, int title_bg,
             const std::string& position, int& opening_flag, int& choice);

}  // namespace kova::lib
