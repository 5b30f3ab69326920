/*
 * Shows a one-row bar of words and lets the user pick one. POINTOPT checks its arguments before it
 * draws the bar, trims and pads the text, cuts it into words, and hands choose_on_bar two
 * functions that redraw a word and look up its key. Word positions are offsets into the padded
 * bar, so cutting and drawing must use the same string.
 */
#include "lib/pointopt.h"

#include <algorithm>
#include <vector>

#include "lib/colours.h"
#include "lib/menukeys.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

[[noreturn]] void programming_fault(const std::string& message) {
  auto& v = platform::video();
  v.clear_screen(v.colour());
  v.print(message);
  throw platform::EndRequest{};
}

void check_arguments(const std::string& text, int row, int n) {
  if (text.size() > 77) programming_fault("POINTOPT MENULINE IS TOO LONG, > 77  ");
  if (row > 24) programming_fault("ERROR: POINTOPT MENU ROW IS > 24  ");
  if (n < 1 || n > 15) programming_fault("ERROR: POINTOPT NUM < 1 or > 15 ");
}

// A word of a bar: where it starts in the bar (from 0), its length and key.
struct BarWord {
  int start, length;
  char key;
};

// The bar as it is shown: trimmed, with two blanks added at either end.
std::string shown_bar(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string bar = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return "  " + bar + "  ";
}

// A word begins after a pair of blanks, so the two that shown_bar puts in front make the first
// word count. "  Find  Quit  " gives starts 2 and 8 with length 4 each; the closing blanks then
// end the loop.
std::vector<BarWord> bar_words(const std::string& bar) {
  std::vector<BarWord> words;
  std::size_t pair = bar.find("  ");
  while (pair != std::string::npos) {
    std::size_t start = bar.find_first_not_of(' ', pair);
    if (start == std::string::npos) break;
    std::size_t next = bar.find("  ", start);
    std::size_t end = next == std::string::npos ? bar.size() : next;
    words.push_back({static_cast<int>(start), static_cast<int>(end - start), bar[start]});
    pair = next;
  }
  return words;
}

}  // namespace

void POINTOPT(const std::string& text, int row, int fg, int bg, int n, int& choice) {
  check_arguments(text, row, n);
  auto& v = platform::video();
  std::string bar = shown_bar(text);
  std::vector<BarWord> words = bar_words(bar);
  if (words.empty()) {
    // A blank text ends like Esc, with no key read.
    choice = 0;
    return;
  }
  v.show_cursor(false);
  CoveredArea covered(row, 1, row + 1, 80);
  MenuColours colours = menu_colours(fg, bg, ColourRange::Default);
  // From here the number of words found replaces the caller's n, so each position the bar can
  // reach has an entry in words.
  n = static_cast<int>(words.size());
  const int column = centred_column(80, bar.size());

  // Blanks the row in the colour its first cell already has, so only the bar takes the menu
  // colours.
  v.clear(row, 1, row, 80, v.at(row, 1).attr);
  VIDPRINT(bar, row, column, colours.normal());
  auto show = [&](int word, bool lit) {
    const BarWord& w = words[static_cast<std::size_t>(word - 1)];
    VIDPRINT(bar.substr(static_cast<std::size_t>(w.start), static_cast<std::size_t>(w.length)), row,
             column + w.start, lit ? colours.highlight() : colours.normal());
  };
  choice = choose_on_bar(std::clamp(choice, 1, n), n, show, [&](char key) {
    // The key comes in upper case; when two words share a first letter, the earlier one is taken.
    for (int i = 0; i < n; ++i)
      if (words[static_cast<std::size_t>(i)].key == key) return i + 1;
    return 0;
  });
}

}  // namespace kova::lib
