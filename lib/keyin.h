// The field editor: every typed value is read through it. It edits one field
// of fixed width on one screen line, shows the unused positions with a fill
// character, types over or inserts, and leaves by Enter, Esc, the caller's
// exit key or by filling the last position.
#pragma once

#include <string>

namespace kova::lib {

// How the editor differs for the programs that need it.
struct KeyinOptions {
  // Up, Down, PgUp and PgDn also accept the field (status = the key's code).
  bool leave_by_page_keys = false;
  // The fill character must lie in 32-254.
  bool printable_fill = false;
};

// Arguments in the order of the library's call:
//   row 1-25 (clamped); column (below 1 becomes 1; when column + width
//   passes 80 it becomes 79 - width); width; text (in: the value, out: the
//   edited value, kept as given by Esc and the exit key); type "A" any text
//   or "N" numeric; case "U" upper or "L" as typed; blank flag (1: the space
//   bar types a blank; never for "N"); fill character code; stay flag (1:
//   stay in a full field); foreground and background; exit key (in: a key
//   code that also leaves, 0 or below for none; out: -1 when the field was
//   accepted); status.
// Status: 0 Enter or a full field; 27 Esc; the exit key's code; 72, 80, 73,
// 81 with leave_by_page_keys; argument errors, with nothing shown: 1 the
// width does not fit (79 or more, or below 1), 2 bad type, 3 bad case, 4
// column + length of the text passes 80, 5 bad fill character.
void KEYIN(int row, int column, int width, std::string& text, const std::string& type,
           const std::string& letter_case, int blank_flag, int fill, int stay_flag, int fg, int bg,
           int& exit_key, int& status, const KeyinOptions& options = {});

}  // namespace kova::lib
