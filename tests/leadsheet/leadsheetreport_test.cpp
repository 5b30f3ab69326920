#include "leadsheet/leadsheetreport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/fields.h"
#include "leadprnt_fixture.h"
#include "testkit/tempdir.h"

using namespace kova;

namespace {

class LeadSheetReport : public testing_leadprnt::LeadprntTest {
 protected:
  void print(testkit::KeyScript&) {
    lib::ChainBlock block = session();
    EXPECT_TRUE(run(block).script_ended);
  }
  // The printed lines page by page: a form feed ends a page.
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> out(1);
    for (std::string line : printed()) {
      while (!line.empty() && line[0] == '\f') {
        out.emplace_back();
        line.erase(0, 1);
      }
      out.back().push_back(line);
    }
    if (out.back().size() <= 1 && out.back()[0].empty()) out.pop_back();
    return out;
  }
  static int count(const std::vector<std::string>& lines, std::string_view start) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.compare(0, start.size(), start) == 0;
    }));
  }
  static std::string trimmed(const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // The trimmed lines of a page that hold `text` anywhere.
  static std::vector<std::string> holding(const std::vector<std::string>& lines,
                                          std::string_view text) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) out.push_back(trimmed(l));
    return out;
  }
  // Subcodes on the accounts of lead sheet A: Cash S2 (no LDSHTSUB
  // record), Receivable none, Memo S1.
  void subcode_client() {
    standard_client();
    fx.accounts[0].Subcode = "S2";
    fx.accounts[7].Subcode = "S1";
    fx.add_code(testkit::FixtureClient::kSubcodes, "S1", "Sub one");
    testkit::write_posted(fx);
  }
};

// Without subcodes and balance 2: A alone, the prompt again, then all.
TEST_F(LeadSheetReport, SingleCodeThenAllWithoutSubcodes) {
  standard_client();
  testkit::KeyScript keys("3RP2N{ENTER}B{ENTER}{ENTER}");
  print(keys);
  const auto p = pages();
  ASSERT_EQ(p.size(), 3u);
  // One chosen code shows its title in full, all codes 18 characters.
  EXPECT_EQ(holding(p[0], "LEAD SHEET")[0].find("LEAD SHEET"), 60u);
  EXPECT_EQ(holding(p[0], " : ")[0], std::string(53, ' ') + "B  : Liabilities and sale");
  EXPECT_EQ(holding(p[2], " : ")[0], std::string(53, ' ') + "B  : Liabilities and sa");
  EXPECT_EQ(holding(p[1], " : ")[0], std::string(59, ' ') + "A  : Assets");
  // Every lead sheet ends in its totals and its count of accounts.
  EXPECT_EQ(holding(p[0], "Number of accounts"),
            (std::vector<std::string>{"Number of accounts with this lead sheet: 2"}));
  EXPECT_EQ(holding(p[1], "Number of accounts"),
            (std::vector<std::string>{"Number of accounts with this lead sheet: 3"}));
  // The accounts of A in chain order, memo included; Cash with its two
  // adjusting rows and its remarks.
  EXPECT_EQ(count(p[1], "1000      Cash                A-1            91.00         100.00  001"), 1);
  EXPECT_EQ(holding(p[1], "  002  ").size(), 2u);
  EXPECT_EQ(count(p[1], "          Count the cash"), 1);
  EXPECT_EQ(count(p[1], "9000      Memo"), 1);
  EXPECT_EQ(holding(p[1], "TOTALS:")[0],
            "                           TOTALS:           91.00         157.77              25.00-"
            "        132.77                0          133");
  EXPECT_EQ(count(p[1], "                                     ===="), 1);
  // The prompt came back after B and ended with all lead sheets.
  EXPECT_TRUE(keys.shows(7, "Enter Lead Sheet Code, <Enter> for All, or <Esc> to exit"));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "PRINT LEAD SHEET REPORTS"));
}

// A lead sheet without accounts: its heading, zero totals and a count of
// 0 without subcodes; nothing with them.
TEST_F(LeadSheetReport, LeadSheetWithoutAccounts) {
  fx.add_code(testkit::FixtureClient::kLeadSheets, "C", "Empty");
  standard_client();
  {
    testkit::KeyScript keys("3RP1N{ENTER}C{ENTER}{ESC}");
    print(keys);
  }
  auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(holding(p[0], "TOTALS:")[0],
            "                           TOTALS:            0.00           0.00               0.00"
            "           0.00");
  EXPECT_EQ(holding(p[0], "Number of accounts")[0], "Number of accounts with this lead sheet: 0");
  printer->output.clear();
  {
    testkit::KeyScript keys("3{ENTER}C{ENTER}{ESC}");
    print(keys);
  }
  EXPECT_EQ(printer->output, "");
}

// With subcodes: "None" first, then by subcode, one page heading, group
// totals without the "=" rules, then the grand totals, which start again
// from 0 for the next lead sheet.
TEST_F(LeadSheetReport, SubcodeGroupsAndGrandTotals) {
  subcode_client();
  testkit::KeyScript keys("3{ENTER}A{ENTER}A{ENTER}{ESC}");
  print(keys);
  const auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  for (const auto& page : p) {
    EXPECT_EQ(holding(page, "Subcode:"),
              (std::vector<std::string>{"Subcode: None", "Subcode: S1      Sub one",
                                        "Subcode: S2"}));
    EXPECT_EQ(holding(page, "LEAD SHEET").size(), 1u);
    EXPECT_EQ(count(page, "                           TOTALS:"), 3);
    EXPECT_EQ(count(page, "                                     ===="), 1);
    EXPECT_EQ(holding(page, "Number of accounts").size(), 0u);
    EXPECT_EQ(holding(page, "GRAND TOTALS:"),
              (std::vector<std::string>{
                  "                     GRAND TOTALS:           91.00         157.77             "
                  " 25.00-        132.77                0          133"}));
  }
  // Receivable, then Memo, then Cash.
  std::vector<std::string> order;
  for (const auto& l : p[0])
    if (l.size() > 4 && (l[0] == '1' || l[0] == '9')) order.push_back(l.substr(0, 4));
  EXPECT_EQ(order, (std::vector<std::string>{"1100", "9000", "1000"}));
}

