// TEV headless on small clients: the menu and its refusals, the option
// screens, report 1 on each device and report 2 with its thresholds, the
// printer's troubles.
#include <gtest/gtest.h>

#include "data/header.h"
#include "tev_fixture.h"

using namespace kova;
using testing_output::prn_lines;
using testing_tev::TevClient;

namespace {

// The leading blanks belong to the message: a test compares the whole of row 23 with this text, so
// its place on the row is checked along with its words.
constexpr const char* kRefused =
    "      Analytical Ratios Report (1) must be printed first -- Press any key";

class Tev : public ::testing::Test {
 protected:
  Tev() : installed(c.fx, {"REPORTS"}) {}
  // Must stay declared ahead of installed: members are built in the order of their declaration,
  // and installed is made from c.fx.
  TevClient c;
  testing_chart::Installed installed;
};

// A printer whose paper runs out after a number of sends, until reloaded.
class PaperRunsOut : public platform::FakePrinter {
 public:
  explicit PaperRunsOut(int sends) : sends_left_(sends) {}
  std::uint8_t status() override {
    return sends_left_ > 0 ? FakePrinter::status() : platform::lpt::OutOfPaper;
  }
  bool send(std::string_view bytes) override {
    // The count falls with every send, and status() answers OutOfPaper once it reaches 0. The
    // bytes are still passed on then, so a caller that sends without asking the status first would
    // show up as extra text in output().
    --sends_left_;
    return FakePrinter::send(bytes);
  }
  void reload() { sends_left_ = 1000; }

 private:
  int sends_left_;
};

// The reference is taken before the printer is moved to the platform, so a test can still reload
// it or read its output. Use it only while this printer is the one set; a second call replaces the
// printer.
PaperRunsOut& paper_runs_out(int sends) {
  auto printer = std::make_unique<PaperRunsOut>(sends);
  PaperRunsOut& ref = *printer;
  platform::set_printer(std::move(printer));
  return ref;
}

// Screen rows 5 to 22 of report 1 for trading() with its default receivables. From those balances
// the current ratio is (100 + 60) / 120 = 1.33, days sales 100 / 1000 * 365 = 36.50, days cost of
// sales 60 / 600 * 365 = 36.50, gross profit (1000 - 600) / 1000 = 40 % and days payable 120 / 600
// * 365 = 73.00. All years are equal, so the estimate equals the actual and each variance is 0.
const char* kScreenLines[] = {
    "                                             Actual     Estimate",
    "                                             Cur Year   Cur Year  Variance",
    "Analytical Ratio                  12/31/98   12/31/99   12/31/99  (Act-Est)",
    "",
    " 1. Current Ratio                   1.33       1.33       1.33       0.00 %",
    "",
    " 2. Days Sales in Receivables      36.50      36.50      36.50       0.00 %",
    "    Accounts Receivable              100        100",
    "",
    " 3. Days Cost of Sales in Inv      36.50      36.50      36.50       0.00 %",
    "    Inventory                         60         60",
    "",
    " 4. Gross Profit Percentage        40.00 %    40.00 %    40.00 %     0.00 %",
    "    Gross Profit                     400        400",
    "",
    " 5. Days Payable Outstanding       73.00      73.00      73.00       0.00 %",
    "",
    " 6. Altman Z-score                 29.98      29.98      29.98       0.00 %",
};

}  // namespace

TEST_F(Tev, TheMenuAndItsReturnToReports) {
  const auto out = c.run("{DOWN}{ESC}");
  EXPECT_EQ(out.chained_to, "REPORTS");
  ASSERT_GE(c.screens.size(), 1u);
  EXPECT_TRUE(c.shows(0, "ANALYTICAL PROCEDURES ANALYSIS"));
  EXPECT_TRUE(c.shows(0, " 0. Return to Analytical Procedures Menu "));
  // The title lines are the block's as REPORTS left them: no client record
  // is read at start, and the hand-over string stays.
  c.fx.client.Name = "NEW NAME";
  // The file now says NEW NAME while the block is given another name below, so the title at the
  // first wait tells which of the two was used.
  c.fx.write();
  lib::ChainBlock b = c.fx.block();
  b.ClientName = "AS HANDED OVER";
  b.HandOver = "KEEP";
  testkit::KeyScript keys("0");
  auto tev = reports::make_tev();
  EXPECT_EQ(testing_chart::run_program(*tev, b).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(0, "AS HANDED OVER"));
  EXPECT_EQ(b.HandOver, "KEEP");
  EXPECT_EQ(platform::printer_width(), 254);
}

