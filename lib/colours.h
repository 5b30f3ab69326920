// What the pop-up routines share: the rounding of the library (halves to the
// even whole number), the menu colour rule with its inverted highlight, and
// the placement of a window by a position text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kova::lib {

// Rounds to the nearest whole number, halves to the even one.
int round_even(double x);
// The column offset that centres a text of `length` in `width`:
// (width - length) / 2, rounded.
int centre_offset(int width, int length);
// The start column of a text of `length` centred in `width` columns by
// centre_offset, at least 1: width 79 for the frame's centred messages, 80
// for titles, bars and highlighted messages.
int centred_column(int width, std::size_t length);
// `width` blanks with the text centred over them by centre_offset: the title
// bar of a pop-up.
std::string centred_bar(const std::string& text, int width);

// Colours of a menu and of its highlight bar.
struct MenuColours {
  int fg = 7, bg = 0;
  int highlight_fg = 0, highlight_bg = 7;
  std::uint8_t normal() const;
  std::uint8_t highlight() const;
};

// How a colour outside 0-15 is taken: clamped into the range, or replaced
// by the defaults (7 for the foreground, 0 for the background).
enum class ColourRange { Clamp, Default };

// The colour rule: out-of-range colours handled as `range` says, an equal
// pair becomes 7 on 0, and the highlight is the pair inverted.
MenuColours menu_colours(int fg, int bg, ColourRange range = ColourRange::Clamp);
// A colour clamped into 0-15.
int clamp_colour(int c);

// Which routine places the window: a caution box takes its left column one
// further right from a "rr:cc" text, centres on row 13 by default and moves
// the upper centres to row 9 when it is tall.
enum class WindowKind { Menu, Caution };

// Where a window of `height` rows and `width` columns lies: its top row and
// left column, and the column of its centre.
struct Placement {
  int top = 1, left = 1;
  double centre_col = 40;
};

// "rr:cc" puts the top row at rr + 1 and the left column at cc (cc + 1 for a
// caution box, at least 1); otherwise the text is a number 1-4 for one of the
// four quarter centres, anything else centres the window on the screen.
// `lines` is the caution box's number of text lines.
Placement place_window(const std::string& position, int height, int width,
                       WindowKind kind = WindowKind::Menu, int lines = 0);

}  // namespace kova::lib
