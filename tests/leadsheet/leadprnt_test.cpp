/*
 * Drives the lead sheet report program through its menu with scripted keys, then checks the screen
 * at each key wait, the bytes the printer took and the chain block left behind. A test takes a
 * block from session(), creates its key script and calls run(), which is not handed the script, so
 * the script must exist before the call. Waits count from 0, and a script that runs out leaves one
 * wait more than it has keys. With kDefaultPrint, wait 0 is the menu, wait 1 the options screen,
 * and wait 2 whatever interrupts or follows the report.
 */
#include "leadsheet/leadprnt.h"

#include <gtest/gtest.h>

#include <utility>

#include "leadprnt_fixture.h"
#include "data/fields.h"
#include "platform/doserror.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_chart::Installed;
using testing_leadprnt::kDefaultPrint;
using testing_leadprnt::options_keys;

namespace {

constexpr const char* kMenu = "PRINT LEAD SHEET REPORTS";

// The posted files are written before each test body, so a test that needs a damaged chart
// overwrites the file afterwards.
class Leadprnt : public testing_leadprnt::LeadprntTest {
 protected:
  Leadprnt() { standard_client(); }
  // The printed bytes of the whole report, as a printer without faults
  // takes them.
  std::string whole_report(const std::string& keys_text = kDefaultPrint) {
    // Call this before setting a fault on the printer. Its script ends with the function, and the
    // callers create their own only after that.
    lib::ChainBlock block = session();
    testkit::KeyScript keys(keys_text);
    run(block);
    std::string bytes = printer->output;
    // Bytes and count both start again from nothing for the run under test. FaultyPrinter compares
    // sends with good_sends, so a count left over from this run would bring the fault on too
    // early.
    printer->output.clear();
    whole_sends = std::exchange(printer->sends, 0);
    return bytes;
  }

  int whole_sends = 0;  // the sends of the whole report
};

TEST_F(Leadprnt, TheMenuOpensWithTheBlockAsItCame) {
  lib::ChainBlock block = session();
  // These values are not the fixture's, so finding them later shows that the program took them
  // from the block and kept them.
  block.HandOver = "SOMETHING";
  block.ClientName = "NAME FROM THE CHAIN";
  // The slot starts on 3 and must end on 2, the item chosen. The width likewise starts at 80, so
  // that 254 can only come from the program.
  block.MenuSlot[lib::kSlotLeadReports] = 3;
  platform::set_printer_width(80);
  // Item 2 (not built yet) shows the menu again, on item 2.
  testkit::KeyScript keys("2");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 2u);
  EXPECT_TRUE(keys.shows(0, kMenu));
  for (const char* item : {" 1. Working Trial Balance                   ",
                           " 6. Report Reclassification Journal Entries ",
                           " 0. Return to Lead Sheet Processing Menu    "})
    EXPECT_TRUE(keys.shows(0, item)) << item;
  EXPECT_TRUE(keys.shows(0, "NAME FROM THE CHAIN"));
  EXPECT_EQ(block.HandOver, "SOMETHING");
  EXPECT_EQ(block.MenuSlot[lib::kSlotLeadReports], 2);
  EXPECT_EQ(platform::printer_width(), 254);
}

TEST_F(Leadprnt, EscAndItemZeroGoBackToLeadpostWithTheHandOverAsItCame) {
  // The chain needs the program file in place. The next test shows the message that comes when it
  // is missing.
  const Installed installed(fx, {"LEADPOST"});
  for (const char* leave : {"{ESC}", "0", "{END}{ENTER}"}) {
    lib::ChainBlock block = session();
    block.HandOver = "SOMETHING";
    testkit::KeyScript keys(leave);
    EXPECT_EQ(run(block).chained_to, "LEADPOST") << leave;
    EXPECT_EQ(block.HandOver, "SOMETHING") << leave;
  }
}

TEST_F(Leadprnt, MemoReportAndRunningPandLChainToLeaddef) {
  {
    // The inner scope takes LEADDEF away again before the second half, which needs it missing.
    const Installed installed(fx, {"LEADDEF"});
    for (const auto& [item, handover] : {std::pair{"4", "MM"}, std::pair{"8", "P"}}) {
      lib::ChainBlock block = session();
      testkit::KeyScript keys(item);
      EXPECT_EQ(run(block).chained_to, "LEADDEF") << item;
      EXPECT_EQ(block.HandOver, handover) << item;
    }
  }
  // Without LEADDEF the chain comes back and the menu goes on; leaving
  // then takes the hand-over string on as it came, not "P".
  const Installed installed(fx, {"LEADPOST"});
  lib::ChainBlock block = session();
  block.HandOver = "SOMETHING";
  // 8 tries the chain, Q answers the message and 0 leaves. The third key chains away, so there is
  // no fourth wait.
  testkit::KeyScript keys("8Q0");
  EXPECT_EQ(run(block).chained_to, "LEADPOST");
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_TRUE(keys.shows(1, "Program file 'LEADDEF.EXE' not found."));
  EXPECT_TRUE(keys.shows(2, kMenu));
  EXPECT_EQ(block.HandOver, "SOMETHING");
}

