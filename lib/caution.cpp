/*
 * Draws a framed warning in the middle of other screens and waits until the user picks Continue or
 * Quit. CAUTION sizes the window from its text, draws it and then loops, passing each key to
 * caution_key, which returns the new selection and whether it is final. The two POSTCAUTION forms
 * build on it with a fixed text; the one that takes a frame first looks at the posting flag and
 * may skip the window.
 */
#include "lib/caution.h"

#include <algorithm>

#include "data/header.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/makewind.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

constexpr int kMaxLines = 10;

// The selection after a key: 1 Continue, 0 Quit; `done` when it is taken.
struct Step {
  int selected;
  bool done;
};

Step caution_key(const platform::Key& key, int selected) {
  namespace scan = platform::scan;
  if (key == platform::keys::Enter) return {selected, true};
  if (key == platform::keys::Esc || key == "Q" || key == "q") return {0, true};
  if (key == "C" || key == "c") return {1, true};
  bool switches =
      key == " " || (platform::is_extended(key) && (platform::key_code(key) == scan::Left ||
                                                    platform::key_code(key) == scan::Right));
  // 1 - selected turns 1 into 0 and 0 into 1. Any other key leaves the selection alone and the
  // loop goes on.
  return {switches ? 1 - selected : selected, false};
}

}  // namespace

void CAUTION(int n, const std::vector<std::string>& lines, const std::string& position, int fg,
             int bg, int& answer) {
  // Keeps n within the lines really passed, so that lines[i] below can't run past the end; a
  // negative n becomes 0.
  n = std::clamp(n, 0, std::min(kMaxLines, static_cast<int>(lines.size())));
  auto& v = platform::video();
  MenuColours colours = menu_colours(fg, bg);
  int width = 20;
  for (int i = 0; i < n; ++i) width = std::max(width, static_cast<int>(lines[i].size()));
  width += 4;
  // Six rows besides the text. Seven lines of 49 characters give a width of 53 and a height of 13:
  // text from top + 3 to top + 9, buttons on the last row, top + 12.
  int height = n + 6;
  Placement at = place_window(position, height, width, WindowKind::Caution, n);
  int top = at.top, left = at.left, bottom = top + height - 1, right = left + width - 1;
  Rect extent = window_extent(top, left, bottom, right, false);
  CoveredArea covered(extent.top, extent.left, extent.bottom, extent.right);
  v.show_cursor(false);

  int no_flag = 0, opening = 0;
  MAKEWIND(top, left, bottom, right, 1, colours.fg, colours.bg, opening, no_flag, "");
  VIDPRINT(centred_bar("C  A  U  T  I  O  N", width), top, left, colours.highlight());
  VIDPRINT(std::string(static_cast<std::size_t>(width), static_cast<char>(196)), top + 1, left,
           colours.normal());
  int line_col = round_even(at.centre_col - width / 2.0 + 2);
  for (int i = 0; i < n; ++i) VIDPRINT(lines[i], top + 3 + i, line_col, colours.normal());

  int centre = round_even(at.centre_col);
  auto show_buttons = [&](int selected) {
    VIDPRINT(" Continue ", top + n + 5, centre - 10,
             selected == 1 ? colours.highlight() : colours.normal());
    VIDPRINT(" Quit ", top + n + 5, centre, selected == 0 ? colours.highlight() : colours.normal());
  };
  // Starting on 0 means that Enter pressed at once quits.
  Step step{0, false};
  while (!step.done) {
    // Drawn before every wait, so the highlight follows the last switch.
    show_buttons(step.selected);
    step = caution_key(platform::wait_key(), step.selected);
  }
  answer = step.selected;
}

bool POSTCAUTION(const std::string& position, int fg, int bg) {
  static const std::vector<std::string> lines = {
      " YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ",
      "",
      "     To insure accuracy, you should run the      ",
      "    Lead Sheet Posting on the Lead Sheet Menu.   ",
      "",
      "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
      "       IF YOU DO NOT REPOST AT THIS TIME         ",
  };
  int answer = 0;
  CAUTION(static_cast<int>(lines.size()), lines, position, fg, bg, answer);
  return answer == 1;
}

bool POSTCAUTION(Frame& frame, const std::string& title) {
  // With the flag at 0 the caller goes on at once and the title lines stay untouched.
  if (frame.header()[data::headr::PostingNeeded] == 0) return true;
  frame.SHOWTITLE(title);
  const ChainBlock& b = frame.block();
  return POSTCAUTION("0", b.NormalFg, b.NormalBg);
}

}  // namespace kova::lib
