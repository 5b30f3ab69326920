// The consolidated statements' output choice: the printer, the text file
// and its name, the spreadsheet copy of CONSDATA, pennies and the range;
// and a printer fault while a statement prints.
#include "consol/outchoice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "consolidation_fixture.h"
#include "reports/output/prnfilename.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "testkit/crashpoints.h"

using namespace kova;
using testing_consol::Consolidation;
using testing_consol::to_text_file;

namespace {

const std::string kQuestion =
    "Do you want the report listed on the Printer, Text, or LOTUS? (P/T/L) ";
const std::string kMenu = "CONSOLIDATE MULTIPLE CLIENTS";

// Test fixture with three clients and a fake printer. The platform owns the printer once it is
// set, and the member keeps only a plain pointer for reading output and setting status. The
// destructor clears the device so that a later test doesn't print to this one.
class OutputChoice : public ::testing::Test, public Consolidation {
 protected:
  OutputChoice() {
    clients(3);
    auto device = std::make_unique<platform::FakePrinter>();
    // The pointer has to be taken before the move, which leaves the local empty.
    printer = device.get();
    platform::set_printer(std::move(device));
  }
  ~OutputChoice() override { platform::set_printer(nullptr); }

  // The sample holds a comma inside quotes, an empty string and a negative fraction without a
  // leading zero. A copy that parsed and rewrote the values could change any of these, so the
  // tests compare whole contents.
  std::string consdata() const {
    return "\" Grouping Code Consolidation based on  Lead Sheet and Adjusted Balance\"\r\n"
           "\"\"\r\n\" Lead Sheet\",\" Acct Type\",\" Desc\",\"ABC Co\",\"Beta\"\r\n"
           "\"100\",\"AC\",\"Cash, petty\",12.5,-.25\r\n";
  }
  void write_consdata() {
    testkit::write_host_file(host("CONSDATA.CON"), consdata());
    // Packed DOS date and time: year offset 10 from bit 9, month 12 from bit 5 and day 31, then
    // hour 9 from bit 11 and minute 30 from bit 5. A fixed stamp lets the copy's time be told from
    // the time of the test run.
    platform::DosFileTime t{static_cast<std::uint16_t>((10 << 9) | (12 << 5) | 31),
                            static_cast<std::uint16_t>((9 << 11) | (30 << 5))};
    ASSERT_TRUE(platform::set_file_time(dos("CONSDATA"), t));
  }

