/*
 * Checks the printed layout of lead sheet reports character by character: single amount cells, the
 * prior year date heading, the page heading, one account line with its journal entries, and the
 * totals. The first two tests call free functions with plain values. The others go through a
 * fixture that writes a client, opens a session and a frame on it, then builds a report and
 * compares the captured printer output. The order is fixed: client data is set first, then
 * start(), then report(), because the report is constructed from the frame.
 */
#include "leadsheet/reportframe.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "leadprnt_fixture.h"

using namespace kova;
using leadsheet::amount_cell;
using leadsheet::Cell;
using leadsheet::JournalTable;
using leadsheet::LeadReport;
using leadsheet::LineSums;
using leadsheet::TrialBalanceOptions;

namespace {

// Each cell ends in a sign column, a minus for negative amounts and otherwise a blank. Zero leaves
// the cell blank unless always is set, but W12 prints its 0 regardless. An amount too large for
// its cell keeps all its digits behind a %, so the text grows: the A15 case comes out 20
// characters long instead of 15, which would push later columns to the right.
TEST(AmountCells, EachCellAndItsAlwaysForm) {
  struct Case {
    Cell cell;
    double cents;
    bool always;
    std::string text;
  } cases[] = {
      {Cell::A15, 0, false, std::string(15, ' ')},
      {Cell::A15, 0, true, "          0.00 "},
      {Cell::A15, 123456, false, "      1,234.56 "},
      {Cell::A15, -5, false, "          0.05-"},
      {Cell::A15, 5, false, "          0.05 "},
      {Cell::A15, 12345678901234.0, false, "%123,456,789,012.34 "},
      {Cell::W13, 0, false, std::string(14, ' ')},
      {Cell::W13, 0, true, "           0 "},
      {Cell::W13, 150, false, "           2 "},   // (150 + 0.5) / 100 = 1.505
      {Cell::W13, 149, false, "           1 "},
      {Cell::W13, -150, false, "           1-"},  // -1.495
      {Cell::W13, -151, false, "           2-"},
      {Cell::W13, -50, false, "           0 "},   // -0.495: no minus on a 0
      {Cell::W13, 50, false, "           1 "},
      {Cell::W13, 123456789, false, "   1,234,568 "},
      {Cell::W13, 1e14, false, " %1,000,000,000,000 "},
      {Cell::W12, 0, false, "          0 "},
      {Cell::W12, -250000, false, "      2,500-"},
      {Cell::S16, 0, false, std::string(15, ' ')},
      {Cell::S16, 0, true, "           0.00 "},
      {Cell::S16, -99999999, false, "     999,999.99-"},
  };
  // One assertion serves the whole table, so the message carries the cell number, the cents and
  // the always flag to identify a failing row.
  for (const Case& c : cases)
    EXPECT_EQ(amount_cell(c.cell, c.cents, c.always), c.text)
        << static_cast<int>(c.cell) << " " << c.cents << (c.always ? " always" : "");
}

// The heading is either MM/DD/YY or eight blanks, so the column keeps its width. The non-empty
// rejected values all carry day 31 and year 98; only the first two characters differ. Those are a
// month out of range (13, 00), blanks, a letter, and a slash, which sits directly below 0 in
// ASCII.
TEST(PriorYearHeading, BlankedByEachOfItsRules) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"123198", "12/31/98"}, {"013198", "01/31/98"}, {"133198", "        "},
      {"003198", "        "}, {"  3198", "        "}, {" 13198", "        "},
      {"/23198", "        "}, {"", "        "},       {"1a3198", "        "},
  };
  for (const Case& c : cases) {
    data::ClientRecord client;
    client.HistoryYearEnd[0] = c.stored;
    EXPECT_EQ(leadsheet::prior_year_heading(client), c.shown) << '"' << c.stored << '"';
  }
}