TEST_F(Tev, ReportTwoIsRefusedUntilReportOneHasRunAlsoToTheSpreadsheet) {
  c.trading();
  // The middle keys choose report 1, Revise, the LOTUS file, the default balances and Continue,
  // then type the file name; x answers the pause after the report. The same item 2 is refused
  // before that run and offered after it.
  const auto out = c.run(
      "2x"
      "1RL{ENTER}CSHEET{ENTER}x"
      "2{ESC}0");
  EXPECT_EQ(out.chained_to, "REPORTS");
  const int refused = c.first_showing(kRefused);
  ASSERT_GE(refused, 0);
  EXPECT_EQ(c.row(refused, 23), kRefused);
  EXPECT_TRUE(
      c.shows(refused, "A N A L Y T I C A L   V A R I A N C E S   W I T H   C O M M E N T S"));
  const int question = c.first_showing(
      "Do you want the report listed on the Screen, Printer, or Text file? (S/P/T) P");
  EXPECT_GT(question, refused);
  // The menu comes back on the item chosen last.
  EXPECT_FALSE(c.prn("SHEET").empty());
}

TEST_F(Tev, ThePostingCautionQuitsToTheMenuAndContinueGoesOn) {
  c.trading();
  // run() writes the header out with the rest of the client, so the flag is on file when TEV
  // starts. It stays set for the second run below, which meets the caution again.
  c.fx.header[data::headr::PostingNeeded] = 1;
  c.run("1Q2x0");
  int caution = c.first_showing(" YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ");
  ASSERT_GE(caution, 0);
  EXPECT_TRUE(c.shows(caution, "       IF YOU DO NOT REPOST AT THIS TIME"));
  EXPECT_GE(c.first_showing(kRefused), caution);  // report 1 never ran
  // This time C passes the caution and Esc leaves the option screen behind it. Wait 0 is the menu,
  // so the options can appear at wait 1 at the earliest, and a result of -1 fails too.
  c.run("1C{ESC}0");
  EXPECT_GE(
      c.first_showing("List report on the Screen, Printer, Text file, or LOTUS file? (S/P/T/L) P"),
      1);
}

TEST_F(Tev, ReportOneOnTheScreen) {
  c.trading();
  EXPECT_EQ(c.run("1RS{ENTER}Cx0").chained_to, "REPORTS");
  // The refusal message ends in the same words, so this finds the report page only because no
  // refusal comes before it in these keys.
  const int w = c.first_showing("Press any key");
  ASSERT_GE(w, 0);
  EXPECT_EQ(c.row(w, 4).substr(63), "ADJUSTED BALANCES");
  EXPECT_TRUE(c.shows(w, "Analytical Ratios and Variances"));
  for (int i = 0; i < 18; ++i) EXPECT_EQ(c.row(w, 5 + i), kScreenLines[i]) << 5 + i;
  EXPECT_EQ(c.row(w, 23), std::string(29, ' ') + "Press any key");
}

