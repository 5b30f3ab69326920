#include "leadsheet/trialbalance.h"

#include <gtest/gtest.h>

#include "data/fields.h"
#include "data/links.h"
#include "leadprnt_fixture.h"
#include "testkit/tempdir.h"

using namespace kova;
using testing_leadprnt::kDefaultPrint;
using testing_leadprnt::options_keys;

namespace {

class TrialBalance : public testing_leadprnt::LeadprntTest {
 protected:
  // Runs the keys on a session; the printed report's lines by reference.
  void print(const std::string& keys_text) {
    lib::ChainBlock block = session();
    testkit::KeyScript keys(keys_text);
    EXPECT_TRUE(run(block).script_ended);
  }
  // The references of the printed lines, page by page (a page ends at its
  // form feed).
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> out(1);
    for (std::string line : printed()) {
      if (!line.empty() && line[0] == '\f') {
        out.emplace_back();
        line.erase(0, 1);
      }
      // Report lines: a reference in 1-8 and an amount column filled.
      if (line.size() > 36 && line[0] != ' ' && line[0] != '-' && line.compare(0, 3, "Ref") != 0 &&
          line.compare(0, 8, "RUN DATE") != 0)
        out.back().push_back(std::string(data::trimmed(line.substr(0, 8))));
    }
    if (out.back().empty()) out.pop_back();
    return out;
  }
};

TEST_F(TrialBalance, SectionsOfLeadSheetTotals) {
  standard_client();
  print(kDefaultPrint);
  // Lead sheet B has a balance sheet and an income statement account: a
  // line in each section with that section's account; Rent's code has no
  // LDSHT record; the account of no known type is in both; memo in none.
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{{"A", "B", "3000", "6000"},
                                                             {"B", "5000", "6000"}}));
  const auto a = lines_of("A");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(cols(a[0], 11, 28), "Assets            ");
  EXPECT_EQ(cols(a[0], 31, 36), "      ");  // no W/P reference
  EXPECT_EQ(cols(a[0], 37, 51), "         91.00 ");
  EXPECT_EQ(cols(a[0], 52, 66), "        150.00 ");  // Cash and Receivable, Memo left out
  // Three adjusting lines on the lead sheet fold into one "SUM".
  EXPECT_EQ(cols(a[0], 67, 100), " SUM         25.00-        125.00 ");
  const auto b = lines_of("B");
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(cols(b[0], 52, 66), "         80.00-");
  EXPECT_EQ(cols(b[0], 101, 130), " SUM          10           70-");
  EXPECT_EQ(cols(b[1], 52, 66), "        200.00-");
  EXPECT_EQ(cols(b[1], 101, 130), " SUM          10-         210-");
  const auto rent = lines_of("5000");
  ASSERT_EQ(rent.size(), 1u);
  EXPECT_EQ(cols(rent[0], 11, 28), "Rent              ");
  // One adjusting entry on a line keeps its number.
  EXPECT_EQ(cols(rent[0], 67, 100), " 001         25.00         155.00 ");
}

TEST_F(TrialBalance, AccountLinesWithTheirRemarks) {
  standard_client();
  print(options_keys('P', '1', 'A') + "{ENTER}");
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{
                         {"1000", "1100", "2000", "3000", "6000"}, {"4000", "5000", "6000"}}));
  const auto lines = printed();
  const auto cash = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.compare(0, 4, "1000") == 0; });
  ASSERT_NE(cash, lines.end());
  EXPECT_EQ(cols(*cash, 1, 66), "1000      Cash                A-1            90.00         100.00 ");
  EXPECT_EQ(*cash, cols(*cash, 1, 66) + " 001         25.00-");
  EXPECT_EQ(*(cash + 1), std::string(66, ' ') + " 002          3.00-         72.00 ");
  EXPECT_EQ(*(cash + 2), std::string(10, ' ') + data::padded("Count the cash", 59));
  EXPECT_EQ(*(cash + 3), "");
  // Balance 1: the page of 97 columns and its rule of 99.
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(99, '-')), lines.end());
}

TEST_F(TrialBalance, WithoutLeadSheetCodesEveryAccountIsItsOwnLine) {
  standard_client();
  fx.codes[testkit::FixtureClient::kLeadSheets].clear();
  testkit::write_posted(fx);
  print(kDefaultPrint);
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{
                         {"1000", "1100", "2000", "3000", "6000"}, {"4000", "5000", "6000"}}));
}

