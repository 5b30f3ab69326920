#include "testkit/screen.h"

#include "platform/keyscript.h"
#include "platform/process.h"

namespace kova::testkit {

using platform::Video;

KeyScript::KeyScript(std::string_view script) : keys_(platform::parse_key_script(script)) {
  platform::video() = Video{};
  platform::set_console(this);
}

KeyScript::~KeyScript() {
  if (platform::console() == this) platform::set_console(nullptr);
}

platform::Key KeyScript::wait_key() {
  screens_.push_back(platform::video());
  if (next_ >= keys_.size()) throw platform::ScriptEnded{};
  return keys_[next_++];
}

std::string cells(const Video& v, int row, int col, int length) {
  std::string out;
  for (int c = col; c < col + length; ++c) out += static_cast<char>(v.at(row, c).ch);
  return out;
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

}  // namespace kova::testkit
