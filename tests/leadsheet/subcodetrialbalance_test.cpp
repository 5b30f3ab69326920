#include "leadsheet/subcodetrialbalance.h"

#include <gtest/gtest.h>

#include "leadprnt_fixture.h"

using namespace kova;
using testing_leadprnt::options_keys;

namespace {

class SubcodeTrialBalance : public testing_leadprnt::LeadprntTest {
 protected:
  void print(testkit::KeyScript&) {
    lib::ChainBlock block = session();
    EXPECT_TRUE(run(block).script_ended);
  }
  static std::string trimmed(const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // The printed group and account lines (a key or number in column 1),
  // section by section.
  std::vector<std::vector<std::string>> sections() const {
    std::vector<std::vector<std::string>> out(1);
    for (std::string line : printed()) {
      if (!line.empty() && line[0] == '\f') {
        out.emplace_back();
        line.erase(0, 1);
      }
      if (line.size() > 36 && line[0] != ' ' && line[0] != '-' && line.compare(0, 3, "Ref") != 0 &&
          line.compare(0, 8, "RUN DATE") != 0)
        out.back().push_back(trimmed(line));
    }
    if (out.back().empty()) out.pop_back();
    return out;
  }
  std::vector<std::string> totals() const {
    std::vector<std::string> out;
    for (const auto& l : printed())
      if (l.find("TOTALS:") != std::string::npos) out.push_back(trimmed(l));
    return out;
  }
  // Lead sheet "10" with subcodes B and A and two accounts without; 1000
  // and 1100 with a blank code and subcodes X1, X2; Rent on a code with no
  // LDSHT record; Equity with neither.
  void subcode_client() {
    fx.add_account("0100", "Cash", "AC", "10", "", 10000).Subcode = "B";
    fx.add_account("0200", "Bank", "AC", "10", "", 2000).Subcode = "A";
    fx.add_account("0300", "Petty", "AC", "10", "", 300);
    fx.add_account("0400", "Till", "AC", "10", "", 40).Subcode = "B";
    fx.add_account("0500", "Other", "AC", "10", "", 5);
    fx.add_account("1000", "Loose one", "LC", "", "", 10000).Subcode = "X1";
    fx.add_account("1100", "Loose two", "LC", "", "", 5000).Subcode = "X2";
    fx.add_account("3000", "Equity", "RN", "", "", -7000).WorkPaperRef = "E-1";
    fx.add_account("4000", "Sales", "IN", "10", "", -20000).Subcode = "A";
    fx.add_account("5000", "Rent", "EN", "ZZ", "", 1300).Subcode = "R1";
    fx.add_account("5100", "Rent two", "EN", "ZZ", "", 200);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Ten");
    fx.add_code(testkit::FixtureClient::kSubcodes, "A", "Sub A");
    fx.add_code(testkit::FixtureClient::kSubcodes, "X1", "Loose first");
    fx.add_entry("A001", {{"0100", 500}, {"1000", -500}});
    fx.add_entry("R001", {{"0200", 70}, {"5000", -70}});
    testkit::write_posted(fx);
  }
};

// Lead sheet "10" groups by subcode with its blank-subcode accounts under
// "10"; keys in character order; the blank-code accounts with subcodes
// each in their group (none dropped), and a code without LDSHT record
// gathered whole; each section with its own accounts.
TEST_F(SubcodeTrialBalance, GroupsBySubcodeInBothSections) {
  subcode_client();
  testkit::KeyScript keys("2{ENTER}");
  print(keys);
  const auto s = sections();
  ASSERT_EQ(s.size(), 2u);
  std::vector<std::string> keys1, keys2;
  for (const auto& l : s[0]) keys1.push_back(trimmed(l.substr(0, 10)));
  for (const auto& l : s[1]) keys2.push_back(trimmed(l.substr(0, 10)));
  EXPECT_EQ(keys1, (std::vector<std::string>{"10", "A", "B", "X1", "X2", "3000"}));
  EXPECT_EQ(keys2, (std::vector<std::string>{"A", "R1", "ZZ"}));
  // Key, description, prior year, book, the adjustment and adjusted, the
  // report reclassification and report balance.
  EXPECT_EQ(s[0][0], "10        Ten                                                3.05"
                     "                              3.05                             3");
  EXPECT_EQ(cols(s[0][1], 1, 30), "A         Sub A               ");
  EXPECT_EQ(cols(s[0][1], 67, 130),
            "                            20.00  SUM           1           21 ");
  EXPECT_EQ(cols(s[0][2], 11, 30), "UNDEFINED CODE      ");
  EXPECT_EQ(cols(s[0][2], 52, 100),
            "        100.40  SUM          5.00         105.40 ");
  EXPECT_EQ(cols(s[0][3], 11, 30), "Loose first         ");
  EXPECT_EQ(cols(s[0][4], 52, 66), "         50.00 ");
  EXPECT_EQ(cols(s[0][5], 1, 36), "3000      Equity              E-1   ");
  EXPECT_EQ(cols(s[1][2], 52, 66), "          2.00 ");
  EXPECT_EQ(cols(s[1][1], 52, 66), "         13.00 ");
  // S1 takes 1100's 50.00; the totals of both sections.
  EXPECT_EQ(totals(), (std::vector<std::string>{
                          "                           TOTALS:            0.00         203.45"
                          "               0.00         203.45                 1         204",
                          "                           TOTALS:            0.00         185.00-"
                          "              0.00         185.00-                1-        186-"}));
}

// A range compares each key with the two-character bounds: "20100" is
// greater than "20"; accounts without code and subcode are always shown.
TEST_F(SubcodeTrialBalance, RangeAgainstLongerKeys) {
  fx.add_account("0100", "One", "AC", "10", "", 100).Subcode = "15";
  fx.add_account("0200", "Two", "AC", "10", "", 200).Subcode = "20100";
  fx.add_account("0300", "Three", "AC", "10", "", 400).Subcode = "2";
  fx.add_account("0400", "Four", "AC", "10", "", 800).Subcode = "09";
  fx.add_account("3000", "Equity", "RN", "", "", -1000);
  fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Ten");
  testkit::write_posted(fx);
  testkit::KeyScript keys("2RP1Y1020{ENTER}");
  print(keys);
  const auto s = sections();
  ASSERT_EQ(s.size(), 2u);
  std::vector<std::string> refs;
  for (const auto& l : s[0]) refs.push_back(trimmed(l.substr(0, 10)));
  EXPECT_EQ(refs, (std::vector<std::string>{"15", "2", "3000"}));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "PRINT LEAD SHEET REPORTS"));
}

