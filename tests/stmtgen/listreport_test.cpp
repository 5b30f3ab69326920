// List Report Information: the setup and line file listings on a fake
// printer, through GENDF's List Report Information menu.
#include "stmtgen/listreport.h"

#include <ctime>

#include "platform/clock.h"
#include "platform/printer.h"
#include "stmtgen/gendf_fixture.h"
#include "testkit/polling_keys.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

// A printer that runs out of paper after it has taken `sends` texts.
class RunsOutOfPaper : public platform::FakePrinter {
 public:
  explicit RunsOutOfPaper(int sends) : sends_(sends) {}
  // The status turns to OutOfPaper as soon as the last allowed text is taken, before any send has
  // failed. With sends 3, the status read after the third text already reports no paper, and a
  // fourth send is refused.
  std::uint8_t status() override {
    return taken_ < sends_ ? platform::lpt::Ready : platform::lpt::OutOfPaper;
  }
  bool send(std::string_view bytes) override {
    // A refused text is neither counted nor passed to FakePrinter, so output() holds exactly the
    // texts that were accepted.
    if (taken_ >= sends_) return false;
    ++taken_;
    return FakePrinter::send(bytes);
  }

 private:
  int sends_;
  int taken_ = 0;
};

class ListReport : public test::GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 11 is December and the listings print
    // 12/31/26. With tm_isdst at -1, mktime decides itself whether daylight saving applies to this
    // local time.
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 31;
    tm.tm_hour = 14;
    tm.tm_min = 5;
    tm.tm_isdst = -1;
    const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The lambda holds its own copy of t, because the clock is still read after SetUp has
    // returned.
    platform::set_clock([t] { return t; });
    auto fake = std::make_unique<platform::FakePrinter>();
    // The plain pointer has to be taken before the move, which leaves `fake` empty. From then on
    // the platform owns the printer and the fixture only looks at it.
    printer = fake.get();
    platform::set_printer(std::move(fake));
  }
  void TearDown() override {
    // The printer and the clock are set for the whole program, not per fixture, so both are reset
    // here or the next test would start with them. `printer` must not be used after this.
    platform::set_printer(nullptr);
    platform::set_clock({});
  }
  // The printed lines (CR LF line ends, a form feed on a line of its own).
  std::vector<std::string> printed() const {
    // Starting with one empty line keeps out.back() valid for the first character. It also means
    // that text ending in a line end or form feed leaves an empty last entry: "a\r\n\f" gives "a",
    // "<FF>" and "".
    std::vector<std::string> out(1);
    for (char c : printer->output()) {
      if (c == '\r') continue;
      if (c == '\n' || c == '\f') {
        if (c == '\f') out.back() += "<FF>";
        out.emplace_back();
      } else {
        out.back() += c;
      }
    }
    return out;
  }
  std::size_t count_of(std::string_view text) const {
    std::size_t n = 0;
    for (const std::string& l : printed()) n += l.find(text) != std::string::npos;
    return n;
  }
  // In the scripts, 4 opens the List Report Information menu, where 1 lists the setup and 2 the
  // lines. The closing 00 leaves that menu and then the main one.
  Ended list(const KeyScript& keys) { return run(keys, {"BAL1", "ABC", "1"}); }
  // A line with a range and its operators.
  static data::ReportLine ranged(int number, char type, const std::string& text, int descs = 0) {
    data::ReportLine l = report_line(number, type, text, descs);
    // These values can be followed into the listing: 'S' prints as SINGLE, and Y, D, the indent 2
    // and the advance 1 print as they are. Only the first range is filled, so such a line takes a
    // single row when it has no descriptions.
    l.Underline = 'S';
    l.DollarSign = 'Y';
    l.NormalBalance = 'D';
    l.Indent = 2;
    l.Advance = 1;
    l.Ranges[0] = {"1000", "1999"};
    return l;
  }

  platform::FakePrinter* printer = nullptr;
};

// Applied to both sides of a comparison, so blanks that pad a printed row do not matter while
// leading blanks and column positions still do.
std::string rstrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

