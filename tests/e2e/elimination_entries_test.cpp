// The elimination entries of a consolidated client as a user meets them:
// the utilities' item 4 creates the consolidated client CON, whose chart and
// consolidation a consolidation would leave (copied here from the own
// client); an entry added at choice 2 and posted at choice 4 moves its
// accounts' adjusted balances, and the session goes back to the own client.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/chart.h"
#include "data/journal.h"
#include "e2e/consolidation_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

class EliminationEntries : public kova::e2e::ConsolidationHome {
 protected:
  // Client .ABC with its two accounts, and CON set up as a consolidation
  // leaves it.
  void consolidated_client() {
    run_kova({"--home", home().string(), "--headless", "--keys", kova::e2e::kNewClientWithAccounts});
    ASSERT_TRUE(std::filesystem::exists(data("CHART.ABC")));
    run("74CONGroup{ENTER}{ENTER}0");
    ASSERT_TRUE(std::filesystem::exists(data("CLIEN.CON")));
    for (const char* stem : {"CHART", "HEADR"})
      std::filesystem::copy_file(data(std::string(stem) + ".ABC"),
                                 data(std::string(stem) + ".CON"),
                                 std::filesystem::copy_options::overwrite_existing);
    kova::testkit::write_host_file(data("PRAMSA.CON"), "x");
  }
  kova::e2e::Run run(const std::string& keys) {
    return run_kova({"--home", home().string(), "--client", ".ABC", "--headless", "--keys", keys,
                     "--dump-screen", (dir.path() / "screen.txt").string()});
  }
  std::string screen() const { return read_host_file(dir.path() / "screen.txt"); }
  kova::data::ChartRecord account(const std::string& chart, int n) const {
    kova::data::ChartRecord rec;
    kova::data::decode_chart(
        read_host_file(data(chart)).substr(static_cast<std::size_t>(n - 1) * 240, 240), rec);
    return rec;
  }
};

TEST_F(EliminationEntries, AnEntryPostedAtChoiceFourMovesTheConsolidatedBalances) {
  consolidated_client();
  run("74CON{ENTER}{ENTER}"
      "21Elim{ENTER}{ENTER}{ENTER}1000{ENTER}5000{ENTER}2000{ENTER}?{ENTER}{ESC}{ENTER}{ESC}0"
      "4Cx00");
  EXPECT_NE(screen().find("M A I N   M E N U"), std::string::npos);
  EXPECT_NE(screen().find("ACME LTD"), std::string::npos);
  const auto entry = kova::data::decode_entry_header(read_host_file(data("TRANS.CON")));
  EXPECT_EQ(entry.EntryNumber, "A001");
  EXPECT_EQ(account("CHART.CON", 1).Adjusted, 15000);
  EXPECT_EQ(account("CHART.CON", 2).Adjusted, -15000);
  EXPECT_EQ(account("CHART.ABC", 1).Book, 10000);
  EXPECT_FALSE(std::filesystem::exists(data("TRANS.ABC")));
}

TEST_F(EliminationEntries, AnEntryAddedAtATerminal) {
  consolidated_client();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  kova::e2e::choose_client(kova, "ACME LTD");
  if (HasFatalFailure()) return;
  open_mergeclt(kova, "CON\r\r");
  if (HasFatalFailure()) return;
  std::size_t from = kova.output().size();
  kova.type("21Elim\r\r\r1000\r5000\r2000\r?\r");
  kova::e2e::keep_entry(kova, from);
  if (HasFatalFailure()) return;
  from = kova.output().size();
  kova.type("\x1b");
  ASSERT_TRUE(kova.wait_for("ADD/CHANGE/DELETE ELIMINATION ENTRIES", from));
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from));
  EXPECT_EQ(read_host_file(data("TRANS.CON")).substr(0, 8), "A001Elim");
  EXPECT_EQ(kova::data::decode_entry_line(read_host_file(data("JRNAL.CON")).substr(20)),
            (kova::data::EntryLine{"2000    ", -5000}));
}

}  // namespace
