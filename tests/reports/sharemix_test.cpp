// SHAREMIX headless from REPORTS' hand-over: the report headings printout,
// the analytical procedures comparisons on the printer and the screen, the
// account type report, and the program's ways back to REPORTS.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/header.h"
#include "lib/frame.h"
#include "platform/doserror.h"
#include "reports/comparisons.h"
#include "sharemix_fixture.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_output::at;
using testing_sharemix::SharemixClient;

namespace {

class Sharemix : public ::testing::Test {
 protected:
  Sharemix() : installed(c.fx, {"REPORTS"}) {}
  SharemixClient c;
  testing_chart::Installed installed;
};

// A text centred on the 128-column page as the headings print it.
std::string centred(const std::string& text) { return at(lib::page_title_column(text), text); }

std::string report_rule(int report) {
  const std::string dashes(55, '-');
  return dashes + "  Report Code :  " + std::to_string(report) + "   " + dashes;
}

// The index of the first printed line that begins with the text, or -1.
int line_starting(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(text, 0) == 0) return static_cast<int>(i);
  return -1;
}

// The printed cells of a line from a column (from 1).
std::string cells(const std::string& line, int column, int width) {
  return line.size() < static_cast<std::size_t>(column - 1)
             ? std::string()
             : line.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
}

constexpr const char* kDamaged = "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING";

}  // namespace

// ---- the start and the report headings printout ----

TEST_F(Sharemix, AnyOtherHandOverPrintsTheDefaultsOfAnUnsetBlockWithoutAFormFeed) {
  const auto out = c.run("", "10");
  EXPECT_EQ(out.chained_to, "REPORTS");
  EXPECT_EQ(c.block.HandOver, "");
  ASSERT_GE(c.first_showing("PRINT REPORT HEADINGS"), 0);
  const std::vector<std::string> expected = {"",
                                             report_rule(1),
                                             "",
                                             centred("ACME TRADING"),
                                             centred("BALANCE SHEET"),
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             centred("PAGE  0"),
                                             "",
                                             "",
                                             "",
                                             ""};
  EXPECT_EQ(c.printed(), expected);
}

TEST_F(Sharemix, ABlockWithSomeLinesSetPrintsTheUnsetOnesAsEmptyLines) {
  c.fx.set_heading(2, 2, "*2");
  c.fx.set_heading(2, 3, "OUR INCOME");
  c.run("XYZ", "20");
  const std::vector<std::string> expected = {"",
                                             report_rule(2),
                                             "",
                                             centred("12 HIGH STREET"),
                                             centred("OUR INCOME"),
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             ""};
  EXPECT_EQ(c.printed(), expected);
}

TEST_F(Sharemix, AllHeadingsPrintsTheNineBlocksInTurn) {
  c.fx.set_heading(9, 6, "FOOTER NINE");
  c.run("", "A0");
  const auto lines = c.printed();
  EXPECT_EQ(lines.size(), 9u * 14 + 1);
  for (int r = 1; r <= 9; ++r)
    EXPECT_EQ(lines[static_cast<std::size_t>(14 * (r - 1) + 1)], report_rule(r));
  EXPECT_EQ(lines[14 * 3 + 4], centred("ACCOUNT TYPE REPORT"));
  // Report 9 is not all unset: its other lines print empty, no defaults.
  EXPECT_EQ(lines[14 * 8 + 3], "");
  EXPECT_EQ(lines[14 * 8 + 10], centred("FOOTER NINE"));
  EXPECT_EQ(c.printer->output().find('\f'), std::string::npos);
}

