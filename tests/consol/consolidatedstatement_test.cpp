// The consolidated balance sheet and statement of income: page sets, the
// line, the total columns and the totals block, the heading, the code
// range and the amount pictures, printed from a consolidation written
// through the data layer.
#include "consol/consolidatedstatement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consolidation_fixture.h"
#include "lib/numbermask.h"
#include "platform/dos.h"
#include "testkit/crashpoints.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_consol::Consolidation;
using testing_consol::to_text_file;

namespace {

using Pages = std::vector<std::vector<std::string>>;

// Each test fills the inherited consolidation in memory, writes it to disk, feeds a key string to
// the real menu program and then compares either the printed report file or the screens at which
// the program waited for a key. The order is fixed: fill, write, run, read, because write() turns
// the members into files and run() replaces the key script that the screen checks look at. Report
// lines are cut by position: 33 characters for code, description and type, then columns of 14. The
// helpers in front of the tests rest on that layout and on the heading's full-width rule of 132
// dashes.
const std::string kRule33(33, ' ');

// The segment has to be 14 characters, as an amount column is, or the rule no longer lines up:
// three columns give 33 + 3 * 14 = 75 characters.
std::string rule(int columns, const char* segment) {
  std::string r = kRule33;
  for (int i = 0; i < columns; ++i) r += segment;
  return r;
}

// The detail lines of a page: those after the heading's rule and its blank line.
std::vector<std::string> details(const std::vector<std::string>& page) {
  std::vector<std::string> lines;
  // Heading lines come before the dashed rule, so nothing is collected until it has been seen.
  bool after_rule = false;
  for (const std::string& l : page) {
    if (l == std::string(132, '-')) {
      after_rule = true;
      continue;
    }
    // A blank report line is a single space, not an empty string. The rule above the totals has to
    // be kept out here as well, because the break comes only after this test.
    if (after_rule && l != " " && l.rfind(kRule33 + " ---", 0) != 0) lines.push_back(l);
    if (l.rfind(kRule33 + " ---", 0) == 0) break;
  }
  // A page without a totals block never meets the break, so its lines are collected down to the
  // page's end.
  return lines;
}

// The line of a page that starts with `start`.
std::string line_of(const std::vector<std::string>& page, const std::string& start) {
  for (const std::string& l : page)
    if (l.rfind(start, 0) == 0) return l;
  // An empty result makes a comparison fail plainly, but passed on to amount() it makes substr
  // throw, since position 33 lies past its end.
  return "";
}

// Columns count from 0, so column 2 is characters 61 to 74. The last of the 14 is the sign's
// place, a blank or a trailing minus, and expected texts must include it.
std::string amount(const std::string& line, int column) {
  return line.substr(33 + 14 * static_cast<std::size_t>(column), 14);
}

class Statement : public ::testing::Test, public Consolidation {};

TEST_F(Statement, PageSetsOfSevenAndWhereTheTotalColumnsGo) {
  struct Case {
    int clients;
    // The clients of each page set that has client columns, and whether
    // the total columns stand beside the last one or on pages of their own.
    std::vector<std::pair<int, int>> sets;
    bool totals_beside;
  };
  // Seven clients fill the line (33 + 7 * 14 + 1 = 132), so the three total columns need a page of
  // their own. With 31 clients the last set holds three, and 3 + 3 columns fit together.
  const Case cases[] = {
      {3, {{1, 3}}, true},
      {7, {{1, 7}}, false},
      {8, {{1, 7}, {8, 8}}, true},
      {31, {{1, 7}, {8, 14}, {15, 21}, {22, 28}, {29, 31}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clients);
    clients(c.clients);
    write();
    // The report of the round before would otherwise still be there, and a run over an existing
    // report needs one more key, as the "Y" in a later test shows.
    std::filesystem::remove(host("REPORT.PRN"));
    run(to_text_file());
    const Pages p = pages();
    // The extra 1 is the empty page behind the last form feed: 7 clients give 1 + 1 + 1 = 3 pages,
    // 8 clients 2 + 0 + 1 = 3.
    const std::size_t expected_pages = c.sets.size() + (c.totals_beside ? 0 : 1) + 1;
    // The last form feed ends the report.
    ASSERT_EQ(p.size(), expected_pages) << testkit::read_host_file(host("REPORT.PRN"));
    EXPECT_TRUE(p.back().empty());
    for (std::size_t s = 0; s < c.sets.size(); ++s) {
      const auto [first, last] = c.sets[s];
      const int columns = last - first + 1;
      const bool totals = c.totals_beside && s + 1 == c.sets.size();
      const std::string head = line_of(p[s], "Code     Description        Type ");
      std::string expected = "Code     Description        Type ";
      for (int k = first; k <= last; ++k) {
        const std::string name = "Client " + std::to_string(k);
        // Two blanks and a name right-aligned in 12 make up the 14 of a column. The longest name
        // here, "Client 31", has 9 characters, so the unsigned subtraction can't wrap.
        expected += "  " + std::string(12 - name.size(), ' ') + name;
      }
      if (totals) expected += "         Total   Elimination  Consolidated";
      EXPECT_EQ(head, expected + " ");
      const auto lines = details(p[s]);
      ASSERT_EQ(lines.size(), 2u);
      // Client k's amount on line 1 is k * 1000 + 1.
      for (int k = first; k <= last; ++k)
        EXPECT_EQ(amount(lines[0], k - first), lib::format_number("#########,.##-", k * 1000 + 1));
      // The last 1 is the blank that closes a detail line; the rules compared below have no such
      // blank.
      EXPECT_EQ(lines[0].size(), 33 + 14u * static_cast<std::size_t>(columns + (totals ? 3 : 0)) + 1);
      EXPECT_EQ(line_of(p[s], kRule33 + " ---"),
                rule(columns + (totals ? 3 : 0), " -------------"));
    }
    if (!c.totals_beside) {
      // The page of totals follows the client sets, so its index is the number of sets.
      const auto& own = p[c.sets.size()];
      EXPECT_EQ(line_of(own, "Code "),
                "Code     Description        Type          Total   Elimination  Consolidated ");
      EXPECT_EQ(details(own).size(), 2u);
      EXPECT_EQ(line_of(own, kRule33 + " ---"), rule(3, " -------------"));
    }
  }
}

TEST_F(Statement, ThreeClientsCarryTheTotalsBesideAndASixColumnTotalsBlock) {
  clients(3);
  write();
  run(to_text_file());
  const Pages p = pages();
  ASSERT_EQ(p.size(), 2u);
  const auto lines = details(p[0]);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "100      Line 1             AC   " + std::string("     1,001.00 ") +
                          "     2,001.00 " + "     3,001.00 " + "     6,003.00 " +
                          "         0.00 " + "     6,003.00 " + " ");
  // The block: rule, totals, double rule; the last ends the page.
  const auto& page = p[0];
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[page.size() - 3], rule(6, " -------------"));
  // The grand total is 6,003 + 6,006 = 12,009. Unlike a detail line, this one ends with its last
  // column.
  EXPECT_EQ(page[page.size() - 2],
            "                     Totals:     " + std::string("     2,003.00 ") + "     4,003.00 " +
                "     6,003.00 " + "    12,009.00 " + "         0.00 " + "    12,009.00 ");
  EXPECT_EQ(page.back(), rule(6, " ============="));
}

