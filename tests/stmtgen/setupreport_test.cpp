// The setup run: format, headings, column headings and contents, the save
// mark, and the column formula check.
#include "stmtgen/gendf_fixture.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::KeyScript;

namespace {

// Each test plays a key script through a whole run and then decodes BAL1ST.ABC, so the checks see
// what reached the file and not only what the screen showed.
class SetupReport : public test::GendfTest {
 protected:
  // Runs GENDF on report BAL1 (code type 1) with the keys, then leaves.
  KeyScript& run_on_bal1(const std::string& keys) {
    // The script lives in the fixture, so the returned reference outlives this call. The next call
    // replaces it: finish the checks on one run before starting another.
    script_.emplace(keys);
    run(*script_, {"BAL1", "ABC", "1"});
    return *script_;
  }
  // Decodes the stored setup, changes it and writes it back whole, so untouched fields keep their
  // values. The tests call write_report first, which gives it a file to read.
  void change_setup(const std::function<void(data::ReportSetup&)>& change) {
    data::ReportSetup s = setup();
    change(s);
    testkit::write_host_file(data_host("BAL1ST.ABC"), data::encode_setup(s));
  }
  std::optional<KeyScript> script_;
};

// The keys of each step of a new report's run, each ending with Continue.
const std::string kFormat = "B1E{ENTER}{ENTER}c";
const std::string kHeadings = "*1{ENTER}*6{ENTER}*2{ENTER}{ENTER}{ENTER}{ENTER}c";
// Eight Enters serve two rows of four columns, and entry goes down a column before moving right:
// *4, typed second, lands in ColumnHeadings[1][0]. The U then goes to the underline field.
const std::string kColumnHeadings =
    "*1{ENTER}*4{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}Uc";
// Four columns, none of them item 13 or 14, so no divisor ranges are asked before the c.
const std::string kContents = "1{ENTER}2-5{ENTER}{ENTER}{ENTER}c";

}  // namespace

TEST_F(SetupReport, ANewReportRunsThroughTheFourStepsFromItsDefaults) {
  KeyScript keys(std::string(test::kNewBal1) + "1" + kFormat + kHeadings + kColumnHeadings +
                 kContents + "0");
  EXPECT_EQ(run(keys), Ended::Replay);
  // The format fields start from the defaults.
  bool started_on_defaults = false;
  for (std::size_t i = 0; i < keys.waits(); ++i)
    if (keys.shows(i, "S E T U P   R E P O R T   F O R M A T") &&
        testkit::cells(keys.screen(i), 9, 61, 1) == "B")
      started_on_defaults = true;
  EXPECT_TRUE(started_on_defaults);
  // Fields not set below must stay at their defaults in the file too, since the comparison at the
  // end is of the whole encoded record.
  data::ReportSetup expected;
  expected.CodeType = '1';
  expected.Heading[0] = "*1";
  expected.Heading[1] = "*6";
  expected.Heading[2] = "*2";
  expected.StatementType = 'B';
  expected.ColumnContents[0] = "1";
  expected.ColumnContents[1] = "2-5";
  expected.ColumnHeadings[0][0] = "*1";
  expected.ColumnHeadings[1][0] = "*4";
  expected.UnderlineArea = 'U';
  expected.HeaderControl = 'E';
  // Both margins were passed with a plain Enter in kFormat, so 6 and 12 are the values the fields
  // offered.
  expected.TopMargin = 6;
  expected.LeftMargin = 12;
  expected.Description = "Balance Sheet";
  EXPECT_EQ(file("BAL1ST.ABC"), data::encode_setup(expected));
}

TEST_F(SetupReport, TheSaveMarkDecidesWhatIsWritten) {
  struct Case {
    const char* keys;
    char statement_type;  // in the file at the end
    int lines;
  } cases[] = {
      // Quit on the heading bar writes the run; Esc there does not.
      {"1rT1E{ENTER}{ENTER}cq0", 'T', 0},
      {"1rT1E{ENTER}{ENTER}c{ESC}0", 'B', 0},
      // Quit on the format bar keeps the mark.
      {"1rT1E{ENTER}{ENTER}q0", 'T', 0},
      // Quit on the column content bar clears it.
      {"1rT1E{ENTER}{ENTER}cccq0", 'B', 0},
      // The run left with Esc is not written by the line editor's next setup
      // write either.
      {"1rT1E{ENTER}{ENTER}c{ESC}2100{ENTER}D{ENTER}{ENTER}{ENTER}{ENTER}q0", 'B', 1},
  };
  for (const Case& c : cases) {
    // Written anew for each case, so a T saved by one case cannot be mistaken for the result of
    // the next.
    write_report("BAL1", '1', "Balance");
    run_on_bal1(c.keys);
    EXPECT_EQ(setup().StatementType, c.statement_type) << c.keys;
    // In the last case the new line's count reaches the setup file while the abandoned T does not:
    // the count is 1 and the type still B.
    EXPECT_EQ(setup().LineCount, c.lines) << c.keys;
    EXPECT_EQ(setup().Description, "Balance") << c.keys;
  }
}

