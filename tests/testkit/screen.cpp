#include "testkit/screen.h"

#include "platform/keyscript.h"
#include "platform/process.h"

namespace kova::testkit {

using platform::Video;

KeyScript::KeyScript(std::string_view script)
    : keys_(platform::parse_key_script(script)), previous_(platform::console()) {
  platform::video() = Video{};
  platform::set_console(this);
}

KeyScript::~KeyScript() {
  if (platform::console() == this) platform::set_console(previous_);
}

platform::Key KeyScript::wait_key() {
  screens_.push_back(platform::video());
  if (on_wait) on_wait(screens_.size() - 1);
  if (next_ >= keys_.size()) throw platform::ScriptEnded{};
  return keys_[next_++];
}

std::string KeyScript::row(std::size_t wait, int row) const {
  return row_trimmed(screen(wait), row);
}

bool KeyScript::shows(std::size_t wait, std::string_view text) const {
  for (int r = 1; r <= Video::kRows; ++r)
    if (row_trimmed(screen(wait), r).find(text) != std::string::npos) return true;
  return false;
}

std::string cells(const Video& v, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length; ++c) out += static_cast<char>(v.at(row, c).ch);
  return out;
}

std::string row_trimmed(const Video& v, int row) {
  std::string s = cells(v, row, 1, Video::kCols);
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

int attr_of(const Video& v, int row, int col, int length) {
  int attr = v.at(row, col).attr;
  for (int c = col + 1; c < col + length; ++c)
    if (v.at(row, c).attr != attr) return -1;
  return attr;
}

namespace {
platform::Cell pattern_cell(int row, int col) {
  return {static_cast<std::uint8_t>('A' + (row * 7 + col) % 26),
          static_cast<std::uint8_t>(1 + (row + col) % 126)};
}
}  // namespace

void fill_pattern() {
  for (int r = 1; r <= Video::kRows; ++r)
    for (int c = 1; c <= Video::kCols; ++c) {
      platform::Cell cell = pattern_cell(r, c);
      platform::video().put_char(r, c, cell.ch, cell.attr);
    }
}

bool shows_pattern() {
  for (int r = 1; r <= Video::kRows; ++r)
    for (int c = 1; c <= Video::kCols; ++c)
      if (platform::video().at(r, c) != pattern_cell(r, c)) return false;
  return true;
}

::testing::AssertionResult gave_back(int row, int col) {
  const auto& v = platform::video();
  if (!shows_pattern())
    return ::testing::AssertionFailure() << "the covered screen was not restored";
  if (v.cursor_row() != row || v.cursor_col() != col)
    return ::testing::AssertionFailure() << "cursor at " << v.cursor_row() << "," << v.cursor_col()
                                         << ", not " << row << "," << col;
  if (!v.cursor_on()) return ::testing::AssertionFailure() << "cursor left off";
  return ::testing::AssertionSuccess();
}

}  // namespace kova::testkit
