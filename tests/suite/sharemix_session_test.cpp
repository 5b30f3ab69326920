// A user opens the comparisons, the account type report and the report
// headings from the reports menu, one after the other, and comes back to
// the reports menu each time.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "lib/kchain.h"
#include "platform/printer.h"
#include "suite/dispatcher.h"
#include "suite/install.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;

TEST(SharemixSession, FromTheReportsMenuTheThreeTasksAndBack) {
  testkit::FixtureClient fx;
  auto& cash = fx.add_account("1000", "Cash", "AC", "10", "02");
  cash.Adjusted = cash.Report = 20000;
  cash.History.fill(10000);
  fx.write();
  testkit::write_host_file(fx.host("TYPLK"), std::string("\x01\x00\x00\x00", 4));
  ASSERT_TRUE(
      suite::install_program_folder(testkit::FixtureClient::kProgramPath, suite::suite_registry()));
  // Names are looked up in the same registry the program folder was installed from, so the two
  // agree on which programs exist.
  lib::set_program_catalogue(
      [](const std::string& name) { return suite::suite_registry().has(name); });
  auto device = std::make_unique<platform::FakePrinter>();
  // The reference is taken before the device is moved away, as the printed text is read through it
  // after the run.
  platform::FakePrinter& printer = *device;
  platform::set_printer(std::move(device));
  std::ostringstream errors;
  suite::Dispatcher dispatcher(suite::suite_registry(), errors);
  dispatcher.block() = fx.block();
  dispatcher.block().StartMarker = "PASSED";
  testkit::KeyScript keys(
      "3RS1AN"
      "C"
      "Q"
      "4"
      "911"
      "5"
      "A0");
  // The run ends because the script has no key left, which is the expected end here.
  EXPECT_EQ(dispatcher.run("REPORTS", {}), suite::kExitScriptEnded);
  int screen = -1, menus = 0;
  for (std::size_t i = 0; i < keys.waits(); ++i) {
    // Keeps the first wait that shows both texts together; -1 means that none did.
    if (screen < 0 && keys.shows(i, "1000      Cash") && keys.shows(i, "ADJUSTED AMOUNTS"))
      screen = static_cast<int>(i);
    if (keys.shows(i, "R E P O R T S   M E N U")) ++menus;
  }
  EXPECT_GE(screen, 0);
  // One menu at the start and one after each of the three tasks.
  EXPECT_EQ(menus, 4);
  const std::string& out = printer.output();
  EXPECT_NE(out.find("ACCOUNT TYPE:  AC          NAME:  CURRENT ASSETS"), std::string::npos);
  EXPECT_NE(out.find("Report Code :  9 "), std::string::npos);
  // Emptied so that the catalogue does not carry over into later tests.
  lib::set_program_catalogue({});
}