TEST_F(Tev, ReportOneOnThePrinterAndInATextFile) {
  c.trading();
  c.fx.client.Name = "ACME";
  c.fx.write();
  platform::FakePrinter& printer = testing_output::fake_printer();
  lib::ChainBlock b = c.fx.block();
  // One session gives both outputs: the first report 1 goes to the printer with the default
  // options, the second is revised to a text file named RATIOS. The fixed clock keeps the run date
  // and time equal in both.
  c.run("1Cx1RT{ENTER}CRATIOS{ENTER}x0");
  const std::string printed = printer.output();
  ASSERT_FALSE(printed.empty());
  // The text file is the printer's image.
  EXPECT_EQ(c.prn("RATIOS"), printed);
  const auto lines = prn_lines(printed);
  // 38 printed lines, and as the last entry the form feed that follows the last line end.
  ASSERT_EQ(lines.size(), 39u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[3], std::string(64, ' ') + "ACME" + std::string(64, ' '));
  EXPECT_EQ(lines[4], "Run Date: 01-15-2000" + std::string(40, ' ') + "Dec 31, 1999" +
                          std::string(30, ' ') + "ADJUSTED BALANCES");
  EXPECT_EQ(lines[5], "Run Time: 10:30");
  EXPECT_EQ(lines[6],
            std::string(50, ' ') + "ANALYTICAL RATIOS AND VARIANCES" + std::string(50, ' '));
  EXPECT_EQ(lines[9], std::string(100, ' ') + "Cur Year   Cur Year  Variance");
  // A blank history year-end 3 leaves its column blank.
  EXPECT_EQ(lines[10], "Analytical Ratio                  12/31/93   12/31/94" +
                           std::string(11, ' ') +
                           "   12/31/96   12/31/97   12/31/98   12/31/99   12/31/99  (Act-Est)");
  EXPECT_EQ(lines[11], std::string(130, '='));
  // The year-end that is blank loses only its date in the heading. Its balances are still there,
  // so its column shows 40.00 % like the others.
  EXPECT_EQ(
      lines[21], " 4. Gross Profit Percentage    " + [] {
        std::string s;
        for (int i = 0; i < 8; ++i) s += "    40.00 %";  // seven years and the estimate
        return s;
      }() + "     0.00 % ");
  // An amount line has the seven actual years but neither estimate nor variance. The amount is
  // 1,000.00 less 600.00, printed without cents.
  EXPECT_EQ(
      lines[22], "    Gross Profit              " + [] {
        std::string s;
        for (int i = 0; i < 7; ++i) s += "       400 ";
        return s;
      }());
  EXPECT_EQ(lines[32],
            "If you have only one prior year's information, the Estimated Current Year "
            "Ratio is the same as the prior year.");
  EXPECT_EQ(lines[37],
            "least squares method.  See your user manual for more information on how "
            "this method works.");
  EXPECT_EQ(lines[38], "\f");
}

TEST_F(Tev, ThePrinterSetUpStringGoesToThePrinterOnly) {
  c.trading();
  platform::FakePrinter& printer = testing_output::fake_printer();
  c.fx.write();
  // The block is prepared and the program run by hand here, because run() builds a new block and
  // would lose the set-up string. The backslash and 27 in that string reach the printer as the one
  // character with decimal code 27, ESC.
  c.block = c.fx.block();
  c.block.PrinterCode = "\\27E";
  testkit::KeyScript keys("1Cx0");
  auto tev = reports::make_tev();
  testing_chart::run_program(*tev, c.block);
  // The literal is in two parts because E is a hex digit and would otherwise be read into the \x
  // escape. Behind ESC and E come the single blank of the report's first line and its CR.
  EXPECT_EQ(printer.output().substr(0, 4),
            "\x1b"
            "E \r");
}

TEST_F(Tev, ReportOneInASpreadsheetFile) {
  c.trading();
  c.fx.client.Name = "ACME";
  // The 3 picks the tax balances and needs no Enter after it, unlike the default choice in the
  // other key strings.
  c.run("1RL3CSHEET{ENTER}x0");
  const auto lines = prn_lines(c.prn("SHEET"));
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "\"ACME                                    \"");
  EXPECT_EQ(lines[2], "\"01-15-2000\",\"10:30\"");
  EXPECT_EQ(lines[3], "\"TAX BALANCES     \"");
  EXPECT_EQ(lines[4], "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"Actual\",\"Estimate\"");
  // The sheet keeps the slashes of the blank year-end, where the printed heading leaves the whole
  // column empty. Years run from the oldest to the current one, then come the estimate and the
  // variance.
  EXPECT_EQ(lines[6],
            "\"Analytical Ratio\",\"12/31/93\",\"12/31/94\",\"  /  /  \",\"12/31/96\","
            "\"12/31/97\",\"12/31/98\",\"12/31/99\",\"12/31/99\",\"(Act-Est)\"");
  // Tax balances fill last year only; one prior year, so the estimate is
  // last year's value.
  EXPECT_EQ(lines[7], "\" 1. Current Ratio\",0,0,0,0,0,1.3333334,1.3333334,1.3333334,0");
  // The sheet holds the bare ratio, 0.4 where the printed report shows 40.00 %.
  EXPECT_EQ(lines[10], "\" 4. Gross Profit Percentage\",0,0,0,0,0,0.4,0.4,0.4,0");
  EXPECT_EQ(lines[13], "");
}

