/*
 * Drives the pop-up lists POPLIST and POPDIR with scripted keys and checks the entry they return,
 * the screens they drew and that the covered screen comes back. run_list paints a pattern, places
 * the cursor, shows numbered entries and tests the restoring itself, so the POPLIST tests can
 * concentrate on choice and drawing. The POPDIR test works on temporary drives with three files
 * and also covers patterns without a match.
 */
#include <memory>

#include "lib/popdir.h"
#include "lib/poplist.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;

using namespace kova::lib;

namespace {

// The leading zero keeps entries up to 99 at eight characters, which fixes the box width at 8 and
// with it the columns the tests read. Zero gives an empty list.
std::vector<std::string> numbered(int n) {
  std::vector<std::string> entries;
  for (int i = 1; i <= n; ++i)
    entries.push_back("ENTRY " + std::string(i < 10 ? "0" : "") + std::to_string(i));
  return entries;
}

// 30 entries, 10 visible, centred: box rows 6-17, columns 36-43; the rule
// on row 7, the entries on rows 8-17, the bottom of the frame on row 18.
int run_list(const std::string& script, std::unique_ptr<KeyScript>& keys, int choice_in = 1,
             int count = 30) {
  keys.reset();  // gives its console back first
  keys = std::make_unique<KeyScript>(script);
  kova::testkit::fill_pattern();
  // gave_back below is asked for the same position, so a list that does not restore the cursor
  // fails as well.
  video().locate(3, 4);
  int opening = 0, choice = choice_in;
  // Entries are 0 on 7, attribute hex 70, and the title is 15 on 1, hex 1F.
  POPLIST("PICK", 10, count, numbered(count), 0, 7, 15, 1, "0", opening, choice);
  EXPECT_TRUE(kova::testkit::gave_back(3, 4)) << script;
  return choice;
}

// The marks sit in the last column of the box, the upper one on the rule and the lower one on the
// frame. The rows hold for ten visible entries only; a shorter list has its rule and frame
// elsewhere.
bool mark_above(const kova::platform::Video& v) { return v.at(7, 43).ch == 30; }
bool mark_below(const kova::platform::Video& v) { return v.at(18, 43).ch == 31; }

}  // namespace

TEST(Poplist, KeysAndTheEntryTheyReturn) {
  // The selection stops at both ends and does not wrap. PgDn moves by the ten visible rows: 1, 11,
  // 21, then 30 instead of 31. From End, PgUp goes from 30 to 20. A starting choice of 31 lies
  // outside the 30 entries and begins at 1.
  struct Case {
    const char* script;
    int choice_in, want;
  } cases[] = {
      {"{ENTER}", 1, 1},
      {"{ESC}", 5, 0},
      {"{UP}{ENTER}", 1, 1},  // stops at the first
      {"{DOWN}{DOWN}{ENTER}", 1, 3},
      {"{PGDN}{ENTER}", 1, 11},
      {"{PGDN}{PGDN}{PGDN}{ENTER}", 1, 30},  // stops at the last
      {"{END}{DOWN}{ENTER}", 1, 30},
      {"{END}{PGUP}{ENTER}", 1, 20},
      {"{END}{HOME}{ENTER}", 1, 1},
      {"{ENTER}", 25, 25},
      {"{ENTER}", 31, 1},
      {"x{F1}{LEFT}{ENTER}", 4, 4},
  };
  std::unique_ptr<KeyScript> keys;
  for (const Case& c : cases) EXPECT_EQ(run_list(c.script, keys, c.choice_in), c.want) << c.script;
}

