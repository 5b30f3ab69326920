/*
 * Draws with SCRTOP, MAKEWIND and the direct video calls, then reads characters and attributes
 * back from video() and compares them cell by cell. Rows and columns count from 1 on a screen of
 * 25 by 80, and an attribute is background times 16 plus foreground. MAKEWIND writes its opening
 * and clear flags back, so they are passed as variables and a test sets them before the call that
 * needs them.
 */
#include "lib/makewind.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "testkit/screen.h"

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;

using namespace kova::lib;

namespace {
// Takes the code as unsigned char so that line-drawing characters above 127 can be written as
// plain numbers. n must not be negative, since the cast to size_t would turn it into a huge
// length.
std::string ch(unsigned char c, int n = 1) {
  return std::string(static_cast<std::size_t>(n), static_cast<char>(c));
}
}  // namespace

TEST(Scrtop, TitleLinesWithAFortyCharacterNameAndTheFiscalYearEnd) {
  KeyScript keys("");
  std::string name(40, 'N');
  SCRTOP(".ABC", name, "Dec ", 31, 1999, "C H A R T", 7, 1, 0, 7);
  EXPECT_EQ(cells(video(), 1, 1, 25), "PELMO/LDG Software Series");
  EXPECT_EQ(cells(video(), 1, 40, 40), name);
  EXPECT_EQ(cells(video(), 1, 80, 1), " ");
  EXPECT_EQ(cells(video(), 2, 1, 25), "KOVA/LDG         Ext: ABC");
  // The date ends in column 79 with one blank after it. Its 13 characters start at 67 here; a
  // one-digit day moves the start to 68.
  EXPECT_EQ(cells(video(), 2, 67, 14), "Dec  31, 1999 ");
  EXPECT_EQ(cells(video(), 3, 1, 80), ch(205, 80));
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(attr_of(video(), row, 1, 80), 0x70) << row;
  // (80 - 9) / 2 = 35.5 rounds to the even 36.
  EXPECT_EQ(cells(video(), 4, 35, 11), " C H A R T ");
  EXPECT_EQ(attr_of(video(), 4, 1, 80), 0x17);
  EXPECT_EQ(attr_of(video(), 25, 1, 80), 0x17);
}

TEST(Scrtop, NoClientShowsNone) {
  for (const char* ext : {".   ", "   "}) {
    KeyScript keys("");
    SCRTOP(ext, "", "Jan ", 1, 2024, "", 7, 1, 0, 7);
    EXPECT_EQ(cells(video(), 2, 1, 27), "KOVA/LDG         Ext: None ") << ext;
    EXPECT_EQ(cells(video(), 2, 68, 13), "Jan  1, 2024 ");
    EXPECT_EQ(cells(video(), 1, 26, 55), std::string(55, ' '));
  }
}

TEST(Scrtop, ANameTooLongForTheLineIsCutAtColumn79) {
  KeyScript keys("");
  SCRTOP(".ABC", std::string(90, 'X'), "Dec ", 31, 1999, std::string(85, 'T'), 7, 1, 0, 7);
  // A name of 90 characters overwrites the series name from column 1, yet column 80 stays blank.
  // The title may fill all 80 columns but must not run on into row 5.
  EXPECT_EQ(cells(video(), 1, 1, 80), std::string(79, 'X') + " ");
  EXPECT_EQ(cells(video(), 4, 1, 80), std::string(80, 'T'));
  EXPECT_EQ(cells(video(), 5, 1, 1), " ");
}

struct StyleCase {
  int style;
  unsigned char tl, h, tr, v, bl, br, before, after;
};

TEST(Makewind, BorderStylesAndTheTitleInTheTopLine) {
  const StyleCase cases[] = {
      {1, 218, 196, 191, 179, 192, 217, 180, 195},
      {2, 201, 205, 187, 186, 200, 188, 181, 198},
      {3, 214, 196, 183, 186, 211, 189, 180, 195},
      {4, 213, 205, 184, 179, 212, 190, 181, 198},
  };
  for (const StyleCase& c : cases) {
    KeyScript keys("");
    int opening = 0, clear = 0;
    // Box rows 5-8, columns 10-29: a top line of 22 characters. The title
    // starts at position (22 - 3 - 2) / 2 = 8.5, rounded to 8.
    MAKEWIND(5, 10, 8, 29, c.style, 14, 1, opening, clear, "ABC");
    // Position 8 holds the character before the title, so the corner and six line characters come
    // ahead of it: 1 + 6 + 1 + 3 + 1 + 9 + 1 = 22.
    std::string h7 = ch(c.h, 6);
    EXPECT_EQ(cells(video(), 4, 9, 22),
              ch(c.tl) + h7 + ch(c.before) + "ABC" + ch(c.after) + ch(c.h, 9) + ch(c.tr))
        << c.style;
    EXPECT_EQ(cells(video(), 6, 9, 22), ch(c.v) + std::string(20, ' ') + ch(c.v));
    EXPECT_EQ(cells(video(), 9, 9, 22), ch(c.bl) + ch(c.h, 20) + ch(c.br));
    EXPECT_EQ(attr_of(video(), 4, 9, 22), 0x1E);
    EXPECT_EQ(cells(video(), 10, 9, 22), std::string(22, ' '));  // nothing below the frame
    EXPECT_EQ(attr_of(video(), 10, 9, 22), 0x07);
  }
}

