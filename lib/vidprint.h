// Direct output to the text screen: a text with one attribute at a row and
// column, a blanked rectangle, and saving and restoring a rectangle of cells.
// None of these moves the cursor.
#pragma once

#include <cstdint>
#include <string>

#include "platform/video.h"

namespace kova::lib {

// Writes `text` from (row, column) with one attribute; an empty text writes
// nothing. Cells outside the screen are clipped.
void VIDPRINT(const std::string& text, int row, int column, int attribute);

// Blanks a rectangle with the attribute bg x 16 + fg.
void CLEER(int top, int left, int bottom, int right, int fg, int bg);

// Copies the rectangle's cells into `saved`, and back onto the screen.
void SAVERECT(int top, int left, int bottom, int right, platform::SavedRect& saved);
void RESTRECT(int top, int left, int bottom, int right, const platform::SavedRect& saved);

// The cells a pop-up covers and the cursor as it stood: taken when the
// pop-up opens, given back when it closes (also when it is left by a
// request that unwinds the program). The cursor comes back switched on.
class CoveredArea {
 public:
  CoveredArea(int top, int left, int bottom, int right);
  ~CoveredArea();
  CoveredArea(const CoveredArea&) = delete;
  CoveredArea& operator=(const CoveredArea&) = delete;

 private:
  platform::SavedRect saved_;
  int cursor_row_, cursor_col_;
};

}  // namespace kova::lib
