/*
 * Checks the menu and prompt routines, from the colour, rounding and placement rules up to
 * POPMENU, POINTOPT, GETONE, CAUTION and POSTCAUTION. The rules are tested as plain functions from
 * tables of arguments and results. For the routines a key script supplies the input and records
 * the screen at each wait, so a test can check the answer, what was drawn and whether the covered
 * cells came back. Attributes are compared as two hex digits, background first: 3F is 15 on 3.
 */
#include "lib/caution.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "platform/process.h"
#include "testkit/screen.h"

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;

using namespace kova::lib;

TEST(ColourRule, EqualPairsInvertedHighlightAndRanges) {
  // The range rule comes first, then the test for equal colours, then the inversion for the
  // highlight. For 9 on 1 the inverted pair is 1 on 9; 9 is reduced by 8 to 1, both are equal, and
  // the foreground becomes 0. For 20 on -3 the clamped pair is 15 on 0 and the default pair 7 on
  // 0, and both invert to 0 on 7.
  struct Case {
    int fg, bg;
    ColourRange range;
    int want_fg, want_bg, want_hfg, want_hbg;
  } cases[] = {
      {15, 3, ColourRange::Clamp, 15, 3, 3, 7},    // highlight background is fg - 8
      {4, 4, ColourRange::Clamp, 7, 0, 0, 7},      // an equal pair becomes 7 on 0
      {9, 1, ColourRange::Clamp, 9, 1, 0, 1},      // inverted pair equal: foreground 0
      {8, 0, ColourRange::Clamp, 8, 0, 7, 0},      // ... or 7 on a black background
      {20, -3, ColourRange::Clamp, 15, 0, 0, 7},   // clamped into 0-15
      {20, -3, ColourRange::Default, 7, 0, 0, 7},  // replaced by 7 and 0
      {3, 99, ColourRange::Default, 3, 0, 0, 3},
  };
  for (const Case& c : cases) {
    MenuColours m = menu_colours(c.fg, c.bg, c.range);
    EXPECT_EQ(m.fg, c.want_fg) << c.fg << "/" << c.bg;
    EXPECT_EQ(m.bg, c.want_bg) << c.fg << "/" << c.bg;
    EXPECT_EQ(m.highlight_fg, c.want_hfg) << c.fg << "/" << c.bg;
    EXPECT_EQ(m.highlight_bg, c.want_hbg) << c.fg << "/" << c.bg;
  }
}

TEST(ColourRule, RoundingHalvesToEven) {
  EXPECT_EQ(round_even(9.5), 10);
  // Rounding halves upward would give 11 here and move a box by one row or column. The placement
  // rules depend on this choice.
  EXPECT_EQ(round_even(10.5), 10);
  EXPECT_EQ(round_even(-0.5), 0);
  EXPECT_EQ(round_even(-1.5), -2);
  EXPECT_EQ(round_even(2.4), 2);
  EXPECT_EQ(round_even(2.6), 3);
}

TEST(WindowPlacement, PositionTextsAndCentres) {
  // The top is the centre row less half of height - 1, the left the centre column less half of
  // width - 1, both rounded to even. Positions 1 to 4 run clockwise from the upper left, around
  // columns 20 and 60 and, for a menu, rows 7 and 18. A row:column text counts differently: 05
  // becomes top 6, while 12 stays 12 for a menu and becomes 13 for a caution box.
  struct Case {
    const char* position;
    WindowKind kind;
    int lines, height, width, top, left;
  } cases[] = {
      {"0", WindowKind::Menu, 0, 6, 9, 10, 36},  // 12 - 2.5 = 9.5 -> 10; 40 - 4 = 36
      {"9", WindowKind::Menu, 0, 6, 9, 10, 36},  // above 4: centred
      {"1", WindowKind::Menu, 0, 5, 10, 5, 16},  // 7 - 2 = 5; 20 - 4.5 = 15.5 -> 16
      {"2", WindowKind::Menu, 0, 5, 10, 5, 56},
      {"3", WindowKind::Menu, 0, 5, 10, 16, 56},
      {"4", WindowKind::Menu, 0, 5, 10, 16, 16},
      {"05:12", WindowKind::Menu, 0, 5, 10, 6, 12},
      {"05:12", WindowKind::Caution, 0, 5, 10, 6, 13},
      {"0", WindowKind::Caution, 1, 7, 32, 10, 24},  // row 13 for a caution box
      {"1", WindowKind::Caution, 7, 13, 24, 3, 8},   // row 9 with 7 lines: 9 - 6 = 3
      {"1", WindowKind::Caution, 6, 12, 24, 2, 8},   // row 7: 7 - 5.5 = 1.5 -> 2
  };
  for (const Case& c : cases) {
    Placement at = place_window(c.position, c.height, c.width, c.kind, c.lines);
    EXPECT_EQ(at.top, c.top) << c.position << " " << c.height << "x" << c.width;
    EXPECT_EQ(at.left, c.left) << c.position << " " << c.height << "x" << c.width;
  }
}