  platform::FakePrinter* printer = nullptr;
};

TEST_F(OutputChoice, TheScreenAndContinueAlonePrintWithPenniesAndNoRange) {
  write();
  run("6C");
  // Screens are numbered by the waits for a key, from 0. The menu is screen 0 and the options are
  // screen 1, so two waits must exist before screen 1 is read.
  ASSERT_GE(script->waits(), 2u);
  const std::size_t options = 1;
  EXPECT_EQ(script->row(options, 6), kQuestion + "P");
  EXPECT_EQ(script->row(options, 8), "Print with pennies? (Y/N) Y");
  EXPECT_EQ(script->row(options, 10), "Partial printout? (Y/N) N");
  EXPECT_TRUE(script->shows(options, "C O N S O L I D A T E D   B A L A N C E   S H E E T"));
  const std::string& printed = printer->output();
  EXPECT_NE(printed.find("  CONSOLIDATED BALANCE SHEET"), std::string::npos);
  EXPECT_NE(printed.find("     1,001.00 "), std::string::npos);
  // The range line is printed only for a partial printout, so its absence shows that the default N
  // held.
  EXPECT_EQ(printed.find("Include:"), std::string::npos);
  EXPECT_TRUE(script->shows(script->waits() - 1, kMenu));
}

TEST_F(OutputChoice, ThePrinterNotReadyGivesUpTheReport) {
  write();
  printer->set_status(platform::lpt::OutOfPaper);
  // The N answers the not-ready screen, which is screen 2 after the menu and the options. Nothing
  // may have reached the printer by then.
  run("6CN");
  EXPECT_TRUE(script->shows(2, "Printer NOT ready."));
  EXPECT_TRUE(printer->output().empty());
  EXPECT_TRUE(script->shows(script->waits() - 1, kMenu));
}

TEST_F(OutputChoice, TheSpreadsheetCopyHidesTheQuestionsAndCopiesConsdata) {
  write();
  write_consdata();
  run("6RLCSHEET{ENTER}");
  const int hidden = wait_showing("Filename:");
  // The screen before the name prompt is read below. The check also keeps the index from wrapping
  // round when 0 or a not-found result is cast to an unsigned type.
  ASSERT_GE(hidden, 1);
  // After "L" the pennies and partial rows are blank.
  EXPECT_EQ(script->row(static_cast<std::size_t>(hidden - 1), 6), kQuestion + "L");
  EXPECT_EQ(script->row(static_cast<std::size_t>(hidden - 1), 8), "");
  EXPECT_EQ(script->row(static_cast<std::size_t>(hidden - 1), 10), "");
  EXPECT_EQ(testkit::read_host_file(host("SHEET.PRN")), consdata());
  platform::DosFileTime source, copy;
  ASSERT_TRUE(platform::get_file_time(dos("CONSDATA"), source));
  ASSERT_TRUE(platform::get_file_time(testkit::FixtureClient::kDataPath + std::string("SHEET.PRN"),
                                      copy));
  // The copy carries the time stamp of CONSDATA and not the time of copying.
  EXPECT_EQ(copy, source);
  EXPECT_TRUE(printer->output().empty());
  EXPECT_TRUE(script->shows(script->waits() - 1, kMenu));
}

TEST_F(OutputChoice, AKillWhileTheCopyIsWrittenLeavesTheOldFileOrTheCopy) {
  write();
  write_consdata();
  testkit::write_host_file(host("SHEET.PRN"), "last year's sheet");
  // The copy is repeated with a kill at every crash point. SHEET.PRN already exists, so the keys
  // end with Y for the overwrite question.
  const auto report = testkit::crash_every_point(
      host(""), [this] { run("6RLCSHEET{ENTER}Y"); }, [] {});
  // At least one crash point must have been met, or the check for damage would pass without
  // testing anything.
  EXPECT_GE(report.points, 1);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(OutputChoice, AMissingConsdataLeavesAnExistingFileWhole) {
  write();
  testkit::write_host_file(host("REPORT.PRN"), "last year's report");
  // Y agrees to the overwrite and x dismisses the error. Even after that consent the old file must
  // stay, because there is nothing to copy.
  run("6RLCREPORT{ENTER}Yx");
  const int said = wait_showing("ERROR: Cannot find file CONSDATA.CON");
  ASSERT_GE(said, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(said) + 1, kMenu));
  EXPECT_EQ(testkit::read_host_file(host("REPORT.PRN")), "last year's report");
}

TEST_F(OutputChoice, TheRangeAsksUntilItIsAccepted) {
  write();
  // 200 to an empty code, then Revise: 500 to 200 is refused, an empty
  // from code too (five blanks fill the field), then 100 to 200; Enter at
  // the bar takes Continue.
  run("6RPYY200{ENTER}{ENTER}" "RPYY500{ENTER}200{ENTER}x" "     {ENTER}x" "100{ENTER}{ENTER}{ENTER}");
  const int eof = wait_showing("to End of File");
  ASSERT_GE(eof, 0);
  // An empty end code is stored as an open range and shown in words.
  EXPECT_EQ(script->row(static_cast<std::size_t>(eof), 12), "Print codes from: 200   to End of File");
  // The second Revise shows the stored end empty again.
  const int again = wait_showing("FROM code must be come before TO code");
  ASSERT_GE(again, 0);
  // Either the end prompt or the finished range row is accepted on the screen after the refusal.
  // The rfind call with position 0 is a starts-with test.
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(again) + 1, "(Leave blank for 'End of File')") ||
              script->row(static_cast<std::size_t>(again) + 1, 12).rfind("Print codes from:", 0) == 0);
  EXPECT_GE(wait_showing("Must specify both codes", again), 0);
  // Enter at the bar takes Continue: the printed range.
  const std::string& printed = printer->output();
  // The last round types only 100 and takes the end code with Enter. The 200 comes from the
  // refused round of 500 to 200, so a refusal must keep the codes already entered.
  EXPECT_NE(printed.find("  Include: 100   to 200"), std::string::npos);
  EXPECT_EQ(printed.find("300   "), std::string::npos);
}

