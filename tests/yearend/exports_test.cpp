// The spreadsheet and database exports: the amount text, the lines of each
// device and field choice, the file name entry, the errors at the file, and
// the grouping code totals.
#include <gtest/gtest.h>

#include "data/header.h"
#include "lib/numbermask.h"
#include "platform/doserror.h"
#include "platform/environment.h"
#include "platform/printer.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"
#include "toolkits_session.h"
#include "yearend/exportoutput.h"
#include "yearend/exports.h"

using namespace kova;
using testing_toolkits::ToolkitsTest;

namespace {

// Text after the last CR LF counts as a line of its own, but a closing CR LF adds no empty line:
// "A\r\n\f" gives "A" and the form feed. An empty text gives no lines. The exact comparisons below
// rest on this.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      out.push_back(text.substr(at));
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// The input is in cents and the first place of the result is the sign, a blank or a minus: 1250
// gives " 12.5" and -5 gives "-.05". The cut does not round: 12.5 cents is .125 and becomes "
// .12", while -0.5 cents keeps its minus and both zeros as "-.00".
TEST(AmountText, PlainDigitsWithoutAZeroBeforeThePointCutAfterTwoDecimals) {
  const std::pair<double, const char*> cases[] = {
      {1250, " 12.5"},   {1200, " 12"},    {5, " .05"},        {-5, "-.05"},
      {0, " 0"},         {123450, " 1234.5"}, {-1234567, "-12345.67"}, {1, " .01"},
      {-100, "-1"},      {99999999999999, " 999999999999.99"},
      // Fractions of a cent and amounts past the whole-cent digits: the
      // plain digits cut after two decimals.
      {12.5, " .12"},    {-0.5, "-.00"},   {1e13, " 100000000000"},
      {-123456789012345, "-1234567890123.45"}, {1.5e20, " 1500000000000000000"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(yearend::format_amount_text(cents), text) << cents;
}

// Only blanks at the end go; leading and inner ones stay, and a text of blanks alone becomes a
// bare pair of quotes. A double quote inside would end the quoted field early, so it becomes an
// apostrophe.
TEST(LotusText, TrailingBlanksDroppedAndEachDoubleQuoteAnApostrophe) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "\"\""},
      {"     ", "\"\""},
      {"AC", "\"AC\""},
      {"A   ", "\"A\""},
      {" A", "\" A\""},
      {"\"", "\"'\""},
      {"ACCOUNT  1      ", "\"ACCOUNT  1\""},
      {"12345678", "\"12345678\""},
      {"1234567 ", "\"1234567\""},
      {"SAY \"HI\" TO \"THEM\" \"\"\"\"\"\"\"\"   ", "\"SAY 'HI' TO 'THEM' ''''''''\""},
      {"TEXT WITH A BLANK MIDDLE        AND END                         ",
       "\"TEXT WITH A BLANK MIDDLE        AND END\""},
  };
  for (const auto& [text, lotus] : cases) EXPECT_EQ(yearend::lotus_text(text), lotus) << text;
}

// The two accounts carry the edge cases of the lines below: quotes in a title and in remarks, an
// amount under a dollar, a negative one and a missing tax code. Their tax adds up to 1250 - 5 =
// 1245 cents, so "12.45" can come from the total line alone, and several tests use it as the mark
// of a finished report.
class Exports : public ToolkitsTest {
 protected:
  Exports() {
    auto& a = fx.add_account("1000", "A \"B\" C \"D\"", "AC", "A");
    a.Tax = 1250;
    a.Remarks = "SAY \"HI\"";
    a.TaxCode = "T1";
    auto& b = fx.add_account("2000", "PAYABLES", "LN", "B");
    b.Tax = -5;
    b.Adjusted = 123456;
  }
  // From the UTILITIES MENU to the account export's selection screen; the
  // posting caution is passed with Continue when the flag is set.
  std::string to_accounts(bool posting) const { return std::string("31") + (posting ? "C" : "") + "1"; }
  // The tests type the name without an extension; the export is expected to add .PRN itself.
  std::string prn(const std::string& name) const { return file(name + ".PRN"); }
};

// TLS_options, then the options: device, headings, no partial printout.
std::string tls_to(const std::string& device, const std::string& headings = "") {
  // Pass a headings answer with device L only. The other devices are run without one, so an extra
  // letter would be read as the answer to the partial printout question.
  return "T{ENTER}R" + device + headings + "NC";
}

