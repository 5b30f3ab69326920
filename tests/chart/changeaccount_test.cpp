// Change/Delete and Renumber on the account screen, run headless.
#include <gtest/gtest.h>

#include "chart/changeaccount.h"
#include "chart_session.h"
#include "data/fields.h"
#include "data/journal.h"
#include "platform/video.h"

using namespace kova;
using testkit::ChartSession;
using testkit::FixtureClient;
using testkit::numbers;

namespace {

// The account number the screen shows.
std::string shown_number() { return testkit::screen_at(9, 38, 8); }

class ChangeAccounts : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.add_account("1000", "Petty cash", "AC");
    fx.add_account("2000", "Payables", "LC");
    fx.add_account("3000", "CASH IN BANK", "AC").Book = 10000;
    fx.add_account("4000", "Sales", "IN");
    fx.write();
  }
  bool browse(const std::string& keys, bool renumber = false) {
    return session.run(keys, [&] {
      chart::change_delete_accounts(*session.frame, session.files, renumber);
    });
  }
  FixtureClient fx;
  ChartSession session{fx};
};

TEST_F(ChangeAccounts, NextPreviousAndFindMoveThroughTheChart) {
  struct Case {
    std::string keys;
    std::string number;   // shown at the end
    std::string message;  // on line 23, empty for none
  };
  const Case cases[] = {
      {"", "1000    ", ""},
      {"N", "2000    ", ""},
      {"NNP", "2000    ", ""},
      {"P", "1000    ", "FIRST RECORD"},
      {"NNNN", "4000    ", "LAST RECORD"},
      {"F3000{ENTER}", "3000    ", ""},
      {"F2500{ENTER}", "", "ACCOUNT NOT FOUND"},
  };
  for (const Case& c : cases) {
    FixtureClient client;
    client.accounts = fx.accounts;
    client.write();
    ChartSession s(client);
    s.run(c.keys, [&] { chart::change_delete_accounts(*s.frame, s.files, false); });
    if (!c.number.empty()) {
      EXPECT_EQ(shown_number(), c.number) << c.keys;
    }
    if (!c.message.empty()) {
      EXPECT_NE(testkit::screen_row(23).find(c.message), std::string::npos) << c.keys;
    }
  }
}

TEST_F(ChangeAccounts, TitleSearchIsBlindToCase) {
  // A title must begin with the text: "Petty cash" does not, "CASH IN BANK"
  // does.
  browse("Tcash{ENTER}Q");
  EXPECT_EQ(shown_number(), "3000    ");
}

TEST_F(ChangeAccounts, ContinueFindGoesOnToTheNextMatch) {
  // "p" matches "Petty cash", then "Payables", where Quit stops.
  browse("Tp{ENTER}CQ");
  EXPECT_EQ(shown_number(), "2000    ");
}

TEST_F(ChangeAccounts, TitleSearchWithoutAMatchShowsTheStartAgain) {
  browse("NTzz{ENTER}");
  EXPECT_EQ(shown_number(), "2000    ");
  EXPECT_NE(testkit::screen_row(23).find("No Match Found: 'zz'"), std::string::npos);
}

TEST_F(ChangeAccounts, AnAccountWithABalanceIsNotDeleted) {
  browse("F3000{ENTER}D");
  EXPECT_NE(testkit::screen_row(25).find("ACCOUNT HAS NON-ZERO BALANCE(S) - CANNOT DELETE"),
            std::string::npos);
  EXPECT_EQ(numbers(fx, 4), (std::vector<std::string>{"1000", "2000", "3000", "4000"}));
}

TEST_F(ChangeAccounts, DeleteRemovesAZeroAccountFromTheCount) {
  // Delete "2000", then the next record shows; Quit and leave.
  EXPECT_TRUE(browse("ND{ENTER}Q"));
  EXPECT_EQ(numbers(fx, 4), (std::vector<std::string>{"1000", "3000", "4000", "~DELETED"}));
  EXPECT_EQ(session.frame->header()[data::headr::Accounts], 3);
  EXPECT_EQ(session.frame->header()[data::headr::PostingNeeded], 1);
}

