/*
 * Drives the frame's error trap from the failing call to its outcome. A test injects a DOS error
 * or sets a fake printer's status, makes a platform call, then checks the screen at each key wait
 * and how the call ended. A call can be retried until it works, be skipped and return false, leave
 * through a ReturnToMenu exception, or end the session through an EndRequest. The calls do not
 * name the frame, so a started Frame has to be alive while they run. Clock, printer and injected
 * error belong to the platform layer, not to a frame, and must be reset between cases.
 */
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "lib/frame.h"
#include "platform/clock.h"
#include "platform/doserror.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "testkit/screen.h"

using kova::lib::Frame;
using kova::testkit::KeyScript;
namespace platform = kova::platform;

namespace {

class ErrorTrap : public kova::testing_frame::FrameTest {
 protected:
  ErrorTrap() {
    write_client("ACME CORPORATION");
    fresh_printer();
    // The clock stands still at twelve hours past the epoch, so no screen depends on when the test
    // runs.
    platform::set_clock([] {
      return std::chrono::system_clock::from_time_t(0) + std::chrono::hours(12);
    });
  }
  // The clock and the printer outlive the fixture unless they are taken out here, and the next
  // test would meet them.
  ~ErrorTrap() override {
    platform::set_clock({});
    platform::set_printer(nullptr);
  }

  // The platform takes ownership of the fake. The raw pointer is kept for setting its status and
  // reading its output, and holds good while the platform keeps that printer.
  void fresh_printer() {
    auto fake = std::make_unique<platform::FakePrinter>();
    printer = fake.get();
    platform::set_printer(std::move(fake));
  }

  platform::FakePrinter* printer;
};

const std::string kChart = "C:\\KOVA\\DATA\\CHART.ABC";

}  // namespace

TEST_F(ErrorTrap, WriteProtectionAndAnOpenDriveAreShownAndRetried) {
  struct Case {
    int error;
    const char* line25;
  } cases[] = {
      {70, "  REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE     Press any key"},
      {71, "  INSERT DISKETTE OR CLOSE DRIVE DOOR     Press any key"},
  };
  for (const Case& c : cases) {
    KeyScript keys("xx");
    // The fault lasts for two tries: the message shows each time.
    keys.on_wait = [&](std::size_t wait) {
      // An injected error serves one call. The one set before the put brings wait 0; this one, set
      // during that wait, fails the first retry and brings wait 1. Nothing is injected then, so
      // the second retry writes the record.
      if (wait == 0) platform::inject_dos_error(c.error);
    };
    Frame frame(block);
    frame.startup();
    platform::RecordFile chart(kChart, 240);
    platform::inject_dos_error(c.error);
    EXPECT_TRUE(chart.put(1, "10100   CASH"));
    ASSERT_EQ(keys.waits(), 2u) << c.error;
    EXPECT_EQ(keys.row(0, 25), c.line25);
    EXPECT_EQ(keys.row(1, 25), c.line25);
    EXPECT_EQ(chart.get(1).substr(0, 12), "10100   CASH");
    // The next case starts on an empty chart again.
    chart.close();
    std::filesystem::remove(data_file("CHART.ABC"));
  }
}

TEST_F(ErrorTrap, EscAtARetryMessageGivesUpThroughTheFatalPath) {
  // The disk stays faulty: every call after a key fails again.
  for (int error : {70, 71}) {
    KeyScript keys("x{ESC}{ESC}{ESC}{ESC}{ESC}");
    keys.on_wait = [&](std::size_t) { platform::inject_dos_error(error); };
    Frame frame(block);
    frame.startup();
    platform::RecordFile chart(kChart, 240);
    try {
      // The number given here is the one the fatal report prints as its error line.
      kova::lib::Routine routine(2100);
      platform::inject_dos_error(error);
      chart.put(1, "10100   CASH");
      ADD_FAILURE() << "the program went on after Esc, error " << error;
    } catch (const platform::EndRequest& e) {
      // Code 1 together with the error flag of -1 below marks a fatal end; an ordinary end of
      // session gives 0 for both.
      EXPECT_EQ(e.code, 1) << error;
    }
    platform::take_injected_error();  // what the last key left for the next call
    // x retried once; Esc ended the session, whose own failing calls were
    // given up at Esc too.
    EXPECT_TRUE(keys.row(1, 25).find("Press any key") != std::string::npos) << error;
    EXPECT_EQ(frame.error_flag, -1);
    EXPECT_EQ(kova::testkit::screen_row_trimmed(23),
              std::string(34, ' ') + "ERROR   " + std::to_string(error) + "  error line  2100");
    EXPECT_TRUE(kova::testkit::screen_row_trimmed(11).find("KOVA/LDG Session ended") !=
                std::string::npos);
  }
}