// Headings Y gives the first two lines, the client and the column names. Each account line ends
// with a comma after its last amount, and there is no total line, unlike the printed report. The
// posting flag adds the closing line and also raises the caution that to_accounts(true) passes.
TEST_F(Exports, TheLotusFileQuotesEveryTextAndEndsWithThePostingLine) {
  fx.header[data::headr::PostingNeeded] = 1;
  run(to_accounts(true) + tls_to("L", "Y") + "OUT{ENTER}");
  const auto lines = lines_of(prn("OUT"));
  const std::vector<std::string> expected = {
      "\"FIXTURE CLIENT\"",
      "\"Acct Num\",\"Acct Title\",\"Ty \",\"Tax\",\"Tax Bal\",",
      "\"1000\",\"A 'B' C 'D'\",\"AC\",\"T1\", 12.5,",
      "\"2000\",\"PAYABLES\",\"LN\",\"\",-.05,",
      "\"Lead Sheet Posting needs to be done\"",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(Exports, TheRemarksEndTheLotusLineWithoutAComma) {
  // Revise: Enter keeps fields 1-22, "+" adds the remarks.
  std::string revise = "R";
  for (int i = 0; i < 22; ++i) revise += "{ENTER}";
  // The options are LOTUS, no headings and no partial printout, so the file holds just the two
  // account lines.
  run(to_accounts(false) + revise + "+{ENTER}" + "RLNNC" + "ALL{ENTER}");
  const auto lines = lines_of(prn("ALL"));
  ASSERT_EQ(lines.size(), 2u);
  // All 23 fields in order: ten texts, twelve amounts of which the fourth is the tax, then the
  // remarks. Empty texts still give a pair of quotes, so the columns stay in place.
  EXPECT_EQ(lines[0],
            "\"1000\",\"A 'B' C 'D'\",\"AC\",\"A\",\"\",\"\",\"\",\"\",\"\",\"T1\", 0, 0, 0, 12.5,"
            " 0, 0, 0, 0, 0, 0, 0, 0,\"SAY 'HI'\"");
}

TEST_F(Exports, TheTextFileIsThePrintedReport) {
  fx.header[data::headr::PostingNeeded] = 1;
  run(to_accounts(true) + tls_to("T") + "TXT{ENTER}");
  const auto lines = lines_of(prn("TXT"));
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], " ");
  // Headings are centred on the 80 places: the blanks before one are 39 less half its length, so
  // 14 characters follow 32 blanks and the 12 of the date follow 33.
  EXPECT_EQ(lines[2], std::string(32, ' ') + "FIXTURE CLIENT");
  EXPECT_EQ(lines[3], std::string(33, ' ') + "Dec 31, 1999");
  EXPECT_EQ(lines[4].substr(0, 19), "Run Date:  01/15/00");
  EXPECT_EQ(lines[4].substr(71), "PAGE 1");
  EXPECT_EQ(lines[5], std::string(80, '-'));
  EXPECT_EQ(lines[7], "Acct Num Acct Title         Ty Tax          Tax Bal  ");
  const std::string title = "A \"B\" C \"D\"       ";
  // 12.50 in the first 14 places of its column, the sign's blank after it.
  EXPECT_EQ(lines[9], "1000     " + title + " AC T1    " + "         12.50 " + " ");
  EXPECT_EQ(lines[10], "2000     PAYABLES           LN       " + std::string("          0.05-") + " ");
  EXPECT_EQ(lines[11], " ");
  // The blanks cover the columns before the amount: account number 9, title 19, type 3 and tax
  // code 6, each with its separating blank. The total is 12.50 - 0.05.
  EXPECT_EQ(lines[12], std::string(9 + 19 + 3 + 6, ' ') + "         12.45 " + " ");
  EXPECT_EQ(lines[13], " ");
  EXPECT_EQ(lines[14], "Lead Sheet Posting needs to be done");
  EXPECT_EQ(prn("TXT").back(), '\f');
}

// Enter keeps a field as it is and a blank turns it off. In the first run field 1 is kept, 21
// blanks clear fields 2 to 22, and the last Enter leaves the remarks off, as they start. In the
// second run 23 blanks clear everything, and the x answers the refusal.
TEST_F(Exports, OnlyFieldOneMakesALineOfElevenAndNoFieldIsRefused) {
  std::string only_first = "R{ENTER}";
  for (int i = 0; i < 21; ++i) only_first += " ";
  only_first += "{ENTER}";
  run(to_accounts(false) + only_first + "{ENTER}RS");
  EXPECT_TRUE(shown("Each line will be  11 characters long."));
  std::string none = "R";
  for (int i = 0; i < 23; ++i) none += " ";
  run(to_accounts(false) + none + "{ENTER}x");
  EXPECT_TRUE(shown("No Fields Selected"));
}

