/*
 * Plays key scripts into LEADPOST's book balance screen and checks both the screens shown and the
 * files left behind. A test first sets up accounts, header and client record in fx, puts them on
 * disk with fx.write(), and only then runs a script. The screens are kept in keys by wait number,
 * where wait 0 precedes the first key and wait 1 follows the "1" that opens the screen. Amounts
 * are in cents throughout, so 10000 is shown as 100.00.
 */
#include "leadsheet/bookbalance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "chart/program_session.h"
#include "lead_session.h"
#include "data/header.h"
#include "leadsheet/leadpost.h"
#include "lib/numbermask.h"
#include "testkit/crashpoints.h"
#include "testkit/screen.h"

using namespace kova;

namespace {

class BookBalances : public ::testing::Test {
 protected:
  // Accounts 1001, 1002, ... with a book balance of 100.00 each.
  void accounts(int n) {
    for (int i = 1; i <= n; ++i)
      fx.add_account(std::to_string(1000 + i), "Account " + std::to_string(i), "AC", "A", "", 10000);
  }
  void run(const std::string& script) {
    // The script is not handed to run_leadpost; it has to exist before the call. Each run replaces
    // the previous script, so the helpers below see only the latest run's screens.
    keys.emplace(script);
    lib::ChainBlock block = fx.block();
    EXPECT_TRUE(testing_leadsheet::run_leadpost(block).script_ended);
  }
  // The account number fills the first four columns of a line, so a line without an account reads
  // as four blanks.
  std::string number_on(std::size_t wait, int row) const {
    return testkit::cells(keys->screen(wait), row, 1, 4);
  }
  std::size_t last() const { return keys->waits() - 1; }
  int wait_showing(std::string_view text) const {
    return testing_leadsheet::wait_showing(*keys, text);
  }
  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  testkit::FixtureClient fx;
  std::optional<testkit::KeyScript> keys;
};

TEST_F(BookBalances, PagesOf17WithTheLastPageNearTheEnd) {
  accounts(20);
  fx.write();
  // Rows 6 to 22 hold 17 accounts. The first PGDN starts at 1018 and shows three; the second finds
  // nothing further and fills the page with the last 17, 1004 to 1020. PGUP from there would pass
  // the beginning, so it stops at 1001.
  run("1{PGDN}{PGDN}{PGUP}");
  EXPECT_TRUE(keys->shows(1, "E N T E R   C L I E N T   B O O K   B A L A N C E S"));
  EXPECT_EQ(number_on(1, 6), "1001");
  EXPECT_EQ(number_on(1, 22), "1017");
  EXPECT_EQ(testkit::cells(keys->screen(1), 6, 1, 71),
            "1001      Account 1           AC   A   " + lib::format_cents(0) + "  " +
                lib::format_cents(10000));
  EXPECT_EQ(keys->row(1, 24).substr(3, 26), "Use \x18\x19 to position pointer");
  EXPECT_EQ(number_on(2, 6), "1018");
  EXPECT_EQ(number_on(2, 9), "    ");
  EXPECT_EQ(number_on(3, 6), "1004");  // the last 17 accounts
  EXPECT_EQ(number_on(3, 22), "1020");
  EXPECT_EQ(number_on(4, 6), "1001");
  // The pointer stands on the page's first line.
  const auto& b = fx.block();
  EXPECT_EQ(testkit::attr_of(keys->screen(3), 6, 57, 15), platform::attribute(b.NormalBg, b.NormalFg));
}

TEST_F(BookBalances, FewerThan17AccountsAreOnePage) {
  accounts(5);
  fx.write();
  run("1{PGDN}");
  EXPECT_EQ(number_on(2, 6), "1001");
  EXPECT_EQ(number_on(2, 10), "1005");
}

TEST_F(BookBalances, FindPutsTheAccountOnTheLastPageOrAtTheTop) {
  accounts(20);
  fx.write();
  run("1F1015{ENTER}F1002{ENTER}F7777{ENTER}x");
  const int found = 1 + 9;  // the wait after "F1015{ENTER}"
  EXPECT_EQ(number_on(found, 6), "1004");
  const auto& b = fx.block();
  // Account 1015 lies within the last 17, so that page is shown from 1004 and the pointer goes to
  // row 6 + 11 = 17. Account 1002 comes before that page and is put on the top row instead.
  EXPECT_EQ(testkit::attr_of(keys->screen(found), 17, 57, 15),
            platform::attribute(b.NormalBg, b.NormalFg));
  EXPECT_EQ(number_on(found + 9, 6), "1002");
  EXPECT_GT(wait_showing("Account Not Found"), found);
}

TEST_F(BookBalances, ChangesMoveTheTotalsAndReachTheDiskAtOnce) {
  fx.add_account("1000", "Cash", "AC", "", "", 10000);
  fx.add_account("4000", "Sales", "IN", "", "", -10000);
  fx.add_account("9000", "Memo", "MN", "", "", 500);
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  std::vector<int> flags;
  keys.emplace("1{ENTER}25000{ENTER}-07000{ENTER}12.5{ENTER}{ESC}{ESC}N");
  // Reads the header from disk whenever the program waits for a key, which records when the flag
  // got there and not just that it did.
  keys->on_wait = [&](std::size_t) { flags.push_back(fx.read_header()[data::headr::PostingNeeded]); };
  lib::ChainBlock block = fx.block();
  testing_leadsheet::run_leadpost(block);
  const auto chart = fx.read_chart(3);
  EXPECT_EQ(chart[0].Book, 25000);
  EXPECT_EQ(chart[1].Book, -7000);
  EXPECT_EQ(chart[2].Book, 12.5);  // as typed, and the memo account moves no total
  // The flag was on disk before the second field was left.
  ASSERT_GT(flags.size(), 12u);
  // Wait 7 follows the last digit of 25000 and wait 8 the Enter after it, so leaving the field is
  // what writes the flag.
  EXPECT_EQ(flags[7], 0);
  EXPECT_EQ(flags[8], 1);
  const auto client = fx.read_client();
  // 25000 - 7000 = 18000; the memo account's 12.5 is not in it.
  EXPECT_EQ(client.BookTotal, 18000);
  EXPECT_EQ(client.NetIncome, -7000);  // the sales account's balance
  const int told = wait_showing("List Accounts to the Screen? (Y/N)");
  ASSERT_GE(told, 0);
  EXPECT_EQ(testkit::cells(keys->screen(told), 12, 20, 56),
            "WARNING - BOOK BALANCE OUT OF BALANCE BY " + lib::format_cents(18000));
}

TEST_F(BookBalances, RetypingTheSameTextWritesNothing) {
  accounts(2);
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  // The whole folder is compared, so even setting the posting flag would fail the test.
  const auto before = testkit::folder_image(folder());
  run("1{ENTER}{ENTER}{ENTER}");
  EXPECT_EQ(testkit::folder_image(folder()), before);
}

TEST_F(BookBalances, LeavingRoundsWithinACentAndSaysTheBooksBalance) {
  fx.add_account("1000", "Cash", "AC", "", "", 1);
  fx.add_account("4000", "Sales", "IN", "", "", -0.5);  // book total 0.5, net income -0.5
  fx.write();
  run("1{ESC}N");
  EXPECT_EQ(testkit::cells(keys->screen(2), 12, 20, 34), "     YOUR ACCOUNTS ARE IN BALANCE ");
  // The total of 0.5 is less than one cent, so it counts as balanced and both totals are stored as
  // 0.
  EXPECT_EQ(fx.read_client().BookTotal, 0);
  EXPECT_EQ(fx.read_client().NetIncome, 0);
  EXPECT_TRUE(keys->shows(3, " LEAD SHEET PROCESSING "));
}

// The client record's totals are only current after a posting: balances
// typed in the chart program since then count from the chart.
TEST_F(BookBalances, TheTotalsCountFromTheChartNotFromAStaleClientRecord) {
  fx.add_account("1000", "Cash", "AC", "", "", 10000);
  fx.add_account("2000", "Loan", "LC", "", "", -4000);
  fx.add_account("4000", "Sales", "IN", "", "", 0);
  fx.add_account("9000", "Memo", "MN", "", "", 700);
  fx.client.BookTotal = 5000;
  fx.client.NetIncome = 123;
  fx.write();
  // The chart adds up to 10000 - 4000 = 6000 without the memo account, and the -6000 typed for
  // Sales brings it to 0. Counting from the stored 5000 would end at -1000 and report the books
  // out of balance.
  run("1{DOWN}{DOWN}{ENTER}-6000{ENTER}{ESC}{ESC}N");
  const int told = wait_showing("List Accounts to the Screen? (Y/N)");
  ASSERT_GE(told, 0);
  EXPECT_EQ(testkit::cells(keys->screen(told), 12, 20, 34), "     YOUR ACCOUNTS ARE IN BALANCE ");
  EXPECT_EQ(fx.read_client().BookTotal, 0);
  EXPECT_EQ(fx.read_client().NetIncome, -6000);
}

TEST_F(BookBalances, NoAccountsIsToldAndTheMenuComesBack) {
  fx.write();
  run("1x");
  EXPECT_TRUE(keys->shows(1, "No Accounts Found"));
  EXPECT_TRUE(keys->shows(2, " LEAD SHEET PROCESSING "));
}

// A kill at any change of the first balance changed since a posting, and of
// the leaving, leaves the old files or the new.
TEST_F(BookBalances, AKillAtAnyChangeLeavesTheOldFilesOrTheNew) {
  accounts(3);
  // A total that does not match the chart gives the leaving something to write, and the cleared
  // flag gives the first changed balance a second file to update.
  fx.client.BookTotal = 0.5;
  fx.header[data::headr::PostingNeeded] = 0;
  fx.write();
  const auto image = testkit::folder_image(folder());
  for (const char* script : {"1{ENTER}25000{ENTER}", "1{ESC}"}) {
    SCOPED_TRACE(script);
    // Both scripts must start from the same files, whatever the previous round left.
    testkit::restore_folder(folder(), image);
    // The script is built inside the operation, so each repetition types it from the beginning.
    const auto op = [this, script] {
      testkit::KeyScript k(script);
      lib::ChainBlock block = fx.block();
      testing_leadsheet::run_leadpost(block);
    };
    const auto reopen = [this] { testing_leadsheet::reopen_client(fx); };
    const auto report = testkit::crash_every_point(folder(), op, reopen);
    // With one point or none there would be no state between two changes, and the check for damage
    // would prove little.
    EXPECT_GT(report.points, 1);
    EXPECT_EQ(report.damaged_at, 0) << report.difference;
  }
}

}  // namespace
