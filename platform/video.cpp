/*
 * Holds the screen as one row-by-row vector of cells and changes it in two ways. Positioned writes
 * (put_char, put, clear, restore) clip to the screen and leave the cursor alone; print and newline
 * work at the cursor in colour_ and scroll at the bottom. The cell accessor does no range check,
 * so callers must clip first or rely on the cursor staying in range.
 */
#include "platform/video.h"

#include <algorithm>

#include "platform/cp437.h"

namespace kova::platform {

Video::Video() : cells_(kRows * kCols) {}

Video& video() {
  static Video screen;
  return screen;
}

Cell Video::at(int row, int col) const {
  if (!inside(row, col)) return Cell{};
  return cell(row, col);
}

void Video::put_char(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!inside(row, col)) return;
  cell(row, col) = Cell{ch, attr};
  ++generation_;
}

void Video::put(int row, int col, std::string_view text, std::uint8_t attr) {
  if (row < 1 || row > kRows) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Clipping keeps the text aligned: "ABCD" at column -1 puts C and D in columns 1 and 2.
    int c = col + static_cast<int>(i);
    if (c > kCols) break;
    if (c >= 1) cell(row, c) = Cell{static_cast<std::uint8_t>(text[i]), attr};
  }
  ++generation_;
}

void Video::clear(int top, int left, int bottom, int right, std::uint8_t attr) {
  // After clamping, a rectangle wholly off the screen has a start beyond its end, so the loops
  // write nothing.
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kCols);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) cell(r, c) = Cell{' ', attr};
  ++generation_;
}

void Video::clear_screen(std::uint8_t attr) {
  clear(1, 1, kRows, kCols, attr);
  locate(1, 1);
}

// Positions off the screen are stored as default cells, which keeps the list in step with the
// index that restore advances for every position.
SavedRect Video::save(int top, int left, int bottom, int right) const {
  SavedRect rect{top, left, bottom, right, {}};
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) rect.cells.push_back(at(r, c));
  return rect;
}

void Video::restore(const SavedRect& rect) {
  std::size_t i = 0;
  for (int r = rect.top; r <= rect.bottom; ++r)
    for (int c = rect.left; c <= rect.right; ++c, ++i)
      if (inside(r, c) && i < rect.cells.size()) cell(r, c) = rect.cells[i];
  ++generation_;
}

void Video::locate(int row, int col) {
  // Clamping keeps the cursor on a real cell, which print depends on.
  cursor_row_ = std::clamp(row, 1, kRows);
  cursor_col_ = std::clamp(col, 1, kCols);
  ++generation_;
}

void Video::cursor_shape(int start_line, int end_line) {
  cursor_start_ = start_line;
  cursor_end_ = end_line;
  ++generation_;
}

// Affects later prints and scrolled-in rows only. Foreground 7 on background 1 gives 1 x 16 + 7 =
// 23.
void Video::set_colour(int fg, int bg) { colour_ = attribute(fg, bg); }

void Video::scroll_up() {
  // A forward copy suits this overlap because the destination lies before the source.
  std::copy(cells_.begin() + kCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kCols, cells_.end(), Cell{' ', colour_});
}

void Video::newline() {
  cursor_col_ = 1;
  if (cursor_row_ == kRows)
    scroll_up();
  else
    ++cursor_row_;
  ++generation_;
}

void Video::print(std::string_view text) {
  for (char ch : text) {
    if (ch == '\r' || ch == '\n') {
      newline();
      continue;
    }
    cell(cursor_row_, cursor_col_) = Cell{static_cast<std::uint8_t>(ch), colour_};
    // The wrap happens as soon as column 80 is filled, so a character at row 25, column 80 scrolls
    // the screen at once.
    if (cursor_col_ == kCols)
      newline();
    else
      ++cursor_col_;
  }
  ++generation_;
}

std::string Video::row_text(int row) const {
  std::string out;
  for (int c = 1; c <= kCols; ++c) append_utf8(out, at(row, c).ch);
  return out;
}

std::string Video::screen_text() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    out += row_text(r);
    out += '\n';
  }
  return out;
}

}  // namespace kova::platform
