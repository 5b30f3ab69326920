/*
 * Checks printing on LPT1 through a status byte, the result of lprint and the error codes that a
 * RecordingTrap collects. The device is global state: set_printer installs a fake, a file or a
 * shell command, and lprint and printer_status then act on it. Tests put the default back with
 * set_printer(nullptr), which also closes the old device, so what a command wrote is read only
 * after that.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::read_host_file;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDir;
using kova::testkit::write_host_file;

namespace {

// Puts a fake printer on LPT1 for the test and takes it away afterwards.
class FakeLpt1 : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<FakePrinter>();
    // The raw pointer has to be taken before the move, which leaves device empty. It stays good
    // only while this printer is installed, so a test of this fixture must not install another one
    // and still use fake.
    fake = device.get();
    set_printer(std::move(device));
  }
  void TearDown() override { set_printer(nullptr); }
  FakePrinter* fake = nullptr;
};

TEST_F(FakeLpt1, NotReadyRaisesTheErrorOfItsState) {
  // Code 0 means the text prints and the trap stays silent. Where several bits are set the order
  // matters: OutOfPaper together with IoError still gives the paper error, not the general fault.
  struct Case {
    std::uint8_t status;
    int code;
  } cases[] = {
      {lpt::Ready, 0},
      {lpt::Ready | lpt::Acknowledge, 0},
      {lpt::Ready | lpt::OutOfPaper, doserr::OutOfPaper},
      {lpt::OutOfPaper | lpt::IoError, doserr::OutOfPaper},
      {lpt::Ready | lpt::TimeOut, doserr::PrinterTimeout},
      {lpt::NotBusy, doserr::PrinterFault},   // not selected: off-line
      {lpt::Selected, doserr::PrinterFault},  // busy
      {lpt::Ready | lpt::IoError, doserr::PrinterFault},
  };
  for (const auto& c : cases) {
    fake->set_status(c.status);
    RecordingTrap trap;
    // The fake lives through the whole loop and its output grows, so each case compares with the
    // text before it. A refused print must add nothing.
    std::string before = fake->output();
    EXPECT_EQ(printer_status(), c.status);
    EXPECT_EQ(lprint("x"), c.code == 0) << int(c.status);
    EXPECT_EQ(trap.codes(), c.code ? std::vector<int>{c.code} : std::vector<int>{})
        << int(c.status);
    EXPECT_EQ(fake->output(), c.code ? before : before + "x") << int(c.status);
  }
}

TEST_F(FakeLpt1, RetriesWhileTheTrapSaysRetry) {
  fake->set_status(lpt::Ready | lpt::OutOfPaper);
  // The single Retry has to serve three errors: two for the paper and one for the injected
  // timeout.
  RecordingTrap trap({TrapAnswer::Retry});
  int calls = 0;
  trap.on_error = [&](int) {
    // The first error leaves the paper out, so the retry fails again and the code is recorded
    // twice. The third attempt prints, and the page appears once.
    if (++calls == 2) fake->set_status(lpt::Ready);  // the paper is reloaded
  };
  EXPECT_TRUE(lprint("page\f"));
  EXPECT_EQ(trap.codes(), (std::vector<int>{doserr::OutOfPaper, doserr::OutOfPaper}));
  EXPECT_EQ(fake->output(), "page\f");

  // The status is ready here, so the error comes from the injection alone. It strikes once, and
  // the retry gets through.
  inject_dos_error(doserr::PrinterTimeout);
  EXPECT_TRUE(lprint("more"));
  EXPECT_EQ(trap.codes().back(), doserr::PrinterTimeout);
  EXPECT_EQ(fake->output(), "page\fmore");
}

TEST(Printer, DefaultsToAReadyFakeAndKeepsItsWidth) {
  set_printer(nullptr);
  EXPECT_EQ(printer_status(), lpt::Ready);
  EXPECT_TRUE(lprint("x"));
  auto* fake = dynamic_cast<FakePrinter*>(&printer());
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->output(), "x");
  set_printer_width(254);
  EXPECT_EQ(printer_width(), 254);
  set_printer(nullptr);
}

TEST(Printer, FilePrinterAppendsToItsFile) {
  TempDir dir;
  write_host_file(dir.path() / "LPT1.PRN", "earlier\r\n");
  set_printer(make_file_printer(dir.path() / "LPT1.PRN"));
  EXPECT_EQ(printer_status(), lpt::Ready);
  EXPECT_TRUE(lprint("one\r\n"));
  EXPECT_TRUE(lprint("two\r\n"));
  EXPECT_EQ(read_host_file(dir.path() / "LPT1.PRN"), "earlier\r\none\r\ntwo\r\n");

  // The folders do not exist, yet making the device does not fail. The trouble shows first in the
  // status bit and then as a fault when printing.
  set_printer(make_file_printer(dir.path() / "NO" / "SUCH" / "FILE"));
  EXPECT_NE(printer_status() & lpt::IoError, 0);
  RecordingTrap trap;
  EXPECT_FALSE(lprint("lost"));
  EXPECT_EQ(trap.codes(), std::vector<int>{doserr::PrinterFault});
  set_printer(nullptr);
}

TEST(Printer, CommandPrinterPipesToTheCommand) {
  TempDir dir;
  std::string out = (dir.path() / "spooled").string();
  const auto log = dir.path() / "PRINTER.LOG";
  set_printer(make_command_printer("cat > '" + out + "'", log));
  EXPECT_EQ(printer_status(), lpt::Ready);
  EXPECT_TRUE(lprint("one "));
  EXPECT_TRUE(lprint("two"));
  set_printer(nullptr);  // the job ends when the device is closed
  // Both prints must reach one running command: a fresh one for each would empty the file again
  // through > and leave only "two".
  EXPECT_EQ(read_host_file(out), "one two");

  // A command that does not read: the output fails with a printer fault,
  // and the process lives on.
  set_printer(make_command_printer("exec true", log));
  RecordingTrap trap;
  // A short text could sit in the pipe's buffer and seem printed. One MiB is more than a pipe
  // holds by default, so the write has to meet the closed end.
  EXPECT_FALSE(lprint(std::string(1 << 20, 'x')));
  EXPECT_EQ(trap.codes(), std::vector<int>{doserr::PrinterFault});
  set_printer(nullptr);
  // The command ended with status 0 and wrote nothing, so the log is absent or empty although the
  // print failed.
  EXPECT_FALSE(std::filesystem::exists(log) && !read_host_file(log).empty()) << read_host_file(log);
}

TEST(Printer, AFailingCommandIsAPrinterFaultAndItsErrorsGoToTheLog) {
  // A shell gives 127 for a command it cannot find. In the last case $$ is the shell's own process
  // number, so it ends by a signal and has no exit status.
  struct Case {
    const char* command;
    const char* logged;  // what the command wrote, then how it ended
    const char* ended;
  } cases[] = {
      {"no-such-print-command", "not found", "exit status 127"},
      {"echo out of toner >&2; exit 4", "out of toner\n", "exit status 4"},
      {"echo queued; kill -TERM $$", "queued\n", "signal 15"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const auto log = dir.path() / "PRINTER.LOG";
    set_printer(make_command_printer(c.command, log));
    RecordingTrap trap;
    // The first lines may go to the pipe before the command has ended; the
    // first print after its end is refused.
    bool printed = true;
    // Waits up to about a second, 500 times 2 ms, for the command to end. Stopping at the first
    // refusal is what keeps the trap at exactly one code.
    for (int i = 0; i < 500 && printed; ++i) {
      printed = lprint("line\r\n");
      if (printed) ::usleep(2000);
    }
    EXPECT_FALSE(printed) << c.command;
    EXPECT_EQ(trap.codes(), std::vector<int>{doserr::PrinterFault}) << c.command;
    set_printer(nullptr);
    const std::string text = read_host_file(log);
    EXPECT_NE(text.find(c.logged), std::string::npos) << text;
    EXPECT_NE(text.find("kova: printer command ended with " + std::string(c.ended) + ": " + c.command),
              std::string::npos)
        << text;
  }
}

}  // namespace