TEST_F(Exports, TypedNamesAndTheOverwriteQuestion) {
  fx.write();
  written = true;
  const auto folder = fx.host("CHART").parent_path();
  testkit::write_host_file(folder / "OLD.PRN", "old");
  struct Case {
    const char* name;
    const char* keys;
    const char* written;  // the file written, or none
  };
  // Where a first name fails, the keys go on with a second one in the same entry: in "NOTHER" the
  // N answers the overwrite question and OTHER is the new name. A null file name means that the
  // entry was left without an export.
  const Case cases[] = {
      {"a path is refused", "..\\X{ENTER}NEW{ENTER}", "NEW"},
      {"angle brackets beep", "<A>{ENTER}ANGLE{ENTER}", "ANGLE"},
      {"overwrite Y", "OLD{ENTER}Y", "OLD"},
      {"overwrite N", "OLD{ENTER}NOTHER{ENTER}", "OTHER"},
      {"overwrite Esc", "OLD{ENTER}{ESC}", nullptr},
      {"Esc", "{ESC}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The overwrite Y case replaces this file, so it is put back for each case; otherwise the Esc
    // cases would compare against an export.
    testkit::write_host_file(folder / "OLD.PRN", "old");
    run(to_accounts(false) + tls_to("L", "N") + c.keys);
    if (c.written) {
      EXPECT_EQ(lines_of(prn(c.written)).size(), 2u);
    } else {
      EXPECT_EQ(prn("OLD"), "old");
      EXPECT_TRUE(script->shows(script->waits() - 1, "SPREADSHEET/DATABASE INTERFACE"));
    }
    // The refused path would have landed one folder up.
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "X.PRN"));
  }
}

// The old file must keep its text even though Y was answered, because the failed creation comes
// before anything is written to it. The answer key leaves the message, and NEW then goes through
// as a normal export of two lines.
TEST_F(Exports, AnErrorAtTheFileAsksForTheNameAgain) {
  fx.write();
  written = true;
  const auto folder = fx.host("CHART").parent_path();
  struct Case {
    int error;
    const char* message;
    const char* answer;
  };
  const Case cases[] = {
      {platform::doserr::TooManyFiles, "INVALID FILE NAME", "x"},
      {platform::doserr::BadFileName, "INVALID FILE NAME", "x"},
      {platform::doserr::DriveNotReady, "YOU DO NOT HAVE AN INITIALIZED CLIENT DATA DISK IN DRIVE A",
       "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    testkit::write_host_file(folder / "OLD.PRN", "old");
    // A NEW.PRN left by the case before would raise the overwrite question again, and with it the
    // hook below would inject a second error.
    std::filesystem::remove(folder / "NEW.PRN");
    // The error comes at the creation of the file, after the overwrite answer.
    run(to_accounts(false) + tls_to("L", "N") + "OLD{ENTER}Y" + c.answer + "NEW{ENTER}", "",
        [this, &c](lib::ChainBlock&) {
          script->on_wait = [this, &c](std::size_t i) {
            if (script->shows(i, "Overwrite existing file?")) platform::inject_dos_error(c.error);
          };
        });
    EXPECT_TRUE(shown(c.message));
    EXPECT_EQ(prn("OLD"), "old");
    EXPECT_EQ(lines_of(prn("NEW")).size(), 2u);
  }
}

// The number and title alone take 14 characters a line, so the 300 added accounts need at least
// 4200 bytes and must pass the limit of 4000. The fixture is written before the limit is set,
// since its own files must not fall under it, and the inner block lifts the limit before the
// checks.
TEST_F(Exports, ADiskFullWhileWritingGoesToTheUtilitiesMenu) {
  for (int i = 0; i < 300; ++i) fx.add_account(std::to_string(3000 + i), "MORE");
  fx.write();
  written = true;
  {
    testkit::FileSizeLimit limit(4000);
    run(to_accounts(false) + tls_to("L", "N") + "BIG{ENTER}x");
  }
  const int full = wait_showing("DISK FULL");
  ASSERT_GE(full, 0);
  // The x answers the message, so the very next wait must already be the menu.
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(full) + 1, "1. Data File Utilities Menu"));
}

