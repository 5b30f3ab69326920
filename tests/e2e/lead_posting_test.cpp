// Lead sheet posting as a new user meets it: a client created from the main
// menu, accounts with book balances added in the chart program, then main
// menu choice 2 and its posting.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/pty_session.h"
#include "e2e/client_home.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::kNewClientWithAccounts;
using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

class LeadPosting : public ::testing::Test {
 protected:
  kova::e2e::Run run(const std::string& keys, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--home",
                                  home(),
                                  "--headless",
                                  "--keys",
                                  keys,
                                  "--dump-screen",
                                  (dir.path() / "screen.txt").string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_kova(args);
  }
  std::string home() const { return (dir.path() / "home").string(); }
  std::filesystem::path data(const std::string& name) const {
    return dir.path() / "home" / "C" / "KOVA" / "DATA" / name;
  }
  std::string screen() const { return read_host_file(dir.path() / "screen.txt"); }
  kova::testkit::TempDir dir;
};

TEST_F(LeadPosting, ANewClientsAccountsArePostedFromMainMenuChoiceTwo) {
  // Post, press a key at the balance message: the menu again.
  const auto r = run(kNewClientWithAccounts +
                     "2"
                     "3C"
                     "x");
  EXPECT_EQ(r.status, 3) << r.err;  // the script ends at the menu
  EXPECT_NE(screen().find("LEAD SHEET PROCESSING"), std::string::npos);
  const std::string chart = read_host_file(data("CHART.ABC"));
  ASSERT_EQ(chart.size(), 480u);
  kova::data::ChartRecord cash, loan;
  kova::data::decode_chart(chart.substr(0, 240), cash);
  kova::data::decode_chart(chart.substr(240), loan);
  EXPECT_EQ(cash.Tax, 10000);
  EXPECT_EQ(loan.Adjusted, -10000);
  EXPECT_EQ(kova::data::decode_header(read_host_file(data("HEADR.ABC")))[8], 0);
  EXPECT_EQ(read_host_file(data("TYPLK.ABC")).size(), 8u * 4);

  // The balance message itself.
  const auto again = run("23C", {"--client", ".ABC"});
  EXPECT_EQ(again.status, 3);
  EXPECT_NE(screen().find("YOUR ACCOUNTS ARE IN BALANCE"), std::string::npos);
}

// The client code stored in CLIEN stays there through KOVA4's choice of the
// client and a posting's write of the client record.
TEST_F(LeadPosting, APostingKeepsTheClientCode) {
  run(kNewClientWithAccounts + "0");
  ASSERT_EQ(kova::data::decode_header(read_host_file(data("HEADR.ABC")))[8], 1);
  std::string clien = read_host_file(data("CLIEN.ABC"));
  ASSERT_EQ(clien.size(), 335u);
  clien.replace(290, 3, "XYZ");
  kova::testkit::write_host_file(data("CLIEN.ABC"), clien);
  run("23Cx", {"--client", ".ABC"});
  const std::string after = read_host_file(data("CLIEN.ABC"));
  EXPECT_EQ(after.substr(290, 3), "XYZ");
  EXPECT_EQ(kova::data::decode_client(after).BookTotal, 0);
  EXPECT_EQ(kova::data::decode_header(read_host_file(data("HEADR.ABC")))[8], 0);  // posted
}

// The same at a terminal: the balance message, then the menu, the main menu
// and the end of the session.
TEST(LeadPostingTerminal, TheBalanceMessageShowsAtTheTerminal) {
  kova::testkit::TempDir dir;
  kova::e2e::PtySession kova(dir.path().string(), 25, 80);
  ASSERT_TRUE(kova.wait_for("S E L E C T")) << kova.output();
  kova.type(kova::e2e::terminal_keys(kNewClientWithAccounts + "2" "3C"));
  ASSERT_TRUE(kova.wait_for("YOUR ACCOUNTS ARE IN BALANCE")) << kova.output();
  const std::size_t shown = kova.output().size();
  kova.type("x");
  ASSERT_TRUE(kova.wait_for("LEAD SHEET PROCESSING", shown)) << kova.output().substr(shown);
  kova.type("0" "0");
  EXPECT_EQ(kova.wait_exit(), 0);
}

}  // namespace