TEST_F(SetupReport, TheStatementTypeStartsWithBWhateverIsStored) {
  write_report("BAL1", '1', "Balance");
  change_setup([](data::ReportSetup& s) { s.StatementType = 'I'; });
  const KeyScript& keys = run_on_bal1("1r{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}q0");
  // Wait 0 takes the menu's 1, wait 1 the option bar's r, and wait 2 is the statement type field
  // before any key is typed in it.
  EXPECT_EQ(testkit::cells(keys.screen(2), 9, 61, 1), "B");
  EXPECT_EQ(setup().StatementType, 'B');
}

// In the first three scripts the final x answers the message. The last one ends on the faulty
// letter itself and runs out while its message is showing.
TEST_F(SetupReport, FormatFaultsAreAnswered) {
  write_report("BAL1", '1', "Balance");
  EXPECT_TRUE(said(run_on_bal1("1rB6x"), "Range is 1 through 5"));
  EXPECT_TRUE(said(run_on_bal1("1rB1E77x"), "Range is 0 through 50"));
  EXPECT_TRUE(said(run_on_bal1("1r{ESC}cx"), "Need all information to continue"));
  EXPECT_TRUE(said(run_on_bal1("1rX"), "Valid letters are:  BITM"));
}

TEST_F(SetupReport, AnEmptiedHeadingKeepsItsTextAndBlanksClearIt) {
  write_report("BAL1", '1', "Balance");
  change_setup([](data::ReportSetup& s) {
    s.Heading[0] = "Old one";
    s.Heading[1] = "Two";
    s.Heading[2] = "Three";
  });
  // Seven deletes empty "Old one", and Enter on the empty field brings the stored text back. Three
  // blanks cover "Two" and are stored as blanks. Esc leaves the third line as it was.
  run_on_bal1("1cr{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{DEL}{ENTER}   {ENTER}{ESC}q0");
  EXPECT_EQ(setup().Heading[0], "Old one");
  EXPECT_EQ(setup().Heading[1], "   ");
  EXPECT_EQ(setup().Heading[2], "Three");
}

TEST_F(SetupReport, F1ShowsTheHeadingHelpAndAsksTheLineAgain) {
  write_report("BAL1", '1', "Balance");
  const KeyScript& keys = run_on_bal1("1cr{F1}x");
  EXPECT_TRUE(showed(keys, "the asterick AND the number."));
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Heading Lines"));
}

// The stored type picks the list of codes shown beside the headings, so the ordinary *6 must be
// gone when the type is T.
TEST_F(SetupReport, ATaxStatementHasTheTaxHeadingCodes) {
  write_report("BAL1", '1', "Balance");
  change_setup([](data::ReportSetup& s) { s.StatementType = 'T'; });
  const KeyScript& keys = run_on_bal1("1c");
  const std::size_t w = keys.waits() - 1;
  EXPECT_TRUE(keys.shows(w, " *11  \"Line 17, Other Current Liablilities\""));
  EXPECT_TRUE(keys.shows(w, " *13  \"Schedule A\""));
  EXPECT_TRUE(keys.shows(w, " *14  \"Balance Sheet\""));
  EXPECT_FALSE(keys.shows(w, "*6  \"BALANCE SHEETS\""));
}

TEST_F(SetupReport, APercentColumnAsksForItsDivisorRange) {
  write_report("BAL1", '1', "Balance");
  // Column 2 a percent; its divisor 10 (end = start); column 3's start Esc.
  run_on_bal1("1cccr{ENTER}13{ENTER}{ENTER}{ENTER}10{ENTER}{ENTER}{ESC}c0");
  EXPECT_EQ(setup().ColumnContents[1], "13");
  // Divisors[0] belongs to column 2 and Divisors[1] to column 3: column 1 has no range because it
  // may not hold a percent.
  EXPECT_EQ(setup().Divisors[0], (data::ReportRange{"10", "10"}));
  // A start above its end: message 21 and the end again.
  const KeyScript& keys = run_on_bal1("1cccr{ENTER}{ENTER}{ENTER}{ENTER}20{ENTER}10{ENTER}x30{ENTER}{ESC}c0");
  EXPECT_TRUE(said(keys, "The range start is above the range end"));
  EXPECT_EQ(setup().Divisors[0], (data::ReportRange{"20", "30"}));
}