namespace {

// The longest item has nine characters, which sets the width of the box. The first character of an
// item is its hot key, but the returned choice is the position: key 0 returns 4.
const std::vector<std::string> kItems = {"1. Add", "2. Change", "3. Delete", "0. Return"};

// The menu of kItems centred: box rows 10-15, columns 36-44; item i on row
// 11 + i. Colours 15 on 3, highlight 3 on 7.
int run_menu(const std::string& script, int choice_in, KeyScript** out = nullptr) {
  // Static, so the recorded screens stay readable through out after the return. A pointer obtained
  // that way is valid only until the next call of run_menu.
  static std::unique_ptr<KeyScript> keys;
  keys.reset();  // gives its console back first
  keys = std::make_unique<KeyScript>(script);
  if (out) *out = keys.get();
  kova::testkit::fill_pattern();
  video().locate(20, 5);
  int clear = 0, choice = choice_in;
  // Rule style 2 draws double lines. The items are 15 on 3 and the title is 14 on 1.
  POPMENU("MENU", 4, kItems, 2, 15, 3, 14, 1, "0", clear, choice);
  return choice;
}

}  // namespace

TEST(Popmenu, KeysAndTheChoiceTheyReturn) {
  // The selection wraps at both ends, and Right and the space bar move forward like Down: from
  // item 1 they lead to 2 and 3. A starting choice outside 1 to 4 begins on item 1. A hot key
  // needs no Enter, even for the item already selected.
  struct Case {
    const char* script;
    int choice_in, want;
  } cases[] = {
      {"{ENTER}", 2, 2},
      {"{ENTER}", 0, 1},  // below 1 starts on item 1
      {"{ENTER}", 7, 1},  // above n too
      {"{ESC}", 3, 0},
      {"{DOWN}{DOWN}{ENTER}", 1, 3},
      {"{DOWN}{ENTER}", 4, 1},  // after the last the first
      {"{UP}{ENTER}", 1, 4},    // before the first the last
      {"{LEFT}{ENTER}", 1, 4},
      {"{RIGHT} {ENTER}", 1, 3},
      {"{END}{HOME}{ENTER}", 3, 1},
      {"{END}{ENTER}", 1, 4},
      {"3", 1, 3},  // hot key returns at once
      {"0", 1, 4},
      {"2", 2, 2},                   // hot key of the current item
      {"x{F1}{PGDN}{ENTER}", 2, 2},  // other keys are ignored
  };
  for (const Case& c : cases) EXPECT_EQ(run_menu(c.script, c.choice_in), c.want) << c.script;
}

