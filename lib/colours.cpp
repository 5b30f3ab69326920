/*
 * Does the arithmetic for pop-up windows and draws nothing itself. The functions work from their
 * arguments and keep no state, so they can be called in any order. round_even lies under the
 * centring and the numbered window positions, so a change in how it treats halves would move
 * titles, bars and windows alike.
 */
#include "lib/colours.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/video.h"

namespace kova::lib {

int round_even(double x) {
  double down = std::floor(x);
  double rest = x - down;
  if (rest > 0.5) return static_cast<int>(down) + 1;
  if (rest < 0.5) return static_cast<int>(down);
  long whole = static_cast<long>(down);
  return static_cast<int>(whole % 2 == 0 ? whole : whole + 1);
}

int centre_offset(int width, int length) { return round_even((width - length) / 2.0); }

int centred_column(int width, std::size_t length) {
  return std::max(1, centre_offset(width, static_cast<int>(length)));
}

std::string centred_bar(const std::string& text, int width) {
  std::string bar(static_cast<std::size_t>(width), ' ');
  // Five characters in a width of ten get two blanks before and three after. A longer text starts
  // at 0 and makes the bar wider than asked.
  bar.replace(
      static_cast<std::size_t>(std::max(0, centre_offset(width, static_cast<int>(text.size())))),
      text.size(), text);
  return bar;
}

std::uint8_t MenuColours::normal() const { return platform::attribute(fg, bg); }
std::uint8_t MenuColours::highlight() const {
  return platform::attribute(highlight_fg, highlight_bg);
}

int clamp_colour(int c) { return std::clamp(c, 0, 15); }

MenuColours menu_colours(int fg, int bg, ColourRange range) {
  if (range == ColourRange::Clamp) {
    fg = clamp_colour(fg);
    bg = clamp_colour(bg);
  } else {
    if (fg < 0 || fg > 15) fg = 7;
    if (bg < 0 || bg > 15) bg = 0;
  }
  if (fg == bg) {
    fg = 7;
    bg = 0;
  }
  // The highlight's background is kept within 0 to 7: 15 on 4 is highlighted as 4 on 7.
  MenuColours c{fg, bg, bg, fg > 7 ? fg - 8 : fg};
  // Taking off 8 can make the pair equal: 12 on 4 would give 4 on 4, so the text becomes 0.
  if (c.highlight_fg == c.highlight_bg) c.highlight_fg = bg > 0 ? 0 : 7;
  return c;
}

namespace {

bool is_row_col_text(const std::string& p) {
  auto digit = [&](std::size_t i) { return std::isdigit(static_cast<unsigned char>(p[i])) != 0; };
  return p.size() == 5 && digit(0) && digit(1) && p[2] == ':' && digit(3) && digit(4);
}

// The number at the front of a text, as BASIC's VAL reads it (0 when none).
int leading_number(const std::string& p) {
  std::size_t i = p.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int sign = 1;
  if (p[i] == '-' || p[i] == '+') sign = p[i++] == '-' ? -1 : 1;
  int n = 0;
  // The limit keeps n below 100000, so a long run of digits cannot overflow.
  for (; i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])) && n < 10000; ++i)
    n = n * 10 + (p[i] - '0');
  return sign * n;
}

}  // namespace

Placement place_window(const std::string& position, int height, int width, WindowKind kind,
                       int lines) {
  Placement at;
  if (is_row_col_text(position)) {
    at.top = std::stoi(position.substr(0, 2)) + 1;
    int cc = std::stoi(position.substr(3, 2));
    at.left = kind == WindowKind::Caution ? std::max(cc + 1, 1) : cc;
    at.centre_col = at.left + (width / 2.0 - 0.5);
    return at;
  }
  int upper = kind == WindowKind::Caution && lines >= 7 ? 9 : 7;
  int row = kind == WindowKind::Caution ? 13 : 12;
  int col = 40;
  switch (leading_number(position)) {
    case 1:
      row = upper;
      col = 20;
      break;
    case 2:
      row = upper;
      col = 60;
      break;
    case 3:
      row = 18;
      col = 60;
      break;
    case 4:
      row = 18;
      col = 20;
      break;
    default: break;
  }
  // A window of 5 rows centred on row 12 starts at 12 - 2 = 10 and covers rows 10 to 14.
  at.top = round_even(row - (height / 2.0 - 0.5));
  at.left = round_even(col - (width / 2.0 - 0.5));
  at.centre_col = col;
  return at;
}

}  // namespace kova::lib