TEST_F(Tev, NoPriorYearHistoryBalances) {
  c.add("02", 10000, 0);
  c.add("22", 0, 500);  // older history years do not count
  // Clearing the newest history year leaves 500 in the older ones, so the message has to come from
  // last year's balances alone.
  c.fx.accounts.back().History[0] = 0;
  c.run("1RS{ENTER}Cx2x0");
  const int w = c.first_showing("No prior year history balances");
  ASSERT_GE(w, 0);
  EXPECT_NE(c.row(w, 23).find("No prior year history balances           Press any key"),
            std::string::npos);
  // After the message item 2 is still refused: a report 1 that stopped here does not count as run.
  EXPECT_GE(c.first_showing(kRefused), w);
}

TEST_F(Tev, ADaysRatioTooWideForItsMaskPrintsWhole) {
  // 12,345.00 of receivables on 3,650.00 of sales is 12345 / 3650 * 365 = 1234.50 days. A number
  // too wide for its mask gets a leading percent sign, as BASIC's PRINT USING does, and no digit
  // is lost.
  c.add("02", 1234500, 1234500);
  c.add("60", -365000, -365000);
  c.run("1RS{ENTER}Cx0");
  const int w = c.first_showing("Press any key");
  ASSERT_GE(w, 0);
  EXPECT_EQ(c.row(w, 11).substr(0, 43), " 2. Days Sales in Receivables     %1234.50 ");
}

TEST_F(Tev, EscAtTheOptionsOrTheFileNameGivesNoOutput) {
  c.trading();
  platform::FakePrinter& printer = testing_output::fake_printer();
  const auto out = c.run(
      "1{ESC}"
      "1RT{ENTER}C{ESC}"
      "1Cx"
      "2R{ESC}{ESC}"
      "2RT{ESC}C{ESC}0");
  EXPECT_EQ(out.chained_to, "REPORTS");
  EXPECT_EQ(prn_lines(printer.output()).size(), 39u);  // report 1 once, report 2 never
  EXPECT_FALSE(std::filesystem::exists(c.fx.host("X").parent_path() / "RATIOS.PRN"));
}

TEST_F(Tev, ThePrinterGivenUpGoesBackToTheMenu) {
  c.trading();
  platform::FakePrinter& printer = testing_output::fake_printer(platform::lpt::OutOfPaper);
  const auto out = c.run("1CN2x0");
  EXPECT_EQ(out.chained_to, "REPORTS");
  EXPECT_GE(c.first_showing("Printer NOT ready."), 0);
  // Nothing was sent before the printer was given up, so report 1 does not count as run. Quitting
  // after some lines have gone out has the opposite result, as the next test shows.
  EXPECT_GE(c.first_showing(kRefused), 0);
  EXPECT_EQ(printer.output(), "");
}