// Each report opens its own first screen; Esc there shows the menu again.
TEST_F(Leadprnt, EachReportOpensItsScreen) {
  lib::ChainBlock block = session();
  // Items 4 and 8 are left out because they chain to another program. Ten keys make eleven waits:
  // the even ones show the menu, the odd ones a report, so item 5 (r = 2) is seen at wait 5.
  testkit::KeyScript keys("2{ESC}3{ESC}5{ESC}6{ESC}7{ESC}");
  EXPECT_TRUE(run(block).script_ended);
  const char* titles[] = {
      "W O R K I N G   T R I A L   B A L A N C E   B A S E D   O N   S U B C O D E",
      "L E A D   S H E E T   R E P O R T",
      "A D J U S T I N G   J O U R N A L   E N T R I E S",
      "R E P O R T   R E C L A S S I F I C A T I O N   J O U R N A L   E N T R I E S",
      "T A X   R E C L A S S I F I C A T I O N   J O U R N A L   E N T R I E S"};
  ASSERT_EQ(keys.waits(), 11u);
  for (std::size_t r = 0; r < 5; ++r) {
    EXPECT_TRUE(keys.shows(2 * r, kMenu)) << r;
    EXPECT_TRUE(keys.shows(2 * r + 1, titles[r])) << r;
  }
  EXPECT_TRUE(keys.shows(3, "Print report using Lead Sheet Subcodes? (Y/N) Y"));
  EXPECT_TRUE(keys.shows(5, "Print a partial list? (Y/N)"));
  EXPECT_TRUE(keys.shows(10, kMenu));
}

// Answers revised, then Esc: nothing printed, and the next options screen
// starts from the defaults again.
TEST_F(Leadprnt, EscOnTheOptionsScreenPrintsNothing) {
  lib::ChainBlock block = session();
  testkit::KeyScript keys(options_keys('S', '3', 'A') + "{ESC}1");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 9u);
  EXPECT_TRUE(keys.shows(1, "W O R K I N G   T R I A L   B A L A N C E"));
  // The keys 1, R, S, 3, A and N are used up by wait 6, so this screen holds the revised answers.
  // Esc leads to the menu at wait 7, and the 1 to a new options screen at wait 8.
  EXPECT_EQ(keys.row(6, 6), "Do you want the report listed on the Screen or Printer? (S/P) S");
  EXPECT_TRUE(keys.shows(7, kMenu));
  const std::pair<int, const char*> defaults[] = {
      {6, "Do you want the report listed on the Screen or Printer? (S/P) P"},
      {12, "  Your Selection Please: 2"},
      {15, "Account number or Lead Sheet totals? (A/L) L"},
      {18, "Do you want a partial printout? (Y/N) N"}};
  for (const auto& [row, text] : defaults) EXPECT_EQ(keys.row(8, row), text);
  EXPECT_EQ(printer->output, "");
}

TEST_F(Leadprnt, RangePromptsRefuseAnEmptyAndAnInvertedRange) {
  lib::ChainBlock block = session();
  // An empty first code beeps; B to A is inverted; then A to B.
  testkit::KeyScript keys(options_keys('P', '2', 'L', 'Y') + "{ENTER}B{ENTER}A{ENTER}xA{ENTER}B{ENTER}");
  std::size_t beeps_at_first_field = 0;
  keys.on_wait = [&](std::size_t w) {
    // The options take the first six keys and wait 6 takes the empty Enter, so wait 7 is the first
    // moment after the refusal.
    if (w == 7) beeps_at_first_field = platform::video().beeps();
  };
  EXPECT_TRUE(run(block).script_ended);
  const int invalid = wait_showing(keys, " INVALID RANGE ");
  // wait_showing gives -1 when no wait shows the text. The test must stop here, before the value
  // is cast to an unsigned index.
  ASSERT_GE(invalid, 0);
  EXPECT_EQ(keys.row(static_cast<std::size_t>(invalid), 20).substr(0, 29),
            "Include Leadsheet Codes from ");
  EXPECT_GE(beeps_at_first_field, 1u);
  // After the range the options screen offers Revise and Continue again.
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "Revise  Continue"));
  EXPECT_EQ(keys.row(keys.waits() - 1, 20), "Include Leadsheet Codes from A  to B");
}