TEST_F(Sharemix, APrinterNotReadyGoesBackToTheFirstMenuOrToReports) {
  c.add("1000", "AC", "", 100);
  c.chain();
  const struct {
    const char* handover;
    const char* keys;
    const char* menu;  // shown again, or none: back to REPORTS
  } cases[] = {{"", "1N0", "PRINT REPORT HEADINGS"},
               {"AT", "111N0", "ACCOUNT TYPE REPORT"},
               {"AR", "CN", nullptr}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.handover);
    testkit::KeyScript keys(k.keys);
    auto device = std::make_unique<platform::FakePrinter>();
    device->set_status(platform::lpt::OutOfPaper);
    platform::FakePrinter& printer = *device;
    platform::set_printer(std::move(device));
    EXPECT_EQ(c.run_on(k.handover, keys, &printer).chained_to, "REPORTS");
    EXPECT_EQ(keys.keys_left(), 0u);
    if (k.menu) {
      EXPECT_TRUE(keys.shows(keys.waits() - 1, k.menu));
    }
    EXPECT_EQ(printer.output(), "");
  }
}

TEST_F(Sharemix, ABadLeadSheetFileOrHeadingFileReadsAsBlanks) {
  c.add("1000", "AC", "10", 10000);
  c.add("2000", "AC", "20", 20000);
  c.fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Cash");
  c.fx.add_code(testkit::FixtureClient::kLeadSheets, "20", "Bank");
  c.fx.set_heading(6, 1, "FIRM");
  c.chain();
  c.write();
  // LDSHT cut short of its count, REPHD of the comparisons' first line only.
  testkit::write_host_file(c.fx.host("LDSHT"),
                           testkit::read_host_file(c.fx.host("LDSHT")).substr(0, 30));
  testkit::write_host_file(c.fx.host("REPHD"),
                           testkit::read_host_file(c.fx.host("REPHD")).substr(0, 5 * 128 + 60));
  testkit::KeyScript keys("C");
  EXPECT_EQ(c.run_written("AR", keys).chained_to, "REPORTS");
  const auto lines = c.printed();
  EXPECT_GE(line_starting(lines, "10  Cash"), 0);
  // The second code reads as a blank code of no title: 2000 stands alone.
  EXPECT_GE(line_starting(lines, "2000      Account 2000"), 0);
  EXPECT_EQ(lines[2], centred("ACME TRADING"));  // line 2 unset: the client name
  EXPECT_EQ(lines[5], centred("ANALYTICAL PROCEDURES COMPARISONS"));
}

TEST_F(Sharemix, TheComparisonsTurnThePageAfterTwelveAccounts) {
  for (int i = 0; i < 13; ++i) c.add(std::to_string(1000 + i), "AC", "", 100 * (i + 1), {50});
  c.chain();
  c.run("AR",
        "R{ENTER}{ENTER}AN"
        "C");
  const auto lines = c.printed();
  const auto feed = std::find(lines.begin(), lines.end(), "" + std::string());
  ASSERT_NE(feed, lines.end());
  EXPECT_EQ(feed - lines.begin(), 11 + 12 * 4 - 1 + 1 - 1 + 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("") != std::string::npos; }),
            2);
  EXPECT_EQ(line_starting(lines, "1012"), 11 + 12 * 4 + 11);
}

// ---- the comparisons ----