// Rows 6 to 22 hold 17 accounts: 1000, 2000 and the fifteen from 3000 to 3014. The 20 added ones
// make the list longer than a page. Esc at the pause skips the rest, the total line included.
TEST_F(Exports, TheScreenPausesAfterSeventeenAccountsAndEscEndsIt) {
  for (int i = 0; i < 20; ++i) fx.add_account(std::to_string(3000 + i), "MORE");
  run(to_accounts(false) + tls_to("S") + "{ESC}");
  const int pause = wait_showing("Press any key, <Esc> to Quit");
  ASSERT_GE(pause, 0);
  const auto p = static_cast<std::size_t>(pause);
  EXPECT_EQ(script->row(p, 5), "Acct Num Acct Title         Ty Tax          Tax Bal");
  EXPECT_EQ(script->row(p, 6).substr(0, 4), "1000");
  EXPECT_EQ(script->row(p, 22).substr(0, 4), "3014");
  EXPECT_TRUE(script->shows(p + 1, "SPREADSHEET/DATABASE INTERFACE"));
  EXPECT_FALSE(shown("          12.45"));
}

TEST_F(Exports, ThePrinterGetsTheReportAndItsFormFeed) {
  run(to_accounts(false) + tls_to("P"));
  const std::string printed = fake->output();
  EXPECT_NE(printed.find("1000     A \"B\" C \"D\""), std::string::npos);
  // Two blanks follow the amount: the place of the sign, empty for a positive total, and the blank
  // that ends the column.
  EXPECT_NE(printed.find("          12.45  "), std::string::npos);
  EXPECT_EQ(printed.back(), '\f');
}

TEST_F(Exports, EscWhileWritingOpensTheBoxWhoseQuitGoesToTheUtilitiesMenu) {
  fx.write();
  written = true;
  struct Case {
    const char* answer;
    const char* then;
    bool whole;  // the report was written to its end
  };
  for (const Case& c : {Case{"Q", "1. Data File Utilities Menu", false},
                        Case{"C", "SPREADSHEET/DATABASE INTERFACE", true}}) {
    SCOPED_TRACE(c.answer);
    // A file left by the case before would bring up the overwrite question, which the keys do not
    // answer.
    std::filesystem::remove(fx.host("CHART").parent_path() / "ESC.PRN");
    // The first poll between two accounts finds Esc.
    testkit::PollingKeyScript keys(to_accounts(false) + tls_to("T") + "ESC{ENTER}" + c.answer, 1);
    // The program is started here step by step because it has to read the polling script above,
    // which stands in for the usual one.
    block = fx.block();
    auto program = yearend::make_toolkits();
    testing_chart::run_program(*program, block);
    int box = -1;
    for (std::size_t i = 0; i < keys.waits() && box < 0; ++i)
      if (keys.shows(i, "Procedure Interrupted")) box = static_cast<int>(i);
    ASSERT_GE(box, 0);
    EXPECT_TRUE(keys.shows(static_cast<std::size_t>(box), "Continue  Quit"));
    ASSERT_GT(keys.waits(), static_cast<std::size_t>(box) + 1);
    EXPECT_TRUE(keys.shows(static_cast<std::size_t>(box) + 1, c.then));
    // The total is written after the last account, so its presence shows that Continue finished
    // the report and its absence that Quit cut it short.
    EXPECT_EQ(prn("ESC").find("12.45") != std::string::npos, c.whole);
  }
}

// A printer fault while printing gets the frame's printer screens; Quit goes
// to the UTILITIES MENU.
TEST_F(Exports, APrinterFaultWhilePrintingShowsItsScreenAndQuitGoesToTheUtilitiesMenu) {
  // The readiness check before the report is overridden, so that the
  // printing itself meets the fault.
  platform::set_environment_for_test(std::vector<std::string>{"OVERRIDE=Y"});
  fake->set_status(platform::lpt::Selected | platform::lpt::OutOfPaper);
  run(to_accounts(false) + tls_to("P") + "Q");
  // The override is taken back before the first assertion: a failing ASSERT returns from the test
  // at once and would leave it set for the tests after it.
  platform::set_environment_for_test(std::nullopt);
  const int screen = wait_showing("YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD");
  ASSERT_GE(screen, 0);
  ASSERT_GT(script->waits(), static_cast<std::size_t>(screen) + 1);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(screen) + 1, "1. Data File Utilities Menu"));
}

// Grouping Code Totals: Revise picks the kind and the balances.
class Grouping : public Exports {
 protected:
  std::string to_grouping() const { return "3121"; }
};

