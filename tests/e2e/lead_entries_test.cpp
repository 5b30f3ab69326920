// Lead sheet processing as a new user meets it: a lead sheet code and a
// subcode set up, two accounts given them, their book balances, an adjusting entry found with F1 and
// balanced with "?", the posting, the entry's type changed, the entry
// deleted and a work paper reference set.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/header.h"
#include "data/journal.h"
#include "e2e/client_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

class LeadEntries : public ::testing::Test {
 protected:
  kova::e2e::Run run(const std::string& keys, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--home", home(), "--headless", "--keys", keys,
                                  "--dump-screen", (dir.path() / "screen.txt").string()};
    args.insert(args.end(), more.begin(), more.end());
    return run_kova(args);
  }
  std::string home() const { return (dir.path() / "home").string(); }
  std::string data(const std::string& name) const {
    return read_host_file(dir.path() / "home" / "C" / "KOVA" / "DATA" / name);
  }
  kova::data::ChartRecord account(int n) const {
    kova::data::ChartRecord rec;
    kova::data::decode_chart(data("CHART.ABC").substr(static_cast<std::size_t>(n - 1) * 240, 240),
                             rec);
    return rec;
  }
  // The client .ABC with lead sheet code A and subcode A1, typed in lower
  // case through LEADPOST's items 6 and 7, and two accounts of review code
  // 04, whose defaults give them lead sheet A, given subcode A1, without
  // balances.
  void new_client() {
    run("2ABCAcme Ltd{ENTER}123126C0");
    run("261a{ENTER}Assets{ENTER}Q071a1{ENTER}Assets sub{ENTER}Q0", client);
    const std::string fields = "{ENTER}04{ENTER}{ENTER}a1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
    run("1211000{ENTER}Cash" + fields + "N2000{ENTER}Loan" + fields + "Q00", client);
  }

  const std::vector<std::string> client = {"--client", ".ABC"};
  kova::testkit::TempDir dir;
};

TEST_F(LeadEntries, BookBalancesAnEntryItsPostingTypeChangeDeletionAndAWorkPaperReference) {
  new_client();
  EXPECT_EQ(data("LDSHT.ABC").substr(0, 8), "A Assets");
  EXPECT_EQ(data("LDSHTSUB.ABC").substr(0, 9), "A1   Asse");
  ASSERT_EQ(account(2).LeadSheetCode, "A ");
  EXPECT_EQ(account(2).Subcode, "A1   ");
  // Book balances +100.00 and -100.00, the accounts not listed.
  run("21{ENTER}10000{ENTER}-10000{ENTER}{ESC}{ESC}N", client);
  EXPECT_EQ(account(1).Book, 10000);
  EXPECT_EQ(account(2).Book, -10000);
  EXPECT_EQ(kova::data::decode_client(data("CLIEN.ABC")).BookTotal, 0);
  // An adjusting entry of 25.00, the pick list looked at first.
  run("221ARent{ENTER}{ENTER}C{F1}{ESC}1000{ENTER}2500{ENTER}2000{ENTER}?{ENTER}{ESC}Q{ESC}0",
      client);
  ASSERT_EQ(data("TRANS.ABC").substr(0, 8), "A001Rent");
  // Posted: the adjusted balances carry the entry.
  run("23Cx", client);
  EXPECT_EQ(account(1).Adjusted, 12500);
  EXPECT_EQ(account(2).Adjusted, -12500);
  // Both accounts are on lead sheet A's chain.
  EXPECT_EQ(kova::data::decode_lead_sheet(data("LDSHT.ABC")).ChainHead, 1);
  EXPECT_EQ(account(1).LeadSheetLink, 2);
  // A001 becomes T001, then is deleted.
  run("225SA1{ENTER}TC3T1{ENTER}Yx{ESC}0", client);
  const auto header = kova::data::decode_header(data("HEADR.ABC"));
  EXPECT_EQ(header[kova::data::headr::LastAdjusting], 1);
  EXPECT_EQ(header[kova::data::headr::LastTaxReclass], 1);
  EXPECT_EQ(header[kova::data::headr::PostingNeeded], 1);
  const auto entry = kova::data::decode_entry_header(data("TRANS.ABC"));
  EXPECT_EQ(entry.EntryNumber, "T001");
  EXPECT_EQ(entry.First, 0);
  // The work paper reference of the loan.
  run("252000{ENTER}RL-1{ENTER}{ENTER}Q", client);
  EXPECT_EQ(account(2).WorkPaperRef, "L-1   ");
}

TEST_F(LeadEntries, AnEntryAddedAtATerminal) {
  new_client();
  kova::e2e::PtySession kova(home(), 25, 80);
  kova::e2e::choose_client(kova, "ACME LTD");
  if (HasFatalFailure()) return;
  std::size_t from = kova.output().size();
  kova.type("221ARent\r\rC1000\r2500\r2000\r?\r");
  kova::e2e::keep_entry(kova, from);
  if (HasFatalFailure()) return;
  kova.type("\x1b");
  from = kova.output().size();
  ASSERT_TRUE(kova.wait_for("ADD/CHANGE/DELETE JOURNAL ENTRIES", from));
  kova.type("0");
  from = kova.output().size();
  ASSERT_TRUE(kova.wait_for("LEAD SHEET PROCESSING", from));
  kova.type("0");
  from = kova.output().size();
  ASSERT_TRUE(kova.wait_for("M A I N", from));
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  EXPECT_EQ(data("TRANS.ABC").substr(0, 8), "A001Rent");
  EXPECT_EQ(kova::data::decode_entry_line(data("JRNAL.ABC").substr(20)),
            (kova::data::EntryLine{"2000    ", -2500}));
}

}  // namespace