TEST_F(ChangeAccounts, ADeleteIsInTheHeaderOnDiskBeforeTheBrowseIsLeft) {
  // The run stops at the bar after the delete, as a fatal error there
  // would: the header on disk must already leave the "~DELETED" record
  // out of the count and ask for posting, since the records behind it
  // moved.
  EXPECT_FALSE(browse("ND{ENTER}"));
  const data::HeaderCounters h = fx.read_header();
  EXPECT_EQ(h[data::headr::Accounts], 3);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);
}

TEST_F(ChangeAccounts, DeletingTheOnlyAccountEndsTheBrowse) {
  FixtureClient one;
  one.add_account("1000", "Only");
  one.write();
  ChartSession s(one);
  EXPECT_TRUE(s.run("D{ENTER}{ENTER}",
                    [&] { chart::change_delete_accounts(*s.frame, s.files, false); }));
  EXPECT_EQ(s.frame->header()[data::headr::Accounts], 0);
  EXPECT_EQ(numbers(one, 1), (std::vector<std::string>{"~DELETED"}));
}

TEST_F(ChangeAccounts, ARevisionIsWrittenBackAndAChangedBalanceNeedsPosting) {
  // Revise "1000": title kept, review code kept, type kept, lead sheet code
  // and option and tax codes kept, book balance 500 cents; then Quit.
  EXPECT_TRUE(browse("R{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}500{ENTER}Q"));
  const auto chart = fx.read_chart(4);
  EXPECT_EQ(chart[0].Book, 500);
  EXPECT_EQ(data::trimmed(chart[0].Title), "Petty cash");
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 1);
}

TEST_F(ChangeAccounts, ATitleRevisionNeedsNoPosting) {
  EXPECT_TRUE(browse("RCash box{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}Q"));
  EXPECT_EQ(data::trimmed(fx.read_chart(1)[0].Title), "Cash boxsh");
  EXPECT_EQ(fx.read_header()[data::headr::PostingNeeded], 0);
}

TEST_F(ChangeAccounts, RenumberMovesTheAccountAndRenamesItInTheJournal) {
  FixtureClient client;
  client.add_account("1000", "Cash", "AC").Book = 700;
  client.add_account("2000", "Payables", "LC");
  client.add_account("3000", "Sales", "IN");
  client.header[data::headr::Lines] = 3;
  client.write();
  testkit::write_host_file(client.host("JRNAL"), data::encode_entry_line({"1000", 500}) +
                                                     data::encode_entry_line({"3000", -500}) +
                                                     data::encode_entry_line({"1000", 200}));
  ChartSession s(client);
  EXPECT_TRUE(s.run("R2500{ENTER}Q",
                    [&] { chart::change_delete_accounts(*s.frame, s.files, true); }));
  EXPECT_EQ(numbers(client, 3), (std::vector<std::string>{"2000", "2500", "3000"}));
  EXPECT_EQ(client.read_chart(3)[1].Book, 700);
  EXPECT_EQ(client.read_header()[data::headr::Accounts], 3);
  const std::string journal = testkit::read_host_file(client.host("JRNAL"));
  EXPECT_EQ(journal, data::encode_entry_line({"2500", 500}) +
                         data::encode_entry_line({"3000", -500}) +
                         data::encode_entry_line({"2500", 200}));
}

TEST_F(ChangeAccounts, RenumberToAnExistingNumberIsRefused) {
  browse("R2000{ENTER}", true);
  EXPECT_NE(testkit::screen_row(23).find("ACCOUNT ALREADY EXISTS"), std::string::npos);
  EXPECT_EQ(numbers(fx, 4), (std::vector<std::string>{"1000", "2000", "3000", "4000"}));
}

TEST_F(ChangeAccounts, RenumberToANumberBeginningWithATildeIsRefused) {
  browse("R~Z{ENTER}", true);
  EXPECT_NE(testkit::screen_row(23).find("INVALID ACCOUNT NUMBER"), std::string::npos);
  EXPECT_EQ(numbers(fx, 4), (std::vector<std::string>{"1000", "2000", "3000", "4000"}));
}

}  // namespace