TEST_F(TrialBalance, RangesOfLeadSheetCodesAndOfAccounts) {
  standard_client();
  // The lead sheet range is tested against each account's own code.
  print(options_keys('P', '2', 'L', 'Y') + "A{ENTER}B{ENTER}{ENTER}");
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{{"A", "B"}, {"B"}}));
  EXPECT_EQ(printed()[4], std::string(55, ' ') + "  Includes: A  to B");
  printer->output.clear();
  print(options_keys('P', '2', 'A', 'Y') + "1100{ENTER}4000{ENTER}{ENTER}");
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{{"1100", "2000", "3000"}, {"4000"}}));
  printer->output.clear();
  print(options_keys('P', '1', 'A', 'Y') + "5000{ENTER}{ENTER}{ENTER}");
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{{"6000"}, {"5000", "6000"}}));
  EXPECT_EQ(printed()[4], std::string(30, ' ') + "  Includes: 5000     to End of File");
}

// Lead sheet C: an adjusting entry and a report reclassification that
// cancel each other on the line.
TEST_F(TrialBalance, ALeadSheetLineWhoseColumnsCancelKeepsItsFinalAmountRight) {
  fx.add_account("1000", "Cash", "AC", "C", "", 10000);
  fx.add_account("1100", "Bank", "AC", "C", "", 2000);
  fx.add_account("2000", "Loan", "LN", "", "", -12000);
  fx.add_code(testkit::FixtureClient::kLeadSheets, "C", "Cash");
  fx.add_entry("A001", {{"1000", 500}, {"2000", -500}});
  fx.add_entry("R001", {{"1100", -500}, {"2000", 500}});
  testkit::write_posted(fx);
  print(kDefaultPrint);
  const auto c = lines_of("C");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(cols(c[0], 52, 100), "        120.00  001          5.00         125.00 ");
  // No column 2 entry is shown; the final amount takes its -5.00 all the
  // same: 125.00 - 5.00.
  EXPECT_EQ(cols(c[0], 101, 130), std::string(17, ' ') + "         120 ");
  const auto lines = printed();
  const auto totals = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("TOTALS:") != std::string::npos;
  });
  ASSERT_NE(totals, lines.end());
  // T4 0.00 (125.00 and -125.00), T5 0 (-5 and +5), T6 0.
  EXPECT_EQ(cols(*totals, 86, 130),
            "          0.00 " + std::string(4, ' ') + "           0 " + "           0 ");
}

TEST_F(TrialBalance, TheTotalsWarnWhilePostingIsNeeded) {
  standard_client();
  fx.header[data::headr::PostingNeeded] = 1;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(fx.header));
  print(kDefaultPrint);
  int warnings = 0;
  for (const auto& line : printed())
    if (line == std::string(49, ' ') + "Lead Sheet Posting needs to be done") ++warnings;
  EXPECT_EQ(warnings, 2);
}

TEST_F(TrialBalance, ADamagedChainEndsItsWalkAndIsToldAfterTheReport) {
  standard_client();
  // Cash's next on lead sheet A names Cash itself; Cash's first journal
  // line link names itself as its next.
  std::string chart = testkit::read_host_file(fx.host("CHART"));
  data::put_int16(chart, 130, 1);
  testkit::write_host_file(fx.host("CHART"), chart);
  std::string trlnk = testkit::read_host_file(fx.host("TRLNK"));
  const int first = fx.accounts[0].JournalLink;
  data::put_int16(trlnk, static_cast<std::size_t>(first - 1) * 6 + 4,
                  static_cast<std::int16_t>(first));
  testkit::write_host_file(fx.host("TRLNK"), trlnk);
  lib::ChainBlock block = session();
  testkit::KeyScript keys(std::string(kDefaultPrint) + "x");
  EXPECT_TRUE(run(block).script_ended);
  const auto a = lines_of("A");
  ASSERT_EQ(a.size(), 1u);
  // Cash alone, with its first journal line only.
  EXPECT_EQ(cols(a[0], 52, 100), "        100.00  001         25.00-         75.00 ");
  const int told = wait_showing(keys, "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING");
  ASSERT_GE(told, 0);
  EXPECT_EQ(keys.row(static_cast<std::size_t>(told), 23),
            "   ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING             Press any key");
  EXPECT_TRUE(keys.shows(static_cast<std::size_t>(told) + 1, "PRINT LEAD SHEET REPORTS"));
}