TEST(Cmpcompute, TheEdgeCasesOfTheLineArithmetic) {
  using reports::CMPCOMPUTE;
  // Report balances without a history: the current amount, no percent, the
  // whole amount as the change.
  auto line = CMPCOMPUTE({50000, 0, 0, 0, 0, 0, 0}, 2);
  EXPECT_EQ(line.amounts[0], 50000);
  EXPECT_EQ(line.amounts[1], 0);
  EXPECT_EQ(line.percents[0], 0);
  EXPECT_EQ(line.dollars[0], 50000);
  // A history too small to divide by: no percent and no second amount.
  line = CMPCOMPUTE({300, 0.005, 0, 0, 0, 0, 0}, 3);
  EXPECT_EQ(line.percents[0], 0);
  EXPECT_EQ(line.amounts[1], 0);
  EXPECT_DOUBLE_EQ(line.dollars[0], 299.995);
  // Tax balances with a history: one pair only.
  line = CMPCOMPUTE({300, 200, 999, 0, 0, 0, 0}, 3);
  EXPECT_EQ(line.percents[0], 50);
  EXPECT_EQ(line.amounts[1], 200);
  EXPECT_EQ(line.amounts[2], 0);
  EXPECT_EQ(line.dollars[1], 0);
  // Adjusted balances: a zero year blanks the change that divides by it.
  line = CMPCOMPUTE({300, 200, 0, 100, 50, 25, 10}, 1);
  EXPECT_EQ(line.percents[0], 50);
  EXPECT_EQ(line.dollars[0], 100);
  EXPECT_EQ(line.amounts[1], 200);
  EXPECT_EQ(line.dollars[1], 0);
  EXPECT_EQ(line.percents[1], 0);
  EXPECT_EQ(line.dollars[2], -100);
  EXPECT_EQ(line.percents[2], -100);
  EXPECT_EQ(line.percents[3], 100);
  EXPECT_EQ(line.percents[5], 150);
  EXPECT_EQ(line.amounts[6], 10);
  // A zero first history year: the older columns are still compared.
  line = CMPCOMPUTE({300, 0, 40, 20, 0, 0, 0}, 1);
  EXPECT_EQ(line.percents[0], 0);
  EXPECT_EQ(line.dollars[0], 300);
  EXPECT_EQ(line.dollars[1], -40);
  EXPECT_EQ(line.percents[2], 100);
}

TEST_F(Sharemix, NoAccountsGoesBackToReportsWithItsMessage) {
  const auto out = c.run("AR", "x");
  EXPECT_EQ(out.chained_to, "REPORTS");
  EXPECT_EQ(c.block.HandOver, "AR");
  ASSERT_EQ(c.screens.size(), 1u);
  EXPECT_NE(c.row(0, 23).find("NO ACCOUNTS IN FILE               Press any key"),
            std::string::npos);
  EXPECT_EQ(c.printer->output(), "");
}

TEST_F(Sharemix, ComparisonsByAccountKeepTheCentsOfLargeBalances) {
  // 123,456,789.00 against 100.00 a year before: far past what a 4-byte
  // float holds to the unit.
  c.add("1000", "AC", "", 12345678900, {6172839400, 3086419700, 0, 0, 0, 0});
  c.fx.client.HistoryYearEnd = {"123198", "123197", "      ", "      ", "      ", "      "};
  c.chain();
  EXPECT_EQ(c.run("AR",
                  "R{ENTER}1AN"
                  "C")
                .chained_to,
            "REPORTS");
  const auto lines = c.printed();
  const int first = line_starting(lines, "1000      Account 1000");
  ASSERT_GE(first, 0);
  const std::string& amounts = lines[static_cast<std::size_t>(first)];
  EXPECT_EQ(cells(amounts, 40, 13), "  123,456,789");
  EXPECT_EQ(cells(amounts, 53, 13), "   61,728,394");
  EXPECT_EQ(cells(amounts, 66, 13), "   30,864,197");
  // Two history years: change columns 1 and 2 only.
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 1)],
            at(20, "Percent Change:") + std::string(12, ' ') + "   100.00 %  " + "   100.00 %");
  EXPECT_EQ(lines[static_cast<std::size_t>(first + 2)],
            at(20, "Dollar Change:") + std::string(11, ' ') + "   61,728,395" + "   30,864,197");
  EXPECT_EQ(lines[static_cast<std::size_t>(first) - 3],
            at(46, "12/31/99     12/31/98     12/31/97") + std::string(20, ' '));
  EXPECT_EQ(lines.back(), "\f");
}

TEST_F(Sharemix, AnAccountRangeWithAnEmptyEndRunsToTheEndOfTheFile) {
  for (const char* n : {"1000", "2000", "3000"}) c.add(n, "AC", "", 10000, {5000});
  c.chain();
  // Revise: printer, report balances, accounts, partial; an empty start is
  // asked again.
  c.run("AR", "R{ENTER}{ENTER}AY{ENTER}2000{ENTER}{ENTER}C");
  EXPECT_EQ(c.screens.back().beeps(), 1);  // the empty start
  const auto lines = c.printed();
  EXPECT_GE(line_starting(lines, centred("Include: 2000 to End of File")), 0);
  EXPECT_EQ(line_starting(lines, "1000  "), -1);
  EXPECT_GE(line_starting(lines, "2000      Account 2000"), 0);
  EXPECT_GE(line_starting(lines, "3000      Account 3000"), 0);
  const int range = c.first_showing("Include Account Numbers from 2000     to End of File");
  EXPECT_GE(range, 0);
}

