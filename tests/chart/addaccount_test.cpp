// Add and Batch Add on the account screen, run headless on small clients.
#include <gtest/gtest.h>

#include "chart/addaccount.h"
#include "chart_session.h"
#include "data/fields.h"
#include "platform/doserror.h"
#include "platform/keyscript.h"
#include "platform/video.h"

using namespace kova;
using testkit::account_keys;
using testkit::ChartSession;
using testkit::FixtureClient;
using testkit::numbers;

namespace {

// Searches the screen as it stands at the time of the call, so a message that has since been
// overwritten is not found.
bool screen_shows(std::string_view text) {
  return platform::video().screen_text().find(text) != std::string::npos;
}

class AddAccounts : public ::testing::Test {
 protected:
  // The gaps between the numbers let a test add accounts before, between and after them. The files
  // are on disk before a test makes its session.
  void SetUp() override {
    fx.add_account("1000", "Cash", "AC");
    fx.add_account("2000", "Payables", "LC");
    fx.add_account("3000", "Sales", "IN");
    fx.write();
  }
  FixtureClient fx;
};

TEST_F(AddAccounts, AddWritesTheRecordInAccountOrder) {
  ChartSession s(fx);
  // The result is true when add_accounts returned by itself, and false when the keys ran out first
  // and the call was unwound.
  EXPECT_TRUE(s.run(account_keys("1500", "Petty cash") + "Q",
                    [&] { chart::add_accounts(*s.frame, s.files, false); }));
  EXPECT_EQ(numbers(fx, 4), (std::vector<std::string>{"1000", "1500", "2000", "3000"}));
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Accounts], 4);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
  // The new record, byte for byte, at record 2.
  data::ChartRecord expected;
  expected.AccountNumber = "1500";
  expected.Title = "Petty cash";
  expected.AccountType = "AC";
  expected.ReviewCode = "00";
  const std::string chart = testkit::read_host_file(fx.host("CHART"));
  // Skipping one record length leads to record 2. Comparing the whole encoded record also checks
  // that the fields nobody filled in hold their defaults.
  EXPECT_EQ(chart.substr(data::kChartRecordLength, data::kChartRecordLength),
            data::encode_chart(expected));
}

TEST_F(AddAccounts, AnExistingNumberIsRefused) {
  ChartSession s(fx);
  EXPECT_FALSE(s.run("2000{ENTER}", [&] { chart::add_accounts(*s.frame, s.files, false); }));
  EXPECT_TRUE(screen_shows("ACCOUNT ALREADY EXISTS"));
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 3);
}

TEST_F(AddAccounts, ANumberBeginningWithATildeIsRefused) {
  // "~Z" would sort behind "~DELETED", among the deleted records.
  for (bool batch : {false, true}) {
    // Each mode gets a client of its own, so the byte comparison of the second cannot be affected
    // by the first.
    FixtureClient client;
    client.accounts = fx.accounts;
    client.write();
    const std::string before = testkit::read_host_file(client.host("CHART"));
    ChartSession s(client);
    EXPECT_FALSE(s.run("~Z{ENTER}", [&] { chart::add_accounts(*s.frame, s.files, batch); }));
    EXPECT_TRUE(screen_shows("INVALID ACCOUNT NUMBER")) << batch;
    EXPECT_EQ(testkit::read_host_file(client.host("CHART")), before) << batch;
    EXPECT_EQ(client.read_header()[data::headr::Accounts], 3) << batch;
  }
}

TEST_F(AddAccounts, DeleteOnTheBarDiscardsTheAccount) {
  ChartSession s(fx);
  const std::string before = testkit::read_host_file(fx.host("CHART"));
  // After the deletion the program asks for another number, and Esc there leaves it, so the run
  // returns normally with the file unchanged.
  EXPECT_TRUE(s.run(account_keys("1500", "Petty cash") + "D{ENTER}{ESC}",
                    [&] { chart::add_accounts(*s.frame, s.files, false); }));
  EXPECT_EQ(testkit::read_host_file(fx.host("CHART")), before);
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 3);
}

TEST_F(AddAccounts, BatchAddAppendsAndSortsOnceOnLeaving) {
  ChartSession s(fx);
  // Quit after three accounts; the sort waits for a key at its end.
  EXPECT_TRUE(s.run(account_keys("2500", "B") + "N" + account_keys("0500", "A") + "N" +
                        account_keys("9000", "C") + "Q" + "{ENTER}",
                    [&] { chart::add_accounts(*s.frame, s.files, true); }));
  EXPECT_TRUE(screen_shows("Sort Complete...Press any key"));
  // Without the sort the new accounts would stand behind 3000 in the order typed: 2500, 0500,
  // 9000.
  EXPECT_EQ(numbers(fx, 6),
            (std::vector<std::string>{"0500", "1000", "2000", "2500", "3000", "9000"}));
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Accounts], 6);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1) << "the sort moved posted records";
}

TEST_F(AddAccounts, BatchAddWithoutAnAccountDoesNotSort) {
  ChartSession s(fx);
  EXPECT_TRUE(s.run("{ESC}", [&] { chart::add_accounts(*s.frame, s.files, true); }));
  // Nothing was appended, so the chart is still in order. The flag that a batch with accounts sets
  // must stay 0 as well.
  EXPECT_FALSE(screen_shows("Sorting...Please Wait"));
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
}