TEST_F(ListReport, TheSetupListingNamesItsHeadingCodes) {
  data::ReportSetup s;
  s.CodeType = '2';
  s.StatementType = 'I';
  s.Heading = {"*1", "*8", "*8 and more", "", "Plain"};
  s.Footing = "*10";
  s.HeaderControl = 'F';
  // The first index is the row, Upper or Lower, and the second the column. Column codes have names
  // of their own: "*1" is Client Name in the report header but FYE Year here, and "*12", which has
  // no column name, prints unchanged.
  s.ColumnHeadings[0] = {"*4", "Budget", "", ""};
  s.ColumnHeadings[1] = {"*1", "", "", "*12"};
  s.ColumnContents = {"1", "2", "1-2", "", "", "", "", "", "", ""};
  // Divisors start at the second column. Columns begin at positions 19, 45, 71 and 97, and "A - B"
  // is expected at 45; the two empty divisors after it print as a bare "-" under columns 3 and 4.
  s.Divisors[0] = {"A", "B"};
  s.UnderlineArea = 'U';
  s.TopMargin = 6;
  s.LeftMargin = 12;
  s.Description = "Income";
  testkit::write_host_file(data_host("BAL1ST.ABC"), data::encode_setup(s));
  KeyScript keys("41{ENTER}00");
  EXPECT_EQ(list(keys), Ended::Replay);
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      std::string(57, ' ') + "FIXTURE CLIENT",
      std::string(50, ' ') + "FINANCIAL STATEMENT GENERATOR",
      "Date: 12/31/26" + std::string(40, ' ') + "Report File Listing",
      "Time: 14:05" + std::string(44, ' ') + "Setup Information" + std::string(22, ' ') +
          "Statement Type: Income Statement",
      "Report Name: BAL1  .ABC" + std::string(71, ' ') + "Using:          LS Code Only",
      "Report Description:  Income",
      std::string(131, '='),
      "",
      "Report Header",
      "  Line 1: Client Name",
      "  Line 2: Years Ended Fiscal Year End and 1 Year Prior FYE",
      "  Line 3: *8 and more",
      "  Line 4:",
      "  Line 5: Plain",
      "",
      "Report Footing",
      "  Line 1: See Accountants' Compilation Report.",
      "",
      "Print Header Control: First Page",
      "",
      "                   Column 1                  Column 2                  Column 3             "
      "     Column 4",
      std::string(19, ' ') + std::string(23, '-') + "   " + std::string(23, '-') + "   " +
          std::string(23, '-') + "   " + std::string(23, '-'),
      "Column Headers:",
      "  Upper:           AMOUNT" + std::string(20, ' ') + "Budget",
      "  Lower:           FYE Year" + std::string(70, ' ') + "*12",
      "",
      "Column Contents:   1" + std::string(25, ' ') + "2" + std::string(25, ' ') + "1-2",
      "",
      "Divisor Ranges:" + std::string(26, ' ') + "    A - B" + std::string(22, ' ') + "-" +
          std::string(25, ' ') + "-",
      "",
      "",
      "Column Underline Area:  Under Column Headings",
      "",
      "Margins",
      "  Top:   6",
      "  Left:  12",
      "<FF>",
  };
  std::vector<std::string> got = printed();
  // At least as many, because printed() adds an empty entry after the final form feed. It must be
  // an ASSERT, since the loop below indexes got by the length of expected.
  ASSERT_GE(got.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(rstrip(got[i]), rstrip(expected[i])) << i;
  // Tax statements use the tax names.
  EXPECT_EQ(heading_code_text("*4", 'T'), "Fiscal Year End");
  EXPECT_EQ(heading_code_text("*4", 'B'), "2 Year Prior FYE");
  // A code without a name for the statement type comes back as it was given, so "*14" stays "*14"
  // for 'B' although 'T' has a name for it.
  EXPECT_EQ(heading_code_text("*14", 'B'), "*14");
  EXPECT_EQ(heading_code_text("*14", 'T'), "Balance Sheet");
}

