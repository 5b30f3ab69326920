// Keys from a script for the test's lifetime, with the screen as it stood at
// each wait for a key, so that a test can read what a message showed before
// the key took it away. When the script runs out a wait ends the run
// (ScriptEnded), as in a headless session.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace kova::testkit {

class ScreenLog : public platform::KeySource {
 public:
  // Clears the screen and its beep counter.
  explicit ScreenLog(std::string_view script);
  ~ScreenLog() override;
  ScreenLog(const ScreenLog&) = delete;
  ScreenLog& operator=(const ScreenLog&) = delete;

  platform::Key wait_key() override;
  platform::Key poll_key() override { return {}; }

  // Called at each wait, after the screen is taken and before the key is
  // given (to mend a fault before the user's answer, say); its argument is
  // the wait's number from 0.
  std::function<void(std::size_t)> on_wait;

  std::size_t waits() const { return screens_.size(); }
  std::size_t keys_left() const { return keys_.size() - next_; }
  // Row `row` (from 1) as code page 437 bytes, trailing blanks removed, at
  // wait `wait` (from 0).
  std::string row(std::size_t wait, int row) const;
  // Whether any row of the screen at that wait holds `text`.
  bool shows(std::size_t wait, std::string_view text) const;

 private:
  std::vector<platform::Key> keys_;
  std::size_t next_ = 0;
  std::vector<std::vector<std::string>> screens_;
  platform::KeySource* previous_;
};

}  // namespace kova::testkit
