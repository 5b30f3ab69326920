// Counting or listing the file names that match a pattern.
#pragma once

#include <string>
#include <vector>

namespace kova::lib {

// `mode_and_count` in: below 0 counts only; otherwise the DOS attribute of
// the search, and the names found are stored in `names` (DOS short names).
// Out: the number found, 0 when nothing matches, -1 for any other DOS
// error. `names` is left unchanged when nothing is found.
void DIRLIST(int& mode_and_count, std::vector<std::string>& names, const std::string& pattern);

}  // namespace kova::lib
