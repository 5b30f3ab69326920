/*
 * Lets the user pick a file name: matching_names collects the names, POPLIST shows them, and the
 * choice is turned back into a name. The cursor returns to where it was, also when nothing
 * matched.
 */
#include "lib/popdir.h"

#include <vector>

#include "lib/dirlist.h"
#include "lib/poplist.h"
#include "platform/dos.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

// The names matching the pattern (none when the search fails), in one
// search of the folder.
std::vector<std::string> matching_names(const std::string& pattern) {
  std::vector<std::string> names;
  int mode = platform::attr::Normal;
  DIRLIST(mode, names, pattern);
  // A failed search counts as no match, so names gathered before the failure are dropped.
  if (mode < 1) names.clear();
  return names;
}

}  // namespace

void POPDIR(const std::string& pattern, int visible, int fg, int bg, int title_fg, int title_bg,
            const std::string& position, int& opening_flag, int& count, std::string& chosen) {
  auto& v = platform::video();
  int cursor_row = v.cursor_row(), cursor_col = v.cursor_col();
  chosen.clear();
  std::vector<std::string> names = matching_names(pattern);
  count = static_cast<int>(names.size());
  if (count > 0) {
    std::vector<std::string> shown = names;
    // Pads a copy to 12 characters, the longest DOS 8.3 name, so the name handed back carries no
    // added blanks.
    for (std::string& name : shown) name.resize(12, ' ');
    int choice = 1;
    POPLIST(pattern, visible, count, shown, fg, bg, title_fg, title_bg, position, opening_flag,
            choice);
    if (choice > 0)
      chosen = names[static_cast<std::size_t>(choice - 1)];
    else
      count = -1;
  }
  v.locate(cursor_row, cursor_col);
}

}  // namespace kova::lib