TEST_F(OutputChoice, EscAtTheFileNameReturnsToTheDefaults) {
  write();
  // T, N and Y each differ from the defaults P, Y and N, and a from code is entered too. A setting
  // that outlived Esc would therefore show in the rows checked below.
  run("6RTNY100{ENTER}{ENTER}C{ESC}");
  const int name = wait_showing("Select File Name");
  ASSERT_GE(name, 0);
  const auto& s = script->screen(static_cast<std::size_t>(name));
  EXPECT_EQ(testkit::cells(s, 5, 32, 16), "Select File Name");
  // The column comes from the same function that places the path for the program, and 13 is the
  // length of the path text.
  const auto path = report_output::shown_data_path("C:\\KOVA\\DATA\\");
  EXPECT_EQ(testkit::cells(s, 16, path.column, 13), "C:\\KOVA\\DATA\\");
  const std::size_t back = static_cast<std::size_t>(name) + 1;
  ASSERT_LT(back, script->waits());
  EXPECT_EQ(script->row(back, 6), kQuestion + "P");
  EXPECT_EQ(script->row(back, 8), "Print with pennies? (Y/N) Y");
  EXPECT_EQ(script->row(back, 10), "Partial printout? (Y/N) N");
  EXPECT_EQ(script->row(back, 12), "");
}

TEST_F(OutputChoice, AnExistingNameIsOverwrittenOnlyAfterYes) {
  write();
  testkit::write_host_file(host("REPORT.PRN"), "kept");
  run("6RTYNCREPORT{ENTER}N");
  const int asked = wait_showing("File Already Exists.  Overwrite existing file? (Y/N)");
  ASSERT_GE(asked, 0);
  // After N the question is wiped from its row before the next key is awaited.
  EXPECT_EQ(script->row(static_cast<std::size_t>(asked) + 1, 23), "");
  EXPECT_EQ(testkit::read_host_file(host("REPORT.PRN")), "kept");
  run("6RTYNCREPORT{ENTER}Y");
  EXPECT_NE(testkit::read_host_file(host("REPORT.PRN")).find("CONSOLIDATED BALANCE SHEET"),
            std::string::npos);
}

TEST_F(OutputChoice, NamesThatCannotStandInTheFolderAreAskedAgain) {
  write();
  const char* refused[] = {"..\\X", "A\\B", "A.B", "A<B", "A>B", "*", "A:B"};
  for (const char* name : refused) {
    SCOPED_TRACE(name);
    // The whole folder is compared before and after, so a stray file under any name is noticed,
    // not only the one that was asked for.
    const auto before = testkit::folder_image(host(""));
    run("6RTYNC" + std::string(name) + "{ENTER}{ESC}{ESC}");
    const int asked = wait_showing("Select File Name");
    ASSERT_GE(asked, 0);
    // The bad name is asked again, then Esc goes back to the choice.
    const std::size_t again = static_cast<std::size_t>(asked) + std::strlen(name) + 1;
    ASSERT_LT(again + 1, script->waits());
    EXPECT_TRUE(script->shows(again, "Select File Name"));
    EXPECT_TRUE(script->shows(again + 1, kQuestion));
    EXPECT_EQ(testkit::folder_image(host("")), before);
    // The name "..\X" would land one folder up, outside the folder image, so that place is looked
    // at separately.
    EXPECT_FALSE(std::filesystem::exists(host("").parent_path() / "X.PRN"));
  }
  // Parentheses are allowed in a name, so the refusal must not grow to cover all punctuation.
  run("6RTYNC(A){ENTER}");
  EXPECT_TRUE(std::filesystem::exists(host("(A).PRN")));
}

// A printer that runs out of paper after its first lines.
class PaperRunsOut : public platform::FakePrinter {
 public:
  bool send(std::string_view bytes) override {
    const bool sent = FakePrinter::send(bytes);
    // The status changes after the fifth send has gone through, so those bytes are kept. The test
    // is for equality and fires once; with >= the printer would run out again right after the
    // reload.
    if (++sends == 5) set_status(platform::lpt::OutOfPaper);
    return sent;
  }
  int sends = 0;
};

// Runs the same fault twice: once the paper is reloaded and C carries on, once Q gives up. The
// script is built here and not through run, because the wait hook must be in place before the
// program starts.
TEST_F(OutputChoice, PaperRunningOutGetsThePrinterScreens) {
  clients(3, 20);
  write();
  for (const bool go_on : {true, false}) {
    SCOPED_TRACE(go_on);
    auto device = std::make_unique<PaperRunsOut>();
    PaperRunsOut* paper = device.get();
    // The new device takes the place of the fixture's printer, so from here on the output is read
    // through paper and not through the member.
    platform::set_printer(std::move(device));
    script = std::make_unique<testkit::KeyScript>("6C" + std::string(go_on ? "C" : "Q"));
    script->on_wait = [&](std::size_t wait) {
      // The paper is reloaded while the printer screen waits, before C is handled. Screen 2 is
      // fixed here by number, and the check on the screen's position below guards that number.
      if (go_on && wait == 2) paper->set_status(platform::lpt::Ready);
    };
    block = session();
    auto program = consol::make_mergeclt();
    const auto out = testing_chart::run_program(*program, block);
    EXPECT_TRUE(out.script_ended);
    const int screen = wait_showing("YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD");
    ASSERT_EQ(screen, 2);
    EXPECT_TRUE(script->shows(3, kMenu));
    // The totals come at the end of the statement, so they are printed exactly when the user
    // carried on.
    EXPECT_EQ(paper->output().find("Totals:") != std::string::npos, go_on);
  }
}