TEST_F(ErrorTrap, EscAtARetryMessageWhileTheSessionEndsSkipsTheCall) {
  // A write-protected data folder at End Session: Esc passes each failing
  // call over, and the session ends without a fatal report.
  KeyScript keys("{ESC}{ESC}{ESC}{ESC}{ESC}{ESC}");
  keys.on_wait = [&](std::size_t) { platform::inject_dos_error(70); };
  Frame frame(block);
  frame.startup();
  platform::inject_dos_error(70);
  try {
    // Once the session is ending, Esc no longer starts the fatal path, so the same error 70 that
    // is fatal in the test above lets the end run to its finish here.
    frame.end_session();
    ADD_FAILURE() << "the session did not end";
  } catch (const platform::EndRequest& e) {
    EXPECT_EQ(e.code, 0);
  }
  platform::take_injected_error();
  ASSERT_GE(keys.waits(), 1u);
  EXPECT_EQ(keys.row(0, 25), "  REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE     Press any key");
  EXPECT_EQ(frame.error_flag, 0);
  EXPECT_TRUE(kova::testkit::screen_row_trimmed(11).find("KOVA/LDG Session ended") !=
              std::string::npos);
}

TEST_F(ErrorTrap, AFullDiskIsShownAndTheWriteSkipped) {
  KeyScript keys("x");
  Frame frame(block);
  frame.startup();
  platform::RecordFile chart(kChart, 240);
  platform::inject_dos_error(61);
  EXPECT_FALSE(chart.put(1, "10100   CASH"));
  // The injected error is used up by the first try, so a retry would have succeeded and left one
  // record. A count of 0 shows that the write was dropped.
  EXPECT_EQ(chart.record_count(), 0);
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_EQ(keys.row(0, 1).substr(0, 25), "PELMO/LDG Software Series");
  EXPECT_EQ(keys.row(0, 12), std::string(33, ' ') + " DISK FULL");
  EXPECT_EQ(keys.row(0, 14), std::string(21, ' ') + " ALL DATA MAY NOT BE WRITTEN TO DISK");
  EXPECT_EQ(keys.row(0, 16), std::string(32, ' ') + "Press any key");
}

TEST_F(ErrorTrap, TheUnpaddedDiskFullLines) {
  KeyScript keys("x");
  kova::lib::FrameOptions options;
  options.trap.padded_disk_full = false;
  Frame frame(block, options);
  frame.startup();
  platform::RecordFile chart(kChart, 240);
  platform::inject_dos_error(61);
  EXPECT_FALSE(chart.put(1, "10100   CASH"));
  // Without the padding the lines start elsewhere: DISK FULL in column 36 instead of 35, and the
  // second line in column 22 instead of 23.
  EXPECT_EQ(keys.row(0, 12), std::string(35, ' ') + "DISK FULL");
  EXPECT_EQ(keys.row(0, 14), std::string(21, ' ') + "ALL DATA MAY NOT BE WRITTEN TO DISK");
}