TEST(Popmenu, DrawsTheWindowAndGivesBackWhatItCovered) {
  KeyScript* keys = nullptr;
  EXPECT_EQ(run_menu("{DOWN}{ENTER}", 1, &keys), 2);
  const auto& first = keys->screen(0);
  // The frame lies one cell outside the box, on rows 9 and 16 and columns 35 and 45, so it is 11
  // cells wide around 9.
  EXPECT_EQ(cells(first, 9, 35, 11), "\xC9" + std::string(9, '\xCD') + "\xBB");
  EXPECT_EQ(cells(first, 10, 36, 9), "  MENU   ");  // (9 - 4) / 2 = 2.5 -> 2
  EXPECT_EQ(attr_of(first, 10, 36, 9), 0x1E);       // title colours 14 on 1
  EXPECT_EQ(cells(first, 11, 36, 9), std::string(9, '\xCD'));
  EXPECT_EQ(cells(first, 12, 36, 9), "1. Add   ");
  // The highlight is 3 on 7: the inverted pair would have background 15, which is reduced by 8.
  EXPECT_EQ(attr_of(first, 12, 36, 9), 0x73);  // highlighted
  EXPECT_EQ(attr_of(first, 13, 36, 9), 0x3F);
  EXPECT_EQ(cells(first, 15, 36, 9), "0. Return");
  EXPECT_EQ(cells(first, 16, 35, 11), "\xC8" + std::string(9, '\xCD') + "\xBC");
  EXPECT_FALSE(first.cursor_on());
  const auto& second = keys->screen(1);
  // After Down the former item must return to the normal colours, not just the new one light up.
  EXPECT_EQ(attr_of(second, 12, 36, 9), 0x3F);
  EXPECT_EQ(attr_of(second, 13, 36, 9), 0x73);
  EXPECT_TRUE(kova::testkit::gave_back(20, 5));
}

TEST(Popmenu, ClearFlagCoversTheShadowRoomAndIsRestored) {
  KeyScript keys("{ESC}");
  kova::testkit::fill_pattern();
  int clear = 1, choice = 1;
  POPMENU("MENU", 4, kItems, 1, 15, 3, 14, 1, "0", clear, choice);
  // Row 17 lies below the frame, and columns 33 to 47 reach two cells past it on either side. This
  // blank margin must be saved and restored along with the box.
  EXPECT_EQ(cells(keys.screen(0), 17, 33, 15), std::string(15, ' '));
  EXPECT_EQ(cells(keys.screen(0), 11, 36, 9), std::string(9, '\xC4'));  // rule of style 1
  EXPECT_EQ(choice, 0);
  // The flag goes in as 1 and comes back as 0, so a caller that wants the margin again has to set
  // it before the next menu.
  EXPECT_EQ(clear, 0);
  EXPECT_TRUE(kova::testkit::shows_pattern());
}

TEST(Popmenu, NoItemsDrawsNothing) {
  KeyScript keys("{ENTER}");
  kova::testkit::fill_pattern();
  int clear = 0, choice = 1;
  // The item count decides, although the vector holds four items. The choice of 1 is replaced by
  // 0, as after Esc.
  POPMENU("MENU", 0, kItems, 2, 15, 3, 14, 1, "0", clear, choice);
  EXPECT_EQ(choice, 0);
  EXPECT_EQ(keys.waits(), 0u);
  EXPECT_TRUE(kova::testkit::shows_pattern());
}

namespace {
int run_bar(const std::string& text, int n, int choice_in, const std::string& script,
            std::unique_ptr<KeyScript>& keys) {
  keys.reset();  // gives its console back first
  keys = std::make_unique<KeyScript>(script);
  kova::testkit::fill_pattern();
  int choice = choice_in;
  // The bar is 0 on 6, hex 60, and the selected word is inverted to 6 on 0, hex 06.
  POINTOPT(text, 22, 0, 6, n, choice);
  return choice;
}
}  // namespace