TEST_F(Tev, PaperOutDuringReportOneContinueOrQuit) {
  c.trading();
  {
    // After five sends the printer reports that it is out of paper. Key 1 answers wait 0 and C
    // wait 1, so the paper message stands at wait 2; the hook reloads there, and the second C then
    // finds paper.
    PaperRunsOut& printer = paper_runs_out(5);
    c.fx.write();
    testkit::KeyScript keys("1CCx0");
    keys.on_wait = [&](std::size_t i) {
      if (i == 2) printer.reload();
    };
    c.block = c.fx.block();
    auto tev = reports::make_tev();
    EXPECT_EQ(testing_chart::run_program(*tev, c.block).chained_to, "REPORTS");
    EXPECT_TRUE(keys.shows(2, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
    // Every line once, with the null character that wakes the printer.
    const std::string out = printer.output();
    EXPECT_EQ(prn_lines(out).size(), 39u);
    EXPECT_NE(out.find('\0'), std::string::npos);
  }
  PaperRunsOut& printer = paper_runs_out(5);
  // The keys fall on known waits: Q on the paper message at 2, item 2 on the menu at 3, Esc on
  // report 2's options at 4.
  testkit::KeyScript keys("1CQ2{ESC}0");
  c.block = c.fx.block();
  auto tev = reports::make_tev();
  EXPECT_EQ(testing_chart::run_program(*tev, c.block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(2, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  EXPECT_TRUE(keys.shows(3, "ANALYTICAL PROCEDURES ANALYSIS"));
  // The sixth entry is what follows the fifth line end.
  EXPECT_EQ(prn_lines(printer.output()).size(), 6u);  // five lines went out
  // Report 1 had begun: report 2 is offered.
  EXPECT_TRUE(keys.shows(4, "Do you want the report listed"));
}

TEST_F(Tev, ReportTwoTakesTheThresholdOfPercentSysAndTheLastBalances) {
  // Receivables of 112.50 give 41.06 days against an estimate of 36.50. The difference of 4.56 is
  // divided by the actual, 4.5625 / 41.0625 = 11.11 %, which lies between the two thresholds used
  // below, 12.5 and 10.
  c.trading(11250);  // days sales in receivables 11.11% above the estimate
  c.fx.write_program_file("PERCENT.SYS", "12.5\r\n");
  platform::FakePrinter& printer = testing_output::fake_printer();
  // Report 1 on tax balances; a set-up of report balances given up; then
  // report 2 with Revise, Esc at the device letter, Continue: the printer as
  // before, headed with the balances of the kept values.
  c.run(
      "1RS3Cx"
      "1R{ENTER}2{ESC}"
      "2R{ESC}C"
      "0");
  auto lines = prn_lines(printer.output());
  ASSERT_EQ(lines.size(), 13u);  // nothing beyond 12.5%
  // The balances label is 17 characters wide, the length of ADJUSTED BALANCES, so the shorter one
  // ends in blanks.
  EXPECT_EQ(lines[4].substr(lines[4].size() - 17), "TAX BALANCES     ");
  EXPECT_EQ(lines[7], std::string(54, ' ') + "Variances of + or - 12.5%");
  // The threshold is read when TEV starts, and each run() starts a new one, so the 10 counts from
  // the next run on.
  c.fx.write_program_file("PERCENT.SYS", "10\r\n");
  c.run(
      "1RS{ENTER}Cx"
      "2RTCREP2{ENTER}"
      "0");
  lines = prn_lines(c.prn("REP2"));
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[12], " 2. Days Sales in Receivables  11.11 %");
  EXPECT_EQ(lines[14].substr(0, 60),
            "Confirm large customer balances and review the aged trial ba");
  // After a spreadsheet run the kept variances are percentages too.
  c.run(
      "1RL{ENTER}CSHEET{ENTER}x"
      "2RTCREP2{ENTER}Y"
      "0");
  // A variance kept as the fraction 0.1111, in the way the sheet holds its ratios, would fall
  // below the threshold of 10 and this line would be missing.
  EXPECT_EQ(prn_lines(c.prn("REP2")).at(12), " 2. Days Sales in Receivables  11.11 %");
}

TEST_F(Tev, AMissingPercentOrArcomsEndsTheSessionWithTheFatalReport) {
  c.trading(20000);
  std::filesystem::remove(c.fx.program_host("PERCENT.SYS"));
  // No key is needed: the missing PERCENT.SYS ends the session before the menu asks for one.
  // ARCOMS.SYS is missed only when report 2 is written, and the error line, 100 or 5000, tells the
  // two apart.
  EXPECT_TRUE(c.run("").ended);
  EXPECT_TRUE(c.last_screen_shows("ERROR   53  error line  100"));
  for (const auto& f : reports::tev_program_files()) c.fx.write_program_file(f.name, f.bytes);
  std::filesystem::remove(c.fx.program_host("ARCOMS.SYS"));
  EXPECT_TRUE(c.run("1RS{ENTER}Cx2RTCREP2{ENTER}x").ended);
  EXPECT_TRUE(c.last_screen_shows("ERROR   53  error line  5000"));
  EXPECT_TRUE(c.last_screen_shows("KOVA/LDG Session ended"));
}

TEST_F(Tev, ABlankNameAndAShortClientRecordReadAsBlanks) {
  c.trading();
  c.fx.write();
  // Written after fx.write() and without run(), which would put the full client record back. The
  // record stops three characters behind the blank name, so the year-ends are not in it.
  testkit::write_host_file(c.fx.host("CLIEN"), std::string(40, ' ') + "123");
  lib::ChainBlock b = c.fx.block();
  testkit::KeyScript keys("1RS{ENTER}Cx0");
  auto tev = reports::make_tev();
  testing_chart::run_program(*tev, b);
  EXPECT_EQ(b.ClientName, "");
  EXPECT_EQ(b.ClientCode3, "   ");
  // The report runs; its dates are blank.
  ASSERT_GE(keys.waits(), 6u);
  EXPECT_EQ(keys.row(5, 7), "Analytical Ratio               " + std::string(11, ' ') +
                                "     /  /       /  /    (Act-Est)");
}

TEST_F(Tev, TheMenuRemembersTheItemChosenLastAndAStartNotPassedEndsAtOnce) {
  c.trading();
  c.run("2x{ESC}");
  // The three screens are the menu at entry, the refusal, and the menu again.
  ASSERT_EQ(c.screens.size(), 3u);
  // The bar stands on the item chosen: at entry item 1, after the refusal item 2.
  const int menu_attr = platform::attribute(c.block.MenuFg, c.block.MenuBg);
  const int bar_of = [&] {
    for (int r = 1; r <= 25; ++r)
      if (testkit::row_trimmed(c.screens[0], r).find(" 1. Analytical Ratios") != std::string::npos)
        return r;
    return 0;
  }();
  ASSERT_GT(bar_of, 0);
  // Screen columns count from 1 and find() from 0, hence the 1 added.
  const int col = static_cast<int>(testkit::row_trimmed(c.screens[0], bar_of).find(" 1. ")) + 1;
  EXPECT_NE(testkit::attr_of(c.screens[0], bar_of, col, 10), menu_attr);
  EXPECT_EQ(testkit::attr_of(c.screens[0], bar_of + 1, col, 10), menu_attr);
  EXPECT_EQ(testkit::attr_of(c.screens[2], bar_of, col, 10), menu_attr);
  EXPECT_NE(testkit::attr_of(c.screens[2], bar_of + 1, col, 10), menu_attr);

  c.fx.write();
  lib::ChainBlock b = c.fx.block();
  b.StartMarker = "";
  testkit::KeyScript keys("0");
  auto tev = reports::make_tev();
  EXPECT_TRUE(testing_chart::run_program(*tev, b).ended);
  // No wait at all means that the program ended before its menu; the key 0 was not taken.
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(Tev, AFileNameOutsideTheNameRuleIsAskedAgain) {
  c.trading();
  // The C is Continue, not part of the name, so the names typed are A.B and GOOD. The single beep
  // is the refusal of the first.
  c.run("1RT{ENTER}CA.B{ENTER}GOOD{ENTER}x0");
  EXPECT_FALSE(c.prn("GOOD").empty());
  EXPECT_EQ(c.last_screen.beeps(), 1);
}

TEST_F(Tev, AShortChartHeaderReadsAsZerosAndACountAboveTheChartAsEmptyRecords) {
  c.trading();
  c.fx.write();
  // The header holds the account count alone, 40 accounts for the 5 there.
  testkit::write_host_file(c.fx.host("HEADR"), std::string("\x28\x00", 2));
  lib::ChainBlock b = c.fx.block();
  testkit::KeyScript keys("1RS{ENTER}Cx0");
  auto tev = reports::make_tev();
  EXPECT_EQ(testing_chart::run_program(*tev, b).chained_to, "REPORTS");
  ASSERT_GE(keys.waits(), 6u);
  // Wait 5 is the report page only if nothing else asked for a key; a posting caution would have
  // taken one and moved the page.
  EXPECT_EQ(keys.row(5, 11), kScreenLines[6]);  // no caution: the posting flag reads 0
}
