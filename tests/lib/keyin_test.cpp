/*
 * Runs the field editor KEYIN against scripted keystrokes and compares the returned text, status
 * and exit key, and the screen, with expected values. A test describes one call as an Entry;
 * run_keyin installs a new KeyScript, makes the call and returns what KEYIN wrote through its
 * reference arguments. The script object belongs to the test, so the screens it recorded while
 * KEYIN waited for keys can still be read after the call, even when the call threw.
 */
#include "lib/keyin.h"

#include <memory>

#include "platform/process.h"
#include "testkit/screen.h"

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;

using namespace kova::lib;

namespace {

// The defaults make a valid call, so a case states just what it changes. Width 8 from column 20
// covers columns 20 to 27, which makes column 28 the first cell outside the field.
struct Entry {
  std::string text = "";
  int width = 8;
  std::string type = "A", letter_case = "L";
  // exit_key goes in as a key code and comes back changed: -1 after Enter, 0 after Esc, 59 when F1
  // was the exit key and was pressed.
  int blank = 1, fill = 176, stay = 0, exit_key = 0;
  int row = 10, column = 20;
  KeyinOptions options{};
};

struct Result {
  std::string text;
  int status, exit_key;
};

// Builds a changed Entry in a single expression, so that it can initialise a const variable or
// stand directly in a table row.
template <typename Change>
Entry with(Change change) {
  Entry e;
  change(e);
  return e;
}

// Byte B0 is 176, the default fill of an Entry. A negative n must not be passed, since the cast
// would turn it into a huge length.
std::string fill(int n) { return std::string(static_cast<std::size_t>(n), '\xB0'); }

// The Entry is taken by value, so the text and exit key KEYIN changes do not reach the caller's
// copy. Tests rely on this when they run the same Entry twice.
Result run_keyin(const std::string& script, Entry e, std::unique_ptr<KeyScript>& keys) {
  keys.reset();  // gives its console back first
  keys = std::make_unique<KeyScript>(script);
  // No case expects -99, so a KEYIN that returned without setting the status would fail the
  // comparison.
  int status = -99;
  KEYIN(e.row, e.column, e.width, e.text, e.type, e.letter_case, e.blank, e.fill, e.stay, 7, 1,
        e.exit_key, status, e.options);
  return {e.text, status, e.exit_key};
}

struct Case {
  const char* name;
  const char* script;
  Entry entry;
  std::string want_text;
  int want_status, want_exit;
};

}  // namespace