TEST_F(Statement, ClientThirtyOneShowsTheFifteenthAmount) {
  clients(31, 1);
  write();
  // The 15th amount field of the line is client 31's.
  const std::vector<std::string> text = data::read_consol_lines(dos("ALL_BAL"));
  const auto fields = platform::split_fields(text[0]);
  // Code, type and description come before 45 amounts, which makes 48 fields. Amounts are stored
  // from the last client back, client c in amount 46 - c, so client 31 is in the 15th.
  ASSERT_EQ(fields.size(), 48u);
  EXPECT_EQ(fields[3 + 14], "31001");
  run(to_text_file());
  const Pages p = pages();
  ASSERT_GE(p.size(), 5u);
  // Client 31 is the third client of the fifth set, 29 to 31, hence page index 4 and column 2.
  EXPECT_EQ(amount(details(p[4])[0], 2), "    31,001.00 ");
}

TEST_F(Statement, EliminationsComeFromTheConsolidatedJournal) {
  clients(3);
  balance = {{"110", "AC", "Receivables", {100, 200, 300}},
             {"200", "LC", "Payables", {-50, -60, -70}},
             {"300", "RN", "Equity", {1, 2, 3}}};
  fx.add_account("110", "Chart title of 110", "AC");
  fx.add_account("200", "Chart 200", "LC");
  // Journal amounts are in cents and statement amounts in whole units, so 100000 here prints as
  // 1,000.00 beside 600.00.
  fx.add_entry("A001", {{"110", 100000}, {"200", -100000}});
  write();
  run(to_text_file());
  const auto lines = details(pages()[0]);
  ASSERT_EQ(lines.size(), 3u);
  // Total, Elimination, Consolidated follow the three clients.
  EXPECT_EQ(amount(lines[0], 3), "       600.00 ");
  EXPECT_EQ(amount(lines[0], 4), "     1,000.00 ");
  EXPECT_EQ(amount(lines[0], 5), "     1,600.00 ");
  EXPECT_EQ(amount(lines[1], 4), "     1,000.00-");
  // The clients sum to -50 - 60 - 70 = -180, and the elimination of -1,000 brings that to -1,180.
  EXPECT_EQ(amount(lines[1], 5), "     1,180.00-");
  EXPECT_EQ(amount(lines[2], 4), "         0.00 ");
  // A code with a chart account prints its title; one without the file's.
  EXPECT_EQ(lines[0].substr(0, 33), "110      Chart title of 110 AC   ");
  EXPECT_EQ(lines[2].substr(0, 33), "300      Equity             RN   ");
  const std::string totals = line_of(pages()[0], "                     Totals:");
  EXPECT_EQ(amount(totals, 4), "         0.00 ");
  // The entry's two sides cancel out, so the consolidated total has to equal the plain total.
  EXPECT_EQ(amount(totals, 5), amount(totals, 3));
}

