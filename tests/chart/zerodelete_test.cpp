// The zero-balance pass: every all-zero account marked "~DELETED", listed
// on the printer, and sorted behind the accounts in use.
#include <gtest/gtest.h>

#include "chart/zerodelete.h"
#include "chart_session.h"
#include "data/fields.h"
#include "platform/printer.h"

using namespace kova;
using testkit::ChartSession;
using testkit::FixtureClient;

namespace {

class ZeroDelete : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, which leaves printer empty. From then on the
  // platform holds the fake, and the tests read its output through fake.
  void SetUp() override {
    auto printer = std::make_unique<platform::FakePrinter>();
    fake = printer.get();
    platform::set_printer(std::move(printer));
  }
  // The printer is shared by the whole process, so it is reset here; fake must not be used
  // afterwards.
  void TearDown() override { platform::set_printer(nullptr); }

  // Ten accounts; 1100, 1400 and 1800 have only zero balances, 1700 one
  // cent of report history.
  void ten_accounts() {
    for (int n = 1000; n < 2000; n += 100) {
      data::ChartRecord& a = fx.add_account(std::to_string(n), "Account " + std::to_string(n), "AC");
      a.Book = 100;
    }
    for (int i : {1, 4, 8}) fx.accounts[static_cast<std::size_t>(i)].Book = 0;
    fx.accounts[7].Book = 0;
    // A book balance of zero is not enough for deletion: this one cent keeps 1700 in the chart.
    fx.accounts[7].ReportHistory = 1;
    fx.accounts[8].WorkPaperRef = "WP-8";
    fx.write();
  }

  // answer is the fixture's own member, so a test can see after the run what the pass has turned
  // it into.
  bool run(ChartSession& s, const std::string& keys) {
    return s.run(keys, [&] { chart::delete_zero_accounts(*s.frame, s.files, answer); });
  }

  FixtureClient fx;
  platform::FakePrinter* fake = nullptr;
  std::string answer = "Y";
};

TEST_F(ZeroDelete, ThreeAllZeroAccountsAreDeletedListedAndSortedAway) {
  ten_accounts();
  ChartSession s(fx);
  // Continue; a key after the note on reclaiming the space; a key after the sort.
  EXPECT_TRUE(run(s, "C{ENTER}{ENTER}"));
  // The chart still holds ten records. "~" sorts behind digits and letters in ASCII, which is what
  // moves the deleted accounts to the end.
  EXPECT_EQ(testkit::numbers(fx, 10), (std::vector<std::string>{"1000", "1200", "1300", "1500", "1600", "1700",
                                               "1900", "~DELETED", "~DELETED", "~DELETED"}));
  const data::HeaderCounters h = fx.read_header();
  // The header counts the accounts in use, 10 - 3 = 7, and so cuts off the deleted records behind
  // them.
  EXPECT_EQ(h[data::headr::Accounts], 7);
  EXPECT_EQ(h[data::headr::PostingNeeded], 1);

  const std::string& out = fake->output();
  EXPECT_NE(out.find("Deleted Accounts With Zero Balances"), std::string::npos);
  EXPECT_NE(out.find("FIXTURE CLIENT"), std::string::npos);
  EXPECT_NE(out.find("RUN DATE:  01/15/00"), std::string::npos);
  // One line per deleted account, in the columns of the heading.
  EXPECT_NE(out.find("1100       Account 1100         AC   " + std::string(2, ' ')), std::string::npos);
  EXPECT_NE(out.find("1800       Account 1800"), std::string::npos);
  EXPECT_NE(out.find("WP-8\r\n"), std::string::npos);
  EXPECT_EQ(out.find("1700       Account"), std::string::npos);
  EXPECT_NE(out.find("Original number of accounts:    10\r\n"
                     "Number of accounts deleted:      3\r\n"
                     "New total number of accounts:    7\r\n"),
            std::string::npos);
  // The closing form feed ejects the last page.
  EXPECT_EQ(out.back(), '\f');
}

TEST_F(ZeroDelete, NothingToDeleteIsNotSorted) {
  fx.add_account("1000", "Cash", "AC").Book = 5;
  // A negative balance, and one in a field other than Book, also counts as not zero.
  fx.add_account("2000", "Bank", "AC").Tax = -5;
  fx.write();
  answer = "N";
  ChartSession s(fx);
  // C is the one key needed: with nothing deleted, the waits after the space note and the sort do
  // not come up.
  EXPECT_TRUE(run(s, "C"));
  EXPECT_NE(testkit::screen_row(16).find("Deleted: 0"), std::string::npos);
  EXPECT_EQ(fake->output(), "");
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 2);
}

TEST_F(ZeroDelete, APrinterNotReadyDeletesNothingAndTurnsTheAnswerToNo) {
  ten_accounts();
  // The status is set after ten_accounts() but before the run, so the pass meets it before any
  // account could be marked.
  fake->set_status(platform::lpt::OutOfPaper | platform::lpt::Selected);
  ChartSession s(fx);
  const std::string before = testkit::read_host_file(fx.host("CHART"));
  EXPECT_TRUE(run(s, "CN"));
  EXPECT_EQ(answer, "N");
  EXPECT_EQ(testkit::read_host_file(fx.host("CHART")), before);
}

TEST_F(ZeroDelete, TheAnswerIsRevisedWithOneKey) {
  ten_accounts();
  ChartSession s(fx);
  // R goes to the answer, N replaces it without Enter, and Esc leaves before the pass starts, so
  // the header still counts ten.
  EXPECT_TRUE(run(s, "RN{ESC}"));
  EXPECT_EQ(answer, "N");
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 10);
}

}  // namespace
