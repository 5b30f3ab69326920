// Screen tests without a terminal: a headless console that types a key
// script for the test's lifetime, and the text of the video memory as code
// page 437 bytes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace kova::testkit {

// Installs a headless console typing `script`; the previous console comes
// back at the end. Clears the screen and its beep counter.
class HeadlessKeys {
 public:
  explicit HeadlessKeys(std::string_view script);
  ~HeadlessKeys();
  HeadlessKeys(const HeadlessKeys&) = delete;
  HeadlessKeys& operator=(const HeadlessKeys&) = delete;
  std::size_t keys_left() const { return console_->keys_left(); }

 private:
  std::unique_ptr<platform::HeadlessConsole> console_;
  platform::Console* previous_;
};

// `width` cells of a row from `col`, as code page 437 bytes.
std::string screen_at(int row, int col, int width);
// A whole row (80 cells).
std::string screen_row(int row);
// A row with its trailing blanks removed.
std::string screen_row_trimmed(int row);
// The attribute of one cell.
int attribute_at(int row, int col);

}  // namespace kova::testkit
