// A framed window: the frame lies one row and one column outside the box
// given, the box is blank in the window's colours, and a title may stand in
// the top line of the frame.
#pragma once

#include <string>

namespace kova::lib {

// Border styles: 0 blank, 1 single lines, 2 double lines, 3 double sides
// with single top and bottom, 4 single sides with double top and bottom.
// `clear_flag` first blanks the rows top to bottom + 2 from three columns
// left of the box to three right of it (room for the frame and a shadow);
// `opening_flag` grows the window from its centre. Both flags come back 0.
void MAKEWIND(int top, int left, int bottom, int right, int style, int fg, int bg,
              int& opening_flag, int& clear_flag, const std::string& title);

// The cells MAKEWIND draws on for a box: the frame, and with the clear flag
// the room for the shadow.
struct Rect {
  int top, left, bottom, right;
};
Rect window_extent(int top, int left, int bottom, int right, bool clear_flag);

// The horizontal line character of a border style (used for the rule under
// a menu's title).
unsigned char border_rule(int style);

}  // namespace kova::lib
