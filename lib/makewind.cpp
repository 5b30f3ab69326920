/*
 * Draws a framed window with VIDPRINT: MAKEWIND blanks the surroundings if asked, draws the box at
 * growing sizes if asked, and last draws it at full size. Each size goes through draw_box, which
 * also blanks the interior, so a window's contents must be written after MAKEWIND returns.
 * window_extent repeats the same bounds for callers and must change together with the drawing.
 */
#include "lib/makewind.h"

#include <algorithm>

#include "lib/colours.h"
#include "lib/vidprint.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

struct Border {
  unsigned char top_left, top, top_right, side, bottom_left, bottom, bottom_right;
  unsigned char before_title, after_title;
};

// The bytes are line characters of code page 437; the last two are the end pieces that join the
// title to the top line.
Border border_of(int style) {
  switch (style) {
    case 1: return {218, 196, 191, 179, 192, 196, 217, 180, 195};
    case 2: return {201, 205, 187, 186, 200, 205, 188, 181, 198};
    case 3: return {214, 196, 183, 186, 211, 196, 189, 180, 195};
    case 4: return {213, 205, 184, 179, 212, 205, 190, 181, 198};
    default: return {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  }
}

std::string line(unsigned char first, unsigned char middle, unsigned char last, int inner) {
  std::string s(1, static_cast<char>(first));
  s.append(static_cast<std::size_t>(std::max(inner, 0)), static_cast<char>(middle));
  s += static_cast<char>(last);
  return s;
}

void draw_box(int top, int left, int bottom, int right, const Border& b, int attr,
              const std::string& title) {
  int inner = right - left + 1;
  std::string top_line = line(b.top_left, b.top, b.top_right, inner);
  int length = static_cast<int>(top_line.size());
  int title_length = static_cast<int>(title.size());
  // The limit keeps the title off the corners. With a line of 22 and a title of 10, pos is 5, so
  // the 12 characters replace indexes 4 to 15. A longer title is left out, which also happens
  // while a growing window is still narrow.
  if (!title.empty() && title_length <= length - 5) {
    int pos = round_even((length - title_length - 2) / 2.0);
    std::string part = static_cast<char>(b.before_title) + title + static_cast<char>(b.after_title);
    top_line.replace(static_cast<std::size_t>(pos - 1), part.size(), part);
  }
  VIDPRINT(top_line, top - 1, left - 1, attr);
  std::string middle = line(b.side, ' ', b.side, inner);
  for (int r = top; r <= bottom; ++r) VIDPRINT(middle, r, left - 1, attr);
  VIDPRINT(line(b.bottom_left, b.bottom, b.bottom_right, inner), bottom + 1, left - 1, attr);
}

}  // namespace

Rect window_extent(int top, int left, int bottom, int right, bool clear_flag) {
  if (clear_flag) return {top - 1, left - 3, bottom + 2, right + 3};
  return {top - 1, left - 1, bottom + 1, right + 1};
}

unsigned char border_rule(int style) { return style == 2 || style == 4 ? 205 : 196; }

void MAKEWIND(int top, int left, int bottom, int right, int style, int fg, int bg,
              int& opening_flag, int& clear_flag, const std::string& title) {
  int attr = platform::attribute(fg, bg % 8);
  Border border = border_of(style);
  // Must come before the frame is drawn, since this area takes in the frame's sides and bottom.
  if (clear_flag) CLEER(top, left - 3, bottom + 2, right + 3, fg, bg);
  if (opening_flag) {
    // Rows 5 to 14 start as 9 and 10, columns 10 to 69 as 39 and 40. A round moves each edge by at
    // most one row or three columns, and the loop ends when all four have arrived.
    int t = top + (bottom - top) / 2, b = bottom - (bottom - top) / 2;
    int l = left + (right - left) / 2, r = right - (right - left) / 2;
    while (t != top || b != bottom || l != left || r != right) {
      draw_box(t, l, b, r, border, attr, title);
      t = std::max(top, t - 1);
      b = std::min(bottom, b + 1);
      l = std::max(left, l - 3);
      r = std::min(right, r + 3);
    }
  }
  draw_box(top, left, bottom, right, border, attr, title);
  opening_flag = 0;
  clear_flag = 0;
}

}  // namespace kova::lib
