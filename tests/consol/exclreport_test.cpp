// The excluded accounts of the consolidation by account number: the
// question and its answers, and the report of a client's excluded accounts.
#include "consol/exclreport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/print_session.h"
#include "consol/merge_fixture.h"
#include "lib/frame.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;
using testing_consol::Account;
using testing_consol::Chart;

namespace {

// Prints the excluded accounts report to a fake printer and compares its pages as exact text, then
// plays scripted keys into the exclusion question. The helper report() builds a chart of `total`
// accounts, excludes all of them and returns the pages, so total 0 gives the report without
// accounts. The question's test prints nothing and takes only its block from fx.
class ExclReportTest : public ::testing::Test {
 protected:
  // The printed pages of a client's report of `total` excluded accounts,
  // account k with a balance of k cents (account 2 with none).
  std::vector<testing_chart::Page> report(int total, const std::string& fye = "063005") {
    std::vector<Account> accounts;
    consol::ExcludedAccounts excluded;
    for (int k = 1; k <= total; ++k) {
      accounts.push_back({std::to_string(1000 + k), "Memo account number " + std::to_string(k),
                          "MN", "", k == 2 ? 0.0 : k});
      // Exclusions are record numbers counted from 1, not account numbers: record k is account
      // 1000 + k.
      excluded.add(k);
    }
    const Chart chart("C1", accounts);
    auto& printer = testing_chart::install_fake_printer();
    report_output::ReportOutput out = report_output::ReportOutput::printer();
    consol::EXCLREPORT(out, {"First Client", fye, "123126", " Book"}, chart.reader(), 1, excluded);
    out.close();
    return testing_chart::printed_pages(printer.output());
  }
  testkit::FixtureClient fx;
};

TEST_F(ExclReportTest, TheHeadingOfAPage) {
  const auto pages = report(0);
  // One sheet gives two pages, because the output ends with a form feed and the text after it is
  // empty.
  ASSERT_EQ(pages.size(), 2u);
  const auto& p = pages[0];
  ASSERT_EQ(p.size(), 14u);
  EXPECT_EQ(p[0], "");
  EXPECT_EQ(p[1], "");
  EXPECT_EQ(p[2], std::string(31, ' ') + "CONSOLIDATE");
  EXPECT_EQ(p[3], std::string(33, ' ') + "First Client");
  EXPECT_EQ(p[4], "RUN DATE:  12/31/26" + std::string(13, ' ') + "Jun  30,  2005" +
                      std::string(26, ' ') + "PAGE  1 ");
  EXPECT_EQ(p[5], "");
  EXPECT_EQ(p[6], std::string(27, ' ') + "EXCLUDED ACCOUNTS REPORT");
  EXPECT_EQ(p[7], "");
  EXPECT_EQ(p[8], "Consolidation based on:  Account number and  Book Balance");
  EXPECT_EQ(p[9], "");
  EXPECT_EQ(p[10], "Account  Account       Lead Sheet   Acct Anl Op    Op     Tax");
  EXPECT_EQ(p[11],
            "Number   Title         Code Subcode Type Rvw 1     2      Code         Balance");
  EXPECT_EQ(p[12], std::string(80, '-'));
  EXPECT_EQ(p[13], "  None");
  EXPECT_TRUE(pages[1].empty());
  // The year 95 is 1995.
  EXPECT_NE(report(0, "123195")[0][4].find("Dec  31,  1995"), std::string::npos);
}

TEST_F(ExclReportTest, FiftyLinesOnTwoPagesAndTheRestCounted) {
  const auto pages = report(57);
  ASSERT_EQ(pages.size(), 3u);
  // The heading takes 13 lines, so 40 accounts fit here. The second page takes 10 more, and the
  // other 7 of the 57 are only counted.
  ASSERT_EQ(pages[0].size(), 13u + 40u);
  // Number, title, lead sheet code, subcode, type, review code, option
  // codes, tax code, balance.
  const std::string codes = "1002     Memo account  " + std::string(2 + 3 + 5 + 3, ' ') + "MN" +
                            std::string(3 + 2 + 2 + 5 + 1 + 5 + 2 + 5 + 1, ' ');
  // A zero balance leaves the column empty.
  EXPECT_EQ(pages[0][14], codes);
  // Dropping the four digits of 1002 leaves columns that fit account 1001 too, whose 1 cent prints
  // as 0.01.
  EXPECT_EQ(pages[0][13], "1001" + codes.substr(4) + "          0.01 ");
  EXPECT_NE(pages[1][4].find("PAGE  2 "), std::string::npos);
  ASSERT_EQ(pages[1].size(), 13u + 10u + 1u);
  EXPECT_EQ(pages[1][13].substr(0, 4), "1041");
  // Accounts 1041 to 1050 fill the indexes 13 to 22, and the count of the rest follows directly.
  EXPECT_EQ(pages[1][22].substr(0, 4), "1050");
  EXPECT_EQ(pages[1][23], "AN ADDITIONAL  7  ACCOUNTS HAVE BEEN EXCLUDED");
}

TEST_F(ExclReportTest, TheQuestionsAnswers) {
  struct Case {
    const char* keys;
    bool exclude, report, continued;
  };
  // With Y the report has an answer of its own, so RYNC needs one key more than RNC. Esc returns
  // false but leaves both choices at yes.
  const Case cases[] = {{"{ENTER}", true, true, true},
                        {"RNC", false, false, true},   // "N" forces the report off
                        {"RYNC", true, false, true},
                        {"{ESC}", true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testkit::KeyScript keys(c.keys);
    lib::ChainBlock b = fx.block();
    lib::Frame frame(b);
    consol::ExclusionChoice choice;
    int last = 0;
    EXPECT_EQ(consol::EXCLQUESTION(frame, choice, last), c.continued);
    EXPECT_EQ(choice.exclude, c.exclude);
    EXPECT_EQ(choice.report, c.report);
    // The screen must agree with the choice, also where the report was turned off without a key of
    // its own.
    EXPECT_EQ(testkit::screen_at(18, 50, 1), c.report ? "Y" : "N");
  }
}

}  // namespace