TEST_F(Sharemix, AnInvalidRangeIsToldAndAskedAgain) {
  c.add("1000", "AC", "10", 100);
  c.chain();
  const auto out = c.run("AR", "R{ENTER}{ENTER}LYBB{ENTER}AA{ENTER}x{ESC}{ESC}");
  EXPECT_EQ(out.chained_to, "REPORTS");
  const int told = c.first_showing(" INVALID RANGE                Press any key");
  ASSERT_GE(told, 0);
  EXPECT_TRUE(
      c.row(static_cast<std::size_t>(told) + 1, 17).rfind("Include Leadsheet Codes from", 0) == 0);
  EXPECT_EQ(c.printer->output(), "");
}

TEST_F(Sharemix, LeadSheetTotalsSumAChainOfAnyTypeAndListOtherCodesAlone) {
  c.add("1000", "AC", "10", 50000, {40000});
  c.add("1500", "AC", "99", 30000, {30000});
  c.add("2000", "LC", "10", -20000, {-10000});
  c.add("2500", "AN", "", 10000, {20000});
  c.fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Cash");
  c.chain();
  // The defaults: printer, report balances, lead sheet totals, everything.
  EXPECT_EQ(c.run("AR", "C").chained_to, "REPORTS");
  const auto lines = c.printed();
  const int first = line_starting(lines, "10  Cash");
  ASSERT_GE(first, 0);
  const auto line = [&](int i) { return lines[static_cast<std::size_t>(first + i)]; };
  EXPECT_EQ(cells(line(0), 40, 26), "          300          300");
  // No change: the percent cells stay blank.
  EXPECT_EQ(line(1).substr(0, line(1).find_last_not_of(' ') + 1), at(20, "Percent Change:"));
  EXPECT_EQ(line(4).substr(0, 28), "1500      Account 1500      ");
  EXPECT_EQ(line(8).substr(0, 28), "2500      Account 2500      ");
  EXPECT_EQ(cells(line(10), 45, 13), "         -100");
  EXPECT_EQ(line(12), "\f");
}

// Chains that meet and links that break: two lead sheets' chains run
// through one record and both take it, a link back or past the accounts
// ends its chain and is told; a code out of the range starts no line but
// its account is still summed into a chain that reaches it.
TEST_F(Sharemix, LeadSheetChainsThatMeetOrBreakSumWhatTheyReach) {
  c.add("1000", "AC", "10", 10000);
  c.add("2000", "AC", "20", 20000);
  c.add("3000", "AC", "10", 40000);
  c.add("4000", "AC", "30", 80000);
  c.add("5000", "AC", "30", 160000);
  for (const std::string code : {"10", "20", "30"})
    c.fx.add_code(testkit::FixtureClient::kLeadSheets, code, "Lead " + code);
  c.chain();
  const std::array<std::int16_t, 5> links = {3, 3, 5, 2, 99};
  for (std::size_t i = 0; i < links.size(); ++i) c.fx.accounts[i].LeadSheetLink = links[i];
  struct Case {
    const char* keys;
    std::vector<std::pair<std::string, std::string>> totals;  // code, first amount
  };
  const Case cases[] = {
      {"Cx", {{"10", "        2,100"}, {"20", "        2,200"}, {"30", "          800"}}},
      {"R{ENTER}{ENTER}LY10{ENTER}20{ENTER}Cx", {{"10", "        2,100"}, {"20", "        2,200"}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.keys);
    EXPECT_EQ(c.run("AR", k.keys).chained_to, "REPORTS");
    const auto lines = c.printed();
    int last = -1;
    for (const auto& [code, amount] : k.totals) {
      const int line = line_starting(lines, code + "  Lead " + code);
      ASSERT_GT(line, last) << code;
      EXPECT_EQ(cells(lines[static_cast<std::size_t>(line)], 40, 13), amount) << code;
      last = line;
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("  Lead ") == 2; }),
              static_cast<long>(k.totals.size()));
    EXPECT_EQ(line_starting(lines, "3000  "), -1);
    EXPECT_GE(c.first_showing(kDamaged), 0);
  }
}

