/*
 * Checks the text screen of 25 rows and 80 columns, both counted from 1. put writes cells
 * directly, clipping and ignoring the cursor, while print writes at the cursor, moves it and
 * scrolls. Each test makes its own Video, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp437.h"
#include "platform/video.h"

using namespace kova::platform;

TEST(Video, DirectWriteClipsAtTheEdgeAndLeavesTheCursor) {
  Video v;
  v.locate(5, 5);
  v.put(1, 78, "ABCDE", 0x1F);
  EXPECT_EQ(v.at(1, 78), (Cell{'A', 0x1F}));
  EXPECT_EQ(v.at(1, 80), (Cell{'C', 0x1F}));
  EXPECT_EQ(v.at(2, 1), (Cell{' ', 7}));  // nothing wrapped
  v.put(26, 1, "X", 7);                    // off the screen: nothing happens
  // X falls on column -1 and Y on column 0, so only Z reaches the screen, at column 1.
  v.put(3, -1, "XYZ", 0x20);
  EXPECT_EQ(v.at(3, 1).ch, 'Z');
  EXPECT_EQ(v.cursor_row(), 5);
  EXPECT_EQ(v.cursor_col(), 5);
}

TEST(Video, SaveAndRestoreGiveBackTheCells) {
  Video v;
  v.put(10, 10, "hello", 0x4E);
  SavedRect saved = v.save(9, 9, 11, 16);
  v.clear(1, 1, 25, 80, 0x70);
  EXPECT_EQ(v.at(10, 10), (Cell{' ', 0x70}));
  v.restore(saved);
  EXPECT_EQ(v.at(10, 10), (Cell{'h', 0x4E}));
  EXPECT_EQ(v.at(9, 9), (Cell{' ', 7}));
  EXPECT_EQ(v.at(12, 10), (Cell{' ', 0x70}));  // outside the saved rectangle
}

TEST(Video, PrintAdvancesTheCursorAndScrollsAtTheBottom) {
  Video v;
  v.set_colour(14, 1);
  // A and B fill columns 79 and 80 of the last row. The cursor then has to go to a new row, which
  // scrolls both up to row 24.
  v.locate(25, 79);
  v.print("AB");
  EXPECT_EQ(v.at(24, 79).ch, 'A');  // the screen scrolled up one row
  EXPECT_EQ(v.at(24, 80).ch, 'B');
  EXPECT_EQ(v.at(24, 80).attr, attribute(14, 1));
  EXPECT_EQ(v.cursor_row(), 25);
  EXPECT_EQ(v.cursor_col(), 1);
}

TEST(Video, RowsReadBackAsUnicode) {
  Video v;
  // The literal is split because the E of "Ext" is a hex digit and would be read as part of \xBB.
  v.put(1, 1, std::string("\xC9\xCD\xBB") + "Ext", 7);
  // Twelve bytes are six characters here: three line characters of three UTF-8 bytes each, then
  // three letters.
  EXPECT_EQ(v.row_text(1).substr(0, 12), "\u2554\u2550\u2557Ext");
  EXPECT_EQ(cp437_to_unicode(176), U'\u2591');
  EXPECT_EQ(cp437_to_unicode(30), U'\u25B2');
  EXPECT_EQ(cp437_to_unicode(31), U'\u25BC');
  std::string all = v.screen_text();
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 25);
}
