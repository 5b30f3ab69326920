// Headless screens for tests: a console that types a key script into the
// routine under test and keeps the screen as it stood at each wait for a
// key, the helpers that read cells back, and the check that a pop-up gave
// back the screen it covered.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/video.h"

namespace kova::testkit {

// Installs itself as the console for its lifetime and starts from a fresh
// screen (blank, attribute 7, cursor at 1,1, on, no beeps); the console it
// found comes back at the end. Each wait for a key keeps a copy of the
// screen, calls on_wait, then types the next key of the script; when the
// script has run out the wait ends the run (platform ScriptEnded).
class KeyScript : public platform::Console {
 public:
  explicit KeyScript(std::string_view script);
  ~KeyScript() override;
  KeyScript(const KeyScript&) = delete;
  KeyScript& operator=(const KeyScript&) = delete;

  platform::Key wait_key() override;
  platform::Key poll_key() override { return {}; }

  // Called at each wait, after the screen is kept and before the key is
  // given (to mend a fault before the user's answer, say); its argument is
  // the wait's number from 0.
  std::function<void(std::size_t)> on_wait;

  // The screen as it stood when the routine waited for key i (from 0).
  const platform::Video& screen(std::size_t i) const { return screens_.at(i); }
  std::size_t waits() const { return screens_.size(); }
  std::size_t keys_left() const { return keys_.size() - next_; }
  // Row `row` (from 1) of the screen at wait `wait`, trailing blanks removed.
  std::string row(std::size_t wait, int row) const;
  // Whether any row of the screen at that wait holds `text`.
  bool shows(std::size_t wait, std::string_view text) const;

 private:
  std::vector<platform::Key> keys_;
  std::size_t next_ = 0;
  std::vector<platform::Video> screens_;
  platform::Console* previous_;
};

// A screen kept by KeyScript, or the screen as it stands now
// (platform::video()), read back as code page 437 bytes:
// the characters of `length` cells from (row, col);
std::string cells(const platform::Video& v, int row, int col, int length);
// a row (from 1) with its trailing blanks removed.
std::string row_trimmed(const platform::Video& v, int row);
// The attribute shared by `length` cells from (row, col), or -1 when they
// differ.
int attr_of(const platform::Video& v, int row, int col, int length);

// The same read from the screen as it stands now.
inline std::string screen_at(int row, int col, int width) {
  return cells(platform::video(), row, col, width);
}
inline std::string screen_row(int row) { return screen_at(row, 1, platform::Video::kCols); }
inline std::string screen_row_trimmed(int row) { return row_trimmed(platform::video(), row); }

// Fills the whole screen with a pattern of characters and attributes, so
// that a test can tell that what a pop-up covered came back.
void fill_pattern();
// Whether the screen shows the pattern of fill_pattern() everywhere.
bool shows_pattern();
// Whether the screen shows the pattern of fill_pattern() everywhere again
// and the cursor stands at (row, col), switched on.
::testing::AssertionResult gave_back(int row, int col);

}  // namespace kova::testkit