// A report straight on the frame of the fixture client, to the printer.
class ReportFrame : public testing_leadprnt::LeadprntTest {
 protected:
  // Fields of the fixture client, including header flags, must be set before this runs, since it
  // writes them out before opening the session. Calling it again replaces the session and the
  // frame.
  void start(const std::string& name = "FIXTURE CLIENT") {
    fx.client.Name = name;
    fx.client.HistoryYearEnd[0] = "123198";
    testkit::write_posted(fx);
    block = session();
    frame = std::make_unique<lib::Frame>(block);
    frame->startup();
  }
  // Dereferences frame, so start() must have run. The value in to is used only when partial is
  // set.
  std::unique_ptr<LeadReport> report(int balance, bool partial = false, std::string to = "") {
    TrialBalanceOptions o;
    o.balance = balance;
    o.partial = partial;
    auto r = std::make_unique<LeadReport>(*frame, o);
    r->title_lines.push_back({"WORKING TRIAL BALANCE"});
    if (partial) r->title_lines.push_back({"  Includes: 1000 to " + to, false});
    return r;
  }

  // Prints one line and gives its rows.
  std::vector<std::string> line_rows(LeadReport& r, const LineSums& sums, const JournalTable& table,
                                     const std::string& remarks = "") {
    // Only the captured text is cleared. The report keeps adding to its totals from one call to
    // the next.
    printer->output.clear();
    r.line_start("1000    ", "Cash and cash equivalents", "A-1");
    r.print_line_amounts(sums, table, remarks);
    return printed();
  }

  // Declared before frame so that the frame built on it is destroyed first.
  lib::ChainBlock block;
  std::unique_ptr<lib::Frame> frame;
};

TEST_F(ReportFrame, HeadingsOnBothWidths) {
  struct Case {
    const char* name;
    int balance;
    int name_column;
    int run_column;
  } cases[] = {
      // Names: (132 - 14) / 2 = 59; (132 - 13) / 2 = 59.5 to the even 60;
      // (97 - 14) / 2 = 41.5 to 42; (97 - 13) / 2 = 42. The run date line
      // of 81 characters: (132 - 81) / 2 = 25.5 to 26, less 1; of 82 (tax):
      // 25 less 1; of 80 (adjusted): (98 - 80) / 2 = 9, less 3.
      {"FIXTURE CLIENT", 2, 59, 25},
      {"ODD CLIENT XX", 3, 60, 24},
      {"FIXTURE CLIENT", 1, 42, 6},
      {"ODD CLIENT XX", 1, 42, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " balance " + std::to_string(c.balance));
    // Drops the previous case's page, so the row indexes below count from this heading alone.
    printer->output.clear();
    start(c.name);
    auto r = report(c.balance);
    r->heading();
    const auto lines = printed();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(static_cast<std::size_t>(c.name_column - 1), ' ') + c.name);
    const int width = c.balance == 1 ? 97 : 132;
    EXPECT_EQ(lines[3].find("WORKING TRIAL BALANCE"),
              static_cast<std::size_t>(lib::centre_offset(width, 21) - 1));
    // The padding is part of the centred length. The text before it takes 18 + 20 + 8 + 8 = 54
    // characters, and these strings add 26, 27 or 28, giving the 80, 81 and 82 used for the run
    // column.
    const char* amounts = c.balance == 1   ? "          ADJUSTED AMOUNTS"
                          : c.balance == 2 ? "           REPORT AMOUNTS  "
                                           : "            TAX AMOUNTS     ";
    EXPECT_EQ(lines[4], std::string(static_cast<std::size_t>(c.run_column - 1), ' ') +
                            "RUN DATE: 01/15/00" + std::string(20, ' ') + "12/31/99" +
                            std::string(8, ' ') + amounts);
    EXPECT_EQ(lines[5], "");
    // Padded to eight characters so the word ends in column 49 for all three balances; cols()
    // takes columns counted from 1, both ends included.
    const char* word = c.balance == 1 ? "Adjusted" : c.balance == 2 ? "  Report" : "     Tax";
    EXPECT_EQ(cols(lines[6], 42, 49), word);
    EXPECT_EQ(cols(lines[6], 56, 64), "Per Books");
    EXPECT_EQ(cols(lines[6], 91, 98), "Adjusted");
    EXPECT_EQ(cols(lines[6], 125, 129), c.balance == 1 ? "     " : "Final");
    std::string columns =
        "Ref       Description         W/P Ref    12/31/98       12/31/99   AJE       Amount       "
        "12/31/99  ";
    if (c.balance == 2) columns += " RJE      Amount     12/31/99";
    if (c.balance == 3) columns += " TJE      Amount     12/31/99";
    EXPECT_EQ(lines[7], columns);
    // The rule's lengths, 99 and 131, differ from the widths 97 and 132 used for centring.
    EXPECT_EQ(lines[8], std::string(c.balance == 1 ? 99 : 131, '-'));
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(r->line_count, 10);
  }
}