TEST_F(TrialBalance, MissingAndShortFilesReadAsEmpty) {
  standard_client();
  // HEADR counts three lead sheets and more lines than JRNAL holds; TRLNK
  // is gone; TRANS ends inside its last record.
  fx.header[data::headr::LeadSheets] = 3;
  fx.header[data::headr::Lines] = 40;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(fx.header));
  std::filesystem::remove(fx.host("TRLNK"));
  std::string trans = testkit::read_host_file(fx.host("TRANS"));
  trans.resize(trans.size() - 100);
  testkit::write_host_file(fx.host("TRANS"), trans);
  print(options_keys('P', '2', 'A') + "{ENTER}");
  EXPECT_EQ(pages(), (std::vector<std::vector<std::string>>{
                         {"1000", "1100", "2000", "3000", "6000"}, {"4000", "5000", "6000"}}));
  EXPECT_TRUE(std::filesystem::exists(fx.host("TRLNK")));
  // Without links no journal lines show.
  EXPECT_EQ(cols(lines_of("1000")[0], 67, 100), std::string(19, ' ') + "        100.00 ");
}

// The screen report: 14 rows a page, the totals, and the cycle through the
// sections until Quit.
TEST_F(TrialBalance, OnTheScreen) {
  for (int i = 0; i < 8; ++i)
    fx.add_account(std::to_string(1000 + i), "Account " + std::to_string(i), "AC", "", "", 100 * i);
  fx.add_account("4000", "Sales", "IN", "", "", -2800);
  fx.add_entry("R001", {{"1001", 50}, {"4000", -50}});
  testkit::write_posted(fx);
  lib::ChainBlock block = session();
  // Continue after the first page, after section 1's totals, after section
  // 2's totals (the report starts again) and after its first page again,
  // then Quit.
  testkit::KeyScript keys(options_keys('S', '2', 'A') + "{ENTER}CCCCQ");
  EXPECT_TRUE(run(block).script_ended);
  const int first = wait_showing(keys, "Continue  Quit");
  ASSERT_GE(first, 0);
  const auto w = static_cast<std::size_t>(first);
  EXPECT_EQ(keys.row(w, 5), std::string(31, ' ') + "REPORT AMOUNTS");
  EXPECT_EQ(keys.row(w, 6),
            "Ref      Description               Adjusted  RJE          Amount           Final");
  EXPECT_EQ(keys.row(w, 7), "1000     Account 0");
  EXPECT_EQ(keys.row(w, 9), "1001     Account 1                    1.00   001           0.50            1.50");
  EXPECT_EQ(keys.row(w, 19), "1006     Account 6                    6.00                                 6.00");
  EXPECT_EQ(keys.row(w + 1, 7), "1007     Account 7                    7.00                                 7.00");
  EXPECT_EQ(keys.row(w + 1, 9), std::string(29, ' ') + std::string(14, '-') + std::string(7, ' ') +
                                    std::string(14, '-') + "  " + std::string(14, '-'));
  EXPECT_EQ(keys.row(w + 1, 10), "               TOTALS:               28.00                 0.50           28.50");
  EXPECT_EQ(keys.row(w + 2, 7), "4000     Sales                       28.00-  001           0.50-          28.50-");
  EXPECT_EQ(keys.row(w + 3, 7), "1000     Account 0");
  EXPECT_TRUE(keys.shows(w + 4, "1007     Account 7"));
  EXPECT_TRUE(keys.shows(w + 5, "PRINT LEAD SHEET REPORTS"));
  EXPECT_EQ(printer->output, "");
}


// 24 lines of two printed lines fill the page to line 58; the next line's
// fourth row passes line 60 after its adjusting entry, and goes on after
// the form feed and the new page heading.
TEST_F(TrialBalance, ARowThatPassesLine60GoesOnOnTheNewPage) {
  for (int i = 0; i < 24; ++i) fx.add_account(std::to_string(1000 + i), "Account", "AC", "", "", 100);
  fx.add_account("2000", "Entries", "AC", "", "", 0);
  fx.add_account("3000", "Balance", "LC", "", "", -2400);
  for (int e = 1; e <= 4; ++e)
    fx.add_entry(data::entry_number('A', e), {{"2000", 100.0 * e}, {"3000", -100.0 * e}});
  testkit::write_posted(fx);
  print(options_keys('P', '2', 'A') + "{ENTER}");
  const auto lines = printed();
  const auto fourth = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find('\f') != std::string::npos;
  });
  ASSERT_NE(fourth, lines.end());
  // The form feed stands right after the row's column 1, and the heading's
  // first blank line ends it.
  EXPECT_EQ(*fourth, std::string(66, ' ') + " 004          4.00          10.00 \f");
  EXPECT_EQ(*(fourth + 2), std::string(58, ' ') + "FIXTURE CLIENT");
  EXPECT_EQ(*(fourth + 8), std::string(131, '-'));
  EXPECT_EQ(*(fourth + 10), std::string(117, ' ') + "          10 ");
  EXPECT_EQ(cols(*(fourth + 12), 1, 8), "3000    ");
}

}  // namespace