TEST_F(Sharemix, TheScreenPausesAfterThreeAccountsAndGoesOnOrQuits) {
  for (const char* n : {"1000", "2000", "3000", "4000"}) c.add(n, "AC", "", 10000, {5000});
  c.chain();
  EXPECT_EQ(c.run("AR",
                  "RS{ENTER}AN"
                  "C"
                  "C"
                  "C"
                  "C"
                  "Q")
                .chained_to,
            "REPORTS");
  const int pause = c.first_showing("1000      Account 1000");
  ASSERT_GE(pause, 0);
  const auto p = static_cast<std::size_t>(pause);
  EXPECT_EQ(c.row(p, 5), std::string(32, ' ') + "REPORTS AMOUNTS");
  EXPECT_EQ(c.row(p, 6), std::string(43, ' ') + "12/31/99     12/31/98");
  EXPECT_EQ(c.row(p, 7).substr(0, 51), "1000      Account 1000" + std::string(26, ' ') + "100");
  EXPECT_EQ(c.row(p, 8), at(20, "Percent Change:") + std::string(13, ' ') + "   100.00 %");
  EXPECT_EQ(c.row(p, 10), at(20, "Dollar Change:") + std::string(12, ' ') + "           50");
  EXPECT_EQ(c.row(p, 17).substr(0, 22), "3000      Account 3000");
  EXPECT_NE(c.row(p, 23).find("Continue  Quit"), std::string::npos);
  // Continue: the fourth account on a fresh screen, then the last word bar.
  EXPECT_EQ(c.row(p + 1, 7).substr(0, 22), "4000      Account 4000");
  EXPECT_EQ(c.row(p + 1, 12), "");
  // Continue there runs the report again from the first account.
  EXPECT_EQ(c.row(p + 2, 7).substr(0, 22), "1000      Account 1000");
  EXPECT_EQ(c.printer->output(), "");
}

// ---- the account type report ----

class AccountType : public Sharemix {
 protected:
  AccountType() {
    c.add("1000", "AC", "10", 12345678900, {100000, 0, 0, 0, 0, 0});
    c.add("1100", "AC", "10", 50000, {20000, 0, 0, 0, 0, 0});
    c.add("2000", "LC", "20", -30000, {-10000, 0, 0, 0, 0, 0});
    c.add("9000", "MN", "", 700, {});
    c.chain();
  }
  std::vector<std::string> headings(const std::vector<std::string>& lines) const {
    std::vector<std::string> found;
    for (const auto& l : lines)
      if (l.rfind("ACCOUNT TYPE:  ", 0) == 0) found.push_back(l);
    return found;
  }
};

TEST_F(AccountType, OneTypeWithAccountNumberTotals) {
  EXPECT_EQ(c.run("AT", "111").chained_to, "REPORTS");
  EXPECT_EQ(c.block.ReportKind, 2);
  EXPECT_EQ(c.block.MenuSlot[lib::kSlotComparisons], 1);
  EXPECT_EQ(c.block.HandOver, "AT");
  const auto lines = c.printed();
  const int first = line_starting(lines, "ACCOUNT TYPE:  AC          NAME:  CURRENT ASSETS");
  ASSERT_GE(first, 0);
  const std::vector<std::string> body(lines.begin() + first - 5, lines.end());
  const std::vector<std::string> expected = {at(45, "Page: 1"),
                                             at(27, "       Final   "),
                                             "Ref      Description" + at(12, "12/31/99"),
                                             std::string(55, '-'),
                                             "",
                                             "ACCOUNT TYPE:  AC          NAME:  CURRENT ASSETS",
                                             "",
                                             "1000    Account 1000      123,456,789.00 ",
                                             "1100    Account 1100              500.00 ",
                                             at(27, " ------------- "),
                                             at(20, " TOTAL") + " 123,457,289.00 ",
                                             "",
                                             "TOTALS" + std::string(20, ' ') + "123,457,289.00 ",
                                             at(27, " ============= "),
                                             "\f"};
  EXPECT_EQ(body, expected);
  EXPECT_EQ(c.screens.size(), 3u);
}

