// The year-end closing as a new user meets it: a client created from the
// main menu, accounts with book balances added in the chart program, then
// main menu choice 5 closes the year, and choice 5 again the next one.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/client_home.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::kNewClientWithAccounts;
using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

// Main menu choice 5: Continue on the caution, the balance screen and the
// closing dialog.
const std::string kCloseYear = "5C{ENTER}{ENTER}";

TEST(ClosingSession, ANewClientClosesTwoYearsFromMainMenuChoiceFive) {
  kova::testkit::TempDir dir;
  const std::string home = (dir.path() / "home").string();
  const auto screen = dir.path() / "screen.txt";
  const auto r = run_kova({"--home", home, "--headless", "--keys",
                           kNewClientWithAccounts + kCloseYear + kCloseYear, "--dump-screen",
                           screen.string()});
  EXPECT_EQ(r.status, 3) << r.err;  // the script ends at the main menu
  EXPECT_NE(read_host_file(screen).find("M A I N   M E N U"), std::string::npos);
  const auto data = dir.path() / "home" / "C" / "KOVA" / "DATA";
  const auto client = kova::data::decode_client(read_host_file(data / "CLIEN.ABC"));
  EXPECT_EQ(client.FiscalYearEnd, "123128");
  EXPECT_EQ(client.HistoryYearEnd[0], "123127");
  EXPECT_EQ(client.HistoryYearEnd[1], "123126");
  const std::string chart = read_host_file(data / "CHART.ABC");
  ASSERT_EQ(chart.size(), 480u);
  kova::data::ChartRecord cash;
  kova::data::decode_chart(chart.substr(0, 240), cash);
  EXPECT_EQ(cash.Book, 0);
  EXPECT_EQ(cash.History[0], 0);
  EXPECT_EQ(cash.History[1], 10000);
  EXPECT_EQ(kova::data::decode_header(read_host_file(data / "HEADR.ABC"))[8], 1);
  EXPECT_EQ(read_host_file(data / "TRANS.ABC"), "JUNK\r\n");
}

}  // namespace
