// One key from a given set, read at one screen position ("YN", "SPTL").
#pragma once

#include <string>

namespace kova::lib {

// What an invalid cursor character gives: status 4, or (in the programs
// that want it) character 176 in its place.
enum class CursorCharRule { Refuse, Replace };

// Shows `answer` (the default; the cursor character when it is a blank) at
// (row, column) and reads keys until one of `allowed` is typed (status 0),
// Enter takes a default that is allowed (status 0), Esc (status 27, answer
// kept) or the caller's exit key code (status = that code, answer kept).
// Letters count in upper case. The answer is left shown at the position and
// `exit_key` comes back -1. Argument errors, tested in this order, change
// nothing: row outside 1-25 gives status 1, column outside 1-80 2, an empty
// set 3, a cursor character outside 1-254 or 7-13 or 29 gives 4.
void GETONE(int row, int column, const std::string& allowed, std::string& answer, int cursor_char,
            int fg, int bg, int& exit_key, int& status,
            CursorCharRule cursor_rule = CursorCharRule::Refuse);

// Whether a character code may stand on the screen as an edit or fill
// character: 1-254 without the control codes 7-13 and 29.
bool valid_screen_char(int code);

}  // namespace kova::lib