TEST_F(AccountType, AllTypesInChainOrderWithTheMemoAccountsInTheGrandTotals) {
  c.run("AT", "951");
  const auto lines = c.printed();
  const auto found = headings(lines);
  const std::vector<std::string> expected = {
      "ACCOUNT TYPE:  AC          NAME:  CURRENT ASSETS",
      "ACCOUNT TYPE:  AN          NAME:  NON-CURRENT ASSETS",
      "ACCOUNT TYPE:  LC          NAME:  CURRENT LIABILITIES",
      "ACCOUNT TYPE:  LN          NAME:  NON-CURRENT LIABILITIES",
      "ACCOUNT TYPE:  RN          NAME:  OWNERS EQUITY",
      "ACCOUNT TYPE:  IN          NAME:  INCOME",
      "ACCOUNT TYPE:  EN          NAME:  EXPENSE",
      "ACCOUNT TYPE:  MN          NAME:  MEMO"};
  EXPECT_EQ(found, expected);
  // Tax balances: 123,456,789.00 + 500.00 - 300.00 + 7.00.
  // EXPENSE's total passes line 54: a form feed and the second page first.
  const int page2 = line_starting(lines, at(45, "Page: 2"));
  ASSERT_GT(page2, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(page2) - 8], "\f");
  EXPECT_EQ(lines[static_cast<std::size_t>(page2) + 5], at(20, " TOTAL") + "           0.00 ");
  const int totals = line_starting(lines, "TOTALS");
  ASSERT_GE(totals, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(totals)],
            "TOTALS" + std::string(20, ' ') + "123,456,996.00 ");
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("Run Date:  01/15/00") != std::string::npos &&
           l.find("TAX AMOUNTS") != std::string::npos;
  }));
  // An empty type: its heading, an empty line for the missing account, an
  // empty line and a zero total.
  const int an = line_starting(lines, "ACCOUNT TYPE:  AN");
  const std::vector<std::string> empty_type(lines.begin() + an + 1, lines.begin() + an + 6);
  const std::vector<std::string> empty_expected = {"", std::string(26, ' ') + std::string(15, ' '),
                                                   "", at(27, " ------------- "),
                                                   at(20, " TOTAL") + "           0.00 "};
  EXPECT_EQ(empty_type, empty_expected);
}

TEST_F(AccountType, TypeTotalsPrintOneLinePerTypeAndNoTotalBlock) {
  c.run("AT", "912");
  EXPECT_EQ(c.block.ReportKind, 1);
  const auto lines = c.printed();
  EXPECT_TRUE(headings(lines).empty());
  EXPECT_EQ(line_starting(lines, at(20, " TOTAL")), -1);
  const int ac = line_starting(lines, "AC      CURRENT ASSETS");
  ASSERT_GE(ac, 0);
  EXPECT_EQ(lines[static_cast<std::size_t>(ac)], "AC      CURRENT ASSETS    123,457,289.00 ");
  EXPECT_EQ(lines[static_cast<std::size_t>(ac) + 1], "");
  // A type without accounts prints its own code and name with zero sums.
  EXPECT_EQ(lines[static_cast<std::size_t>(ac) + 2],
            "AN      NON-CURRENT ASSETS" + std::string(15, ' '));
  EXPECT_GE(line_starting(lines, "MN      MEMO"), 0);
}

