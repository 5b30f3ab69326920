// MAINMENU: the suite's main menu as a pop-up menu in the middle of the
// screen.
#pragma once

#include <array>
#include <string>

namespace kova::lib {

inline constexpr const char* kMainMenuTitle = "M A I N   M E N U";
extern const std::array<std::string, 10> kMainMenuItems;

// Shows the main menu with `choice` highlighted first and returns the item
// chosen, 1 to 10 (10 is "0. End Session"). Esc shows the menu again.
void MAINMENU(int menu_fg, int menu_bg, int title_fg, int title_bg, int& choice);

}  // namespace kova::lib
