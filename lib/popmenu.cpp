/*
 * Draws a framed menu of fixed items and hands the key handling to a shared bar chooser. The
 * chooser works through two callbacks: one draws an item lit or plain, the other turns a key into
 * an item number. The window is sized from the longest of title and items, with two more rows for
 * the title and the rule under it.
 */
#include "lib/popmenu.h"

#include <algorithm>

#include "data/fields.h"
#include "lib/colours.h"
#include "lib/makewind.h"
#include "lib/menukeys.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

// An item of blanks only gives code 0, as it has no character to pick it by.
char hot_key(const std::string& item) {
  std::size_t i = item.find_first_not_of(' ');
  return i == std::string::npos ? '\0' : item[i];
}

}  // namespace

void POPMENU(const std::string& title, int n, const std::vector<std::string>& items, int style,
             int fg, int bg, int title_fg, int title_bg, const std::string& position,
             int& clear_flag, int& choice) {
  n = std::min(n, static_cast<int>(items.size()));
  if (n < 1) {
    choice = 0;
    return;
  }
  MenuColours colours = menu_colours(fg, bg);
  int width = static_cast<int>(title.size());
  for (int i = 0; i < n; ++i) width = std::max(width, static_cast<int>(items[i].size()));
  Placement at = place_window(position, n + 2, width);
  int top = at.top, left = at.left, bottom = top + n + 1, right = left + width - 1;
  Rect extent = window_extent(top, left, bottom, right, clear_flag != 0);
  CoveredArea covered(extent.top, extent.left, extent.bottom, extent.right);
  platform::video().show_cursor(false);

  int opening = 0;
  MAKEWIND(top, left, bottom, right, style, colours.fg, colours.bg, opening, clear_flag, "");
  VIDPRINT(centred_bar(title, width), top, left, platform::attribute(clamp_colour(title_fg), clamp_colour(title_bg)));
  VIDPRINT(std::string(static_cast<std::size_t>(width), static_cast<char>(border_rule(style))),
           top + 1, left, colours.normal());
  // Item numbers start at 1, so item 1 lands on row top + 2, just below the rule.
  auto show = [&](int item, bool lit) {
    VIDPRINT(data::padded(items[static_cast<std::size_t>(item - 1)], static_cast<std::size_t>(width)), top + 1 + item, left,
             lit ? colours.highlight() : colours.normal());
  };
  for (int i = 1; i <= n; ++i) show(i, false);

  int current = choice < 1 || choice > n ? 1 : choice;
  // When two items share a hot key the lower number wins; 0 means that no item has the key.
  choice = choose_on_bar(current, n, show, [&](char key) {
    for (int i = 1; i <= n; ++i)
      if (hot_key(items[static_cast<std::size_t>(i - 1)]) == key) return i;
    return 0;
  });
}

}  // namespace kova::lib
