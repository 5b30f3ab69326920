/*
 * Thin calls into the platform's video object, plus CoveredArea, which ties a saved rectangle and
 * the cursor to a scope.
 */
#include "lib/vidprint.h"

namespace kova::lib {

using platform::video;

void VIDPRINT(const std::string& text, int row, int column, int attribute) {
  if (text.empty()) return;
  video().put(row, column, text, static_cast<std::uint8_t>(attribute));
}

void CLEER(int top, int left, int bottom, int right, int fg, int bg) {
  video().clear(top, left, bottom, right, platform::attribute(fg, bg));
}

void SAVERECT(int top, int left, int bottom, int right, platform::SavedRect& saved) {
  saved = video().save(top, left, bottom, right);
}

void RESTRECT(int top, int left, int bottom, int right, const platform::SavedRect& saved) {
  // The cells may go back at other corners than they were taken from, so these are set in a copy
  // and `saved` stays as it was.
  platform::SavedRect at = saved;
  at.top = top;
  at.left = left;
  at.bottom = bottom;
  at.right = right;
  video().restore(at);
}

// Construct it before drawing, or the pop-up's own cells are saved.
CoveredArea::CoveredArea(int top, int left, int bottom, int right)
    : saved_(video().save(top, left, bottom, right)),
      cursor_row_(video().cursor_row()),
      cursor_col_(video().cursor_col()) {}

CoveredArea::~CoveredArea() {
  video().restore(saved_);
  video().locate(cursor_row_, cursor_col_);
  video().show_cursor(true);
}

}  // namespace kova::lib
