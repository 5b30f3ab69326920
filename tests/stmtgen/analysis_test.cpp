// FSG Report File Analysis: the setup, line and description viewers with
// Find, Next and Previous, through the utilities menu.
#include "stmtgen/gendf_fixture.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

class Analysis : public test::GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    write_report("BAL1", '1', "Balance");
    // The last argument is the number of descriptions the line has; the viewer shows it as
    // Additional Desc.
    data::ReportLine cash = report_line(10, 'B', "Cash", 1);
    cash.NormalBalance = 'D';
    cash.Underline = 'S';
    cash.DollarSign = 'Y';
    cash.Ranges[0] = {"1000", "1999"};
    data::ReportLine head = report_line(20, 'D', "Heading");
    // The heading line gets values in these three fields on purpose: the line viewer must show
    // them empty for a line of type D, and with nothing stored that would prove little.
    head.NormalBalance = 'C';
    head.Underline = 'N';
    head.DollarSign = 'N';
    write_lines("BAL1", {cash, head, report_line(30, 'T', "Total")}, {{10, 'A', "On hand"}});
  }
  // Runs the analysis menu's choice with the keys after it; the menus are
  // left at the end.
  KeyScript& view(char choice, const std::string& keys) {
    // 5 and 4 lead through the menus to the analysis menu, and the three zeros leave the menus
    // again. The script is kept in the fixture, so the returned reference holds until the next
    // view() or the end of the test.
    script_.emplace(std::string("54") + choice + keys + "000");
    run(*script_, {"BAL1", "ABC", "1"});
    return *script_;
  }
  // The line number shown at each wait of the line viewer, as "10 20".
  static std::string shown_numbers(const KeyScript& keys) {
    std::string out;
    for (std::size_t i = 0; i < keys.waits(); ++i) {
      const std::string row = keys.row(i, 7);
      // The bar in row 25 is looked for first: it leaves out the Find prompt and the messages, and
      // it keeps compare() from starting at position 1 of an empty row. The label is 22 characters
      // behind one blank, so the number starts at position 23.
      if (keys.row(i, 25).find("Previous") == std::string::npos ||
          row.compare(1, 22, "Line Number        = [") != 0)
        continue;
      out += (out.empty() ? "" : " ") + row.substr(23, row.find(']') - 23);
    }
    return out;
  }
  std::optional<KeyScript> script_;
};

}  // namespace

TEST_F(Analysis, TheSetupViewerShowsTwoScreensOfFields) {
  const KeyScript& keys = view('1', "xx");
  ASSERT_GE(keys.waits(), 5u);
  // The two screens are known by their contents and not by a wait number. The counts 3 and 1 on
  // the second come from the lines and the description written in SetUp().
  bool first = false, second = false;
  for (std::size_t i = 0; i < keys.waits(); ++i) {
    if (keys.row(i, 6) == " Code Type = [1]" &&
        keys.row(i, 24).find("Any key to continue") != std::string::npos &&
        keys.shows(i, "Report Description = Balance") && keys.shows(i, "Report Type = [B]"))
      first = true;
    if (keys.shows(i, "Underline Area  = [U]") && keys.shows(i, "Top Margin      = [6]") &&
        keys.row(i, 23) == " Line Count = [3]" && keys.shows(i, "Desc Count = [1]") &&
        keys.shows(i, "Divisor Range 2 = [-]"))
      second = true;
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

TEST_F(Analysis, TheLineViewerStepsWithinTheLinesAndFindsThem) {
  // Next, Next, Next on the last, Previous three times, Find 30, Find 25.
  const KeyScript& keys = view('2', "nnnpppf30{ENTER}f25{ENTER}xq");
  EXPECT_EQ(shown_numbers(keys), "10 20 30 30 20 10 10 30 30");
  EXPECT_TRUE(said(keys, "That line number is not in the report"));
  bool description_line = false, balance_line = false;
  for (std::size_t i = 0; i < keys.waits(); ++i) {
    if (keys.row(i, 7) == " Line Number        = [20]")
      description_line = keys.row(i, 10) == " DR/CR              = []" &&
                         keys.row(i, 20) == " Underline Type     = []" &&
                         keys.row(i, 21) == " Dollar Sign        = []";
    if (keys.row(i, 7) == " Line Number        = [10]")
      balance_line =
          keys.row(i, 10) == " DR/CR              = [D]" &&
          keys.row(i, 12) == " Additional Desc    = [1]" &&
          keys.row(i, 15).find("1            = [+]      [1000 -1999 ]") != std::string::npos;
  }
  EXPECT_TRUE(description_line);
  EXPECT_TRUE(balance_line);
}

TEST_F(Analysis, TheBarOpensOnTheItemChosenLast) {
  const KeyScript& keys = view('2', "p{ENTER}q");
  // Previous on record 1, then Enter takes Previous again.
  EXPECT_EQ(shown_numbers(keys), "10 10 10");
}

TEST_F(Analysis, TheDescriptionViewerFindsALinesFirstDescription) {
  write_lines("BAL1",
              {report_line(10, 'B', "Cash", 1), report_line(20, 'D', "Heading"),
               report_line(30, 'T', "Total", 1)},
              {{10, 'A', "On hand"}, {30, 'A', "Total note"}});
  const KeyScript& keys = view('3', "f20{ENTER}xf30{ENTER}q");
  EXPECT_TRUE(said(keys, "That line number is not in the report"));
  EXPECT_TRUE(showed(keys, "D E S C R I P T I O N   F I L E"));
  // 0 can stand for not found because wait 0 is a menu and cannot show a description.
  std::size_t found = 0;
  for (std::size_t i = 0; i < keys.waits(); ++i)
    if (keys.row(i, 7) == " Line Number = [30]" && keys.row(i, 8) == " Sub Number  = [A]" &&
        keys.row(i, 9) == " Description = [Total note]")
      found = i;
  EXPECT_GT(found, 0u);
}

TEST_F(Analysis, AReportWithoutDescriptionsHasNothingToShow) {
  write_lines("BAL1", {report_line(10, 'B', "Cash")}, {});
  // The x answers the message; the viewer itself does not open.
  const KeyScript& keys = view('3', "x");
  EXPECT_TRUE(said(keys, "No matching records"));
  EXPECT_FALSE(showed(keys, "Line Number = ["));
}