TEST_F(SetupReport, WithCodeTypeTwoADivisorCodeHasTwoCharacters) {
  write_report("BAL1", '2', "Balance");
  change_setup([](data::ReportSetup& s) { s.ColumnContents[2] = "14"; });
  // Built directly because run_on_bal1 passes code type 1. After the four contents, two Enters
  // pass column 2's range, "a" goes to column 3's start, and Esc leaves column 4's.
  script_.emplace("1cccr{ENTER}{ENTER}{ENTER}{ENTER}" "{ENTER}{ENTER}" "a{ENTER}{ENTER}" "{ESC}c0");
  run(*script_, {"BAL1", "ABC", "2"});
  // The letter is stored in upper case and padded to two characters, and the empty end takes the
  // padded start.
  EXPECT_EQ(setup().Divisors[1], (data::ReportRange{"A ", "A "}));
}

TEST_F(SetupReport, WithoutAPercentColumnTheDivisorsAreCleared) {
  write_report("BAL1", '1', "Balance");
  change_setup([](data::ReportSetup& s) {
    s.ColumnContents[0] = "1";
    s.ColumnContents[1] = "13";
    s.Divisors[0] = {"10", "20"};
  });
  // Column 2 typed over with blanks: unused.
  run_on_bal1("1cccr{ENTER}   {ENTER}{ENTER}{ENTER}c0");
  EXPECT_EQ(setup().ColumnContents[1], "");
  EXPECT_EQ(setup().Divisors[0], data::ReportRange{});
}

TEST_F(SetupReport, AnInvalidFormulaIsAskedAgainAndNeverKept) {
  write_report("BAL1", '1', "Balance");
  // After the message is answered, Esc leaves column 1 without its rejected 13, and the three
  // Enters pass the other columns.
  const KeyScript& keys = run_on_bal1("1cccr13{ENTER}x{ESC}{ENTER}{ENTER}{ENTER}c0");
  EXPECT_TRUE(said(keys, "Item 13 or 14 cannot be used in column 1"));
  EXPECT_EQ(setup().ColumnContents[0], "");
}

TEST_F(SetupReport, AYearHeadingPreviewsAsItsYear) {
  write_report("BAL1", '1', "Balance");
  change_setup([](data::ReportSetup& s) {
    s.ColumnHeadings[0][0] = "*1";
    s.ColumnHeadings[1][1] = "*5";
    s.ColumnHeadings[0][2] = "Own";
    s.ColumnHeadings[0][3] = "*12";
  });
  const KeyScript& keys = run_on_bal1("1ccc");
  const std::size_t w = keys.waits() - 1;
  // The preview columns start 20 cells apart, at 4, 24, 44 and 64, with the second heading row on
  // screen row 18. Plain text such as "Own" is shown as typed, and *12 leaves its place blank.
  EXPECT_EQ(testkit::cells(keys.screen(w), 17, 4, 9), "     1999");
  EXPECT_EQ(testkit::cells(keys.screen(w), 18, 24, 7), "PERCENT");
  EXPECT_EQ(testkit::cells(keys.screen(w), 17, 44, 3), "Own");
  EXPECT_EQ(testkit::cells(keys.screen(w), 17, 64, 3), "   ");
}

// Columns count from 0 here. A result of 0 is an amount formula, -2 a percent and -1 a refusal, so
// "13" gives -2 in column 1 but -1 in column 0. Ten ones joined by nine plus signs pass; a tenth
// plus sign with nothing after it fails.
TEST(ColumnFormula, ValidAmountPercentAndInvalidFormulas) {
  const stmtgen::Messages messages(0);  // silent checks show nothing
  struct Case {
    const char* formula;
    int column;
    int result;
  } cases[] = {
      {"2-5", 0, 0},        {"1", 0, 0},          {"12+11-1", 2, 0},
      {"13", 1, -2},        {"14", 3, -2},        {"13", 0, -1},
      {"13+2", 1, -1},      {"13-14", 1, -1},     {"15", 0, -1},
      {"123", 0, -1},       {"0", 0, -1},         {"+2", 0, -1},
      {"2+", 0, -1},        {"2x", 0, -1},        {"13x", 1, -2},
      {"1+1+1+1+1+1+1+1+1+1", 0, 0},
      {"+++++++++++", 0, -1},  {"1+1+1+1+1+1+1+1+1+1+", 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_column_formula(c.formula, true, c.column, messages), c.result) << c.formula;
}

// The formulas go into column 2 because 13 in the first column is refused with a message of its
// own.
TEST_F(SetupReport, EachFormulaFaultHasItsMessage) {
  write_report("BAL1", '1', "Balance");
  struct Case {
    const char* formula;  // in column 2
    const char* message;
  } cases[] = {
      {"13+2", "Item 13 or 14 cannot be mixed with other items"},
      {"13-14", "Item 13 or 14 may appear only once"},
      {"15", "Column items must be numbered 1 through 14"},
      {"123", "Column items must be numbered 1 through 14"},
      {"+++++++++++", "Column items must be numbered 1 through 14"},
  };
  for (const Case& c : cases) {
    const KeyScript& keys = run_on_bal1(std::string("1cccr{ENTER}") + c.formula + "{ENTER}x");
    EXPECT_TRUE(said(keys, c.message)) << c.formula;
  }
}
