/*
 * Swaps in a console that types a script, and reads the text and attributes programs leave in the
 * shared video memory.
 */
#include "testkit/headless_screen.h"

#include "platform/keyscript.h"
#include "platform/video.h"

namespace kova::testkit {

HeadlessKeys::HeadlessKeys(std::string_view script)
    : console_(std::make_unique<platform::HeadlessConsole>(platform::parse_key_script(script))),
      previous_(platform::console()) {
  // A new Video replaces the old one, so nothing shown by an earlier test remains.
  platform::video() = platform::Video();
  platform::set_console(console_.get());
}

// Runs before console_ is destroyed, so the platform is never left with a dead console.
HeadlessKeys::~HeadlessKeys() { platform::set_console(previous_); }

std::string screen_at(int row, int col, int width) {
  std::string out;
  for (int c = col; c < col + width; ++c) out += static_cast<char>(platform::video().at(row, c).ch);
  return out;
}

std::string screen_row(int row) { return screen_at(row, 1, platform::Video::kCols); }

std::string screen_row_trimmed(int row) {
  std::string s = screen_row(row);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

int attribute_at(int row, int col) { return platform::video().at(row, col).attr; }

}  // namespace kova::testkit
