#include <gtest/gtest.h>

#include "platform/process.h"
#include "platform/windowkit.h"
#include "stmtgen/fieldinput.h"
#include "testkit/screen.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::cells;
using kova::testkit::KeyScript;

namespace {

class FieldInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::array<std::uint8_t, platform::WindowKit::kLogicalAttributes> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::uint8_t>(0x20 + i);
    platform::window_kit().s_latt(table);
  }
  // Whether any screen kept by the script showed the text on row 24.
  static bool said(const KeyScript& keys, std::string_view text) {
    for (std::size_t i = 0; i < keys.waits(); ++i)
      if (keys.row(i, 25).find(text) != std::string::npos) return true;
    return false;
  }

  Windows windows = define_windows();
  Messages messages{windows.message};
  FieldInput input{windows, messages};
};

const std::string kFill(1, static_cast<char>(kFillChar));

}  // namespace

TEST_F(FieldInputTest, EditFieldKeys) {
  struct Case {
    const char* keys;
    int length;
    bool upper;
    const char* initial;  // nullptr: none
    int result;
    const char* text;
  } cases[] = {
      {"abc{ENTER}", 10, false, nullptr, 3, "abc"},
      {"{ENTER}", 10, false, nullptr, 0, ""},
      {"{ENTER}", 10, false, "KEEP", 4, "KEEP"},
      {"{ESC}", 10, false, "xyz", -1, ""},
      {"ab{F1}", 10, false, nullptr, 59, "ab"},
      {"NAMEAB", 6, false, nullptr, 6, "NAMEAB"},        // the last column ends the field
      {"b", 1, true, nullptr, 1, "B"},                   // one character ends a field of 1
      {"aBc{ENTER}", 5, true, nullptr, 3, "ABC"},
      {"{INS}X{ENTER}", 6, false, "ABCDEF", 6, "XABCDE"},  // insert drops the last
      {"{RIGHT}{INS}B{ENTER}", 5, false, "AC", 3, "ABC"},
      {"{RIGHT}{DEL}{ENTER}", 8, false, "ABCD", 3, "ACD"},
      {"{END}{DEL}{ENTER}", 8, false, "ABCD", 4, "ABCD"},  // nothing under the cursor
      {"abc{BKSP}d{ENTER}", 8, false, nullptr, 3, "abd"},
      {"{BKSP}x{ENTER}", 8, false, nullptr, 1, "x"},
      {"abc{HOME}X{END}Y{ENTER}", 8, false, nullptr, 4, "XbcY"},
      {"{END}Z", 6, false, "ABCDEF", 6, "ABCDEZ"},         // End on a full field: onto the last
      {"{LEFT}a{ENTER}", 8, false, nullptr, 1, "a"},
      {"{RIGHT}{RIGHT}{RIGHT}{RIGHT}x", 3, false, nullptr, 3, "  x"},  // Right stops on the last
      {"a{TAB}b{ENTER}", 8, false, nullptr, 2, "ab"},
      {"a{PGUP}{F2}{UP}b{ENTER}", 8, false, nullptr, 2, "ab"},
      {"1{INS}{INS}2{ENTER}", 8, false, nullptr, 2, "12"},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    std::string work = "old";
    const auto initial = c.initial ? std::optional<std::string_view>(c.initial) : std::nullopt;
    EXPECT_EQ(input.edit_field(work, 5, 10, c.length, c.upper, initial), c.result) << c.keys;
    EXPECT_EQ(work, c.text) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
  }
}