TEST_F(Leadprnt, APrinterNotReadyAtTheStartPrintsNothing) {
  // good_sends is still 0, so the fault shows from the first status on, before a single line is
  // sent.
  printer->fault = platform::lpt::OutOfPaper;
  lib::ChainBlock block = session();
  testkit::KeyScript keys(std::string(kDefaultPrint) + "N");
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 4u);
  EXPECT_TRUE(keys.shows(2, "Printer NOT ready."));
  EXPECT_TRUE(keys.shows(3, kMenu));
  EXPECT_EQ(printer->output, "");
}

// Paper out, a jam and a printer off-line after the fifth line: the screen
// of each, Continue printing the rest with nothing sent before the retry,
// Quit printing nothing more.
TEST_F(Leadprnt, PrinterFaultsWhilePrinting) {
  // The reference copy has to be printed while the printer still has no fault.
  const std::string whole = whole_report();
  struct Case {
    std::uint8_t status;
    const char* text;
    int row;
    bool jammed;
  } cases[] = {
      {platform::lpt::OutOfPaper, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD", 6, false},
      {platform::lpt::IoError | platform::lpt::Selected | platform::lpt::NotBusy,
       "PAPER IS JAMMED OR PRINTER IS OFF-LINE", 6, true},
      {platform::lpt::TimeOut, "YOUR PRINTER IS NOT ON-LINE", 12, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Enter must act as Quit does, which shows that Quit is preselected.
    for (const char* answer : {"C", "Q", "{ENTER}"}) {
      SCOPED_TRACE(answer);
      printer->fault = c.status;
      // The sixth send is refused and adds nothing to the output, so after Continue that line must
      // be sent again for the bytes to match the whole report.
      printer->good_sends = 5;
      printer->mended = false;
      lib::ChainBlock block = session();
      testkit::KeyScript keys(std::string(kDefaultPrint) + answer);
      // The printer is mended at wait 2, before the answer takes effect. A Quit therefore stops at
      // five sends because of the answer and not because of the fault.
      keys.on_wait = [&](std::size_t w) { printer->mended = w >= 2; };
      EXPECT_TRUE(run(block).script_ended);
      const int shown = wait_showing(keys, c.text);
      ASSERT_EQ(shown, 2);
      const auto& s = keys.screen(2);
      // The column counts from 1 and find() from 0, hence the 1 taken off.
      EXPECT_EQ(testkit::row_trimmed(s, c.row).find(c.text),
                static_cast<std::size_t>(lib::centred_column(79, std::string(c.text).size()) - 1));
      EXPECT_EQ(keys.shows(2, "- Align paper"), c.jammed);
      EXPECT_TRUE(keys.shows(2, "Continue  Quit"));
      EXPECT_TRUE(keys.shows(2, "W O R K I N G   T R I A L   B A L A N C E"));
      if (std::string(answer) == "C") {
        EXPECT_EQ(printer->output, whole);
        // The comparison above would pass if both reports held a zero byte, so this is checked on
        // its own.
        EXPECT_EQ(printer->output.find('\0'), std::string::npos);
      } else {
        EXPECT_EQ(printer->sends, 5);
        EXPECT_EQ(whole.compare(0, printer->output.size(), printer->output), 0);
      }
      EXPECT_TRUE(keys.shows(keys.waits() - 1, kMenu));
      // One printer serves all nine runs. With five sends left over, the next run would meet its
      // fault at the start.
      printer->output.clear();
      printer->sends = 0;
    }
  }
}

// A fault at the last lines of the report, and a damaged chain whose
// message after the report leaves row 22 as the printer's Continue left it.
// LPT1 as a file on a disk that fills up: the printer choice, not a hang.
TEST_F(Leadprnt, AFullDiskUnderThePrinterFileReachesThePrinterChoice) {
  const auto file = fx.drives().home() / "LPT1.PRN";
  // The file takes the place of the fake printer, so the output is checked by the size of the
  // file.
  platform::set_printer(platform::make_file_printer(file.string()));
  lib::ChainBlock block = session();
  testkit::KeyScript keys(std::string(kDefaultPrint) + "Q");
  {
    // The limit holds for the run only. It is smaller than the report, so a write fails partway
    // through.
    const testkit::FileSizeLimit full(1000);
    EXPECT_TRUE(run(block).script_ended);
  }
  ASSERT_EQ(keys.waits(), 4u);
  EXPECT_TRUE(keys.shows(2, "PAPER IS JAMMED OR PRINTER IS OFF-LINE"));
  EXPECT_TRUE(keys.shows(3, kMenu));
  EXPECT_LE(std::filesystem::file_size(file), 1000u);
}

TEST_F(Leadprnt, ContinueAfterAPrinterFaultShowsThePrintingLineOnRow22) {
  std::string chart = testkit::read_host_file(fx.host("CHART"));
  // Bytes 131-132 of the first record link Cash to the next account on its lead sheet. Pointing
  // them at record 1 makes the chain turn back on itself.
  data::put_int16(chart, 130, 1);
  testkit::write_host_file(fx.host("CHART"), chart);
  // Run only to count the sends. The extra key answers the message about the damaged chain.
  whole_report(std::string(kDefaultPrint) + "x");
  printer->fault = platform::lpt::OutOfPaper;
  // The fault comes two sends before the end: with 60 sends in all, after the 58th. Little is then
  // left to print between the Continue and the message.
  printer->good_sends = whole_sends - 2;
  lib::ChainBlock block = session();
  testkit::KeyScript keys(std::string(kDefaultPrint) + "Cx");
  keys.on_wait = [&](std::size_t w) { printer->mended = w >= 2; };
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 5u);
  EXPECT_TRUE(keys.shows(2, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  EXPECT_TRUE(keys.shows(3, "ACCOUNT CHAINS DAMAGED"));
  EXPECT_EQ(testkit::cells(keys.screen(3), 22, 26, 30), " Press <Esc> to Quit Printing ");
  EXPECT_EQ(keys.row(3, 12), "");
}

TEST_F(Leadprnt, QuitInTheEscBoxLeavesThePageUnfinished) {
  const std::string whole = whole_report();
  lib::ChainBlock block = session();
  // Esc at the fourth account's poll; Quit is preselected.
  testkit::PollingKeyScript keys(std::string(kDefaultPrint) + "{ENTER}", 4);
  EXPECT_TRUE(run(block).script_ended);
  ASSERT_EQ(keys.waits(), 4u);
  EXPECT_EQ(testkit::cells(keys.screen(2), 22, 20, 41),
            std::string(10, ' ') + "Procedure Interrupted" + std::string(10, ' '));
  EXPECT_TRUE(keys.shows(3, kMenu));
  // The heading and the two lines before the Esc, no form feed.
  ASSERT_FALSE(printer->output.empty());
  EXPECT_EQ(whole.compare(0, printer->output.size(), printer->output), 0);
  EXPECT_EQ(printer->output.find('\f'), std::string::npos);
  // Cash and Receivable are on A and Payables on B, so the line of B is out before the poll at
  // Equity, 3000, whose own line must be missing.
  EXPECT_NE(printer->output.find("\r\nB "), std::string::npos);
  EXPECT_EQ(printer->output.find("\r\n3000"), std::string::npos);
}

TEST_F(Leadprnt, ContinueInTheEscBoxPrintsTheWholeReport) {
  const std::string whole = whole_report();
  lib::ChainBlock block = session();
  testkit::PollingKeyScript keys(std::string(kDefaultPrint) + "C", 3);
  EXPECT_TRUE(run(block).script_ended);
  // Equal bytes show that the interruption neither drops a line nor prints one twice.
  EXPECT_EQ(printer->output, whole);
}

TEST_F(Leadprnt, AnOpenDriveIsToldOnRow25AndRetried) {
  const std::string whole = whole_report();
  lib::ChainBlock block = session();
  testkit::KeyScript keys(std::string(kDefaultPrint) + "x");
  // The fault meets the first read of the report's files.
  keys.on_wait = [](std::size_t w) {
    // Set while the options screen waits, so that the Enter starting the report runs into it. The
    // same moment is used for the fatal error below.
    if (w == 1) platform::inject_dos_error(71);
  };
  EXPECT_TRUE(run(block).script_ended);
  const int told = wait_showing(keys, "INSERT DATA DISKETTE IN DRIVE B");
  ASSERT_GE(told, 0);
  EXPECT_EQ(keys.row(static_cast<std::size_t>(told), 25),
            "  INSERT DATA DISKETTE IN DRIVE B    Press any key");
  // The failed read is repeated after the key, so nothing is missing from the report.
  EXPECT_EQ(printer->output, whole);
}

TEST_F(Leadprnt, AFullDiskIsFatal) {
  lib::ChainBlock block = session();
  testkit::KeyScript keys(kDefaultPrint);
  keys.on_wait = [](std::size_t w) {
    if (w == 1) platform::inject_dos_error(61);
  };
  EXPECT_TRUE(run(block).ended);
  // The program ends without another key wait, so the final screen is read from the display itself
  // and not from the script's screens.
  const auto& s = platform::video();
  EXPECT_EQ(testkit::cells(s, 11, 33, 22), "KOVA/LDG Session ended");
  EXPECT_EQ(testkit::cells(s, 23, 35, 10), "ERROR   61");
  EXPECT_EQ(printer->output, "");
}

}  // namespace
