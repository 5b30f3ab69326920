// Headless screens for tests: a key script typed into the routine under test,
// with the screen kept as it stood at each wait for a key, and helpers that
// read cells back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/video.h"

namespace kova::testkit {

// Installs itself as the console and starts from a fresh screen (blank,
// attribute 7, cursor at 1,1, on). Each wait for a key keeps a copy of the
// screen, then types the next key of the script; when the script has run
// out the wait ends the run (platform ScriptEnded).
class KeyScript : public platform::Console {
 public:
  explicit KeyScript(std::string_view script);
  ~KeyScript() override;
  KeyScript(const KeyScript&) = delete;
  KeyScript& operator=(const KeyScript&) = delete;

  platform::Key wait_key() override;
  platform::Key poll_key() override { return {}; }

  // The screen as it stood when the routine waited for key i (from 0).
  const platform::Video& screen(std::size_t i) const { return screens_.at(i); }
  std::size_t waits() const { return screens_.size(); }
  std::size_t keys_left() const { return keys_.size() - next_; }

 private:
  std::vector<platform::Key> keys_;
  std::size_t next_ = 0;
  std::vector<platform::Video> screens_;
};

// A screen kept by KeyScript, or the screen as it stands now
// (platform::video()), read back:
// the characters of `length` cells from (row, col), as code page 437 bytes.
std::string cells(const platform::Video& v, int row, int col, int length);
// The attribute shared by `length` cells from (row, col), or -1 when they
// differ.
int attr_of(const platform::Video& v, int row, int col, int length);

// Fills the whole screen with a pattern of characters and attributes, so
// that a test can tell that what a pop-up covered came back.
void fill_pattern();
// Whether the screen shows the pattern of fill_pattern() everywhere.
bool shows_pattern();

}  // namespace kova::testkit