TEST_F(FieldInputTest, EditFieldShowsFillCharactersTheTextAndTheCursorShape) {
  KeyScript keys("ab{INS}{HOME}{DEL}{ENTER}");
  std::string work;
  input.edit_field(work, 5, 10, 6, false, std::nullopt);
  EXPECT_EQ(cells(keys.screen(0), 6, 11, 7), std::string(6, static_cast<char>(kFillChar)) + " ");
  EXPECT_EQ(keys.screen(0).at(6, 11).attr, 0x20 + latt::Field);
  EXPECT_EQ(keys.screen(0).cursor_col(), 11);
  EXPECT_EQ(cells(keys.screen(2), 6, 11, 6), "ab" + std::string(4, static_cast<char>(kFillChar)));
  EXPECT_EQ(keys.screen(2).cursor_col(), 13);
  const int normal = keys.screen(2).cursor_start();
  EXPECT_LT(keys.screen(3).cursor_start(), normal);  // insert mode: a half-height block
  EXPECT_EQ(cells(keys.screen(5), 6, 11, 6), "b" + std::string(5, static_cast<char>(kFillChar)));
  EXPECT_EQ(platform::video().cursor_start(), normal);  // the normal shape again on leaving

  KeyScript more("{ENTER}");
  input.edit_field(work, 5, 10, 6, false, "INIT");
  EXPECT_EQ(cells(more.screen(0), 6, 11, 6), "INIT  ");
}

TEST_F(FieldInputTest, QwgetsConvertsByTypeAndAsksAgainOnBadInput) {
  struct Case {
    const char* keys;
    int length;
    bool upper;
    char type, required;
    int result;
    FieldValue value;
    const char* message;  // shown on row 24 along the way, or nullptr
  } cases[] = {
      {"Cash{ENTER}", 10, false, 'S', 'O', 4, std::string("Cash"), nullptr},
      {"{ENTER}", 10, false, 'S', 'O', 0, std::string(), nullptr},
      {"{ENTER}xab{ENTER}", 10, false, 'S', 'R', 2, std::string("ab"), "This field is required."},
      {"b", 1, true, 'C', 'O', 1, 'B', nullptr},
      {"abx", 2, false, 'C', 'O', 2, 'a', "Warning - qwgets 'C' type field length too long"},
      {"-42{ENTER}", 6, false, 'I', 'O', 3, std::int16_t{-42}, nullptr},
      {"  7{ENTER}", 6, false, 'I', 'O', 3, std::int16_t{7}, nullptr},
      {"12a{ENTER}x12{ENTER}", 6, false, 'I', 'O', 2, std::int16_t{12}, "A whole number is required."},
      {"1234567x", 7, false, 'I', 'O', 7, std::int16_t{32767},
       "Warning - length too long for integer field"},
      {"1-2{ENTER}", 6, false, 'I', 'O', 3, std::int16_t{1}, nullptr},  // membership only
      {"{ENTER}", 6, false, 'I', 'O', 0, std::int16_t{0}, nullptr},
      {"-70000{ENTER}", 8, false, 'L', 'O', 6, std::int32_t{-70000}, nullptr},
      {"1.5{ENTER}", 8, false, 'D', 'O', 3, 1.5, nullptr},
      {"1,5{ENTER}x2{ENTER}", 8, false, 'D', 'O', 1, 2.0, "A number is required."},
      {"12.25{ENTER}", 8, false, 'M', 'O', 5, 12.25f, nullptr},
      {"1.25{ENTER}", 8, false, 'a', 'O', 4, std::int32_t{13}, nullptr},
      {"-1.25{ENTER}", 8, false, 'a', 'O', 5, std::int32_t{-13}, nullptr},
      {"0.0015{ENTER}", 8, false, 'c', 'O', 6, std::int32_t{2}, nullptr},
      {"x{ENTER}q", 4, false, 'Z', 'O', 1, std::string("x"),
       "Warning - bad type input to qwgets: string assumed."},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    FieldValue dest = std::string("unchanged");
    EXPECT_EQ(input.qwgets(dest, 5, 10, c.length, c.upper, c.type, c.required), c.result) << c.keys;
    EXPECT_EQ(dest, c.value) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
    EXPECT_TRUE(!c.message || said(keys, c.message)) << c.keys;
  }
}