TEST_F(Statement, ClientNamesAreRightAlignedOrCutToTwelve) {
  EXPECT_EQ(consol::column_name("ABC Co"), "      ABC Co");
  // Trailing blanks are dropped before the name is aligned; otherwise they would push it to the
  // left.
  EXPECT_EQ(consol::column_name("ABC Co   "), "      ABC Co");
  EXPECT_EQ(consol::column_name("Northern Holdings Ltd"), "Northern Hol");
  EXPECT_EQ(consol::column_name("Exactly 12ch"), "Exactly 12ch");
  clients(2);
  names = {"ABC Co", "Northern Holdings Ltd"};
  write();
  run(to_text_file());
  EXPECT_EQ(line_of(pages()[0], "Code "),
            "Code     Description        Type         ABC Co  Northern Hol"
            "         Total   Elimination  Consolidated ");
}

TEST_F(Statement, OneClientIsNoConsolidation) {
  clients(1);
  write();
  run(to_text_file() + "x");
  const int said = wait_showing("Select 'Consolidate Data Files' first");
  // A negative index has to stop the test here, because the next check uses the index plus one to
  // look at the following wait.
  ASSERT_GE(said, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(said) + 1, "CONSOLIDATE MULTIPLE CLIENTS"));
}

TEST_F(Statement, ACodeRangeLeavesLinesOutEverywhere) {
  clients(7, 4);  // lines 100, 200, 300, 400; total pages of their own
  write();
  run(to_text_file('6', true, "200{ENTER}300{ENTER}"));
  const Pages p = pages();
  ASSERT_EQ(p.size(), 3u);
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    const auto lines = details(p[static_cast<std::size_t>(page)]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 3), "200");
    EXPECT_EQ(lines[1].substr(0, 3), "300");
    EXPECT_NE(line_of(p[static_cast<std::size_t>(page)], std::string(53, ' ') + "  Include: 200   to 300"),
              "");
  }
  // Client 1: 1002 + 1003; the grand total sums lines 200 and 300 of all seven.
  const std::string client_totals = line_of(p[0], "                     Totals:");
  EXPECT_EQ(amount(client_totals, 0), "     2,005.00 ");
  // The clients' thousands sum to 1000 * (1 + ... + 7) = 28,000 on each line, so the result is
  // 28,014 + 28,021 = 56,035.
  const double grand = (28000 + 7 * 2) + (28000 + 7 * 3);
  EXPECT_EQ(amount(line_of(p[1], "                     Totals:"), 0),
            lib::format_number("#########,.##-", grand));
}