// The limit for this 22-character line is 22 - 5 = 17, so 18 letters leave a plain line and 17 are
// shown. For 17 the start is (22 - 17 - 2) / 2 = 1.5, rounded to the even 2, directly after the
// corner.
TEST(Makewind, TitleLongerThanTheTopLineLessFiveIsLeftOut) {
  KeyScript keys("");
  int opening = 0, clear = 0;
  MAKEWIND(5, 10, 8, 29, 2, 7, 0, opening, clear, std::string(18, 'T'));
  EXPECT_EQ(cells(video(), 4, 9, 22), ch(201) + ch(205, 20) + ch(187));
  MAKEWIND(5, 10, 8, 29, 2, 7, 0, opening, clear, std::string(17, 'T'));
  EXPECT_EQ(cells(video(), 4, 9, 22),
            ch(201) + ch(181) + std::string(17, 'T') + ch(198) + ch(205) + ch(187));
}

TEST(Makewind, StyleZeroIsBlankAndTheBackgroundTakesItsLowColours) {
  KeyScript keys("");
  kova::testkit::fill_pattern();
  int opening = 0, clear = 0;
  MAKEWIND(10, 20, 11, 30, 0, 15, 12, opening, clear, "");
  for (int row = 9; row <= 12; ++row) {
    EXPECT_EQ(cells(video(), row, 19, 13), std::string(13, ' '));
    // The foreground keeps its full value: 4 * 16 + 15 = 0x4F.
    EXPECT_EQ(attr_of(video(), row, 19, 13), 0x4F);  // background 12 mod 8 = 4
  }
}

TEST(Makewind, ClearFlagBlanksTheShadowRoomAndBothFlagsComeBackZero) {
  KeyScript keys("");
  kova::testkit::fill_pattern();
  kova::platform::Cell above = video().at(4, 7);
  int opening = 0, clear = 1;
  MAKEWIND(5, 10, 8, 29, 1, 7, 1, opening, clear, "");
  EXPECT_EQ(clear, 0);
  EXPECT_EQ(cells(video(), 10, 7, 26), std::string(26, ' '));  // bottom + 2, left - 3 .. right + 3
  EXPECT_EQ(cells(video(), 5, 7, 2), "  ");
  EXPECT_EQ(video().at(4, 7), above);  // the row above the frame is not blanked
  EXPECT_NE(cells(video(), 11, 7, 1), " ");
}

TEST(Makewind, OpeningAnimationEndsOnTheSameWindow) {
  KeyScript keys("");
  kova::testkit::fill_pattern();
  int opening = 0, clear = 0;
  MAKEWIND(6, 12, 17, 60, 4, 15, 3, opening, clear, " Title ");
  kova::platform::Video once = video();
  // The second run starts from the same pattern, so a cell that the animation changes and does not
  // put right shows up as a difference from the copy.
  kova::testkit::fill_pattern();
  opening = 1;
  MAKEWIND(6, 12, 17, 60, 4, 15, 3, opening, clear, " Title ");
  EXPECT_EQ(opening, 0);
  EXPECT_EQ(video().screen_text(), once.screen_text());
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) ASSERT_EQ(video().at(row, col), once.at(row, col));
}

TEST(DirectVideo, VidprintClearAndSavedRectangles) {
  KeyScript keys("");
  video().locate(3, 3);
  VIDPRINT("", 2, 2, 0x4E);
  EXPECT_EQ(video().at(2, 2), (kova::platform::Cell{' ', 7}));
  VIDPRINT("Hello", 2, 78, 0x4E);
  EXPECT_EQ(cells(video(), 2, 78, 3), "Hel");
  EXPECT_EQ(attr_of(video(), 2, 78, 3), 0x4E);
  EXPECT_EQ(video().cursor_row(), 3);
  EXPECT_EQ(video().cursor_col(), 3);

  kova::platform::SavedRect saved;
  // The rectangle is saved before CLEER wipes the screen and restored with the same corners.
  // Columns 1 to 69 of row 2 lie outside it and keep the cleared colour.
  SAVERECT(2, 70, 3, 80, saved);
  CLEER(1, 1, 25, 80, 14, 1);
  EXPECT_EQ(attr_of(video(), 2, 1, 80), 0x1E);
  EXPECT_EQ(cells(video(), 2, 78, 3), "   ");
  RESTRECT(2, 70, 3, 80, saved);
  EXPECT_EQ(cells(video(), 2, 78, 3), "Hel");
  EXPECT_EQ(attr_of(video(), 2, 78, 3), 0x4E);
  EXPECT_EQ(attr_of(video(), 2, 1, 69), 0x1E);
}