TEST_F(FieldInputTest, EscAndF1LeaveTheDestinationAsItWas) {
  for (const char* key : {"12{ESC}", "12{F1}"}) {
    KeyScript keys(key);
    FieldValue dest = std::int16_t{99};
    const int r = input.qwgets(dest, 5, 10, 4, false, 'I', 'R', "99");
    EXPECT_TRUE(r == -1 || r == kHelpKey) << key;
    EXPECT_EQ(dest, FieldValue{std::int16_t{99}}) << key;
  }
  KeyScript keys("x");
  FieldValue dest = std::string("kept");
  EXPECT_EQ(input.qwgets(dest, 5, 10, 0, false, 'S', 'O'), 0);
  EXPECT_TRUE(said(keys, "lengths less than 1 not permitted in qwgets"));
  EXPECT_EQ(dest, FieldValue{std::string("kept")});
}

TEST_F(FieldInputTest, AConversionErrorAsksAgainFromTheInitialText) {
  KeyScript keys("{END}x{ENTER}q{ENTER}");
  FieldValue dest;
  EXPECT_EQ(input.qwgets(dest, 5, 10, 6, false, 'I', 'O', "250"), 3);
  EXPECT_EQ(dest, FieldValue{std::int16_t{250}});
  EXPECT_EQ(cells(keys.screen(2), 6, 11, 3), "250");
}

TEST_F(FieldInputTest, LettersAreAskedUntilOneOfTheSetIsTyped) {
  struct Case {
    const char* keys;
    int result;
    char value;
  } cases[] = {{"y", 1, 'Y'},
               {"{ENTER}", 1, 'N'},
               {"Xqn", 1, 'N'},
               {"{DEL}{ENTER}", 0, '\0'},
               {"X{ESC}{ESC}", -1, '?'}};
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    FieldValue dest = '?';
    EXPECT_EQ(input.qwgets_letters(dest, 23, 50, 1, true, 'C', 'O', "YN", 'N'), c.result) << c.keys;
    EXPECT_EQ(dest, FieldValue{c.value}) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
  }
  KeyScript keys("Xq{ESC}");
  FieldValue dest = '?';
  input.qwgets_letters(dest, 23, 50, 1, true, 'C', 'O', "YN", 'N');
  EXPECT_TRUE(said(keys, "Valid letters are:  YN     Press any key to continue"));
}

TEST_F(FieldInputTest, RangeEntriesAskUntilTheNumberFits) {
  struct Case {
    const char* keys;
    int result;
    std::int16_t value;
  } cases[] = {
      {"5{ENTER}", 1, 5},
      {"13{ENTER}q5{ENTER}", 1, 5},
      {"{ENTER}", 0, 0},                  // empty on the first try: taken
      {"13{ENTER}q{ENTER}q7{ENTER}", 1, 7},  // empty on a later try: asked again
      {"13{ENTER}q{ESC}", -1, 77},        // Esc ends at once, the destination unchanged
      {"{F1}", 59, 77},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    FieldValue dest = std::int16_t{77};
    EXPECT_EQ(input.qwgets_range(dest, 5, 10, 3, false, 'I', 'O', 1, 12), c.result) << c.keys;
    EXPECT_EQ(dest, FieldValue{c.value}) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
  }
  KeyScript keys("13{ENTER}q{ESC}");
  FieldValue dest = std::int16_t{0};
  input.qwgets_range(dest, 5, 10, 3, false, 'I', 'O', 1, 12);
  EXPECT_TRUE(said(keys, "Range is 1 through 12     Press any key to continue"));
}

TEST_F(FieldInputTest, DefaultEntriesStartFromTheDefault) {
  struct Case {
    const char* keys;
    char required;
    bool ranged;
    int result;
    std::int16_t value;
  } cases[] = {
      {"{ENTER}", 'O', false, 1, 5},
      {"{DEL}{ENTER}", 'O', false, 0, 77},           // empty: the destination stays
      {"{DEL}{ENTER}q{ENTER}", 'R', false, 1, 5},     // required: asked again
      {"8{ENTER}", 'O', false, 1, 8},
      {"{DEL}{ENTER}", 'O', true, 0, 5},             // empty in a range: the default
      {"12{ENTER}q{DEL}{ENTER}q7{ENTER}", 'O', true, 1, 7},
      {"{ESC}", 'O', true, -1, 77},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    FieldValue dest = std::int16_t{77};
    const int r = c.ranged ? input.qwgetdef_range(dest, 5, 10, 2, false, 'I', c.required, 1, 9, 5)
                           : input.qwgetdef(dest, 5, 10, 2, false, 'I', c.required, 5);
    EXPECT_EQ(r, c.result) << c.keys;
    EXPECT_EQ(dest, FieldValue{c.value}) << c.keys;
    EXPECT_EQ(keys.keys_left(), 0u) << c.keys;
  }
  KeyScript keys("x");
  FieldValue dest = std::int16_t{1};
  EXPECT_EQ(input.qwgetdef(dest, 5, 10, 0, false, 'I', 'O', 5), 0);
  EXPECT_TRUE(said(keys, "lengths less than 1 not permitted in qwgetdef"));
}