TEST_F(AccountType, ReportBalancesWithHistoryPrintTwoColumns) {
  c.run("AT", "341");
  const auto lines = c.printed();
  const int page = line_starting(lines, at(122, "Page: 1"));
  ASSERT_GE(page, 0);
  const auto p = static_cast<std::size_t>(page);
  EXPECT_EQ(lines[p + 1], at(27, "       Final   ") + "      Final    ");
  EXPECT_EQ(lines[p + 2], "Ref      Description" + at(12, "12/31/99") + at(8, "12/31/98"));
  EXPECT_EQ(lines[p + 3], std::string(131, '-'));
  EXPECT_EQ(lines[p + 7], "2000    Account 2000      " + std::string(8, ' ') + "300.00-" +
                              std::string(8, ' ') + "100.00-");
  EXPECT_EQ(lines[p + 9],
            at(20, " TOTAL") + std::string(9, ' ') + "300.00-" + std::string(8, ' ') + "100.00-");
}

TEST_F(AccountType, AmountsBeyondTheWholeCentsOfAFieldShowAsTheMaskShowsThem) {
  // A billion dollars overflows its field with "%" and pushes the next
  // column on; a part of a cent is rounded. The line after them is as wide
  // as ever.
  c.add("9100", "RN", "30", 100000000000, {-123450, 0, 0, 0, 0, 0});
  c.add("9200", "RN", "30", 12.5, {0, 0, 0, 0, 0, 0});
  c.add("9300", "RN", "30", 5000, {0, 0, 0, 0, 0, 0});
  c.chain();
  c.run("AT", "541");
  const auto lines = c.printed();
  const int first = line_starting(lines, "9100    Account 9100");
  ASSERT_GE(first, 0);
  const auto f = static_cast<std::size_t>(first);
  EXPECT_EQ(lines[f], "9100    Account 9100      %1,000,000,000.00       1,234.50-");
  EXPECT_EQ(lines[f + 1], "9200    Account 9200                0.13 " + std::string(15, ' '));
  EXPECT_EQ(lines[f + 2], "9300    Account 9300               50.00 " + std::string(15, ' '));
}