// Balance 1 on the screen: key, description, adjusted against book with
// its "SUM", the totals, Continue to section 2, then the menu.
TEST_F(SubcodeTrialBalance, OnTheScreen) {
  subcode_client();
  testkit::KeyScript keys("2RS1N{ENTER}{ENTER}{ENTER}");
  print(keys);
  const std::size_t w = 6;
  ASSERT_TRUE(keys.shows(w, "TOTALS:"));
  EXPECT_EQ(trimmed(keys.row(w, 7)),
            "10       Ten                          3.05                                 3.05");
  EXPECT_EQ(trimmed(keys.row(w, 11)),
            "B        UNDEFINED CODE             100.40   SUM           5.00          105.40");
  EXPECT_EQ(keys.row(w, 8), "");
  EXPECT_TRUE(keys.shows(w + 1, "ZZ       UNDEFINED CODE"));
  EXPECT_TRUE(keys.shows(w + 2, "PRINT LEAD SHEET REPORTS"));
  EXPECT_EQ(printer->output, "");
}

// The balance of a line ends in column 80 whether or not the line has
// "SUM", its minus sign there too; on the printer the report balance of a
// group line ends in column 130 either way.
TEST_F(SubcodeTrialBalance, BalancesLineUpWithAndWithoutSum) {
  fx.add_account("0100", "Loan", "LC", "10", "", -10000);
  fx.add_account("0200", "Cash", "AC", "10", "", 10000).Subcode = "C1";
  fx.add_account("0300", "Suspense", "AC", "", "", 0);
  fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Ten");
  fx.add_entry("A001", {{"0200", 500}, {"0100", -500}});
  fx.add_entry("R001", {{"0200", 700}, {"0300", -700}});
  testkit::write_posted(fx);
  testkit::KeyScript keys("2RS1N{ENTER}");
  print(keys);
  const std::size_t w = 6;
  ASSERT_TRUE(keys.shows(w, "TOTALS:"));
  EXPECT_EQ(keys.row(w, 7),
            "10       Ten                        100.00-  SUM           5.00-         105.00-");
  EXPECT_EQ(keys.row(w, 9),
            "C1       UNDEFINED CODE             100.00   SUM           5.00          105.00");

  testkit::KeyScript printed_keys("2RP2N{ENTER}");
  print(printed_keys);
  const auto s = sections();
  ASSERT_FALSE(s.empty());
  ASSERT_EQ(s[0].size(), 3u);
  // Lead sheet 10 without a reclassification, C1 with one.
  EXPECT_EQ(cols(s[0][0], 101, 130), std::string(26, ' ') + "105-");
  EXPECT_EQ(cols(s[0][1], 101, 130), " SUM           7          112 ");
}

}  // namespace
