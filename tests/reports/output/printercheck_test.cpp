/*
 * Runs the printer check and the pause after a full screen with scripted keys, and tests the
 * answer returned as well as what the user sees. A fake printer takes the place of LPT1 and
 * records the bytes sent to it.
 */
#include "reports/output/printercheck.h"

#include <gtest/gtest.h>

#include "output_fixture.h"
#include "platform/printer.h"
#include "platform/video.h"
#include "reports/output/reportoutput.h"
#include "reports/output/screenpause.h"
#include "testkit/screen.h"

namespace {

using kova::platform::FakePrinter;
using kova::report_output::PRINTERCHECK;
using kova::testing_output::fake_printer;
using kova::testing_output::OutputClient;
using kova::testkit::KeyScript;
using kova::testkit::screen_row_trimmed;
namespace lpt = kova::platform::lpt;

TEST(PrinterCheck, GoesOnWithTheSetUpStringOrGivesUp) {
  OutputClient client;
  kova::lib::ChainBlock block = client.session();
  // A backslash and a decimal number stand for one byte: 27 becomes the escape character, and the
  // E follows as it is.
  block.PrinterCode = "\\27E";
  {
    FakePrinter& printer = fake_printer(lpt::Ready);
    KeyScript keys("");
    kova::lib::Frame frame(block);
    EXPECT_TRUE(PRINTERCHECK(frame));
    // Two literals, because the E would otherwise be read as another hex digit of the escape.
    EXPECT_EQ(printer.output(), "\x1b" "E");
    kova::report_output::show_printing_line(frame);
    EXPECT_EQ(screen_row_trimmed(22), std::string(25, ' ') + " Press <Esc> to Quit Printing");
  }
  FakePrinter& printer = fake_printer(lpt::IoError);
  KeyScript keys("N");
  kova::lib::Frame frame(block);
  EXPECT_FALSE(PRINTERCHECK(frame));
  EXPECT_TRUE(keys.shows(0, "Printer NOT ready.  Check printer or CONFIG.SYS file."));
  // After "N" the set-up string is not sent either.
  EXPECT_EQ(printer.output(), "");
}

TEST(ScreenPaging, ContinueOrQuitAfterAFullScreen) {
  // Enter takes the preselected choice, 1 for Continue and 2 for Quit; Esc quits even with
  // Continue preselected.
  struct Case {
    const char* keys;
    int preselect;
    bool go_on;
  } cases[] = {{"c", 1, true}, {"q", 1, false}, {"{ESC}", 1, false}, {"{ENTER}", 1, true},
               {"{ENTER}", 2, false}};
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    kova::lib::ChainBlock block;
    kova::report_output::ReportOutput scrn = kova::report_output::ReportOutput::screen();
    for (int i = 1; i <= 20; ++i) scrn.line("REPORT LINE " + std::to_string(i));
    // The pause must leave the twenty report rows standing, which the check of row 20 shows.
    EXPECT_EQ(kova::report_output::screen_pause(block, c.preselect), c.go_on) << c.keys;
    EXPECT_EQ(keys.row(0, 23), std::string(30, ' ') + "  Continue  Quit") << c.keys;
    EXPECT_EQ(keys.row(0, 20), "REPORT LINE 20");
  }
}

}  // namespace