TEST(Poplist, ScrollMarksShowEntriesOutsideTheVisibleRows) {
  std::unique_ptr<KeyScript> keys;
  // Screen 0 is the opening, 1 follows PgDn, 2 End, 3 Home, and 4 to 13 follow the ten Downs,
  // which move the selection from 1 to 11.
  EXPECT_EQ(run_list("{PGDN}{END}{HOME}"
                     "{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}",
                     keys),
            11);
  const auto& first = keys->screen(0);
  EXPECT_EQ(cells(first, 6, 36, 8), "  PICK  ");
  EXPECT_EQ(attr_of(first, 6, 36, 8), 0x1F);
  EXPECT_EQ(cells(first, 8, 36, 8), "ENTRY 01");
  EXPECT_EQ(attr_of(first, 8, 36, 8), 0x07);  // 0 on 7 inverted: 7 on 0
  EXPECT_EQ(attr_of(first, 9, 36, 8), 0x70);
  EXPECT_EQ(cells(first, 17, 36, 8), "ENTRY 10");
  EXPECT_FALSE(mark_above(first));
  EXPECT_TRUE(mark_below(first));
  EXPECT_FALSE(first.cursor_on());

  const auto& paged = keys->screen(1);  // after PgDn: entries 11-20
  EXPECT_TRUE(mark_above(paged));
  EXPECT_TRUE(mark_below(paged));
  EXPECT_EQ(cells(paged, 8, 36, 8), "ENTRY 11");
  EXPECT_EQ(attr_of(paged, 8, 36, 8), 0x07);

  const auto& last = keys->screen(2);  // End: entries 21-30
  EXPECT_TRUE(mark_above(last));
  EXPECT_FALSE(mark_below(last));
  EXPECT_EQ(cells(last, 17, 36, 8), "ENTRY 30");
  // With the last entry in view the bottom frame is an unbroken line, where the mark would
  // otherwise take its last cell.
  EXPECT_EQ(cells(last, 18, 36, 8), std::string(8, '\xCD'));

  // Moving past the bottom row scrolls by a single entry, so the selected ENTRY 11 stays on the
  // lowest row.
  const auto& scrolled = keys->screen(13);  // Home and ten times Down: 2-11
  EXPECT_EQ(cells(scrolled, 8, 36, 8), "ENTRY 02");
  EXPECT_EQ(cells(scrolled, 17, 36, 8), "ENTRY 11");
  EXPECT_EQ(attr_of(scrolled, 17, 36, 8), 0x07);
  EXPECT_TRUE(mark_above(scrolled));
}

TEST(Poplist, AShortListShowsAllItsEntriesWithoutMarks) {
  std::unique_ptr<KeyScript> keys;
  EXPECT_EQ(run_list("{PGDN}{ENTER}", keys, 1, 3), 3);
  // Three rows: height 5, rows 10-14 on the centre row 12.
  const auto& first = keys->screen(0);
  // Title on row 10, rule on 11 and entries on 12 to 14 put the frame on row 15, so the marks are
  // looked for on rows 11 and 15.
  EXPECT_EQ(cells(first, 14, 36, 8), "ENTRY 03");
  EXPECT_NE(first.at(11, 43).ch, 30);
  EXPECT_NE(first.at(15, 43).ch, 31);
}

TEST(Poplist, AnEmptyListShowsNothing) {
  std::unique_ptr<KeyScript> keys;
  // The choice goes in as 1 and must come back as 0, the same result as Esc.
  EXPECT_EQ(run_list("{ENTER}", keys, 1, 0), 0);
  EXPECT_EQ(keys->waits(), 0u);
}

TEST(Popdir, PicksANameOrReportsNoneOrEsc) {
  kova::testkit::TempDrives drives;
  for (const char* name : {"CHART.ABC", "CHART.XYZ", "CLIEN.ABC"})
    kova::testkit::write_host_file(drives.host('C', name), "x");
  // The count tells the outcomes apart: the number of matches after a pick, -1 after Esc and 0
  // without a match. A folder that does not exist is treated like a pattern that matches nothing.
  struct Case {
    const char* pattern;
    const char* script;
    int want_count;
    const char* want_name;
    std::size_t want_waits;
  } cases[] = {
      {"C:\\CHART.*", "{DOWN}{ENTER}", 2, "CHART.XYZ", 2},
      {"C:\\CHART.*", "{ESC}", -1, "", 1},
      {"C:\\*.QQQ", "{ENTER}", 0, "", 0},
      {"C:\\NOFOLDER\\*.*", "{ENTER}", 0, "", 0},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.script);
    kova::testkit::fill_pattern();
    video().locate(5, 6);
    // No case expects 99 or OLD, so a result that POPDIR left unset is noticed. After Esc the name
    // must be empty and must not keep its old value.
    int opening = 0, count = 99;
    std::string chosen = "OLD";
    POPDIR(c.pattern, 15, 0, 7, 15, 1, "0", opening, count, chosen);
    EXPECT_EQ(count, c.want_count) << c.pattern << c.script;
    EXPECT_EQ(chosen, c.want_name) << c.pattern << c.script;
    EXPECT_EQ(keys.waits(), c.want_waits) << c.pattern << c.script;
    EXPECT_TRUE(kova::testkit::gave_back(5, 6)) << c.pattern << c.script;
    // Without a wait no screen was recorded, so screen 0 may be read only here.
    if (c.want_waits > 0) {
      // The pattern is the title: width 12, height 4, rows 10-13 from
      // column 34.
      EXPECT_EQ(cells(keys.screen(0), 10, 34, 12), " C:\\CHART.* ");
      EXPECT_EQ(cells(keys.screen(0), 12, 34, 12), "CHART.ABC   ");
    }
  }
}
