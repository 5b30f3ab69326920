/*
 * Checks windows, keys, the call trace and menus of the shared WindowKit, looking at the results
 * on the global screen. Windows are given as row, column, height and width counted from 0, while
 * the screen counts from 1, so window row 10 is screen row 11. KeyScript supplies the keys and can
 * keep the screen as it was at each wait.
 */
#include <gtest/gtest.h>

#include "platform/process.h"
#include "platform/windowkit.h"
#include "testkit/screen.h"

using namespace kova::platform;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;
using kova::testkit::screen_at;

namespace {

// The kit is one shared object, so SetUp initialises it again and loads a known table for each
// test. Logical attribute n becomes 0x10 + n, so a window defined with 5 must show 0x15.
class WindowKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit.init_wfd();
    std::array<std::uint8_t, WindowKit::kLogicalAttributes> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(0x10 + i);
    kit.s_latt(table);
  }
  WindowKit& kit = window_kit();
};

}  // namespace

TEST_F(WindowKitTest, PopUpGivesBackWhatItCoveredAndTheWindowBefore) {
  KeyScript keys("");
  const int work = kit.defs_wn(3, 0, 22, 80, 1);
  const int popup = kit.defs_wn(10, 20, 3, 30, 5);
  // Drawn before the pop-up is shown, because release_window is checked by whether this pattern
  // comes back unbroken.
  kova::testkit::fill_pattern();
  kit.set_wn(work);
  kit.show_window(popup);
  kit.clear_window(popup);
  kit.v_st("Pop-up text");
  EXPECT_EQ(screen_at(11, 21, 12), "Pop-up text ");
  EXPECT_EQ(attr_of(video(), 11, 21, 30), 0x15);
  EXPECT_EQ(attr_of(video(), 13, 21, 30), 0x15);
  EXPECT_EQ(kit.current_wn(), popup);
  kit.release_window(popup);
  EXPECT_TRUE(kova::testkit::shows_pattern());
  EXPECT_EQ(kit.current_wn(), work);
  kit.release_window(popup);  // not shown: nothing happens
  EXPECT_TRUE(kova::testkit::shows_pattern());
}

TEST_F(WindowKitTest, TextGoesAtTheCursorOrAPositionCutAtTheWindowEdges) {
  KeyScript keys("");
  // Covers screen rows 6 and 7, columns 11 to 18. The checks read one cell or row further to see
  // that nothing spills over.
  const int w = kit.defs_wn(5, 10, 2, 8, 2);
  kit.set_wn(w);
  kit.v_st("First line too long\nSecond\nThird");
  EXPECT_EQ(screen_at(6, 11, 9), "First li ");  // cut at column 8 of the window
  EXPECT_EQ(screen_at(7, 11, 8), "Second  ");
  EXPECT_EQ(screen_at(8, 11, 5), "     ");  // below the window: not written
  EXPECT_EQ(attr_of(video(), 6, 11, 8), 0x12);
  // Column 6 of the window is screen column 17, so X and Y fit in the eight columns and Z is cut.
  kit.write_at(1, 6, "XYZ", 7);
  EXPECT_EQ(screen_at(7, 17, 3), "XY ");
  EXPECT_EQ(video().at(7, 17).attr, 0x17);
  // The text starts two columns left of the window, so a and b are cut and c lands in its first
  // column.
  kit.write_at(0, -2, "abc");
  EXPECT_EQ(video().at(6, 11).ch, 'c');
  kit.place_cursor(1, 3);
  EXPECT_EQ(video().cursor_row(), 7);
  EXPECT_EQ(video().cursor_col(), 14);
  // The text after the move must start at the new top left corner, not at the position 1, 3 set
  // just before.
  kit.mod_wn(w, 0, 0, 1, 80);
  kit.v_st("Moved");
  EXPECT_EQ(screen_at(1, 1, 5), "Moved");
}

TEST_F(WindowKitTest, CursorShapesAndVisibility) {
  kit.cursor_half();
  const int half = video().cursor_start();
  kit.cursor_normal();
  EXPECT_LT(half, video().cursor_start());
  EXPECT_EQ(video().cursor_end(), 7);
  kit.cursor_hide();
  EXPECT_FALSE(video().cursor_on());
  kit.cursor_show();
  EXPECT_TRUE(video().cursor_on());
}

