#include "testkit/screen_log.h"

#include "platform/keyscript.h"
#include "platform/process.h"
#include "platform/video.h"
#include "testkit/headless_screen.h"

namespace kova::testkit {

ScreenLog::ScreenLog(std::string_view script)
    : keys_(platform::parse_key_script(script)), previous_(platform::key_source()) {
  platform::video() = platform::Video();
  platform::set_key_source(this);
}

ScreenLog::~ScreenLog() { platform::set_key_source(previous_); }

platform::Key ScreenLog::wait_key() {
  std::vector<std::string> rows;
  for (int r = 1; r <= platform::Video::kRows; ++r) rows.push_back(screen_row_trimmed(r));
  screens_.push_back(std::move(rows));
  if (on_wait) on_wait(screens_.size() - 1);
  if (next_ == keys_.size()) throw platform::ScriptEnded{};
  return keys_[next_++];
}

std::string ScreenLog::row(std::size_t wait, int row) const {
  return screens_.at(wait).at(static_cast<std::size_t>(row - 1));
}

bool ScreenLog::shows(std::size_t wait, std::string_view text) const {
  for (const std::string& r : screens_.at(wait))
    if (r.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace kova::testkit
