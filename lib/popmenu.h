// A framed pop-up menu with a highlight bar.
#pragma once

#include <string>
#include <vector>

namespace kova::lib {

// Shows `title` over the items 1..n (items[0] is item 1) and lets the user
// move the bar with the arrow keys, Space, Home and End, or pick an item by
// its hot key (its first non-blank character). `choice` comes in as the
// item first highlighted (outside 1..n: item 1) and goes out as the item
// chosen, or 0 for Esc. With no items nothing is shown and `choice` is 0.
void POPMENU(const std::string& title, int n, const std::vector<std::string>& items, int style,
             int fg, int bg, int title_fg, int title_bg, const std::string& position,
             int& clear_flag, int& choice);

}  // namespace kova::lib