// 201 subcodes on one lead sheet: told once, every account kept.
TEST_F(LeadSheetReport, MoreThan200SubcodesKeepsEveryAccount) {
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
  for (int i = 0; i < 201; ++i) {
    auto& a = fx.add_account(std::to_string(10000 + i), "Account", "AC", "A", "", 100);
    a.Subcode = "S" + std::to_string(1000 + i);
  }
  testkit::write_posted(fx);
  testkit::KeyScript keys("3RP1Y{ENTER}A{ENTER}{ESC}");
  print(keys);
  const auto p = pages();
  std::vector<std::string> all;
  for (const auto& page : p) all.insert(all.end(), page.begin(), page.end());
  EXPECT_EQ(holding(all, "Subcode:").size(), 201u);
  const auto grand = holding(all, "GRAND TOTALS:");
  ASSERT_EQ(grand.size(), 1u);
  EXPECT_EQ(grand[0].substr(36, 30), "          0.00         201.00 ");
  int told = 0;
  for (std::size_t w = 0; w < keys.waits(); ++w)
    told += keys.shows(w, "ERROR: More that 200 Subcodes on Lead Sheet: A");
  EXPECT_EQ(told, 1);
}

TEST_F(LeadSheetReport, UnknownCodeIsAskedAgain) {
  standard_client();
  testkit::KeyScript keys("3{ENTER}Q{ENTER}{ENTER}{ESC}");
  print(keys);
  ASSERT_EQ(wait_showing(keys, "INVALID CODE"), 4);
  EXPECT_TRUE(keys.shows(5, "Enter Lead Sheet Code, <Enter> for All, or <Esc> to exit"));
  EXPECT_EQ(printer->output, "");
}

TEST_F(LeadSheetReport, NoLeadSheetGroupings) {
  fx.add_account("1000", "Cash", "AC", "", "", 100);
  testkit::write_posted(fx);
  testkit::KeyScript keys("3{ENTER}{ENTER}{ENTER}{ESC}");
  print(keys);
  ASSERT_EQ(wait_showing(keys, "NO LEADSHEET GROUPINGS"), 3);
  EXPECT_TRUE(keys.shows(4, "PRINT LEAD SHEET REPORTS"));
}

// On the screen: the header with the lead sheet centred, the accounts from
// row 9, the totals with the count and "Press any key", then the prompt.
TEST_F(LeadSheetReport, SingleCodeOnTheScreen) {
  standard_client();
  testkit::KeyScript keys("3RS1N{ENTER}A{ENTER}{ENTER}{ESC}");
  print(keys);
  const std::size_t w = 8;
  EXPECT_EQ(trimmed(keys.row(w, 5)), std::string(33, ' ') + "A  : Assets");
  EXPECT_EQ(trimmed(keys.row(w, 7)), std::string(31, ' ') + "ADJUSTED AMOUNTS");
  EXPECT_EQ(keys.row(w, 9).substr(0, 27), "1000     Cash              ");
  EXPECT_TRUE(keys.shows(w, "Number of accounts with this lead sheet: 3"));
  EXPECT_TRUE(keys.shows(w, "Press any key"));
  EXPECT_TRUE(keys.shows(w + 1, "Enter Lead Sheet Code, <Enter> for All, or <Esc> to exit"));
  EXPECT_EQ(printer->output, "");
}

// All lead sheets on the screen: after each lead sheet's totals
// "Continue  Quit"; Continue goes on with the next, Quit ends the report.
TEST_F(LeadSheetReport, AllOnTheScreenContinueThenQuit) {
  standard_client();
  testkit::KeyScript keys("3RS2N{ENTER}{ENTER}{ENTER}{ESC}");
  print(keys);
  const int a = wait_showing(keys, "A  : Assets");
  ASSERT_GT(a, 0);
  const auto w = static_cast<std::size_t>(a);
  EXPECT_TRUE(keys.shows(w, "Continue  Quit"));
  EXPECT_TRUE(keys.shows(w, "Number of accounts with this lead sheet: 3"));
  // The report amounts: stored adjusted, the RJE column, the final.
  EXPECT_EQ(trimmed(keys.row(w, 7)), std::string(31, ' ') + "REPORT AMOUNTS");
  EXPECT_TRUE(keys.shows(w + 1, "B  : Liabilities and sa"));
  EXPECT_TRUE(keys.shows(w + 1, "Continue  Quit"));
  EXPECT_TRUE(keys.shows(w + 2, "PRINT LEAD SHEET REPORTS"));
  EXPECT_EQ(keys.waits(), w + 3);
}

// A lead sheet chain that turns back ends its walk, and the report tells
// about it after it is printed.
TEST_F(LeadSheetReport, ADamagedChainIsToldAfterTheReport) {
  standard_client();
  std::string chart = testkit::read_host_file(fx.host("CHART"));
  data::put_int16(chart, 130, 1);  // Cash's next on lead sheet A: Cash
  testkit::write_host_file(fx.host("CHART"), chart);
  testkit::KeyScript keys("3RP1N{ENTER}A{ENTER}{ESC}x");
  print(keys);
  const auto p = pages();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(holding(p[0], "Number of accounts")[0], "Number of accounts with this lead sheet: 1");
  const int told = wait_showing(keys, "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING");
  EXPECT_GT(told, 0);
}

}  // namespace