TEST_F(AccountType, TheCautionComesBeforeTheTypeMenuAndQuitGoesBack) {
  c.fx.header[data::headr::PostingNeeded] = 1;
  EXPECT_EQ(c.run("AT", "Q").chained_to, "REPORTS");
  ASSERT_EQ(c.screens.size(), 1u);
  EXPECT_GE(c.first_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS "), 0);
  EXPECT_EQ(c.printer->output(), "");
  // Continue goes on to the menu.
  c.run("AT", "C0");
  EXPECT_GE(c.first_showing(" 9. All Account Types"), 1);
}

TEST_F(AccountType, TheCautionOfLeadSheetTotalsComesAfterTheOptions) {
  c.fx.header[data::headr::PostingNeeded] = 1;
  EXPECT_EQ(c.run("AR", "CQ").chained_to, "REPORTS");
  EXPECT_GE(c.first_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS "), 1);
  EXPECT_EQ(c.printer->output(), "");
  // Account numbers do not follow the chains: no caution.
  c.run("AR",
        "R{ENTER}{ENTER}AN"
        "C");
  EXPECT_EQ(c.first_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS "), -1);
  EXPECT_NE(c.printer->output(), "");
}

TEST_F(AccountType, ALoopingChainEndsAndIsTold) {
  c.links[0].Next = 9;
  c.links[8].Next = 9;                 // record 9 points to itself
  c.fx.accounts[0].LeadSheetLink = 1;  // 1000's lead sheet chain points back to itself
  c.fx.add_code(testkit::FixtureClient::kLeadSheets, "10", "Cash");
  EXPECT_EQ(c.run("AT", "111x").chained_to, "REPORTS");
  auto lines = c.printed();
  EXPECT_GE(line_starting(lines, "1100    Account 1100"), 0);
  EXPECT_EQ(line_starting(lines, "2000"), -1);
  ASSERT_GE(c.first_showing(kDamaged), 0);
  c.run("AR", "Cx");
  lines = c.printed();
  EXPECT_GE(line_starting(lines, "10  "), 0);
  EXPECT_GE(c.first_showing(kDamaged), 0);
}

TEST_F(AccountType, AMissingTyplkPrintsEveryTypeEmpty) {
  c.links.clear();
  c.run("AT", "911");
  const auto lines = c.printed();
  EXPECT_EQ(headings(lines).size(), 8u);
  EXPECT_EQ(line_starting(lines, "1000"), -1);
  EXPECT_EQ(c.first_showing(kDamaged), -1);
}

TEST_F(AccountType, PaperOutContinueRetriesAndQuitGoesBackToReports) {
  {
    auto& printer = testing_output::paper_runs_out(5);
    testkit::KeyScript keys("111C");
    keys.on_wait = [&](std::size_t i) {
      if (i == 3) printer.reload();
    };
    EXPECT_EQ(c.run_on("AT", keys, &printer).chained_to, "REPORTS");
    EXPECT_TRUE(keys.shows(3, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
    EXPECT_GE(line_starting(c.printed(), "TOTALS"), 0);
  }
  auto& printer = testing_output::paper_runs_out(5);
  testkit::KeyScript keys("111Q");
  EXPECT_EQ(c.run_on("AT", keys, &printer).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(3, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  EXPECT_EQ(keys.waits(), 4u);
  EXPECT_EQ(line_starting(c.printed(), "TOTALS"), -1);
}

TEST_F(AccountType, EscWhilePrintingOpensTheBoxContinueGoesOnQuitGoesBack) {
  {
    testkit::PollingKeyScript keys("111C", 2);
    EXPECT_EQ(c.run_on("AT", keys).chained_to, "REPORTS");
    EXPECT_EQ(keys.row(3, 22), std::string(19, ' ') + "          Procedure Interrupted");
    EXPECT_EQ(c.printed().back(), "\f");
    EXPECT_GE(line_starting(c.printed(), "TOTALS"), 0);
  }
  testkit::PollingKeyScript keys("111Q", 2);
  EXPECT_EQ(c.run_on("AT", keys).chained_to, "REPORTS");
  EXPECT_EQ(keys.waits(), 4u);
  EXPECT_GE(line_starting(c.printed(), "1000"), 0);
  EXPECT_EQ(line_starting(c.printed(), "TOTALS"), -1);
  EXPECT_EQ(c.printer->output().find('\f'), std::string::npos);
}

TEST_F(AccountType, AFullDiskShowsItsMessageAndGoesBackToReports) {
  testkit::KeyScript keys("1xC");
  keys.on_wait = [](std::size_t i) {
    if (i == 0) platform::inject_dos_error(61);
  };
  EXPECT_EQ(c.run_on("", keys).chained_to, "REPORTS");
  const auto shown = [&](std::size_t i, const std::string& text) { return keys.shows(i, text); };
  ASSERT_GE(keys.waits(), 2u);
  EXPECT_TRUE(shown(1, "DISK FULL"));
  EXPECT_TRUE(shown(1, "ALL DATA MAY NOT BE WRITTEN TO DISK"));
  EXPECT_EQ(keys.waits(), 2u);
}

TEST_F(Sharemix, WithoutTheStartMarkerTheProgramEndsAtOnce) {
  c.write();
  lib::ChainBlock block = c.fx.block();
  block.StartMarker = "";
  block.HandOver = "AT";
  testkit::KeyScript keys("");
  auto program = reports::make_sharemix();
  EXPECT_TRUE(testing_chart::run_program(*program, block).ended);
  EXPECT_EQ(keys.waits(), 0u);
}

TEST(SharemixChain, AChainToReportsGivenUpShowsTheTasksFirstScreenAgain) {
  SharemixClient c;  // REPORTS is not installed: the chain is given up
  testkit::KeyScript keys("0Q");
  EXPECT_TRUE(c.run_on("AT", keys).script_ended);
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(1, "Quit"));
  EXPECT_TRUE(keys.shows(2, " 9. All Account Types"));
}
