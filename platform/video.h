// The text screen: 80 x 25 cells of a code page 437 character and an
// attribute byte (background x 16 + foreground), a cursor and a beep counter.
// Every drawing routine writes cells here; the console shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kova::platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

// A saved rectangle of cells, row after row.
struct SavedRect {
  int top = 1, left = 1, bottom = 0, right = 0;
  std::vector<Cell> cells;
};

class Video {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  Video();

  // Rows and columns count from 1; anything outside 80 x 25 is clipped.
  Cell at(int row, int col) const;
  void put_char(int row, int col, std::uint8_t ch, std::uint8_t attr);
  // Direct write of a text with one attribute; the cursor does not move.
  void put(int row, int col, std::string_view text, std::uint8_t attr);
  // Blanks a rectangle with an attribute.
  void clear(int top, int left, int bottom, int right, std::uint8_t attr);
  void clear_screen(std::uint8_t attr);

  SavedRect save(int top, int left, int bottom, int right) const;
  void restore(const SavedRect& rect);

  // The cursor: position, on/off and shape as start and end scan lines.
  void locate(int row, int col);
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  void show_cursor(bool on) { cursor_on_ = on; ++generation_; }
  bool cursor_on() const { return cursor_on_; }
  void cursor_shape(int start_line, int end_line);
  int cursor_start() const { return cursor_start_; }
  int cursor_end() const { return cursor_end_; }

  // Writes at the cursor in the current colour, as BASIC's PRINT does:
  // the cursor advances, a line end moves to column 1 of the next row and
  // writing past row 25 scrolls the screen up.
  void set_colour(int fg, int bg);
  std::uint8_t colour() const { return colour_; }
  void print(std::string_view text);
  void newline();

  void beep() { ++beeps_; }
  int beeps() const { return beeps_; }

  // A row as UTF-8 text (code page 437 shown as Unicode), 80 characters.
  std::string row_text(int row) const;
  // The whole screen as 25 lines of UTF-8 text, each ended by "\n".
  std::string screen_text() const;

  // Rises on every change, so that a console can tell when to redraw.
  std::uint64_t generation() const { return generation_; }

 private:
  static bool inside(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kCols;
  }
  Cell& cell(int row, int col) { return cells_[(row - 1) * kCols + (col - 1)]; }
  const Cell& cell(int row, int col) const { return cells_[(row - 1) * kCols + (col - 1)]; }
  void scroll_up();

  std::vector<Cell> cells_;
  int cursor_row_ = 1, cursor_col_ = 1;
  bool cursor_on_ = true;
  int cursor_start_ = 6, cursor_end_ = 7;
  std::uint8_t colour_ = 7;
  int beeps_ = 0;
  std::uint64_t generation_ = 0;
};

// The one screen of the process.
Video& video();

// Attribute of a colour pair.
constexpr std::uint8_t attribute(int fg, int bg) {
  return static_cast<std::uint8_t>((bg & 15) * 16 + (fg & 15));
}

}  // namespace kova::platform