// The codes come out in order with the blank one first, and a code without a description still
// gets its line. The total covers them all: 1.00 + 0.00 + 1,234.56 - 0.50 = 1,235.06.
TEST_F(Grouping, LinesPerCodeWithDescriptionsBlankAndGrandTotal) {
  fx.add_account("3000", "NO SHEET", "LN", "").Adjusted = 100;
  fx.add_account("4000", "UNKNOWN", "EN", "Z").Adjusted = -50;
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "CASH \"AND\" BANK");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "PAYABLES");
  struct Case {
    const char* name;
    const char* options;
    std::vector<std::string> lines;
  };
  // Grouping code 1 (lead sheet), the adjusted balance alone.
  const std::string marks = "R1 +" + std::string(10, ' ');
  const Case cases[] = {
      {"text file",
       "RTNC",
       // The code in 6 places, the description in 20 and a blank, then
       // each balance through the amount mask and the line's blank.
       {"BLANK " + std::string(20, ' ') + " " + "          1.00 " + " ",
        std::string("A     CASH \"AND\" BANK     ") + " " + "          0.00 " + " ",
        std::string("B     PAYABLES            ") + " " + "      1,234.56 " + " ",
        "Z     " + std::string(20, ' ') + " " + "          0.50-" + " ",
        " ",
        "Total:                     " + std::string("      1,235.06 ") + " "}},
      {"LOTUS file",
       "RLYNC",
       {"\"FIXTURE CLIENT\"",
        "\"Lead Sheet\",\"Description\",\"Adjusted Bal\" ",
        "\"BLANK\",\" \", 1 ",
        "\"A\",\"CASH 'AND' BANK\", 0 ",
        "\"B\",\"PAYABLES\", 1234.56 ",
        "\"Z\",\"\",-.5 ",
        " ",
        "\" \",\"Total:\", 1235.06 "}},
  };
  fx.write();
  written = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases write GRP.PRN, so the second one meets the file of the first and needs a Y for
    // the overwrite question. The first letter of the case name tells the two apart.
    run(to_grouping() + marks + "C" + c.options + "GRP{ENTER}" + (c.name[0] == 't' ? "" : "Y"));
    auto lines = lines_of(prn("GRP"));
    if (c.name[0] == 't') {
      ASSERT_GE(lines.size(), 10u);
      EXPECT_EQ(lines[7], std::string(29, ' ') + "GROUPING CODE TOTALS");
      lines.erase(lines.begin(), lines.begin() + 11);
      ASSERT_FALSE(lines.empty());
      lines.pop_back();  // the form feed
    }
    EXPECT_EQ(lines, c.lines);
  }
}

// "Liabilities - Con-cu" is exactly 20 characters of the name, which the text file's column holds;
// the LOTUS file has no column width and gives the name whole. The LN line comes from account
// 2000.
TEST_F(Grouping, AccountTypesHaveTheirOwnNamesCutTo20OutsideTheLotusFile) {
  // Grouping code 3, the book balance alone: "+" on the first balance, off
  // on the others.
  const std::string marks = "R3+ " "          ";
  run(to_grouping() + marks + "C" + "RTNC" + "TYP{ENTER}");
  const std::string text = prn("TYP");
  EXPECT_NE(text.find("LN    Liabilities - Con-cu "), std::string::npos) << text;
  run(to_grouping() + marks + "C" + "RLNNC" + "TYPL{ENTER}");
  EXPECT_NE(prn("TYPL").find("\"LN\",\"Liabilities - Con-current\""), std::string::npos);
}

// In "RLNY1020C" the Y asks for a partial printout and 10 and 20 are its first and last code, each
// ending its field without Enter. Both ends are included, and the total is 10 + 20 = 30: codes 30,
// A and B add nothing.
TEST_F(Grouping, APartialPrintoutListsItsRangeAndTheGrandTotalOfThoseOnly) {
  fx.add_account("3000", "TEN", "AC", "10").Adjusted = 1000;
  fx.add_account("4000", "TWENTY", "AC", "20").Adjusted = 2000;
  fx.add_account("5000", "THIRTY", "AC", "30").Adjusted = 4000;
  const std::string marks = "R1 +" + std::string(10, ' ');
  run(to_grouping() + marks + "C" + "RLNY1020C" + "PART{ENTER}");
  const auto lines = lines_of(prn("PART"));
  const std::vector<std::string> expected = {"\"10\",\"\", 10 ", "\"20\",\"\", 20 ", " ",
                                             "\" \",\"Total:\", 30 "};
  EXPECT_EQ(lines, expected);
}

// The accounts of the fixture carry lead sheets, so they are cleared first. An account without a
// code does not by itself make a report with a BLANK line.
TEST_F(Grouping, NoCodesSetUpIsSaid) {
  fx.accounts.clear();
  fx.add_account("1000", "NO CODES");
  run(to_grouping() + "C" + "RSNC" + "x");
  EXPECT_TRUE(shown("No codes set up"));
}

}  // namespace
