// A user opens the analytical procedures analysis from the reports menu,
// runs both reports and comes back to the reports menu.
#include <gtest/gtest.h>

#include <sstream>

#include "lib/kchain.h"
#include "suite/dispatcher.h"
#include "suite/install.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;

TEST(TevSession, FromTheReportsMenuBothReportsAndBack) {
  testkit::FixtureClient fx;
  auto& receivables = fx.add_account("1000", "Receivables", "AC", "A", "02");
  // The balances are chosen for round ratios: 365 * 20000 / 100000 gives 73.00 days for the
  // adjusted amounts and 365 * 10000 / 100000 gives 36.50 for the history. The change of 36.50 is
  // 50.00 % of 73.00, the figure looked for on the comments screen.
  receivables.Adjusted = 20000;
  receivables.History.fill(10000);
  auto& sales = fx.add_account("4000", "Sales", "IN", "A", "60");
  sales.Adjusted = -100000;
  sales.History.fill(-100000);
  fx.write();
  ASSERT_TRUE(
      suite::install_program_folder(testkit::FixtureClient::kProgramPath, suite::suite_registry()));
  lib::set_program_catalogue(
      [](const std::string& name) { return suite::suite_registry().has(name); });
  std::ostringstream errors;
  suite::Dispatcher dispatcher(suite::suite_registry(), errors);
  dispatcher.block() = fx.block();
  dispatcher.block().StartMarker = "PASSED";
  testkit::KeyScript keys(
      "1"
      "1RS{ENTER}Cx"
      "2RSCxx"
      "0");
  EXPECT_EQ(dispatcher.run("REPORTS", {}), suite::kExitScriptEnded);
  // Wait numbers, -1 while not found. The first two keep their first match, while `back` is
  // overwritten by each later match and so ends as the last menu seen.
  int ratios = -1, comments = -1, back = -1;
  for (std::size_t i = 0; i < keys.waits(); ++i) {
    if (ratios < 0 && keys.shows(i, " 2. Days Sales in Receivables      36.50      73.00"))
      ratios = static_cast<int>(i);
    if (comments < 0 && keys.shows(i, "Press any key, <Esc> to Quit"))
      comments = static_cast<int>(i);
    if (comments >= 0 && keys.shows(i, "R E P O R T S")) back = static_cast<int>(i);
  }
  EXPECT_GE(ratios, 0);
  EXPECT_GT(comments, ratios);
  EXPECT_TRUE(
      keys.shows(static_cast<std::size_t>(comments), " 2. Days Sales in Receivables  50.00 %"));
  EXPECT_GT(back, comments);
  // Waits count from 0, so this holds only if the menu was the very last screen, where the script
  // ran out.
  EXPECT_EQ(keys.waits(), static_cast<std::size_t>(back) + 1);
  lib::set_program_catalogue({});
}
