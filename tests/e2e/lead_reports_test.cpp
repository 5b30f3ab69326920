// The lead sheet reports as a new user meets them: a client created from
// the main menu, accounts added and posted, then LEADPOST's item 4 and the
// Working Trial Balance on the printer and on the screen.
#include <gtest/gtest.h>

#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

// Creates the client .ABC with two accounts of +100.00 and -100.00, and
// posts them from main menu choice 2.
const std::string kPostedClient =
    "2ABCAcme Ltd{ENTER}123126C"
    "121"
    "1000{ENTER}Cash{ENTER}{ENTER}AC{ENTER}{ENTER}{ENTER}{ENTER}10000{ENTER}N"
    "2000{ENTER}Loan{ENTER}{ENTER}LC{ENTER}{ENTER}{ENTER}{ENTER}-10000{ENTER}Q"
    "00"
    "23Cx";

class LeadReports : public ::testing::Test {
 protected:
  kova::e2e::Run run(const std::string& keys, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--home", (dir.path() / "home").string(), "--headless",
                                  "--keys", keys, "--dump-screen",
                                  (dir.path() / "screen.txt").string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_kova(args);
  }
  std::string screen() const { return read_host_file(dir.path() / "screen.txt"); }
  kova::testkit::TempDir dir;
};

TEST_F(LeadReports, TheWorkingTrialBalanceFromLeadpostsItemFour) {
  // Item 4, the report with the defaults to the printer, the menu again.
  auto r = run(kPostedClient + "41{ENTER}");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(screen().find("PRINT LEAD SHEET REPORTS"), std::string::npos);
  const std::string printed = read_host_file(dir.path() / "home" / "LPT1.PRN");
  EXPECT_NE(printed.find("WORKING TRIAL BALANCE"), std::string::npos);
  EXPECT_NE(printed.find("1000      Cash"), std::string::npos);
  EXPECT_NE(printed.find("TOTALS:"), std::string::npos);
  // On the screen, in account lines with balance 1.
  r = run("241RS1AN{ENTER}", {"--client", ".ABC"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(screen().find("ADJUSTED AMOUNTS"), std::string::npos);
  EXPECT_NE(screen().find("1000     Cash                       100.00                               100.00"), std::string::npos);
}

TEST_F(LeadReports, TheSubcodeTrialBalanceAndTheListings) {
  auto r = run(kPostedClient + "42{ENTER}");
  EXPECT_EQ(r.status, 3) << r.err;
  const std::string printed = read_host_file(dir.path() / "home" / "LPT1.PRN");
  EXPECT_NE(printed.find("WORKING TRIAL BALANCE BASED ON SUBCODE"), std::string::npos);
  EXPECT_NE(printed.find("1000      Cash"), std::string::npos);
  // No lead sheet codes and no journal entries on this client.
  r = run("243{ENTER}{ENTER}", {"--client", ".ABC"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(screen().find("NO LEADSHEET GROUPINGS"), std::string::npos);
  r = run("245{ENTER}{ENTER}", {"--client", ".ABC"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(screen().find("NO JOURNAL ENTRIES"), std::string::npos);
}

}  // namespace