TEST_F(Statement, WithoutPenniesAmountsAreWholeUnits) {
  clients(2, 1);
  // Only the amounts are replaced, between filling and writing. They sum to 1,234.06, and -0.5
  // rounds away from zero to 1-.
  balance[0].amounts = {1234.56, -0.5};
  write();
  run(to_text_file('6', false));
  const auto lines = details(pages()[0]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(amount(lines[0], 0), "        1,235 ");
  EXPECT_EQ(amount(lines[0], 1), "            1-");
  EXPECT_EQ(amount(lines[0], 2), "        1,234 ");
}

TEST_F(Statement, TheHeadingHasNineLinesAndTheRangeLine) {
  clients(2, 1);
  income = {{"500", "IN", "Sales", {10, 20}}};
  write();
  // The second {ENTER} leaves the end of the range empty, which the heading prints as zzzzz.
  run(to_text_file('7', true, "1{ENTER}{ENTER}"));
  const auto page = pages()[0];
  ASSERT_GE(page.size(), 10u);
  const std::string name = "GROUP OF COMPANIES";
  EXPECT_EQ(page[0], " ");
  EXPECT_EQ(page[1], std::string(56, ' ') + name + std::string(132 - 57 - 18 - 7, ' ') + "Page 1");
  EXPECT_EQ(page[2], std::string(48, ' ') + "  CONSOLIDATED STATEMENT OF INCOME");
  const std::string based = "Based on Lead Sheet Code";
  // Centred from column 54; the balance's name ends at column 132.
  EXPECT_EQ(page[3], "Run Date: 02/03/01" + std::string(53 - 18, ' ') + based +
                         std::string(116 - (53 + 24), ' ') + "Adjusted Balance");
  const std::string date = "Dec  31, 1990";
  EXPECT_EQ(page[4], "Run Time: 14:05" + std::string(58 - 15, ' ') + date +
                         std::string(111 - (58 + 13), ' ') + "Client Extension: CON");
  EXPECT_EQ(page[5], std::string(52, ' ') + "  Include: 1     to zzzzz");
  EXPECT_EQ(page[6], " ");
  EXPECT_EQ(page[7].substr(0, 33), "Code     Description        Type ");
  EXPECT_EQ(page[8], std::string(132, '-'));
  EXPECT_EQ(page[9], " ");
  EXPECT_EQ(page[10].substr(0, 33), "500      Sales              IN   ");
}

TEST_F(Statement, LongStatementsBreakAfterLineSixtyTwo) {
  clients(2, 60);
  write();
  run(to_text_file());
  const Pages p = pages();
  ASSERT_EQ(p.size(), 3u);
  // The first page has no totals block, so every detail line on it counts: 53 here and 7 on the
  // next make the 60.
  EXPECT_EQ(details(p[0]).size(), 53u);  // the heading counts 10 lines
  EXPECT_EQ(details(p[1]).size(), 7u);
  EXPECT_EQ(p[1][1].substr(124), "Page 2");
  // A line before a form feed ends with its blank too.
  EXPECT_EQ(p[0].back().back(), ' ');
}

TEST_F(Statement, StatementFilesShorterOrLongerThanTheirCountPrintAsFarAsTheyGo) {
  clients(2, 3);
  balance_count = 5;
  write();
  run(to_text_file());
  EXPECT_EQ(details(pages()[0]).size(), 3u);
  // The count now falls below the three lines in the file, so between them the two runs show that
  // the smaller number decides.
  balance_count = 2;
  write();
  run(to_text_file() + "Y");
  EXPECT_EQ(details(pages()[0]).size(), 2u);
  // A line with fields missing prints zeros and blanks.
  write();
  // This has to follow write(), which would put the full statement file back.
  testkit::write_host_file(host("ALL_BAL.CON"), "\"100  \",\"AC\"\r\n");
  run(to_text_file() + "Y");
  const auto lines = details(pages()[0]);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 47),
            "100" + std::string(25, ' ') + "AC   " + lib::format_number("#########,.##-", 0));
}