TEST(Pointopt, KeysAndTheWordTheyReturn) {
  const std::string bar = "Revise  Next  Previous  Find  Title_search  Delete  Quit";
  // A choice outside the range goes to the nearer end, so 9 becomes 7, where POPMENU would start
  // on item 1. In the last row the count is 2 but q still reaches word 7, because the words are
  // taken from the text. Letters that begin no word are ignored.
  struct Case {
    const char* script;
    int n, choice_in, want;
  } cases[] = {
      {"{ENTER}", 7, 1, 1},
      {"{ENTER}", 7, 0, 1},  // below 1 becomes 1
      {"{ENTER}", 7, 9, 7},  // above n becomes n
      {"{ESC}", 7, 3, 0},
      {"{RIGHT}{DOWN} {ENTER}", 7, 1, 4},
      {"{RIGHT}{ENTER}", 7, 7, 1},  // after n the first
      {"{LEFT}{ENTER}", 7, 1, 7},   // before 1, n
      {"{UP}{ENTER}", 7, 2, 1},
      {"{END}{ENTER}", 7, 2, 7},
      {"{HOME}{ENTER}", 7, 5, 1},
      {"t", 7, 1, 5},  // a letter in either case takes the word
      {"D", 7, 1, 6},
      {"xz{F1}{ENTER}", 7, 2, 2},
      {"q", 2, 1, 7},  // more words than n: all words are offered
  };
  std::unique_ptr<KeyScript> keys;
  for (const Case& c : cases) {
    EXPECT_EQ(run_bar(bar, c.n, c.choice_in, c.script, keys), c.want) << c.script;
    // The bar covers its whole row, so the entire row has to come back, after Esc as well as after
    // a pick.
    EXPECT_TRUE(kova::testkit::shows_pattern()) << c.script;
  }
}

TEST(Pointopt, SingleBlanksStayInsideAWord) {
  std::unique_ptr<KeyScript> keys;
  // Shown as "  Add new  Quit  " (17) from column (80 - 17) / 2 = 31.5 -> 32.
  EXPECT_EQ(run_bar("  Add new  Quit", 2, 1, "n{RIGHT}{RIGHT}{ENTER}", keys), 1);
  const auto& first = keys->screen(0);
  EXPECT_EQ(cells(first, 22, 32, 17), "  Add new  Quit  ");
  EXPECT_EQ(attr_of(first, 22, 34, 7), 0x06);  // "Add new" highlighted as one word
  EXPECT_EQ(attr_of(first, 22, 41, 2), 0x60);
  EXPECT_EQ(attr_of(first, 22, 43, 4), 0x60);
  // Screen 2 follows the ignored n and the first Right, so Quit is highlighted and the first word
  // is back in normal colours.
  EXPECT_EQ(attr_of(keys->screen(2), 22, 43, 4), 0x06);
  EXPECT_EQ(attr_of(keys->screen(2), 22, 34, 7), 0x60);
  // The rest of the row is blanked in the attribute of its column 1.
  EXPECT_EQ(cells(first, 22, 1, 31), std::string(31, ' '));
  EXPECT_EQ(attr_of(first, 22, 1, 31), first.at(22, 1).attr);
}

TEST(Pointopt, ProgrammingFaultsEndTheProgramWithTheirText) {
  // The limits are 77 characters of text, row 24 and a count of 1 to 15; each row lies just beyond
  // one of them.
  struct Case {
    std::string text;
    int row, n;
    std::string message;
  } cases[] = {
      {std::string(78, 'A'), 22, 2, "POINTOPT MENULINE IS TOO LONG, > 77  "},
      {"Yes  No", 25, 2, "ERROR: POINTOPT MENU ROW IS > 24  "},
      {"Yes  No", 22, 0, "ERROR: POINTOPT NUM < 1 or > 15 "},
      {"Yes  No", 22, 16, "ERROR: POINTOPT NUM < 1 or > 15 "},
  };
  for (const Case& c : cases) {
    KeyScript keys("{ENTER}");
    kova::testkit::fill_pattern();
    int choice = 1;
    EXPECT_THROW(POINTOPT(c.text, c.row, 0, 6, c.n, choice), kova::platform::EndRequest);
    // One cell more than the message is read, so leftovers of the pattern directly behind it are
    // found. Row 2 must be blank as well.
    EXPECT_EQ(cells(video(), 1, 1, static_cast<int>(c.message.size()) + 1), c.message + " ");
    EXPECT_EQ(cells(video(), 2, 1, 80), std::string(80, ' '));
    EXPECT_EQ(keys.waits(), 0u);
  }
}