TEST_F(WindowKitTest, KeyReaderGivesCharacterCodesAndNegativeScanCodes) {
  KeyScript keys("a{F1}{ENTER}{DEL}{ESC}");
  EXPECT_EQ(kit.ki_chk(), 0);  // a script types only when the program waits
  EXPECT_EQ(kit.ki(), 'a');
  EXPECT_EQ(kit.ki(), -59);  // F1
  EXPECT_EQ(kit.ki(), kikey::Enter);
  EXPECT_EQ(kit.ki(), kikey::Del);
  EXPECT_EQ(kit.ki(), kikey::Esc);
  // An exhausted script throws instead of waiting, so a loop that asks for too many keys ends the
  // test and does not hang it.
  EXPECT_THROW(kit.ki(), ScriptEnded);
}

TEST_F(WindowKitTest, CallTraceIsAStack) {
  kit.trace_push("fsg_menu()");
  kit.trace_push("DISP_OPT4 ()");
  kit.trace_pop();
  EXPECT_EQ(kit.trace(), std::vector<std::string>{"fsg_menu()"});
  kit.trace_pop();
  // One pop more than there were pushes must do nothing.
  kit.trace_pop();
  EXPECT_TRUE(kit.trace().empty());
}

namespace {

// A menu of four items; each pick records the item and answers `answer`.
struct Menu {
  explicit Menu(WindowKit& k, int options = 0) : kit(k) {
    // Four rows from row 7 and 20 columns from column 16, with attribute 1 for the items and 8 for
    // the highlight.
    form = kit.mnfm_def(7, 16, 4, 20, 1, 8);
    kit.sfm_opt(form, options);
    const char* texts[] = {"1. Setup", "2. Edit", "3. Print", "0. Return"};
    for (int i = 0; i < 4; ++i)
      kit.mnf_def(form, i, 1, texts[i], [this, i] {
        // The routine holds this, so a Menu must stay where it was made until its destructor frees
        // the form. It reads answer at the moment of the pick, which lets a test change it while
        // the menu is open.
        picks.push_back(i);
        return answer;
      });
  }
  ~Menu() { kit.fm_free(form); }
  WindowKit& kit;
  int form;
  int answer = WindowKit::kCloseMenu;
  std::vector<int> picks;
};

}  // namespace

// The result is the index of the picked item, not the digit in its text: key 3 picks "3. Print",
// which is index 2. Leaving with Esc gives -1 and runs no routine.
TEST_F(WindowKitTest, MenuFormKeysPickItems) {
  struct Case {
    const char* keys;
    int first, options, result;
  } cases[] = {
      {"{ENTER}", 0, 0, 0},
      {"{DOWN}{DOWN}{ENTER}", 0, 0, 2},
      {"{UP}{ENTER}", 0, 0, 0},              // no wrap: stays on the first
      {"{UP}{ENTER}", 0, form_opt::Wrap, 3}, // wrap: goes to the last
      {"{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}", 0, 0, 3},
      {"{END}{LEFT}{ENTER}", 0, 0, 2},
      {"{HOME}{RIGHT}{ENTER}", 3, 0, 1},
      {"3", 0, 0, 2},                        // the first character picks at once
      {"x0", 0, 0, 3},                       // no item begins with x
      {"{ENTER}", 9, 0, 0},                  // a first item outside the form: the first
      {"{ESC}", 2, 0, -1},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    Menu m(kit, c.options);
    EXPECT_EQ(kit.mn_proc(m.form, c.first), c.result) << c.keys;
    const std::vector<int> picked = c.result >= 0 ? std::vector<int>{c.result} : std::vector<int>{};
    EXPECT_EQ(m.picks, picked) << c.keys;
  }
}

TEST_F(WindowKitTest, MenuShowsTheHighlightAndStaysOpenUntilARoutineClosesIt) {
  KeyScript keys("{DOWN}{ENTER}{DOWN}{ENTER}");
  Menu m(kit);
  m.answer = 0;
  keys.on_wait = [&](std::size_t wait) {
    // Waits count from 0. By wait 2 the first DOWN and ENTER are done and item 1 has answered 0,
    // which kept the menu open. The next pick then closes it with item 2.
    if (wait == 2) m.answer = WindowKit::kCloseMenu;
  };
  EXPECT_EQ(kit.mn_proc(m.form, 0), 2);
  EXPECT_EQ(m.picks, (std::vector<int>{1, 2}));
  EXPECT_EQ(cells(keys.screen(0), 8, 18, 8), "1. Setup");
  // Screen 0 is taken before the first key and screen 1 after DOWN. The old item must lose the
  // highlight when the new one gets it.
  EXPECT_EQ(attr_of(keys.screen(0), 8, 18, 8), 0x18);  // the bar on the first item
  EXPECT_EQ(attr_of(keys.screen(0), 9, 18, 7), 0x11);
  EXPECT_EQ(attr_of(keys.screen(1), 9, 18, 7), 0x18);
  EXPECT_EQ(attr_of(keys.screen(1), 8, 18, 8), 0x11);
}