TEST(Keyin, KeysAndStatuses) {
  const Entry numeric = with([](Entry& e) { e.type = "N"; });
  const Entry lower_numeric = with([](Entry& e) { e.type = "n"; });
  const Entry no_blanks = with([](Entry& e) { e.blank = 0; });
  const Entry upper = with([](Entry& e) { e.letter_case = "u"; });
  const Entry old = with([](Entry& e) { e.text = "OLD"; });
  const Entry old_f1 = with([](Entry& e) { e.text = "OLD", e.exit_key = 59; });
  // With the stay flag the ninth character is dropped and the field waits for Enter. Without it
  // the eighth character ends the input, which is why that script has no Enter.
  const Entry stay = with([](Entry& e) { e.stay = 1; });
  // The text already takes all eight positions, so inserting X pushes the H out at the end.
  const Entry full = with([](Entry& e) { e.text = "ABCDEFGH"; });
  // Four times Right stops at position 3. X then replaces the C and, being typed in the last
  // column, leaves the field without Enter.
  const Entry narrow = with([](Entry& e) { e.text = "ABC", e.width = 3; });
  // With this option the four keys leave the field and their codes become the status: 72 up, 80
  // down, 73 page up, 81 page down. The exit key stays -1 in these cases. Without the option the
  // same keys are ignored.
  const Entry pastyear =
      with([](Entry& e) { e.text = "OLD", e.options.leave_by_page_keys = true; });
  // 59 is the code of F1 and also the character code of the semicolon. A typed semicolon has to be
  // entered as text and must not count as the exit key.
  const Entry f1 = with([](Entry& e) { e.exit_key = 59; });
  // A refused character does not move the position, so what follows closes up: 1.2.3 loses its
  // second point and gives 1.23. Insert mode toggles: from OLD, an inserted X gives XOLD with the
  // cursor on O, and after the second Ins the Y overtypes that O, giving XYLD.
  const Case cases[] = {
      {"typed text", "ABC{ENTER}", {}, "ABC", 0, -1},
      {"full field leaves at once", "12345678", {}, "12345678", 0, -1},
      {"stay flag keeps the field", "123456789{ENTER}", stay, "12345678", 0, -1},
      {"one point only", "1.2.3{ENTER}", numeric, "1.23", 0, -1},
      {"minus only first", "1-2{ENTER}", numeric, "12", 0, -1},
      {"signed decimal", "-12.5{ENTER}", numeric, "-12.5", 0, -1},
      {"no letters, no slash", "1a/2X{ENTER}", lower_numeric, "12", 0, -1},
      {"numeric ignores the blank flag", "1 2{ENTER}", numeric, "12", 0, -1},
      {"blank flag 0", "A B{ENTER}", no_blanks, "AB", 0, -1},
      {"blank flag 1", "A B{ENTER}", {}, "A B", 0, -1},
      {"upper case", "ab1{ENTER}", upper, "AB1", 0, -1},
      {"as typed", "ab1{ENTER}", {}, "ab1", 0, -1},
      {"Esc gives back the text", "XY{ESC}", old, "OLD", 27, 0},
      {"exit key gives back the text", "XY{F1}", old_f1, "OLD", 59, 59},
      {"exit key code typed as a character", ";{ENTER}", f1, ";", 0, -1},
      {"untouched empty field", "{ENTER}", {}, "", 0, -1},
      {"overtype", "X{ENTER}", old, "XLD", 0, -1},
      {"insert", "{INS}X{ENTER}", old, "XOLD", 0, -1},
      {"insert and back to overtype", "{INS}X{INS}Y{ENTER}", old, "XYLD", 0, -1},
      {"insert into a full field", "{INS}X{ENTER}", full, "XABCDEFG", 0, -1},
      {"backspace at position 1", "{BKSP}{ENTER}", old, "OLD", 0, -1},
      {"backspace", "{END}{BKSP}{BKSP}{ENTER}", old, "O", 0, -1},
      {"delete", "{RIGHT}{DEL}{ENTER}", old, "OD", 0, -1},
      {"delete past the end", "{END}{DEL}{ENTER}", old, "OLD", 0, -1},
      {"right stops behind the text", "{RIGHT}{RIGHT}{RIGHT}{RIGHT}X{ENTER}", old, "OLDX", 0, -1},
      {"right stops at the last column", "{RIGHT}{RIGHT}{RIGHT}{RIGHT}X", narrow, "ABX", 0, -1},
      {"left stops at the first", "{LEFT}{LEFT}X{ENTER}", old, "XLD", 0, -1},
      {"end and left", "{END}{LEFT}X{ENTER}", old, "OLX", 0, -1},
      {"home", "{END}{HOME}X{ENTER}", old, "XLD", 0, -1},
      {"page keys ignored", "{UP}{PGDN}{DOWN}{PGUP}{ENTER}", old, "OLD", 0, -1},
      {"up leaves with the edited text", "X{UP}", pastyear, "XLD", 72, -1},
      {"down", "{DOWN}", pastyear, "OLD", 80, -1},
      {"pgup", "{PGUP}", pastyear, "OLD", 73, -1},
      {"pgdn", "{PGDN}", pastyear, "OLD", 81, -1},
      {"other keys ignored", "{F2}{TAB}\x01{ENTER}", old, "OLD", 0, -1},
  };
  std::unique_ptr<KeyScript> keys;
  for (const Case& c : cases) {
    Result got = run_keyin(c.script, c.entry, keys);
    EXPECT_EQ(got.text, c.want_text) << c.name;
    EXPECT_EQ(got.status, c.want_status) << c.name;
    EXPECT_EQ(got.exit_key, c.want_exit) << c.name;
    // Keys left over would mean that KEYIN left the field too early, which the text and status
    // alone might not show.
    EXPECT_EQ(keys->keys_left(), 0u) << c.name;
  }
}

TEST(Keyin, ArgumentErrorsShowAndReadNothing) {
  auto fill_char = [](int code) { return with([code](Entry& e) { e.fill = code; }); };
  // In the row with column 75 the field itself would fit and end at column 79, but ten characters
  // from there would reach column 84. Fill 20 is refused just when printable_fill is set.
  const Case cases[] = {
      {"width 79", "", with([](Entry& e) { e.width = 79; }), "", 1, 0},
      {"width 0", "", with([](Entry& e) { e.width = 0; }), "", 1, 0},
      {"type", "", with([](Entry& e) { e.type = "X"; }), "", 2, 0},
      {"case", "", with([](Entry& e) { e.letter_case = "Q"; }), "", 3, 0},
      // Column 75, width 5: the text of 10 passes 80.
      {"text passes 80", "",
       with([](Entry& e) { e.column = 75, e.width = 5, e.text = "0123456789"; }), "0123456789", 4,
       0},
      {"fill 0", "", fill_char(0), "", 5, 0},
      {"fill 9", "", fill_char(9), "", 5, 0},
      {"fill 13", "", fill_char(13), "", 5, 0},
      {"fill 29", "", fill_char(29), "", 5, 0},
      {"fill 255", "", fill_char(255), "", 5, 0},
      {"fill below 32", "", with([](Entry& e) { e.fill = 20, e.options.printable_fill = true; }),
       "", 5, 0},
      // Tested in the order of the statuses.
      {"first error counts", "", with([](Entry& e) { e.width = 79, e.type = "X"; }), "", 1, 0},
  };
  std::unique_ptr<KeyScript> keys;
  for (const Case& c : cases) {
    keys.reset();  // gives its console back first
    // A key is supplied although none should be read, so a wrong wait shows up in waits() instead
    // of ending the script with an exception.
    keys = std::make_unique<KeyScript>("{ENTER}");
    // Every cell gets a known content first, so anything KEYIN draws before it reports the error
    // is noticed. run_keyin leaves no place for this step between script and call.
    kova::testkit::fill_pattern();
    Entry e = c.entry;
    int status = -99;
    KEYIN(e.row, e.column, e.width, e.text, e.type, e.letter_case, e.blank, e.fill, e.stay, 7, 1,
          e.exit_key, status, e.options);
    EXPECT_EQ(status, c.want_status) << c.name;
    EXPECT_EQ(e.text, c.want_text) << c.name;
    EXPECT_EQ(e.exit_key, 0) << c.name;
    EXPECT_EQ(keys->waits(), 0u) << c.name;
    EXPECT_TRUE(kova::testkit::shows_pattern()) << c.name;
  }
  // Without the option 20 is a valid fill character.
  EXPECT_EQ(run_keyin("{ENTER}", fill_char(20), keys).status, 0);
}