namespace {
// Collects the three arguments that GETONE changes, so a case can be compared after its local
// variables are gone.
struct OneKey {
  std::string answer;
  int status, exit_key;
};
// The answer is taken by value, so literals can be passed. The key script ends with this function;
// tests that look at recorded screens therefore call GETONE directly.
OneKey run_getone(const std::string& script, const std::string& allowed, std::string answer,
                  int exit_key = 0, int cursor = 176, int row = 10, int col = 20,
                  CursorCharRule rule = CursorCharRule::Refuse) {
  KeyScript keys(script);
  int status = -99;
  GETONE(row, col, allowed, answer, cursor, 15, 1, exit_key, status, rule);
  return {answer, status, exit_key};
}
}  // namespace

TEST(Getone, KeysOfAYesNoChoice) {
  // A typed letter is turned into upper case before it is compared with the allowed ones, so n
  // returns N. Enter takes the default only if it is allowed: with a blank default two Enters are
  // ignored until Y is typed. Esc gives status 27 and the exit key gives its code 59, both with
  // the answer unchanged. The exit key argument returns as -1 in all rows, unlike KEYIN, which
  // reports 0 or the code there.
  struct Case {
    const char* script;
    const char* answer_in;
    int exit_key;
    const char* want_answer;
    int want_status, want_exit;
  } cases[] = {
      {"{ENTER}", "Y", 0, "Y", 0, -1},
      {"n", "Y", 0, "N", 0, -1},
      {"x{DOWN}{ENTER}", "Y", 0, "Y", 0, -1},  // others ignored, Enter takes the default
      {"{ESC}", "Y", 0, "Y", 27, -1},
      {"{ENTER}{ENTER}Y", " ", 0, "Y", 0, -1},  // a blank default is not allowed
      {"{F1}", "N", 59, "N", 59, -1},
      {"{F1}y", "N", 0, "Y", 0, -1},  // no exit key
      {"N", "\x01", 0, "N", 0, -1},
  };
  for (const Case& c : cases) {
    OneKey got = run_getone(c.script, "YN", c.answer_in, c.exit_key);
    EXPECT_EQ(got.answer, c.want_answer) << c.script;
    EXPECT_EQ(got.status, c.want_status) << c.script;
    EXPECT_EQ(got.exit_key, c.want_exit) << c.script;
  }
}

TEST(Getone, ShowsTheAnswerOrTheCursorCharacterAtItsPosition) {
  KeyScript keys("p");
  std::string answer = " ";
  int exit_key = 0, status = -1;
  GETONE(23, 76, "SPTL", answer, 176, 14, 4, exit_key, status);
  // A blank answer shows the cursor character instead; 14 on 4 gives hex 4E.
  EXPECT_EQ(keys.screen(0).at(23, 76), (kova::platform::Cell{176, 0x4E}));
  EXPECT_EQ(keys.screen(0).cursor_row(), 23);
  EXPECT_EQ(keys.screen(0).cursor_col(), 76);
  EXPECT_TRUE(keys.screen(0).cursor_on());
  EXPECT_EQ(answer, "P");
  // The accepted letter is drawn in upper case and stays on the screen after the return.
  EXPECT_EQ(video().at(23, 76), (kova::platform::Cell{'P', 0x4E}));
}

TEST(Getone, ArgumentErrorsShowNothing) {
  // Status 1 is a row outside 1 to 25, 2 a column outside 1 to 80, 3 an empty list of allowed
  // letters and 4 a refused cursor character. The last row has all four errors and must report the
  // first.
  struct Case {
    int row, col;
    const char* allowed;
    int cursor, want;
  } cases[] = {
      {0, 20, "YN", 176, 1}, {26, 20, "YN", 176, 1}, {10, 0, "YN", 176, 2}, {10, 81, "YN", 176, 2},
      {10, 20, "", 176, 3},  {10, 20, "YN", 9, 4},   {10, 20, "YN", 0, 4},  {10, 20, "YN", 255, 4},
      {10, 20, "YN", 29, 4}, {0, 0, "", 9, 1},
  };
  for (const Case& c : cases) {
    // Y would be a valid answer, so a GETONE that read it despite the error would change the
    // answer from N.
    KeyScript keys("Y");
    kova::testkit::fill_pattern();
    std::string answer = "N";
    // An error must leave the 59 in place, where a call that runs sets the exit key to -1.
    int exit_key = 59, status = -99;
    GETONE(c.row, c.col, c.allowed, answer, c.cursor, 15, 1, exit_key, status);
    EXPECT_EQ(status, c.want) << c.row << "," << c.col << " " << c.cursor;
    EXPECT_EQ(answer, "N");
    EXPECT_EQ(exit_key, 59);
    EXPECT_EQ(keys.waits(), 0u);
    EXPECT_TRUE(kova::testkit::shows_pattern());
  }
}