TEST_F(ErrorTrap, PrinterTroublesAskToContinueAndRetryAfterANull) {
  struct Case {
    std::uint8_t status;  // of the printer when the report prints
    int injected;         // or an error the platform reports
    // The columns fit (79 - length) / 2 with halves rounded to the even number: 44 characters give
    // 17.5 and so 18, 38 give 20.5 and so 20, and 27 give 26.
    int row, col;  // where the message stands, centred on 79 columns
    std::string text;
    bool instructions;
  } cases[] = {
      {platform::lpt::Ready | platform::lpt::OutOfPaper, 0, 6, 18,
       "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD", false},
      {platform::lpt::NotBusy | platform::lpt::IoError, 0, 6, 20,
       "PAPER IS JAMMED OR PRINTER IS OFF-LINE", true},
      {platform::lpt::Ready, 68, 6, 20, "PAPER IS JAMMED OR PRINTER IS OFF-LINE", true},
      {platform::lpt::Ready | platform::lpt::TimeOut, 0, 12, 26, "YOUR PRINTER IS NOT ON-LINE",
       false},
  };
  for (const Case& c : cases) {
    fresh_printer();
    KeyScript keys("c");
    // The printer comes right while the message waits for its key, so the retry after Continue
    // succeeds and there is one wait.
    keys.on_wait = [&](std::size_t) { printer->set_status(platform::lpt::Ready); };
    Frame frame(block);
    frame.startup();
    frame.SHOWTITLE("T R I A L   B A L A N C E");
    printer->set_status(c.status);
    if (c.injected) platform::inject_dos_error(c.injected);
    EXPECT_TRUE(platform::lprint("LINE 1\r\n")) << c.text;
    ASSERT_EQ(keys.waits(), 1u) << c.text;
    EXPECT_EQ(keys.row(0, c.row), std::string(c.col - 1, ' ') + c.text);
    EXPECT_EQ(keys.row(0, 4).find("T R I A L") != std::string::npos, true);
    // The numbered instructions belong to the jammed or off-line message; the other two messages
    // appear without them.
    EXPECT_EQ(keys.shows(0, "1.  If paper is jammed"), c.instructions) << c.text;
    EXPECT_EQ(keys.shows(0, "2.  Make sure printer is on-line"), c.instructions) << c.text;
    EXPECT_TRUE(keys.shows(0, "Continue  Quit"));
    // Continue sends a null byte before the line is printed again. The length of 9, one null and
    // eight characters, has to be given because the string would otherwise end at the null.
    EXPECT_EQ(printer->output(), std::string("\0LINE 1\r\n", 9)) << c.text;
    // Read from the live screen after the retry: the line about Esc is back in row 12, where the
    // off-line message may have stood.
    EXPECT_EQ(kova::testkit::screen_at(12, 26, 30), " Press <Esc> to Quit Printing ");
  }
}

TEST_F(ErrorTrap, PrinterQuitLeavesTheRunForTheMenu) {
  for (const char* key : {"{ENTER}", "q", "{ESC}"}) {  // Quit is highlighted first
    KeyScript keys(key);
    Frame frame(block);
    frame.startup();
    printer->set_status(platform::lpt::Ready | platform::lpt::OutOfPaper);
    try {
      platform::lprint("LINE 1\r\n");
      ADD_FAILURE() << "the printer run went on after " << key;
    } catch (const kova::lib::ReturnToMenu& r) {
      // By default Quit leaves with this flag false; the printer_quit_leaves option, tested below,
      // turns it to true.
      EXPECT_FALSE(r.to_program_switch);
    }
    // Quitting sends nothing at all, not even the null that comes before a retry.
    EXPECT_EQ(printer->output(), "");
  }
}

TEST_F(ErrorTrap, AProgramsOwnPrinterAndDiskTexts) {
  kova::lib::FrameOptions options;
  options.trap.offline_text = "YOUR PRINTER IN NOT ON-LINE";
  // Moves the line about Esc, shown again after a retry, from row 12 to row 22. The message itself
  // stays in row 12.
  options.trap.printing_line_row = 22;
  options.trap.printer_quit_leaves = true;
  {
    KeyScript keys("c");
    keys.on_wait = [&](std::size_t) { printer->set_status(platform::lpt::Ready); };
    Frame frame(block, options);
    frame.startup();
    printer->set_status(platform::lpt::Ready | platform::lpt::TimeOut);
    EXPECT_TRUE(platform::lprint("LINE 1\r\n"));
    EXPECT_EQ(keys.row(0, 12), std::string(25, ' ') + "YOUR PRINTER IN NOT ON-LINE");
    EXPECT_EQ(kova::testkit::screen_at(22, 26, 30), " Press <Esc> to Quit Printing ");
  }
  {
    KeyScript keys("q");
    Frame frame(block, options);
    frame.startup();
    printer->set_status(platform::lpt::Ready | platform::lpt::OutOfPaper);
    try {
      platform::lprint("LINE 1\r\n");
      ADD_FAILURE() << "the printer run went on";
    } catch (const kova::lib::ReturnToMenu& r) {
      EXPECT_TRUE(r.to_program_switch);
    }
  }
}

TEST_F(ErrorTrap, AFullDiskThatLeavesTheProgram) {
  KeyScript keys("x");
  kova::lib::FrameOptions options;
  options.trap.padded_disk_full = false;
  // With this option a full disk no longer makes put return false: after the key the trap throws
  // ReturnToMenu, and the caller never gets its result.
  options.trap.disk_full_diskette_leaves = true;
  Frame frame(block, options);
  frame.startup();
  platform::RecordFile chart(kChart, 240);
  platform::inject_dos_error(61);
  try {
    chart.put(1, "10100   CASH");
    ADD_FAILURE() << "the write went on";
  } catch (const kova::lib::ReturnToMenu& r) {
    EXPECT_TRUE(r.to_program_switch);
  }
  ASSERT_EQ(keys.waits(), 1u);
  EXPECT_EQ(keys.row(0, 12), std::string(35, ' ') + "DISK FULL");
  EXPECT_EQ(keys.row(0, 16), std::string(20, ' ') + "PUT A DISKETTE IN DRIVE " + block.DataPath);
  // Row 16 now holds the line about the diskette, so the key prompt stands in row 23 instead.
  EXPECT_EQ(keys.row(0, 23), std::string(32, ' ') + "Press any key");
}

