// A pick list of the file names that match a pattern.
#pragma once

#include <string>

namespace kova::lib {

// Lists the names matching `pattern` in POPLIST under the pattern as title.
// `count` comes back as the number of names and `chosen` as the name picked;
// Esc gives count -1 and an empty name; when no file matches or the search
// fails, count is 0, the name empty and no window is shown.
void POPDIR(const std::string& pattern, int visible, int fg, int bg, int title_fg, int title_bg,
            const std::string& position, int& opening_flag, int& count, std::string& chosen);

}  // namespace kova::lib