TEST_F(Statement, APramsaCountPastTheColumnsStopsAtFortyFiveClients) {
  clients(45, 1);
  clients_count = 60;
  write();
  run(to_text_file());
  const Pages p = pages();
  // 45 clients are six sets of seven and one of three, whose page also has room for the totals.
  ASSERT_EQ(p.size(), 8u);  // seven page sets and the end
  EXPECT_EQ(line_of(p[6], "Code ").substr(33, 42),
            "     Client 43     Client 44     Client 45");
}

TEST_F(Statement, MissingNamesAreBlank) {
  clients(3, 1);
  names.resize(1);
  // Without this the count would follow the shortened list of names and drop to 1, though the
  // lines still hold three amounts.
  clients_count = 3;
  write();
  run(to_text_file());
  EXPECT_EQ(line_of(pages()[0], "Code ").substr(33, 42),
            "      Client 1" + std::string(28, ' '));
}

TEST_F(Statement, AMissingStatementFileIsTheHandlersFileNotFound) {
  clients(2);
  write();
  // Choice 7 reads this file, so it is removed after write() and before the run.
  std::filesystem::remove(host("ALL_INC.CON"));
  run(to_text_file('7') + "x");
  const int said = wait_showing(" NO KOVA/LDG DATA ON DRIVE C:\\KOVA\\DATA\\    Press any key");
  ASSERT_GE(said, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(said) + 1,
                            "Enter the number of clients/diskettes to be consolidated"));
}

TEST_F(Statement, AFullDiskWhileTheTextFileIsWrittenIsFatal) {
  clients(2, 3000);
  write();
  const auto before = testkit::folder_image(host(""));
  testing_chart::Outcome out;
  {
    // Each line has 33 + 5 * 14 + 1 = 104 characters, so 3,000 of them pass 312,000 bytes and the
    // limit is met partway through the report. The braces end the limit before the folder is read
    // again.
    testkit::FileSizeLimit limit(200000);
    out = run(to_text_file() + "xxxxxx");
  }
  EXPECT_TRUE(out.ended);
  bool reported = false;
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
  auto after = testkit::folder_image(host(""));
  // The cut-off report and START.CON may differ; every other file must be exactly as it was before
  // the run.
  after.erase("REPORT.PRN");
  after.erase("START.CON");
  EXPECT_EQ(after, before);
}

TEST_F(Statement, EscWhilePrintingOffersContinueAndQuit) {
  clients(2, 3);
  write();
  for (const bool go_on : {true, false}) {
    SCOPED_TRACE(go_on);
    std::filesystem::remove(host("REPORT.PRN"));
    // Esc seen before the second line; Continue prints the rest, Quit goes
    // back to the menu with the report cut short.
    script = std::make_unique<testkit::PollingKeyScript>(to_text_file() + (go_on ? "C" : "Q"), 2);
    // These steps repeat run() by hand, since run() would replace the polling script with a plain
    // one.
    block = session();
    auto program = consol::make_mergeclt();
    testing_chart::run_program(*program, block);
    const int box = wait_showing("Procedure Interrupted");
    ASSERT_GE(box, 0);
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(box), "Continue  Quit"));
    EXPECT_TRUE(script->shows(static_cast<std::size_t>(box) + 1, "CONSOLIDATE MULTIPLE CLIENTS"));
    const Pages p = pages();
    EXPECT_EQ(details(p[0]).size(), go_on ? 3u : 1u);
    // Quit leaves the report without its closing form feed, so the empty last page is missing.
    EXPECT_EQ(p.size(), go_on ? 2u : 1u);
  }
}

}  // namespace
