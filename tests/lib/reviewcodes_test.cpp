/*
 * Checks the table of review codes and account types together with the two help displays built for
 * them. Validation, name lookup and index lookup are tested against each other, so a code accepted
 * by one must be known to the other. The screen tests read text and colours back from the emulated
 * display, with colours taken from the chain block.
 */
#include "lib/reviewcodes.h"

#include <gtest/gtest.h>

#include "platform/process.h"
#include "platform/video.h"
#include "testkit/screen.h"

using namespace kova;
using namespace kova::lib;
using testkit::screen_at;
using testkit::screen_row_trimmed;

TEST(ReviewCodes, AcceptanceRuleTakesExactlyTheTableCodes) {
  // validate_review_code changes its argument, but only on success: 2 is stored as 02, while a
  // refused 1 stays 1 and does not become 01. A lone 0 is refused although 00 is a valid code.
  struct Case {
    const char* typed;
    bool accepted;
    const char* stored;
  } cases[] = {
      {"2", true, "02"},   {"02", true, "02"},  {"4", true, "04"},  {"44", true, "44"},
      {"60", true, "60"},  {"80", true, "80"},  {"91", true, "91"}, {"92", true, "92"},
      {"93", true, "93"},  {"00", true, "00"},  {"1", false, "1"},  {"03", false, "03"},
      {"46", false, "46"}, {"82", false, "82"}, {"90", false, "90"}, {"94", false, "94"},
      {"", false, ""},     {"  ", false, "  "}, {"0", false, "0"},  {"4.", false, "4."},
      {"-2", false, "-2"}, {"57", false, "57"},
  };
  for (const auto& c : cases) {
    std::string code = c.typed;
    EXPECT_EQ(validate_review_code(code), c.accepted) << '"' << c.typed << '"';
    EXPECT_EQ(code, c.stored) << '"' << c.typed << '"';
  }
  int accepted = 0;
  // Trying all hundred two-digit codes catches one accepted without a table entry, where the index
  // would be 0, and the total catches a table code that is refused.
  for (int v = 0; v < 100; ++v) {
    std::string code = (v < 10 ? "0" : "") + std::to_string(v);
    if (validate_review_code(code)) {
      ++accepted;
      EXPECT_NE(review_code_index(code), 0) << code;
    }
  }
  EXPECT_EQ(accepted, kReviewCodeCount);
}

TEST(ReviewCodes, NamesArePaddedAndUnknownCodesAreBlank) {
  EXPECT_EQ(arc_name("02"), "Accounts Receivable   ");
  EXPECT_EQ(arc_name("93"), "No. Shares Outstanding");
  // An unknown code gives blanks in the full width, 22 for code names and 35 for account types, so
  // columns stay aligned. Account types are matched in capitals only.
  EXPECT_EQ(arc_name("57"), std::string(22, ' '));
  EXPECT_EQ(account_type_name("LN"), "Liabilities - Non-Current          ");
  EXPECT_EQ(account_type_name("XY"), std::string(35, ' '));
  EXPECT_EQ(account_type_name("ac"), std::string(35, ' '));
  EXPECT_EQ(review_code_index("02"), 1);
  // Positions count from 1, leaving 0 free to mean not found; 00 does not come first despite its
  // value.
  EXPECT_EQ(review_code_index("00"), 37);
  for (const char* c : {"91", "92", "93"}) EXPECT_TRUE(is_statistics_code(c)) << c;
  for (const char* c : {"90", "00", "80", "", "9"}) EXPECT_FALSE(is_statistics_code(c)) << c;
}

TEST(ReviewCodes, EveryCodeIsListedUnderAnAccountType) {
  for (const auto& rc : review_codes()) EXPECT_TRUE(is_account_type(rc.group)) << rc.code;
}

TEST(ReviewCodes, HelpScreenLayout) {
  // The one scripted key answers the prompt on row 24, and none may be left over.
  testkit::KeyScript keys("x");
  ChainBlock block;
  block.ListFg = 0;
  block.ListBg = 7;
  arc_help_screen(block);
  EXPECT_EQ(keys.keys_left(), 0u);
  EXPECT_EQ(screen_row_trimmed(1),
            "Current Assets (AC)       Current Liabilities (LC)    Owners' Equity (RN)");
  EXPECT_EQ(screen_at(2, 1, 18), std::string(18, '\xCD'));
  // The line under this 24-character heading is 23 long, so the last cell is expected blank;
  // Expenses (EN) has the same, 12 under 13.
  EXPECT_EQ(screen_at(2, 27, 24), std::string(23, '\xCD') + " ");
  EXPECT_EQ(screen_at(5, 27, 22), "28 Current Portion LTD");
  EXPECT_EQ(screen_row_trimmed(8), "");
  EXPECT_EQ(screen_at(11, 27, 23), "34 Ltd:Non-Curr Portion");
  EXPECT_EQ(screen_at(14, 27, 13), "Expenses (EN)");
  EXPECT_EQ(screen_at(15, 27, 13), std::string(12, '\xCD') + " ");
  EXPECT_EQ(screen_at(19, 27, 24), "72 Repairs & Maintenance");
  EXPECT_EQ(screen_at(20, 55, 24), "93 No Shares Outstanding");
  EXPECT_EQ(screen_row_trimmed(22), std::string(26, ' ') + "80 Other Expenses");
  EXPECT_EQ(screen_at(24, 13, 54), "Press <Shift PrtSc> to print this list...Press any key");
  // The bottom right cell shows that the list colours reach the screen's last position: background
  // 7 times 16 plus foreground 0.
  EXPECT_EQ(testkit::attr_of(platform::video(), 25, 80, 1), 7 * 16);
}

TEST(ReviewCodes, AccountTypeHelpLineBeepsOnlyForAWrongEntry) {
  testkit::KeyScript keys("");
  ChainBlock block;
  // The first call must stay silent, so the single beep counted after the second belongs to the
  // wrong entry.
  account_type_help_line(block, false);
  EXPECT_EQ(platform::video().beeps(), 0);
  account_type_help_line(block, true);
  EXPECT_EQ(platform::video().beeps(), 1);
  EXPECT_EQ(testkit::screen_row(23),
            "            Valid account types:  AC  AN  LC  LN  RN  IN  EN  MN                ");
  EXPECT_EQ(testkit::attr_of(platform::video(), 23, 1, 1),
            platform::attribute(block.ListFg, block.ListBg));
}