TEST(Keyin, FieldOnTheScreenCursorShapesAndWhatStaysShown) {
  std::unique_ptr<KeyScript> keys;
  Entry e;
  e.text = "AB";
  Result got = run_keyin("{INS}C{ENTER}", e, keys);
  EXPECT_EQ(got.status, 0);
  // Screen n is the state at wait n, counted from 0: here screen 0 precedes Ins, 1 follows it and
  // 2 follows the C. Nine cells are read to include the one behind the field.
  const auto& first = keys->screen(0);
  EXPECT_EQ(cells(first, 10, 20, 9), "AB" + fill(6) + " ");
  // Background 1 and foreground 7 give 1 * 16 + 7, hex 17.
  EXPECT_EQ(attr_of(first, 10, 20, 8), 0x17);
  EXPECT_EQ(first.cursor_row(), 10);
  EXPECT_EQ(first.cursor_col(), 20);
  EXPECT_TRUE(first.cursor_on());
  EXPECT_EQ(first.cursor_start(), 7);  // overtype: a line
  EXPECT_EQ(first.cursor_end(), 7);
  EXPECT_EQ(keys->screen(1).cursor_start(), 4);  // insert: a block
  EXPECT_EQ(keys->screen(1).cursor_end(), 7);
  EXPECT_EQ(cells(keys->screen(2), 10, 20, 8), "CAB" + fill(5));
  EXPECT_EQ(keys->screen(2).cursor_col(), 21);
  // Enter shows blanks behind the text and the normal cursor.
  EXPECT_EQ(cells(video(), 10, 20, 8), "CAB     ");
  EXPECT_EQ(video().cursor_start(), 6);
  EXPECT_EQ(video().cursor_end(), 7);

  run_keyin("{ENTER}", Entry{}, keys);
  EXPECT_EQ(cells(video(), 10, 20, 8), fill(8));  // an empty text keeps its fill

  Entry old;
  old.text = "OLD";
  run_keyin("XYZ{ESC}", old, keys);
  EXPECT_EQ(cells(video(), 10, 20, 8), "OLD     ");
  // No key in this script leaves the field, so the fifth wait finds nothing and throws. Screen 4
  // is that wait: XYZ replaced OLD and the backspace took away the Z.
  EXPECT_THROW(run_keyin("XYZ{BKSP}", old, keys), kova::platform::ScriptEnded);
  EXPECT_EQ(cells(keys->screen(4), 10, 20, 8), "XY" + fill(6));  // backspace shows fill again
}

TEST(Keyin, PlacementIsNormalisedAndTextIsCutToTheField) {
  std::unique_ptr<KeyScript> keys;
  Entry e;
  e.column = 75;
  e.width = 10;  // 75 + 10 passes 80: the field moves to 79 - 10 = 69
  e.row = 30;    // clamped to 25
  run_keyin("AB{ENTER}", e, keys);
  // The moved field covers columns 69 to 78, and column 79 behind it stays blank.
  EXPECT_EQ(cells(keys->screen(0), 25, 69, 11), fill(10) + " ");
  EXPECT_EQ(cells(video(), 25, 69, 10), "AB        ");

  Entry left;
  left.column = -4;
  left.width = 3;
  left.text = "ABCDE";  // longer than the field: shown and edited cut to it
  Result got = run_keyin("{END}{ENTER}", left, keys);
  EXPECT_EQ(cells(keys->screen(0), 10, 1, 4), "ABC ");
  EXPECT_EQ(got.text, "ABC");
  // Esc returns all five original characters although just three were shown, while Enter above
  // returned the cut text.
  got = run_keyin("{ESC}", left, keys);
  EXPECT_EQ(got.text, "ABCDE");
  EXPECT_EQ(cells(video(), 10, 1, 4), "ABC ");
}

TEST(Keyin, ExitKeyShowsTheGivenTextBlankPadded) {
  std::unique_ptr<KeyScript> keys;
  Entry e;
  e.exit_key = 59;
  Result got = run_keyin("AB{F1}", e, keys);
  EXPECT_EQ(got.status, 59);
  // The given text was empty, so the field ends up blank. Enter on an untouched empty field leaves
  // the fill characters instead.
  EXPECT_EQ(got.text, "");
  EXPECT_EQ(cells(video(), 10, 20, 8), std::string(8, ' '));
}
