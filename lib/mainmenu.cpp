/*
 * Shows the ten main menu items through POPMENU and repeats the menu until the choice is something
 * other than 0.
 */
#include "lib/mainmenu.h"

#include <vector>

#include "lib/popmenu.h"

namespace kova::lib {

// Callers get an item's place in this array, not its printed digit, so the order matters.
const std::array<std::string, 10> kMainMenuItems = {
    " 1. Client Chart of Accounts Processing ",
    " 2. Lead Sheet Processing and Printing  ",
    " 3. Reports (other than Lead Sheets)    ",
    " 4. Historical File Maintenance         ",
    " 5. Begin a New Fiscal Year             ",
    " 6. Create Data Files For a New Client  ",
    " 7. Utilities                           ",
    " 8. Change Clients                      ",
    " 9. DOS Shell                           ",
    " 0. End Session                         ",
};

void MAINMENU(int menu_fg, int menu_bg, int title_fg, int title_bg, int& choice) {
  const std::vector<std::string> items(kMainMenuItems.begin(), kMainMenuItems.end());
  const int first = choice;
  do {
    // Esc leaves 0 in this variable, so each round puts back the item the caller wanted
    // highlighted.
    choice = first;
    int clear_flag = 0;
    POPMENU(kMainMenuTitle, 10, items, 4, menu_fg, menu_bg, title_fg, title_bg, "0", clear_flag,
            choice);
  } while (choice == 0);
}

}  // namespace kova::lib
