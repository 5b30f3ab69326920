// A one-line bar of words, each chosen by the arrow keys and Enter or by its
// first letter ("Revise  Next  Previous  Find  Title_search  Delete  Quit").
#pragma once

#include <string>

namespace kova::lib {

// Words are separated by two blanks or more; a single blank stays inside a
// word. `choice` comes in as the word first highlighted and goes out as the
// word chosen (1 = first), or 0 for Esc. A text over 77 characters, a row
// above 24 or n outside 1-15 is a programming fault: the screen is cleared,
// the fault is printed and the program ends (platform EndRequest).
void POINTOPT(const std::string& text, int row, int fg, int bg, int n, int& choice);

}  // namespace kova::lib