TEST_F(FieldInputTest, TtoaFormatsByType) {
  struct Case {
    FieldValue value;
    char type;
    const char* text;
    int offset;
  } cases[] = {
      {'x', 'C', "x", 0},
      {std::int16_t{-5}, 'I', "-5", 0},
      {std::int32_t{70000}, 'L', "70000", 0},
      {1.5, 'D', "1.5000", 0},
      {2.25f, 'F', "2.2500", 0},
      {12.5f, 'M', "12.50", 5},
      {123456789.0f, 'M', "123456792.00", 0},
      {std::int32_t{13}, 'a', "1.3", 0},
      {std::int32_t{-1}, 'c', "-0.001", 0},
      {std::int32_t{12345678}, 'g', "1.2345678", 0},
      {std::string("Cash"), 'S', "Cash", 0},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(input.ttoa(c.value, out, 10, c.type), c.offset) << c.text;
    EXPECT_EQ(out, c.text);
  }
}

TEST_F(FieldInputTest, BadTypeInTtoaIsReportedAndEscEndsTheProgram) {
  std::string out = "old";
  {
    KeyScript keys("x");
    EXPECT_EQ(input.ttoa(std::string("v"), out, 10, 'Z'), 0);
    EXPECT_TRUE(said(keys, "Bad Type in ttoa"));
  }
  KeyScript keys("{ESC}");
  try {
    input.ttoa(std::string("v"), out, 10, 'Z');
    ADD_FAILURE() << "no end request";
  } catch (const platform::EndRequest& end) {
    EXPECT_EQ(end.code, -1);
  }
}

TEST_F(FieldInputTest, TextsGoIntoTheWorkAreaOnly) {
  KeyScript keys("x");
  input.write_text("Report:", 5, 2);
  EXPECT_EQ(testkit::screen_at(6, 3, 7), "Report:");
  EXPECT_EQ(platform::video().at(6, 3).attr, 0x20 + latt::Normal);
  input.write_text("Title", 2, 0);
  EXPECT_TRUE(said(keys, "Cannot write to header"));
  EXPECT_EQ(testkit::screen_row_trimmed(3), "");
  input.write_text("12345", 10, 76);  // would run past column 80
  EXPECT_EQ(testkit::screen_row_trimmed(11), "");
  input.write_text("1234", 10, 76);
  EXPECT_EQ(testkit::screen_at(11, 77, 4), "1234");
  input.clear_area(10, 0, 200);
  EXPECT_EQ(testkit::screen_at(11, 77, 4), "   4");  // at most 79 blanks
}

TEST_F(FieldInputTest, AcceptedValuesStayInTheNormalColours) {
  KeyScript keys("12.5{ENTER}");
  FieldValue dest;
  input.qwgets(dest, 8, 20, 10, false, 'M', 'O');
  input.show_field_value(dest, 8, 20, 10, 'M');
  EXPECT_EQ(testkit::screen_at(9, 21, 10), "     12.50");
  EXPECT_EQ(platform::video().at(9, 30).attr, 0x20 + latt::Normal);
  input.show_field_text("Done", 9, 20);
  EXPECT_EQ(testkit::screen_at(10, 21, 4), "Done");
  EXPECT_EQ(platform::window_kit().current_wn(), windows.work);
}