TEST(BatchAdd, RefusesANumberTypedTwiceInTheBatch) {
  // The second "0500" is not found by a binary search over the whole count:
  // the first one stands unsorted behind the chart.
  FixtureClient fx;
  for (const char* n : {"1000", "2000", "3000", "4000", "5000", "6000"}) fx.add_account(n, "A", "AC");
  fx.write();
  ChartSession s(fx);
  // Once 0500 is appended, the file holds 1000 to 6000 and then 0500. A binary search over 7
  // records would try 4000, 2000 and 1000, go left each time and never reach record 7, so the
  // refusal depends on also looking through the accounts appended in this batch.
  EXPECT_FALSE(s.run(account_keys("0500", "B") + "N" + "0500{ENTER}",
                     [&] { chart::add_accounts(*s.frame, s.files, true); }));
  EXPECT_TRUE(screen_shows("ACCOUNT ALREADY EXISTS"));
  // The run was unwound: the one account was sorted in and counted.
  EXPECT_EQ(numbers(fx, 7),
            (std::vector<std::string>{"0500", "1000", "2000", "3000", "4000", "5000", "6000"}));
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 7);
}

TEST_F(AddAccounts, BatchAddUnwoundSortsTheChartAndWritesTheHeader) {
  ChartSession s(fx);
  // The keys run out on the number field of the third account.
  EXPECT_FALSE(s.run(account_keys("2500", "B") + "N" + account_keys("0500", "A") + "N",
                     [&] { chart::add_accounts(*s.frame, s.files, true); }));
  // No key is left to answer a prompt, so on this path the sort has to finish without one. Both
  // accounts saved before the keys ran out are kept and counted.
  EXPECT_EQ(numbers(fx, 5), (std::vector<std::string>{"0500", "1000", "2000", "2500", "3000"}));
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 5);
}

TEST_F(AddAccounts, BatchAddLeftByAFatalErrorSortsTheChart) {
  // The key script is made separately here so that its on_wait hook can be set before add_accounts
  // starts.
  lib::ChainBlock block = fx.block();
  lib::Frame frame(block);
  chart::AccountFiles files;
  const std::string first = account_keys("2500", "B") + "N";
  const std::string second = account_keys("0500", "A") + "N";
  const std::string third = account_keys("0100", "Z");
  // A device error on the write of the third account is fatal.
  testkit::KeyScript keys(first + second + third + "N");
  // Waits count from 0, so the number of keys before the final N is the index of the wait for that
  // N. The script must be parsed to count them, because {ENTER} is a single key: 0500{ENTER} has
  // 11 characters but 5 keys.
  const std::size_t last_key = platform::parse_key_script(first + second + third).size();
  keys.on_wait = [&](std::size_t wait) {
    // The error is set up only while the final N is awaited, so the first two accounts are saved
    // undisturbed and the third one fails.
    if (wait == last_key) platform::inject_dos_error(platform::doserr::DeviceIO);
  };
  frame.startup();
  files.open(block);
  bool ended = false;
  // The fatal error arrives here as an EndRequest. The chart is read right after it, so the sort
  // must already have happened while the exception passed through add_accounts.
  try {
    chart::add_accounts(frame, files, true);
  } catch (const platform::EndRequest&) {
    ended = true;
  }
  EXPECT_TRUE(ended);
  // The fatal report names the routine that was writing the account.
  EXPECT_TRUE(testkit::screen_row_trimmed(23).ends_with("ERROR   57  error line  4100"))
      << testkit::screen_row_trimmed(23);
  // 0100 would sort first; its absence and the count of 5 show that the failed account was neither
  // kept nor counted.
  EXPECT_EQ(numbers(fx, 5), (std::vector<std::string>{"0500", "1000", "2000", "2500", "3000"}));
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 5);
}

TEST_F(AddAccounts, TheDisketteWarningNeedsDisketteDataAndOver1200Accounts) {
  struct Case {
    short data_disk_flag;
    int accounts;
    bool warned;
  };
  // A flag of 0 stands for diskette data. The limit itself, 1200, gives no warning, and 1201 is
  // the first count that does.
  for (const Case c : {Case{0, 1201, true}, Case{1, 1201, false}, Case{0, 1200, false}}) {
    FixtureClient big;
    // Starting at 10000 keeps all numbers at five digits, up to 11200, so their order as text is
    // also their numeric order.
    for (int n = 0; n < c.accounts; ++n) big.add_account(std::to_string(10000 + n), "A", "AC");
    big.write();
    ChartSession s(big);
    s.block.DataDiskFlag = c.data_disk_flag;
    // With no keys the run stops at its first wait, which leaves the opening screen to be
    // examined.
    s.run("", [&] { chart::add_accounts(*s.frame, s.files, false); });
    EXPECT_EQ(screen_shows("OVER 1200 ACCOUNTS HAVE BEEN ADDED - DATA DISK MAY BE GETTING FULL"),
              c.warned)
        << c.data_disk_flag << " " << c.accounts;
    EXPECT_EQ(testkit::screen_at(24, 1, 8), std::string(8, ' '));
  }
}

TEST_F(AddAccounts, NextAccountShowsTheNumberLastAdded) {
  ChartSession s(fx);
  // The keys run out on the next number field, which is the state to be checked, so the result of
  // the run is ignored.
  s.run(account_keys("1500", "Petty cash") + "N",
        [&] { chart::add_accounts(*s.frame, s.files, false); });
  // The label takes 12 characters and the number, padded to 8, makes it 20.
  EXPECT_EQ(testkit::screen_at(8, 57, 20), "Last added: 1500    ");
  // Character 176, the light shade of code page 437, fills the 8 places of the number field, so
  // the number just added no longer stands in it.
  EXPECT_EQ(testkit::screen_at(9, 38, 8), std::string(8, char(176)));
}

}  // namespace
