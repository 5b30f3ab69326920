/*
 * Reads keys in a loop and moves a highlight around a ring of entries until one is taken or Esc
 * gives 0. ring_move turns a key into a new position, while the caller's show and hot functions
 * draw entries and look up hot keys, so the menu's layout stays with the caller.
 */
#include "lib/menukeys.h"

#include <cctype>
#include <optional>

namespace kova::lib {

namespace {

std::optional<int> ring_move(const platform::Key& key, int current, int n) {
  namespace scan = platform::scan;
  // With five entries, 5 % 5 + 1 goes from the last entry back to 1.
  int next = current % n + 1, previous = current == 1 ? n : current - 1;
  if (key == " ") return next;
  if (!platform::is_extended(key)) return std::nullopt;
  switch (platform::key_code(key)) {
    case scan::Down:
    case scan::Right: return next;
    case scan::Up:
    case scan::Left: return previous;
    case scan::Home: return 1;
    case scan::End: return n;
    default: return std::nullopt;
  }
}

}  // namespace

int choose_on_bar(int current, int n, const ShowEntry& show, const HotEntry& hot) {
  while (true) {
    show(current, true);
    platform::Key key = platform::wait_key();
    if (key == platform::keys::Enter) return current;
    if (key == platform::keys::Esc) return 0;
    std::optional<int> moved = ring_move(key, current, n);
    if (!moved && key.size() == 1) {
      int entry = hot(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
      if (entry > 0) return entry;
    }
    if (moved && *moved != current) {
      show(current, false);
      current = *moved;
    }
  }
}

}  // namespace kova::lib