TEST_F(ReportFrame, TheIncludesLineStandsAtItsOwnColumn) {
  start();
  auto r = report(2, true, "2000");
  r->heading();
  const auto lines = printed();
  // One row more than the plain heading, because the Includes line follows the title and moves the
  // rest down.
  ASSERT_EQ(lines.size(), 11u);
  // "  Includes: 1000 to 2000" is 24 long: (132 - 24) / 2 = 54.
  EXPECT_EQ(lines[4], std::string(53, ' ') + "  Includes: 1000 to 2000");
}

TEST_F(ReportFrame, PrintedLinesColumnByColumn) {
  start();
  auto r = report(2);
  // The book amount comes first here and the prior year second, but the printed line shows the
  // prior year first.
  LineSums sums{10000, 9000, 0};
  {
    SCOPED_TRACE("no entries");
    // Without entries the book amount carries through unchanged as adjusted and final balance. The
    // description is cut to 18 characters.
    const auto rows = line_rows(*r, sums, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(cols(rows[0], 1, 36), "1000      Cash and cash equi  A-1   ");
    EXPECT_EQ(cols(rows[0], 37, 51), "         90.00 ");
    EXPECT_EQ(cols(rows[0], 52, 66), "        100.00 ");
    EXPECT_EQ(cols(rows[0], 67, 85), std::string(19, ' '));
    EXPECT_EQ(cols(rows[0], 86, 100), "        100.00 ");
    EXPECT_EQ(cols(rows[0], 101, 117), std::string(17, ' '));
    EXPECT_EQ(cols(rows[0], 118, 130), "         100 ");
    EXPECT_EQ(rows[1], "");
  }
  {
    SCOPED_TRACE("more column 2 entries than column 1");
    // The adjusted balance stands beside the last column 1 entry, here the first row: 100.00 -
    // 25.00 = 75.00. The final amount is worked out in cents and rounded once: 7500 + 1000 + 200 -
    // 50 = 8650, shown as 87.
    JournalTable t;
    t.columns[0] = {{"A001", -2500}};
    t.columns[1] = {{"R001", 1000}, {"R002", 200}, {"R013", -50}};
    const auto rows = line_rows(*r, sums, t, "Count the cash");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(cols(rows[0], 67, 100), " 001         25.00-         75.00 ");
    EXPECT_EQ(cols(rows[0], 101, 117), " 001          10 ");
    EXPECT_EQ(cols(rows[1], 1, 100), std::string(100, ' '));
    EXPECT_EQ(cols(rows[1], 101, 117), " 002           2 ");
    // The last column 2 entry and the final amount directly after it.
    EXPECT_EQ(cols(rows[2], 101, 130), " 013           0           87 ");
    EXPECT_EQ(rows[3], std::string(10, ' ') + "Count the cash");
    EXPECT_EQ(rows[4], "");
  }
  {
    SCOPED_TRACE("two column 1 entries, none in column 2");
    // The first row leaves both balances blank; they wait for the last entry: 10000 - 2500 + 300 =
    // 7800 cents.
    JournalTable t;
    t.columns[0] = {{"A001", -2500}, {"A002", 300}};
    const auto rows = line_rows(*r, sums, t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(cols(rows[0], 67, 130), " 001         25.00-" + std::string(45, ' '));
    EXPECT_EQ(cols(rows[1], 67, 100), " 002          3.00          78.00 ");
    EXPECT_EQ(cols(rows[1], 118, 130), "          78 ");
  }
  {
    SCOPED_TRACE("column 2 entries alone");
    // With no column 1 entry, the adjusted balance shares the row of the first column 2 entry.
    JournalTable t;
    t.columns[1] = {{"R001", 1000}};
    const auto rows = line_rows(*r, sums, t);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(cols(rows[0], 67, 100), std::string(19, ' ') + "        100.00 ");
    EXPECT_EQ(cols(rows[0], 101, 130), " 001          10          110 ");
  }
  // T1-T6 of the four lines: T4 + T5 = T6.
  EXPECT_EQ(r->totals[0], 4 * 9000);
  EXPECT_EQ(r->totals[1], 4 * 10000);
  // Totals add unrounded cents over all four blocks above, so adding or changing a block changes
  // these figures. Here -2500 comes from the second and -2500 + 300 = -2200 from the third.
  EXPECT_EQ(r->totals[2], -2500 - 2200);
  EXPECT_EQ(r->totals[3], 40000 - 4700);
  EXPECT_EQ(r->totals[4], 1150 + 1000);
  EXPECT_EQ(r->totals[5], r->totals[3] + r->totals[4]);
}

TEST_F(ReportFrame, BalanceOneHasNoSecondColumn) {
  start();
  auto r = report(1);
  JournalTable t;
  t.columns[0] = {{"A001", -2500}};
  const auto rows = line_rows(*r, {10000, 9000, 0}, t);
  ASSERT_EQ(rows.size(), 2u);
  // The row stops after the adjusted balance, with no trailing blanks for the missing columns.
  EXPECT_EQ(rows[0].size(), 100u);
  EXPECT_EQ(cols(rows[0], 67, 100), " 001         25.00-         75.00 ");
}

TEST_F(ReportFrame, TotalsWithThePostingNeededLine) {
  // Must precede start(), which writes the fixture data that the session then opens.
  fx.header[data::headr::PostingNeeded] = 1;
  start();
  auto r = report(2);
  r->totals = {9000, 0, -2500, -2500, 1000, -1500};
  // A starting value other than zero shows that print_totals() adds to the count: it ends at 24,
  // four more, though eight rows are captured.
  r->line_count = 20;
  r->print_totals();
  const auto lines = printed();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], std::string(37, ' ') + std::string(14, '-') + " " + std::string(14, '-') +
                          std::string(5, ' ') + std::string(14, '-') + " " + std::string(14, '-') +
                          std::string(6, ' ') + std::string(11, '-') + "  " + std::string(11, '-'));
  EXPECT_EQ(lines[1], std::string(27, ' ') + "TOTALS:  " + "         90.00 " + "          0.00 " +
                          std::string(4, ' ') + "         25.00-" + "         25.00-" +
                          std::string(4, ' ') + "          10 " + "          15-");
  // The double rule repeats the single one column for column, so only the dashes are swapped and
  // the gaps stay.
  std::string equals = lines[0];
  std::replace(equals.begin(), equals.end(), '-', '=');
  EXPECT_EQ(lines[2], equals);
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], std::string(49, ' ') + "Lead Sheet Posting needs to be done");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
  // The form feed arrives as a row of its own, after the two blank rows.
  EXPECT_EQ(lines[7], "\f");
  EXPECT_EQ(r->line_count, 24);
}

}  // namespace