TEST(Getone, ProgramsThatReplaceABadCursorCharacterShow176) {
  KeyScript keys("{ESC}");
  std::string answer = " ";
  int exit_key = 0, status = -1;
  // Under the default rule cursor character 9 would return status 4 without waiting. With Replace
  // the prompt appears and runs until Esc gives 27.
  GETONE(10, 20, "YN", answer, 9, 15, 1, exit_key, status, CursorCharRule::Replace);
  EXPECT_EQ(status, 27);
  EXPECT_EQ(keys.screen(0).at(10, 20).ch, 176);
}

namespace {
int run_caution(const std::string& script, const std::vector<std::string>& lines,
                std::unique_ptr<KeyScript>& keys, const std::string& position = "0") {
  keys.reset();  // gives its console back first
  keys = std::make_unique<KeyScript>(script);
  kova::testkit::fill_pattern();
  video().locate(24, 2);
  // -1 is neither answer, so a CAUTION that did not set the result would be noticed.
  int answer = -1;
  CAUTION(static_cast<int>(lines.size()), lines, position, 15, 4, answer);
  EXPECT_TRUE(kova::testkit::gave_back(24, 2)) << script;
  return answer;
}
}  // namespace

TEST(Caution, KeysDefaultToQuit) {
  const std::vector<std::string> lines = {"THIS WILL DELETE ALL ENTRIES"};
  // 1 means continue and 0 means quit. With two buttons, Left, Right and the space bar each move
  // from Quit to Continue, so Enter after one of them returns 1. Esc and a plain Enter give the
  // harmless answer 0.
  struct Case {
    const char* script;
    int want;
  } cases[] = {
      {"{ENTER}", 0},
      {"c", 1},
      {"C", 1},
      {"q", 0},
      {"Q", 0},
      {"{ESC}", 0},
      {"{RIGHT}{ENTER}", 1},
      {"{LEFT}{ENTER}", 1},
      {" {ENTER}", 1},
      {"{RIGHT}{LEFT}{ENTER}", 0},
      {"x{UP}{ENTER}", 0},
  };
  std::unique_ptr<KeyScript> keys;
  for (const Case& c : cases) EXPECT_EQ(run_caution(c.script, lines, keys), c.want) << c.script;
}

TEST(Caution, TheBoxItsLinesAndButtons) {
  std::unique_ptr<KeyScript> keys;
  // Width 28 + 4 = 32, height 7, centred on row 13 column 40: rows 10-16,
  // columns 24-55.
  EXPECT_EQ(run_caution("{RIGHT}{ENTER}", {"THIS WILL DELETE ALL ENTRIES"}, keys), 1);
  const auto& first = keys->screen(0);
  EXPECT_EQ(cells(first, 9, 23, 34), "\xDA" + std::string(32, '\xC4') + "\xBF");
  EXPECT_EQ(cells(first, 10, 24, 32), "      C  A  U  T  I  O  N       ");
  EXPECT_EQ(attr_of(first, 10, 24, 32), 0x74);  // 15 on 4 inverted: 4 on 7
  EXPECT_EQ(cells(first, 11, 24, 32), std::string(32, '\xC4'));
  EXPECT_EQ(cells(first, 12, 24, 32), std::string(32, ' '));
  // The text begins two columns inside the box, at 24 + 2, and its 28 characters leave two blank
  // columns on the right.
  EXPECT_EQ(cells(first, 13, 26, 28), "THIS WILL DELETE ALL ENTRIES");
  EXPECT_EQ(attr_of(first, 13, 24, 32), 0x4F);
  EXPECT_EQ(cells(first, 16, 30, 16), " Continue  Quit ");
  // The two buttons share a row of 16 cells: Continue with its blanks takes columns 30 to 39 and
  // Quit columns 40 to 45.
  EXPECT_EQ(attr_of(first, 16, 30, 10), 0x4F);
  EXPECT_EQ(attr_of(first, 16, 40, 6), 0x74);  // Quit selected first
  EXPECT_FALSE(first.cursor_on());
  EXPECT_EQ(attr_of(keys->screen(1), 16, 30, 10), 0x74);
  EXPECT_EQ(attr_of(keys->screen(1), 16, 40, 6), 0x4F);
}