TEST_F(ListReport, TheLineListingPrintsTheLinesOfItsRangeWithTheirDescriptionsAndRanges) {
  write_report("BAL1", '1', "Balance");
  // The first range shares the row of the line's own text, and later ranges share the rows of its
  // descriptions. Cash has two descriptions and four ranges, so its fourth range gets a row with
  // nothing to its left.
  data::ReportLine cash = ranged(20, 'B', "Cash", 2);
  cash.Ranges[1] = {"2000", "2999"};
  cash.Operators[1] = '-';
  cash.Ranges[2] = {"3000", "3999"};
  // Slot 3 is left empty, and the listing skips it without printing a blank row. Slots 2 and 4
  // have no operator set and print "+".
  cash.Ranges[4] = {"5000", "5999"};
  // An operator on the first range is printed only if one is set: Cash shows "- 1000", while
  // Total, without one, shows blanks there and not "+".
  cash.Operators[0] = '-';
  data::ReportLine total = ranged(30, 'T', "Total");
  // An advance of 99 is printed as the word "Page" instead of the number.
  total.Advance = 99;
  total.Underline = 'D';
  data::ReportLine head = report_line(25, 'D', "Heading", 1);
  head.Advance = 2;
  // The bounds 15 and 40 typed below are not numbers of lines themselves. The listing takes what
  // lies between them, 20, 25 and 30, and leaves out 10 and 50.
  write_lines("BAL1", {ranged(10, 'B', "Ten"), cash, head, total, ranged(50, 'B', "Fifty")},
              {{20, 'A', "On hand"}, {20, 'B', "In banks"}, {25, 'A', "More"}});
  // Revise: 15 to 40; Continue.
  KeyScript keys("42r15{ENTER}40{ENTER}c00");
  EXPECT_EQ(list(keys), Ended::Replay);
  const std::vector<std::string> got = printed();
  const std::vector<std::string> expected = {
      "",
      "",
      "",
      std::string(57, ' ') + "FIXTURE CLIENT",
      std::string(50, ' ') + "FINANCIAL STATEMENT GENERATOR" + std::string(41, ' ') + "Page:  1",
      "Date: 12/31/26" + std::string(40, ' ') + "Report File Listing",
      "Time: 14:05" + std::string(45, ' ') + "Line Information" + std::string(22, ' ') +
          "Statement Type: Balance Sheet",
      "Report Name: BAL1  .ABC" + std::string(71, ' ') + "Using:          LS / Sub Code",
      "Report Description:  Balance",
      std::string(94, ' ') + "Normal",
      "Line   Line          Underline   Desc                                                  "
      "Dollar Debit  Line      LS / Sub Code",
      "Number Type          Type        Indent Description                                    Sign "
      "  Credit Advance   Ranges",
      std::string(131, '='),
      "",
      "  20   BALANCE       SINGLE       2     Cash" + std::string(44, ' ') +
          "Y      D      1      - 1000  - 1999",
      std::string(40, ' ') + "On hand" + std::string(39 + 23, ' ') + "- 2000  - 2999",
      std::string(40, ' ') + "In banks" + std::string(38 + 23, ' ') + "+ 3000  - 3999",
      std::string(109, ' ') + "+ 5000  - 5999",
      "",
      "  25   DESCRIPTION" + std::string(16, ' ') + "0     Heading" +
          std::string(39 + 12 + 4, ' ') + "2",
      std::string(40, ' ') + "More",
      "",
      "  30   TOTAL         DOUBLE       2     Total" + std::string(43, ' ') +
          "Y      D   Page        1000  - 1999",
      "",
      "<FF>",
  };
  ASSERT_GE(got.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(rstrip(got[i]), rstrip(expected[i])) << i;
  EXPECT_EQ(count_of("Ten"), 0u);
  EXPECT_EQ(count_of("Fifty"), 0u);
}

TEST_F(ListReport, AReversedRangeIsRefusedAndQuitPrintsNothing) {
  write_report("BAL1", '1', "Balance");
  write_lines("BAL1", {ranged(10, 'B', "Ten")}, {});
  // 40 to 15: "Invalid range"; Continue then asks again; Quit.
  KeyScript keys("42r40{ENTER}15{ENTER}xc{ESC}q00");
  EXPECT_EQ(list(keys), Ended::Replay);
  EXPECT_TRUE(said(keys, "Invalid range"));
  EXPECT_EQ(count_of("Ten"), 0u);
}

TEST_F(ListReport, PagesBreakAt54AndEveryListingStartsAtPage1) {
  write_report("BAL1", '1', "Balance");
  std::vector<data::ReportLine> lines;
  for (int n = 1; n <= 30; ++n) lines.push_back(ranged(n * 10, 'B', "Line " + std::to_string(n)));
  write_lines("BAL1", lines, {});
  // The second "2c" prints the same lines again in the same run, which shows whether the page
  // number starts over.
  KeyScript keys("42c2c00");
  EXPECT_EQ(list(keys), Ended::Replay);
  const std::vector<std::string> got = printed();
  // 13 heading lines, then entries of 2 lines: a page holds 21 entries.
  std::vector<std::size_t> pages;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i].find("Page:") != std::string::npos) pages.push_back(i);
  // 30 entries at 21 to a page make two pages, and two listings make four. The lines below index
  // pages, so a wrong count has to stop the test here.
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_NE(got[pages[0]].find("Page:  1"), std::string::npos);
  EXPECT_NE(got[pages[1]].find("Page:  2"), std::string::npos);
  EXPECT_NE(got[pages[2]].find("Page:  1"), std::string::npos);
  EXPECT_EQ(rstrip(got[pages[1] - 5]), "<FF>");
  EXPECT_NE(got[pages[1] - 7].find("Line 21"), std::string::npos);
  EXPECT_NE(got[pages[1] + 10].find("Line 22"), std::string::npos);
}

