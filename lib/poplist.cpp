/*
 * Runs a scrolling pick list in a framed window until Enter or Esc ends it. The state is a pair of
 * 1-based numbers, the highlighted entry and the first one shown; each key turns one pair into the
 * next, and the list is then drawn again from it. The highlighted entry is kept within the visible
 * rows throughout.
 */
#include "lib/poplist.h"

#include <algorithm>

#include "lib/colours.h"
#include "lib/makewind.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

constexpr char kMarkAbove = 30, kMarkBelow = 31;

// The highlighted entry and the first one shown.
struct ListView {
  int current, first;
};

// The view after a key that moves; `rows` visible of `count`.
ListView moved(const platform::Key& key, ListView view, int rows, int count) {
  namespace scan = platform::scan;
  if (!platform::is_extended(key)) return view;
  int step = 0;
  switch (platform::key_code(key)) {
    case scan::Up: step = -1; break;
    case scan::Down: step = 1; break;
    case scan::PgUp: step = -rows; break;
    case scan::PgDn: step = rows; break;
    // Home and End step by the whole count, more than is needed; the clamp below stops them at
    // entry 1 or the last entry.
    case scan::Home: step = -count; break;
    case scan::End: step = count; break;
    default: return view;
  }
  int current = std::clamp(view.current + step, 1, count);
  int first = view.first;
  if (step == 1 || step == -1) {
    // The window scrolls only when the highlight would leave it: with 5 rows from entry 1, moving
    // from 5 to 6 makes the first entry 2.
    first = std::clamp(first, current - rows + 1, current);
  } else {
    // A longer move shifts the window by as much as the highlight really moved, so the bar keeps
    // its row where it can. With 20 entries, 5 rows, first 3 and current 4, PgDn gives current 9
    // and first 8.
    first = std::clamp(first + (current - view.current), 1, count - rows + 1);
    first = std::clamp(first, current - rows + 1, current);
  }
  return {current, first};
}

}  // namespace

void POPLIST(const std::string& title, int visible, int count,
             const std::vector<std::string>& entries, int fg, int bg, int title_fg, int title_bg,
             const std::string& position, int& opening_flag, int& choice) {
  // Entries are read by number up to this count, so it must not exceed the vector's size.
  count = std::min(count, static_cast<int>(entries.size()));
  int rows = std::min(visible, count);
  if (rows < 1) {
    choice = 0;
    return;
  }
  MenuColours colours = menu_colours(fg, bg);
  MenuColours title_colours = menu_colours(title_fg, title_bg);
  int width = static_cast<int>(title.size());
  for (int i = 0; i < count; ++i) width = std::max(width, static_cast<int>(entries[i].size()));
  Placement at = place_window(position, rows + 2, width);
  int top = at.top, left = at.left, bottom = top + rows + 1, right = left + width - 1;
  Rect extent = window_extent(top, left, bottom, right, false);
  CoveredArea covered(extent.top, extent.left, extent.bottom, extent.right);
  platform::video().show_cursor(false);

  int no_clear = 0;
  MAKEWIND(top, left, bottom, right, 4, colours.fg, colours.bg, opening_flag, no_clear, "");
  VIDPRINT(centred_bar(title, width), top, left, title_colours.normal());
  const std::string rule(static_cast<std::size_t>(width), static_cast<char>(205));
  const int frame_attr = platform::attribute(colours.fg, colours.bg % 8);
  auto show = [&](const ListView& view) {
    // Rewriting both rules on each pass is what wipes the marks left by the previous view.
    VIDPRINT(rule, top + 1, left, colours.normal());
    VIDPRINT(rule, bottom + 1, left, frame_attr);
    for (int r = 0; r < rows; ++r) {
      int entry = view.first + r;
      std::string text = entries[static_cast<std::size_t>(entry - 1)];
      text.resize(static_cast<std::size_t>(width), ' ');
      VIDPRINT(text, top + 2 + r, left,
               entry == view.current ? colours.highlight() : colours.normal());
    }
    if (view.first > 1) VIDPRINT(std::string(1, kMarkAbove), top + 1, right, colours.normal());
    if (view.first + rows - 1 < count)
      VIDPRINT(std::string(1, kMarkBelow), bottom + 1, right, frame_attr);
  };
  int current = choice < 1 || choice > count ? 1 : choice;
  // The list opens with the chosen entry as low as possible: choice 8 of 20 in 5 rows shows
  // entries 4 to 8.
  ListView view{current, std::clamp(current - rows + 1, 1, count - rows + 1)};
  while (true) {
    show(view);
    platform::Key key = platform::wait_key();
    if (key == platform::keys::Enter) {
      choice = view.current;
      return;
    }
    if (key == platform::keys::Esc) {
      choice = 0;
      return;
    }
    view = moved(key, view, rows, count);
  }
}

}  // namespace kova::lib
