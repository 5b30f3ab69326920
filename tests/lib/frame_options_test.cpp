// The frame where a program asks for its own differences: a start-up that
// leaves the block as it came, a retry message on a row of its own that Esc
// gives up, and a message line that does not wait.
#include <gtest/gtest.h>

#include "data/write_hook.h"
#include "frame_fixture.h"
#include "lib/frame.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "testkit/screen.h"

using kova::lib::Frame;
using kova::lib::FrameOptions;
using kova::testkit::KeyScript;
namespace platform = kova::platform;

namespace {

const std::string kChart = "C:\\KOVA\\DATA\\CHART.ABC";

// Options of a program that retries only errors 70 and 71, told on row 24. Its start-up leaves the
// block alone, and its message line returns at once instead of waiting for a key.
FrameOptions own_frame() {
  FrameOptions o;
  o.trap.handled = {70, 71};
  o.trap.retry_row = 24;
  o.startup_sets_block = false;
  o.message_line_waits = false;
  return o;
}

class FrameOptionsTest : public kova::testing_frame::FrameTest {
 protected:
  // These dates differ from the Dec and 1999 that the tests put in the block, so a start-up that
  // overwrote it would show.
  FrameOptionsTest() { write_client("ACME CORPORATION", "063024", "011525"); }
};

TEST_F(FrameOptionsTest, AStartUpThatLeavesTheBlockAsItCame) {
  KeyScript keys("");
  block.HandOver = "POST-FROM-CONSOL";
  block.ClientName = "NAME FROM THE CHAIN";
  block.FyeMonth = "Dec ";
  block.FyeYear = 1999;
  platform::set_printer_width(80);
  Frame frame(block, own_frame());
  EXPECT_EQ(frame.startup(), "POST-FROM-CONSOL");
  EXPECT_EQ(block.HandOver, "POST-FROM-CONSOL");
  EXPECT_EQ(block.ClientName, "NAME FROM THE CHAIN");
  EXPECT_EQ(block.FyeMonth, "Dec ");
  EXPECT_EQ(block.FyeYear, 1999);
  EXPECT_EQ(platform::printer_width(), 80);
  EXPECT_EQ(frame.client().Name, "ACME CORPORATION");  // read into the frame all the same
  EXPECT_FALSE(platform::video().cursor_on());
}

// HandOver and the dates stay under both settings and only the name depends on the choice. The
// printer is still set to 254, unlike with startup_sets_block off.
TEST_F(FrameOptionsTest, AStartUpThatKeepsTheDatesOrTheNameToo) {
  using Keeps = FrameOptions::StartupKeeps;
  for (Keeps keeps : {Keeps::DatesKept, Keeps::NameAndDatesKept}) {
    KeyScript keys("");
    block.HandOver = "KEPT";
    block.ClientName = "NAME FROM THE CHAIN";
    block.FyeMonth = "Dec ";
    platform::set_printer_width(80);
    FrameOptions o;
    o.startup_keeps = keeps;
    Frame frame(block, o);
    EXPECT_EQ(frame.startup(), "KEPT");
    EXPECT_EQ(block.HandOver, "KEPT");
    EXPECT_EQ(block.FyeMonth, "Dec ");
    EXPECT_EQ(block.ClientName,
              keeps == Keeps::DatesKept ? "ACME CORPORATION" : "NAME FROM THE CHAIN");
    EXPECT_EQ(platform::printer_width(), 254);
  }
}

TEST_F(FrameOptionsTest, RetriesAreToldOnTheirRowAndEscGivesUpThroughTheFatalPath) {
  struct Case {
    int error;
    const char* text;
  } cases[] = {{70, "REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE"},
               {71, "INSERT DISKETTE OR CLOSE DRIVE DOOR"}};
  for (const Case& c : cases) {
    std::string line = std::string("  ") + c.text + "    Press any key";
    // For error 70 this is 2 blanks, 43 characters of text, 4 blanks and the 13 of the key prompt,
    // 62 in all; padding to 79 checks that the rest of the row is blank too.
    line.resize(79, ' ');
    {
      KeyScript keys("x");
      Frame frame(block, own_frame());
      frame.startup();
      platform::RecordFile chart(kChart, 240);
      // The error meets the first attempt only: after the key x the same put is tried again and
      // succeeds, so the record can be read back below.
      platform::inject_dos_error(c.error);
      EXPECT_TRUE(chart.put(1, "10100   CASH"));
      ASSERT_EQ(keys.waits(), 1u);
      EXPECT_EQ(kova::testkit::cells(keys.screen(0), 24, 1, 79), line);
      EXPECT_EQ(kova::testkit::attr_of(keys.screen(0), 24, 1, 79), frame.message_attr());
      EXPECT_EQ(keys.screen(0).beeps(), 1);
      EXPECT_EQ(kova::testkit::screen_row_trimmed(24), "");  // the row as it was
      EXPECT_EQ(chart.get(1).substr(0, 12), "10100   CASH");
    }
    {
      KeyScript keys("{ESC}");
      Frame frame(block, own_frame());
      frame.startup();
      platform::RecordFile chart(kChart, 240);
      platform::inject_dos_error(c.error);
      // Esc turns the retry into the fatal end: put throws EndRequest, error_flag becomes -1 and
      // the error is shown on row 23, not on the retry row.
      EXPECT_THROW(chart.put(2, "x"), platform::EndRequest);
      EXPECT_EQ(frame.error_flag, -1);
      EXPECT_EQ(
          kova::testkit::screen_row_trimmed(23),
          std::string(34, ' ') + "ERROR  " + kova::lib::basic_str(c.error) + "  error line  0");
    }
  }
}

TEST_F(FrameOptionsTest, EveryOtherErrorIsFatalDiskFullAndPrinterIncluded) {
  for (const int error : {61, 27, 24}) {
    // No keys are scripted: these codes are not in trap.handled, so put must end the request
    // without a prompt.
    KeyScript keys("");
    Frame frame(block, own_frame());
    frame.startup();
    platform::RecordFile chart(kChart, 240);
    platform::inject_dos_error(error);
    EXPECT_THROW(chart.put(1, "x"), platform::EndRequest) << error;
    EXPECT_EQ(keys.waits(), 0u);
  }
}

TEST_F(FrameOptionsTest, TheMessageLineGoesOnAndTheReminderShowsOncePerVisit) {
  KeyScript keys("");
  block.ReminderMode = -1;
  // A limit of 0 lets a single write raise the reminder, as the last write of this test shows.
  block.WriteLimit = 0;
  Frame frame(block, own_frame());
  frame.startup();
  // The row is filled with x so that anything message_line fails to blank beside its text would be
  // seen.
  kova::lib::VIDPRINT(std::string(79, 'x'), 25, 1, 7);
  frame.message_line("HELLO");
  // HELLO starts in column (79 - 5) / 2 = 37, and the 45 characters of the reminder in (79 - 45) /
  // 2 = 17.
  EXPECT_EQ(kova::testkit::screen_row_trimmed(25), std::string(36, ' ') + "HELLO");
  EXPECT_EQ(kova::testkit::attr_of(platform::video(), 25, 37, 5), frame.message_attr());
  for (int i = 0; i < 3; ++i) kova::data::counted_write();
  const std::string reminder = "RETURN TO MAIN MENU TO BACKUP YOUR DATA FILES";
  EXPECT_EQ(kova::testkit::screen_row_trimmed(25), std::string(16, ' ') + reminder);
  frame.message_line("LATER");
  // reminder_shown is set by now, so this write leaves LATER standing.
  kova::data::counted_write();
  EXPECT_EQ(kova::testkit::screen_row_trimmed(25), std::string(36, ' ') + "LATER");
  frame.reminder_shown = false;  // a new visit of the menu
  kova::data::counted_write();
  EXPECT_EQ(kova::testkit::screen_row_trimmed(25), std::string(16, ' ') + reminder);
  EXPECT_EQ(keys.waits(), 0u);
  EXPECT_EQ(block.ReminderRaised, -1);
  EXPECT_EQ(block.WriteCount, 0);
}

}  // namespace
