/*
 * Shows a list of records a page at a time and moves through it by key. The state is the number of
 * the first record shown: each round view_records fetches the page's lines through the caller's
 * function, waits for a key and lets next_first turn it into a new first record. Results below 1
 * are signals, -1 to leave and 0 for help, which cannot clash with record numbers as these start
 * at 1. An empty list opens no window.
 */
#include "lib/viewer.h"

#include <algorithm>
#include <cctype>

#include "lib/makewind.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

// Records fill rows 6 to 22: 6 + 17 - 1 = 22.
constexpr int kPage = 17;
constexpr int kFirstRow = 6;

void show_empty(const ViewerLayout& layout, int fg, int bg, const ChainBlock& block) {
  auto& v = platform::video();
  int cursor_row = v.cursor_row(), cursor_col = v.cursor_col();
  v.beep();
  VIDPRINT(layout.empty_message, 23, 1, platform::attribute(block.MessageFg, block.MessageBg));
  v.locate(23, layout.empty_cursor_col);
  v.show_cursor(true);
  platform::wait_key();
  CLEER(23, 1, 23, 80, fg, bg);
  v.locate(cursor_row, cursor_col);
}

void show_help(int fg, int bg) {
  static const char* const kLines[] = {
      "PgUp       (P)  - Previous screen   ", "PgDn       (N)  - Next screen       ",
      "Up Arrow   (-)  - One line up       ", "Down Arrow (+)  - One line down     ",
      "Home       (B)  - Beginning of list ", "End        (E)  - End of list       ",
      "Ctrl PgUp       - 50 lines up       ", "Ctrl PgDn       - 50 lines down     ",
  };
  platform::SavedRect saved;
  // One cell more on each side than the box; the key prompt on row 23 lies below the box's last
  // row, 22.
  SAVERECT(14, 32, 23, 70, saved);
  int opening = 0, clear = 0;
  MAKEWIND(15, 33, 22, 69, 1, fg, bg, opening, clear, " Viewing Keys ");
  int attr = platform::attribute(fg, bg % 8);
  for (int i = 0; i < 8; ++i) VIDPRINT(kLines[i], 15 + i, 34, attr);
  VIDPRINT(" Press any key  ", 23, 43, attr);
  platform::wait_key();
  RESTRECT(14, 32, 23, 70, saved);
}

// The first record shown after a key, or -1 to leave; 0 for the help window.
int next_first(const platform::Key& key, int first, int count) {
  namespace scan = platform::scan;
  // The last page is kept full: 40 records give 40 - 17 + 1 = 24, showing 24 to 40. With 10
  // records the sum is -6 and max lifts it to 1, which also keeps the clamp's bounds in order.
  int last_first = std::max(1, count - kPage + 1);
  auto to = [&](int f) { return std::clamp(f, 1, last_first); };
  if (key == platform::keys::Esc) return -1;
  if (key == platform::keys::Enter) return to(first + kPage);
  if (key.size() == 1) {
    switch (std::toupper(static_cast<unsigned char>(key[0]))) {
      case 'P': return to(first - kPage);
      case 'N': return to(first + kPage);
      case '-': return to(first - 1);
      case '+': return to(first + 1);
      case 'B': return 1;
      case 'E': return last_first;
      default: return first;
    }
  }
  if (!platform::is_extended(key)) return first;
  switch (platform::key_code(key)) {
    case scan::PgUp: return to(first - kPage);
    case scan::PgDn: return to(first + kPage);
    case scan::CtrlPgUp: return to(first - 50);
    case scan::CtrlPgDn: return to(first + 50);
    case scan::Up: return to(first - 1);
    case scan::Down: return to(first + 1);
    case scan::Home: return 1;
    case scan::End: return last_first;
    case scan::F1: return 0;
    default: return first;
  }
}

}  // namespace

void view_records(const ViewerLayout& layout, const std::string& title, int fg, int bg, int count,
                  const ChainBlock& block, const RecordLine& line) {
  if (count < 1) {
    show_empty(layout, fg, bg, block);
    return;
  }
  CoveredArea covered(4, layout.left - 1, 23, layout.right + 1);
  int opening = 0, clear = 0;
  MAKEWIND(5, layout.left, 22, layout.right, 2, fg, bg, opening, clear, title);
  platform::video().show_cursor(false);
  int attr = platform::attribute(fg, bg % 8);
  VIDPRINT(layout.heading, 5, layout.left + 1, attr);
  VIDPRINT(" <F1> Help " + std::string(3, static_cast<char>(205)) + " <Esc> ", 23, 30, attr);
  int width = layout.right - layout.left;
  int first = 1;
  while (true) {
    // first never passes last_first, so first + i stays within count.
    for (int i = 0; i < std::min(kPage, count); ++i) {
      std::string text = line(first + i).substr(0, static_cast<std::size_t>(layout.line_width));
      // Padding to the full width wipes the rest of a longer line from the page shown before.
      text.resize(static_cast<std::size_t>(width), ' ');
      VIDPRINT(text, kFirstRow + i, layout.left + 1, attr);
    }
    int next = next_first(platform::wait_key(), first, count);
    if (next < 0) return;
    // first is kept, so the next round draws the same page again.
    if (next == 0)
      show_help(fg, bg);
    else
      first = next;
  }
}

}  // namespace kova::lib
