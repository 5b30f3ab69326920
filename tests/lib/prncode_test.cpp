/*
 * Follows printer codes from their typed form to the bytes sent, and through the readiness check
 * in front of them. PRNCODE looks at the status of the printer given to set_printer unless the
 * environment overrides the check, asks on row 23 while the printer is not ready, and returns 0 to
 * go on or 1 when the user says no. Printer and environment are shared by the whole process, so
 * the fixture sets its own and undoes both afterwards.
 */
#include <gtest/gtest.h>

#include "lib/prncode.h"
#include "platform/environment.h"
#include "platform/printer.h"
#include "testkit/screen.h"

using kova::testkit::KeyScript;
namespace lib = kova::lib;
namespace platform = kova::platform;

namespace {

class Prncode : public ::testing::Test {
 protected:
  Prncode() {
    auto fake = std::make_unique<platform::FakePrinter>();
    // The raw pointer has to be taken before the move gives the printer away. It stays valid only
    // until set_printer puts another one in its place.
    printer = fake.get();
    platform::set_printer(std::move(fake));
    // With no OVERRIDE entry here, the readiness check is active unless a test sets an environment
    // of its own.
    platform::set_environment_for_test(std::vector<std::string>{"PATH=C:\\DOS"});
  }
  ~Prncode() override {
    platform::set_printer(nullptr);
    platform::set_environment_for_test(std::nullopt);
  }
  platform::FakePrinter* printer;
  lib::ChainBlock block;
};

const std::string kNotReady =
    " Printer NOT ready.  Check printer or CONFIG.SYS file.     Continue? (Y/N) Y";

}  // namespace

TEST(PrinterCodeBytes, BackslashCodes) {
  // A backslash takes up to three decimal digits as one byte, so \0271 is code 27 and then the
  // character 1; without a digit it gives byte 0. Expected strings with a zero byte need an
  // explicit length, since a plain literal would end there. "\x1b" "E" is split because E would
  // otherwise be read as another hex digit.
  struct Case {
    std::string code;
    std::string bytes;
  } cases[] = {
      {"", ""},
      {"\\27\\15", "\x1b\x0f"},
      {"\\0271", std::string("\x1b") + "1"},       // three digits at most
      {"\\27E", "\x1b" "E"},
      {"ab\\x", std::string("ab\0x", 4)},          // a backslash before a letter
      {"\\", std::string(1, '\0')},
      {"\\\\12", std::string("\0\x0c", 2)},
      {"\\255\\300", std::string("\xff\0", 2)},    // above 255 sends code 0
      {"\\1b", "\x01" "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::printer_code_bytes(c.code), c.bytes) << c.code;
}

TEST(PrinterReady, SelectedAndNotBusyWithoutErrorOrPaperOut) {
  struct Case {
    std::uint8_t status;
    int ready;
  } cases[] = {
      {platform::lpt::Ready, 1},
      {platform::lpt::Ready | platform::lpt::Acknowledge, 1},
      {platform::lpt::Selected, 0},
      {platform::lpt::NotBusy, 0},
      {platform::lpt::Ready | platform::lpt::IoError, 0},
      {platform::lpt::Ready | platform::lpt::OutOfPaper, 0},
  };
  for (const Case& c : cases) {
    auto fake = std::make_unique<platform::FakePrinter>();
    fake->set_status(c.status);
    platform::set_printer(std::move(fake));
    // Starting from -1 proves that the call writes a result for both outcomes.
    int result = -1;
    lib::PRINTERREADY(result);
    // The cast prints the status as a number; a std::uint8_t would stream as a character.
    EXPECT_EQ(result, c.ready) << int(c.status);
  }
  platform::set_printer(nullptr);
}

TEST_F(Prncode, AReadyPrinterGetsTheCodes) {
  KeyScript keys("");
  int result = -1;
  lib::PRNCODE(block, "\\27E", result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(printer->output(), "\x1b" "E");
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(Prncode, NotReadyAsksUntilThePrinterIsReadyOrTheUserSaysNo) {
  printer->set_status(platform::lpt::NotBusy);
  {
    KeyScript keys("{ENTER}y");  // Enter takes the shown Y and checks again
    keys.on_wait = [&](std::size_t wait) {
      // Waits count from 0, so the printer turns ready only at the second prompt: Enter still
      // finds it not ready and the question returns, then y finds it ready.
      if (wait == 1) printer->set_status(platform::lpt::Ready);
    };
    int result = -1;
    lib::PRNCODE(block, "\\15", result);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(keys.waits(), 2u);
    EXPECT_EQ(keys.row(0, 23), kNotReady);
    EXPECT_EQ(kova::testkit::screen_row_trimmed(23), "");
    EXPECT_EQ(printer->output(), "\x0f");
  }
  for (const char* no : {"n", "N", "{ESC}"}) {
    // The status must be set back before the prompt can appear, because the block above left the
    // printer ready.
    printer->set_status(platform::lpt::NotBusy);
    KeyScript keys(no);
    int result = -1;
    lib::PRNCODE(block, "\\15", result);
    EXPECT_EQ(result, 1) << no;
    EXPECT_EQ(keys.waits(), 1u);
  }
}

TEST_F(Prncode, OverrideEndingInYSkipsTheCheck) {
  // The last character of the value decides, so YESy counts and yes does not, and the name must be
  // in capitals. A to N are 14 entries, which makes OVERRIDE the 15th and found; with O=15 before
  // it, it is the 16th and passed over.
  struct Case {
    std::vector<std::string> env;
    bool skipped;
  } cases[] = {
      {{"OVERRIDE=yes", "PATH=C:\\"}, false},
      {{"OVERRIDE=YESy"}, true},
      {{"OVERRIDE=Y"}, true},
      {{"override=Y"}, false},
      {{"A=1", "B=2", "C=3", "D=4", "E=5", "F=6", "G=7", "H=8", "I=9", "J=10", "K=11", "L=12",
        "M=13", "N=14", "OVERRIDE=Y"},
       true},
      {{"A=1", "B=2", "C=3", "D=4", "E=5", "F=6", "G=7", "H=8", "I=9", "J=10", "K=11", "L=12",
        "M=13", "N=14", "O=15", "OVERRIDE=Y"},
       false},  // only the first 15 entries count
  };
  for (const Case& c : cases) {
    platform::set_environment_for_test(c.env);
    EXPECT_EQ(lib::printer_check_overridden(), c.skipped) << c.env.front();
  }
}

TEST_F(Prncode, WithOverrideAnOffLinePrinterIsNotAskedAbout) {
  platform::set_environment_for_test(std::vector<std::string>{"OVERRIDE=y"});
  printer->set_status(platform::lpt::NotBusy | platform::lpt::IoError);
  KeyScript keys("");
  int result = -1;
  lib::PRNCODE(block, "", result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(keys.waits(), 0u);
}