TEST_F(ListReport, EscAsksWhetherToGoOn) {
  write_report("BAL1", '1', "Balance");
  std::vector<data::ReportLine> lines;
  for (int n = 1; n <= 5; ++n) lines.push_back(ranged(n * 10, 'B', "Line " + std::to_string(n)));
  write_lines("BAL1", lines, {});
  {
    // Esc after line 2; Quit: the listing ends with its form feed.
    testkit::PollingKeyScript keys("42cq00", 2);
    EXPECT_EQ(list(keys), Ended::Replay);
    EXPECT_TRUE(showed(keys, " Procedure Interrupted"));
    EXPECT_EQ(count_of("Line 2"), 1u);
    EXPECT_EQ(count_of("Line 3"), 0u);
    EXPECT_EQ(printer->output().back(), '\f');
  }
  {
    // Continue: the rest follows (the printer holds both listings).
    testkit::PollingKeyScript keys("42cc00", 2);
    EXPECT_EQ(list(keys), Ended::Replay);
    EXPECT_TRUE(showed(keys, " Procedure Interrupted"));
    EXPECT_EQ(count_of("Line 2"), 2u);
    EXPECT_EQ(count_of("Line 5"), 1u);
  }
}

TEST_F(ListReport, QuitAtThePrinterScreenEndsTheListing) {
  write_report("BAL1", '1', "Balance");
  write_lines("BAL1", {ranged(10, 'B', "Ten")}, {});
  printer->set_status(platform::lpt::OutOfPaper);
  // No "c" follows 42, because the printer screen appears before the question about the line
  // range. {RIGHT}{ENTER} picks Quit there, once for each listing.
  KeyScript keys("41{RIGHT}{ENTER}42{RIGHT}{ENTER}00");
  EXPECT_EQ(list(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "Printer is NOT ready.  Check printer or CONFIG.SYS FILE."));
  EXPECT_EQ(printer->output(), "");
}

TEST_F(ListReport, APrinterThatFailsDuringTheListingGetsThePrinterScreen) {
  write_report("BAL1", '1', "Balance");
  std::vector<data::ReportLine> lines;
  for (int n = 1; n <= 5; ++n) lines.push_back(ranged(n * 10, 'B', "Line " + std::to_string(n)));
  write_lines("BAL1", lines, {});
  // The count relies on the whole heading being sent as one text and each entry as another. If the
  // listing sent row by row, the paper would end within the heading.
  auto failing = std::make_unique<RunsOutOfPaper>(3);  // the heading and two lines
  RunsOutOfPaper* device = failing.get();
  platform::set_printer(std::move(failing));
  // `printer` has to follow the exchange, because count_of and the output checks read through it
  // and SetUp's printer is no longer the one in use.
  printer = device;
  // Quit at the printer screen: back to the menu, nothing more sent.
  KeyScript keys("42c{RIGHT}{ENTER}00");
  EXPECT_EQ(list(keys), Ended::Replay);
  EXPECT_TRUE(showed(keys, "Printer is NOT ready.  Check printer or CONFIG.SYS FILE."));
  EXPECT_EQ(count_of("Line 2"), 1u);
  EXPECT_EQ(count_of("Line 3"), 0u);
  // Quitting here sends no closing form feed, unlike Quit after Esc, which still ends the page.
  EXPECT_EQ(printer->output().find('\f'), std::string::npos);
}

TEST(LineTypeText, NamesTheThreeTypes) {
  // The names are padded to 11 characters, the length of DESCRIPTION, so that the columns after
  // them line up. An unknown type gives an empty text without padding.
  EXPECT_EQ(line_type_text('B'), "BALANCE    ");
  EXPECT_EQ(line_type_text('D'), "DESCRIPTION");
  EXPECT_EQ(line_type_text('T'), "TOTAL      ");
  EXPECT_EQ(line_type_text('~'), "");
}