TEST_F(ErrorTrap, AnyOtherErrorEndsTheSessionWithTheFatalReport) {
  // The second text has a comma inside quotes; the report must show it whole and without the
  // quotes.
  kova::testkit::write_host_file(program_file("ERROR.TXT"),
                                 "52,Bad file name or number\r\n53,\"The file, it was not found\"\r\n");
  KeyScript keys("");
  Frame frame(block);
  frame.startup();
  frame.SHOWTITLE("C H A R T");
  try {
    kova::lib::Routine routine(1230);
    // The error is set before the file object is made, so it is the opening that fails and the
    // constructor does not return.
    platform::inject_dos_error(53);
    platform::RecordFile chart(kChart, 240);
    ADD_FAILURE() << "the program went on after the fatal error";
  } catch (const platform::EndRequest& e) {
    EXPECT_EQ(e.code, 1);
  }
  EXPECT_EQ(frame.error_flag, -1);
  EXPECT_EQ(kova::testkit::screen_row_trimmed(4).find("C H A R T") != std::string::npos, true);
  EXPECT_EQ(kova::testkit::screen_at(11, 33, 22), "KOVA/LDG Session ended");
  EXPECT_EQ(kova::testkit::screen_at(14, 22, 39), "DON'T FORGET TO BACK UP YOUR DATA FILES");
  EXPECT_EQ(kova::testkit::screen_row_trimmed(23), std::string(34, ' ') + "ERROR   53  error line  1230");
  EXPECT_EQ(kova::testkit::screen_row_trimmed(24), std::string(34, ' ') + "The file, it was not found");
  // The fatal report ends the session without waiting for a key, which is why the script is empty.
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(ErrorTrap, ATrapThatHandlesLessTreatsTheRestAsFatal) {
  KeyScript keys("");
  kova::lib::FrameOptions options;
  // Out of paper arrives as error 27, which is not in this list, so the trap skips the Continue or
  // Quit question and goes straight to the fatal end.
  options.trap.handled = {70, 71, 61};
  Frame frame(block, options);
  frame.startup();
  printer->set_status(platform::lpt::Ready | platform::lpt::OutOfPaper);
  EXPECT_THROW(platform::lprint("x"), platform::EndRequest);
  // No Routine is alive here, so the error line is 0.
  EXPECT_EQ(kova::testkit::screen_row_trimmed(23), std::string(34, ' ') + "ERROR   27  error line  0");
  // Without ERROR.TXT the text line stays empty.
  EXPECT_EQ(kova::testkit::screen_row_trimmed(24), "");
}

TEST_F(ErrorTrap, AMissingFileIsRetriedWhenTheProgramsOwnMendMadeIt) {
  struct Case {
    bool mends;
    bool fatal;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.mends);
    // The first case leaves the file behind; without the removal the second would open it and
    // never reach the mend.
    std::filesystem::remove(data_file("NOTES.ABC"));
    KeyScript keys("");
    kova::lib::FrameOptions options;
    options.trap.handled = {53};
    int calls = 0;
    // The return value decides what follows: true has the opening tried again, false makes the
    // error fatal. Writing the file before returning true lets the retry find it and read "made".
    options.trap.file_not_found = [&](Frame&) {
      ++calls;
      if (c.mends) kova::testkit::write_host_file(data_file("NOTES.ABC"), "made");
      return c.mends;
    };
    Frame frame(block, options);
    frame.startup();
    bool ended = false;
    try {
      platform::TextFile notes("C:\\KOVA\\DATA\\NOTES.ABC", platform::TextFile::Mode::Input);
      EXPECT_EQ(notes.read_line(), "made");
    } catch (const platform::EndRequest&) {
      ended = true;
    }
    EXPECT_EQ(ended, c.fatal);
    // One call in both cases: the mended file opens at the first retry, and a refusal is not asked
    // again.
    EXPECT_EQ(calls, 1);
  }
}