TEST(Caution, AtMostTenLines) {
  std::vector<std::string> lines;
  // Numbers from 101 on make each line eight characters long. With the margins that is 12, less
  // than the 24 columns the box has at least in these tests.
  for (int i = 1; i <= 12; ++i) lines.push_back("LINE " + std::to_string(100 + i));
  std::unique_ptr<KeyScript> keys;
  EXPECT_EQ(run_caution("{ENTER}", lines, keys), 0);
  // Ten lines: height 16, width 24 on the centre 13, 40: rows 6-21 from
  // column 40 - 11.5 = 28.5 -> 28; the lines from 40 - 12 + 2 = 30.
  const auto& first = keys->screen(0);
  EXPECT_EQ(cells(first, 9, 30, 8), "LINE 101");
  // The tenth line is on row 18. Row 19, where an eleventh would stand, must be blank, although
  // twelve lines were passed.
  EXPECT_EQ(cells(first, 18, 30, 8), "LINE 110");
  EXPECT_EQ(cells(first, 19, 28, 24), std::string(24, ' '));
  EXPECT_EQ(cells(first, 21, 30, 16), " Continue  Quit ");
  EXPECT_EQ(cells(first, 22, 27, 26), "\xC0" + std::string(24, '\xC4') + "\xD9");
}

TEST(Caution, RowColumnPosition) {
  std::unique_ptr<KeyScript> keys;
  EXPECT_EQ(run_caution("c", {"SHORT"}, keys, "03:05"), 1);
  // Top row 4, left column 6, width 24.
  EXPECT_EQ(cells(keys->screen(0), 3, 5, 1), "\xDA");
  // The text is three rows below the top, after title, rule and a blank row: 4 + 3 = 7. Its column
  // is 6 + 2 = 8.
  EXPECT_EQ(cells(keys->screen(0), 7, 8, 5), "SHORT");
}

TEST(Caution, ThePostingCautionHasItsSevenLines) {
  for (const char* script : {"C", "Q"}) {
    KeyScript keys(script);
    // POSTCAUTION returns whether the user chose to continue: true for C, false for Q.
    EXPECT_EQ(kova::lib::POSTCAUTION("0", 7, 1), std::string(script) == "C") << script;
    ASSERT_EQ(keys.waits(), 1u);
    int first = 0;
    // The row of the first line is searched for instead of assumed, so the test does not depend on
    // where the box is placed. The other texts are then checked by their distance from it.
    for (int r = 1; r <= 25 && !first; ++r)
      if (keys.row(0, r).find("YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS") !=
          std::string::npos)
        first = r;
    // Must stop the test here: with first at 0 the distances below would point to unrelated rows.
    ASSERT_GT(first, 0);
    EXPECT_NE(keys.row(0, first + 2).find("To insure accuracy, you should run the"),
              std::string::npos);
    EXPECT_NE(keys.row(0, first + 3).find("Lead Sheet Posting on the Lead Sheet Menu."),
              std::string::npos);
    EXPECT_NE(keys.row(0, first + 5).find("BE SURE TO EXAMINE THE REPORT CLOSELY"),
              std::string::npos);
    EXPECT_NE(keys.row(0, first + 6).find("IF YOU DO NOT REPOST AT THIS TIME"),
              std::string::npos);
  }
}
