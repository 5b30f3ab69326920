// SHAREMIX headless from REPORTS' hand-over: the report headings printout,
// the analytical procedures comparisons on the printer and the screen, the
// account type report, and the program's ways back to REPORTS.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/header.h"
#include "lib/frame.h"
#include "reports/comparisons.h"
#include "sharemix_fixture.h"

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
  const std::vector<std::string> expected = {
      "",     report_rule(1), "", centred("ACME TRADING"), centred("BALANCE SHEET"), "", "", "",
      "",     "",             centred("PAGE  0"),          "",  "", "", ""};
  EXPECT_EQ(c.printed(), expected);
}

TEST_F(Sharemix, ABlockWithSomeLinesSetPrintsTheUnsetOnesAsEmptyLines) {
  c.fx.set_heading(2, 2, "*2");
  c.fx.set_heading(2, 3, "OUR INCOME");
  c.run("XYZ", "20");
  const std::vector<std::string> expected = {
      "", report_rule(2), "", centred("12 HIGH STREET"), centred("OUR INCOME"), "", "", "", "",
      "", "",             "", "",                        "",                    ""};
  EXPECT_EQ(c.printed(), expected);
}

TEST_F(Sharemix, AllHeadingsPrintsTheNineBlocksInTurn) {
  c.fx.set_heading(9, 6, "FOOTER NINE");
  c.run("", "A0");
  const auto lines = c.printed();
  EXPECT_EQ(lines.size(), 9u * 14 + 1);
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(lines[static_cast<std::size_t>(14 * (r - 1) + 1)], report_rule(r));
  EXPECT_EQ(lines[14 * 3 + 4], centred("ACCOUNT TYPE REPORT"));
  // Report 9 is not all unset: its other lines print empty, no defaults.
  EXPECT_EQ(lines[14 * 8 + 3], "");
  EXPECT_EQ(lines[14 * 8 + 10], centred("FOOTER NINE"));
  EXPECT_EQ(c.printer->output().find('\f'), std::string::npos);
}

TEST_F(Sharemix, APrinterNotReadyGoesBackToTheHeadingsMenu) {
  testkit::KeyScript keys("1N0");
  auto device = std::make_unique<platform::FakePrinter>();
  device->set_status(platform::lpt::OutOfPaper);
  platform::FakePrinter& printer = *device;
  platform::set_printer(std::move(device));
  EXPECT_EQ(c.run_on("", keys, &printer).chained_to, "REPORTS");
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(2, "PRINT REPORT HEADINGS"));
  EXPECT_EQ(printer.output(), "");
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
  EXPECT_NE(c.row(0, 23).find("NO ACCOUNTS IN FILE               Press any key"), std::string::npos);
  EXPECT_EQ(c.printer->output(), "");
}

TEST_F(Sharemix, ComparisonsByAccountKeepTheCentsOfLargeBalances) {
  // 123,456,789.00 against 100.00 a year before: far past what a 4-byte
  // float holds to the unit.
  c.add("1000", "AC", "", 12345678900, {6172839400, 3086419700, 0, 0, 0, 0});
  c.fx.client.HistoryYearEnd = {"123198", "123197", "      ", "      ", "      ", "      "};
  c.chain();
  EXPECT_EQ(c.run("AR", "R{ENTER}1AN" "C").chained_to, "REPORTS");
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
  EXPECT_TRUE(c.row(static_cast<std::size_t>(told) + 1, 17).rfind("Include Leadsheet Codes from", 0) == 0);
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

TEST_F(Sharemix, TheScreenPausesAfterThreeAccountsAndGoesOnOrQuits) {
  for (const char* n : {"1000", "2000", "3000", "4000"}) c.add(n, "AC", "", 10000, {5000});
  c.chain();
  EXPECT_EQ(c.run("AR", "RS{ENTER}AN" "C" "C" "C" "C" "Q").chained_to, "REPORTS");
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
