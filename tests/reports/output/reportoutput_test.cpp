/*
 * Checks what ReportOutput sends to a file, to the printer and to the screen, and what happens
 * when a device fails. The object keeps the current column, on which at(), tab() and the line
 * breaks depend. Printer output goes to a FakePrinter, whose bytes are compared as a whole. The
 * printer width is a setting outside the object, so two tests save it and put it back. Device
 * errors reach the installed trap, which decides whether the report goes on.
 */
#include "reports/output/reportoutput.h"

#include <gtest/gtest.h>

#include "lib/frame.h"
#include "output_fixture.h"
#include "platform/printer.h"
#include "platform/video.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/screen.h"

namespace {

using kova::platform::FakePrinter;
using kova::report_output::ReportOutput;
using kova::testing_output::fake_printer;
using kova::testing_output::OutputClient;
using kova::testkit::KeyScript;
using kova::testkit::screen_row_trimmed;
namespace lpt = kova::platform::lpt;

// The same report body for every device.
void body(ReportOutput& out) {
  // After "AT FIVE" the output is past column 3, so at(3) starts a new line by itself. The form
  // feed leaves the column at 1: "A" takes column 1, and tab(4) adds two blanks before "B".
  out.line("FIRST");
  out.at(5, "AT FIVE");
  out.at(3, "NEXT LINE");
  out.line();
  out.form_feed();
  out.print("A");
  out.tab(4);
  out.line("B");
}

TEST(ReportOutput, AFileAndThePrinterTakeTheSameBytes) {
  const std::string expected = "FIRST\r\n    AT FIVE\r\n  NEXT LINE\r\n\fA  B\r\n";
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  // Longer than the new report, so any old bytes left behind would show up at its end.
  kova::testkit::write_host_file(c.fx.drives().host('C', "KOVA/DATA/OLD.PRN"), std::string(500, 'o'));
  ReportOutput file = ReportOutput::file(kova::report_output::prn_file_name(block, "OLD"));
  ASSERT_TRUE(file.is_open());
  body(file);
  file.close();
  EXPECT_EQ(c.prn("OLD"), expected);  // replaced, not appended to

  FakePrinter& printer = fake_printer();
  ReportOutput lpt1 = ReportOutput::printer();
  EXPECT_TRUE(lpt1.is_printer());
  body(lpt1);
  EXPECT_EQ(printer.output(), expected);  // each line sent as it ends
}

TEST(ReportOutput, ThePrinterBreaksALineAtItsWidth) {
  FakePrinter& printer = fake_printer();
  kova::platform::set_printer_width(254);
  ReportOutput lpt1 = ReportOutput::printer();
  // 300 characters at width 254: a CR LF goes out after the 254th, and the other 46 follow.
  lpt1.line(std::string(300, 'x'));
  EXPECT_EQ(printer.output(), std::string(254, 'x') + "\r\n" + std::string(46, 'x') + "\r\n");
}

// The break comes when a character no longer fits, not when the line is full. At width 10, 4 + 6
// characters stay on one line, and 4 + 7 put the last one on the next. A line of exactly 10
// therefore gets one CR LF, not two.
TEST(ReportOutput, APrinterLineBreaksOnlyWhereItPassesTheWidth) {
  struct Case {
    int width;
    std::size_t printed, line;  // characters printed first, then the line's
    std::string sent;
  } cases[] = {
      {10, 0, 10, "xxxxxxxxxx\r\n"},
      {10, 0, 11, "xxxxxxxxxx\r\nx\r\n"},
      {10, 4, 6, "aaaaxxxxxx\r\n"},
      {10, 4, 7, "aaaaxxxxxx\r\nx\r\n"},
      {10, 10, 1, "aaaaaaaaaa\r\nx\r\n"},
      {10, 0, 0, "\r\n"},
      {10, 3, 0, "aaa\r\n"},
      {10, 0, 25, "xxxxxxxxxx\r\nxxxxxxxxxx\r\nxxxxx\r\n"},
      {0, 0, 300, std::string(300, 'x') + "\r\n"},  // no width: never broken
  };
  const int width = kova::platform::printer_width();
  for (const Case& c : cases) {
    // A new printer per case, so its output holds the bytes of this case alone.
    FakePrinter& printer = fake_printer();
    kova::platform::set_printer_width(c.width);
    ReportOutput lpt1 = ReportOutput::printer();
    lpt1.print(std::string(c.printed, 'a'));
    lpt1.line(std::string(c.line, 'x'));
    EXPECT_EQ(printer.output(), c.sent) << c.width << " " << c.printed << " " << c.line;
    // Ending the line brings the column back to 1, also when the line was broken on the way.
    EXPECT_EQ(lpt1.column(), 1);
  }
  kova::platform::set_printer_width(width);
}

TEST(ReportOutput, TabsOfAnyLengthGiveTheirBlanks) {
  struct Case {
    std::size_t printed;  // characters before the tab
    int column;
  } cases[] = {{0, 1}, {0, 5}, {0, 64}, {0, 65}, {0, 66}, {3, 130}, {0, 200}, {10, 5}};
  const int width = kova::platform::printer_width();
  // Wider than the largest column of the cases, 200, so that no break at the width gets into them.
  kova::platform::set_printer_width(254);
  for (const Case& c : cases) {
    // Past the column a new line comes first.
    const std::string before(c.printed, 'a');
    // With 10 characters printed the output stands at column 11, past 5, so a CR LF and 4 blanks
    // come before the X. With 3 printed, column 130 needs 129 - 3 = 126 blanks.
    const std::string expected =
        static_cast<int>(c.printed) + 1 > c.column
            ? before + "\r\n" + std::string(static_cast<std::size_t>(c.column - 1), ' ') + "X\r\n"
            : before + std::string(static_cast<std::size_t>(c.column - 1) - c.printed, ' ') + "X\r\n";
    FakePrinter& printer = fake_printer();
    ReportOutput lpt1 = ReportOutput::printer();
    lpt1.print(before);
    lpt1.at(c.column, "X");
    lpt1.line();
    EXPECT_EQ(printer.output(), expected) << c.printed << " " << c.column;
  }
  // On the printer a tab past its width breaks the line there.
  FakePrinter& printer = fake_printer();
  ReportOutput lpt1 = ReportOutput::printer();
  // 299 blanks come before the X: 254 fill the first line and 45 start the second.
  lpt1.at(300, "X");
  lpt1.line();
  EXPECT_EQ(printer.output(), std::string(254, ' ') + "\r\n" + std::string(45, ' ') + "X\r\n");
  kova::platform::set_printer_width(width);
  // On the screen the blanks run on to the next row after column 80.
  KeyScript keys("");
  ReportOutput scrn = ReportOutput::screen();
  // Ends the current row, so that the tab below starts from column 1.
  scrn.line();
  const int row = kova::platform::video().cursor_row();
  // 99 blanks: 80 fill the row and 19 go on the next, which puts the T in column 20 and leaves the
  // output at 21.
  scrn.at(100, "T");
  EXPECT_EQ(screen_row_trimmed(row + 1), std::string(19, ' ') + "T");
  EXPECT_EQ(scrn.column(), 21);
}

TEST(ReportOutput, PaperOutDuringOutputGoesToTheTrapsPrinterScreen) {
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  FakePrinter& printer = fake_printer();
  {
    KeyScript keys("c");
    // Runs while the trap waits for a key, so the printer is ready again when Continue sends the
    // line a second time.
    keys.on_wait = [&](std::size_t) { printer.set_status(lpt::Ready); };
    kova::lib::Frame frame(block);
    frame.install_trap();
    ReportOutput lpt1 = ReportOutput::printer();
    lpt1.line("LINE 1");
    printer.set_status(lpt::Selected | lpt::OutOfPaper);
    lpt1.line("LINE 2");  // Continue: sent again once the paper is in
    EXPECT_TRUE(keys.shows(0, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  }
  // A NUL byte reaches the printer ahead of the repeated line. It is added as a char, because a
  // NUL inside a literal would end the text there.
  EXPECT_EQ(printer.output(), std::string("LINE 1\r\n") + '\0' + "LINE 2\r\n");

  KeyScript keys("q");
  kova::lib::Frame frame(block);
  frame.install_trap();
  ReportOutput lpt1 = ReportOutput::printer();
  printer.set_status(lpt::IoError);  // off-line
  // Quit does not come back to the report: line() leaves by an exception.
  EXPECT_THROW(lpt1.line("LINE 3"), kova::lib::ReturnToMenu);
  EXPECT_TRUE(keys.shows(0, "PAPER IS JAMMED OR PRINTER IS OFF-LINE"));
}

TEST(ReportOutput, AFullDiskGoesToTheTrap) {
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  kova::testkit::RecordingTrap trap;
  ReportOutput file = ReportOutput::file(kova::report_output::prn_file_name(block, "FULL"));
  kova::testkit::FileSizeLimit limit(10000);
  // 43 bytes a line with its CR LF, so 86,000 bytes in all against the limit of 10,000.
  for (int i = 0; i < 2000; ++i) file.line("A REPORT LINE OF SOME LENGTH, ONE OF MANY");
  // Closed while the limit still holds, so what is left to write meets it too.
  file.close();
  limit.lift();
  // Each block that does not fit is one failed write; the trap skips them.
  ASSERT_FALSE(trap.codes().empty());
  for (int code : trap.codes()) EXPECT_EQ(code, kova::platform::doserr::DiskFull);
}

TEST(ReportOutput, AFileThatCannotBeOpenedTakesNothing) {
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  block.DataPath = "D:\\";  // no such drive
  kova::testkit::RecordingTrap trap;
  ReportOutput file = ReportOutput::file(kova::report_output::prn_file_name(block, "LOST"));
  EXPECT_FALSE(file.is_open());
  for (int i = 0; i < 5000; ++i) file.line("A LINE THAT GOES NOWHERE");
  file.close();
  // One code, from the attempt to open; the 5000 lines and the close add none.
  EXPECT_EQ(trap.codes(), std::vector<int>{kova::platform::doserr::DriveNotReady});
}

TEST(ReportOutput, TheScreenScrollsRowsOneToTwentyFour) {
  KeyScript keys("");
  auto& v = kova::platform::video();
  v.put(25, 1, "MESSAGE LINE", 7);
  ReportOutput scrn = ReportOutput::screen();
  for (int i = 1; i <= 26; ++i) scrn.line("ROW " + std::to_string(i));
  EXPECT_EQ(screen_row_trimmed(1), "ROW 4");
  EXPECT_EQ(screen_row_trimmed(23), "ROW 26");
  EXPECT_EQ(screen_row_trimmed(24), "");
  EXPECT_EQ(screen_row_trimmed(25), "MESSAGE LINE");
  EXPECT_EQ(v.cursor_row(), 24);
  EXPECT_EQ(v.cursor_col(), 1);

  scrn.print(std::string(85, 'w'));  // past column 80 on to the next row, which scrolls
  EXPECT_EQ(screen_row_trimmed(23), std::string(80, 'w'));
  EXPECT_EQ(screen_row_trimmed(24), "wwwww");
  // After five letters the output stands at column 6, so four blanks lead up to column 10.
  scrn.at(10, "T");
  EXPECT_EQ(screen_row_trimmed(24), "wwwww    T");

  // On the screen a form feed clears rows 1 to 24 and sends the cursor to the top; row 25 is left
  // alone.
  scrn.form_feed();
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(screen_row_trimmed(r), "") << r;
  EXPECT_EQ(screen_row_trimmed(25), "MESSAGE LINE");
  scrn.line("TOP");
  EXPECT_EQ(screen_row_trimmed(1), "TOP");
  EXPECT_EQ(v.cursor_row(), 2);
}

}  // namespace