class ClientNames : public ::testing::Test, public Consolidation {
 protected:
  std::string pramsb() const { return testkit::read_host_file(host("PRAMSB.CON")); }
};

// Names run down columns of 15 on rows 7 to 21, starting at columns 1, 30 and 60. Client 16
// therefore opens the second column at row 7, client 20 stands on row 11 and the free slots start
// at 21 on row 12.
TEST_F(ClientNames, TwentyClientsInThreeColumns) {
  clients(20);
  write();
  run("5");
  ASSERT_EQ(script->waits(), 2u);
  // A free slot shows 12 cells of character 176, the full width of a name. The cast is needed
  // because 176 doesn't fit a signed char.
  const std::string edit(12, static_cast<char>(176));
  EXPECT_EQ(script->row(1, 5),
            "Client Name:                 Client Name:                  Client Name:");
  EXPECT_EQ(script->row(1, 6), std::string(79, '-'));
  EXPECT_EQ(testkit::cells(script->screen(1), 7, 1, 14), " 1. Client 1  ");
  EXPECT_EQ(testkit::cells(script->screen(1), 21, 1, 15), "15. Client 15  ");
  EXPECT_EQ(testkit::cells(script->screen(1), 7, 30, 15), "16. Client 16  ");
  EXPECT_EQ(testkit::cells(script->screen(1), 11, 30, 16), "20. Client 20   ");
  EXPECT_EQ(testkit::cells(script->screen(1), 12, 30, 16), "21. " + edit);
  EXPECT_EQ(testkit::cells(script->screen(1), 7, 60, 16), "31. " + edit);
  EXPECT_EQ(testkit::cells(script->screen(1), 21, 60, 16), "45. " + edit);
}

TEST_F(ClientNames, PramsbIsWrittenOnlyAfterRevise) {
  clients(3);
  names[1] = "A name longer than twelve";
  write();
  const std::string before = pramsb();
  run("5C");
  EXPECT_EQ(pramsb(), before);
  run("5{ESC}");
  EXPECT_EQ(pramsb(), before);
  // Revise followed by Esc writes the file although no name was typed. The long name shows it, as
  // it comes back cut to 12 characters.
  run("5R{ESC}C");
  EXPECT_EQ(pramsb(), "\"Client 1\"\r\n\"A name longe\"\r\n\"Client 3\"\r\n");
}

TEST_F(ClientNames, TypedNamesKeepTheirCaseAndQuotesBecomeApostrophes) {
  clients(3);
  write();
  // The double quote delimits the names in PRAMSB, so one inside a name would break the line when
  // it is read back.
  run("5Rsmith \"co\"{ENTER}{ENTER}{ENTER}C");
  EXPECT_EQ(pramsb(), "\"smith 'co'\"\r\n\"Client 2\"\r\n\"Client 3\"\r\n");
  run(testing_consol::to_text_file());
  EXPECT_NE(testkit::read_host_file(host("REPORT.PRN")).find("  smith 'co'"), std::string::npos);
}

TEST_F(ClientNames, AKillWhileTheNamesAreWrittenLeavesTheOldOrTheNewFile) {
  clients(3);
  write();
  const auto report = testkit::crash_every_point(
      host(""), [this] { run("5RNew name{ENTER}{ESC}C"); }, [] {});
  EXPECT_GE(report.points, 1);
  EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn " : "") << report.difference;
}

TEST_F(ClientNames, OneClientIsNoConsolidation) {
  clients(1);
  write();
  run("5x");
  // The three waits are the menu, the message that x dismisses, and the menu again. The list of
  // names never opens.
  ASSERT_EQ(script->waits(), 3u);
  EXPECT_TRUE(script->shows(1, "Select 'Consolidate Data Files' first"));
  EXPECT_TRUE(script->shows(2, kMenu));
}

}  // namespace
