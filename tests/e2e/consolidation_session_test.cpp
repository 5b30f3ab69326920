// A new user's grouping-code consolidation of three clients: from the
// utilities to MERGECLT's menu, Consolidate Data Files, the exception
// options, each client's entry and accumulation, and back to the menu;
// headless and at a terminal.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/client_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/crashpoints.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;

namespace {

class ConsolidationSession : public kova::e2e::ClientHome {
 protected:
  // Client .ABC made in the suite and two more beside it, each with an
  // account on lead sheet A and one on B.
  void three_clients() {
    create_acme();
    int n = 0;
    for (const char* ext : {"ABC", "DEF", "GHI"}) {
      ++n;
      std::string chart;
      for (const auto& [number, lead, value] :
           {std::tuple{"1000", "A", 100.0 * n}, std::tuple{"2000", "B", -5.0 * n}}) {
        kova::data::ChartRecord a;
        a.AccountNumber = number;
        a.Title = std::string("Account ") + number;
        a.AccountType = "AC";
        a.LeadSheetCode = lead;
        a.Book = value;
        chart += kova::data::encode_chart(a);
      }
      write_host_file(data(std::string("CHART.") + ext), chart);
      kova::data::HeaderCounters header;
      header[kova::data::headr::Accounts] = 2;
      write_host_file(data(std::string("HEADR.") + ext), kova::data::encode_header(header));
      if (n > 1) {
        kova::data::ClientRecord rec;
        rec.Name = std::string("CLIENT ") + ext;
        rec.FiscalYearEnd = "123199";
        write_host_file(data(std::string("CLIEN.") + ext), kova::data::encode_client(rec, "   "));
      }
    }
  }
  // The three blocks the accumulation leaves.
  static constexpr const char* kBlocks =
      "\"A\",1\r\n\"B\",-.05\r\n\"QQQQ\",0\r\n"
      "\"A\",2\r\n\"B\",-.1\r\n\"QQQQ\",0\r\n"
      "\"A\",3\r\n\"B\",-.15\r\n\"QQQQ\",0\r\n";
};

// Choice 7, the utilities' 4: the consolidated client CON; Consolidate Data
// Files with three clients by lead sheet code and book balance.
const std::string kToGroupmrg = "74CONGroup{ENTER}{ENTER}103{ENTER}++{ENTER}";
const std::string kThreeClients =
    "{ENTER}"                                   // the exception options
    "{ENTER}{ENTER}{ENTER}"                     // CHART.ABC
    "{ENTER}{DOWN}{ENTER}{ENTER}"               // CHART.DEF
    "{ENTER}{DOWN}{DOWN}{ENTER}{ENTER}";        // CHART.GHI

TEST_F(ConsolidationSession, ThreeClientsFromTheMenuAndBack) {
  three_clients();
  kova::testkit::FolderImage before = kova::testkit::folder_image(data(""));
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova({"--home", home().string(), "--headless", "--keys",
                       kToGroupmrg + kThreeClients + "000", "--screens", screens.string(),
                       "--client", ".ABC"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string shown = read_host_file(screens);
  for (const char* text : {"P R I N T   E X C E P T I O N   R E P O R T", "CLIENT 1 OF 3",
                           "CLIENT 3 OF 3"})
    EXPECT_NE(shown.find(text), std::string::npos) << text;
  const std::size_t last_client = shown.rfind("CLIENT 3 OF 3");
  EXPECT_NE(shown.find("CONSOLIDATE MULTIPLE CLIENTS", last_client), std::string::npos);
  EXPECT_EQ(read_host_file(data("CONSOL.SEQ")), kBlocks);
  // The source clients are as they were; beside them stand the work file,
  // the consolidated client's record and the session's own files.
  auto after = kova::testkit::folder_image(data(""));
  for (const auto& [name, bytes] : before) {
    if (name.find(".ABC") == std::string::npos || name.starts_with("CHART") ||
        name.starts_with("HEADR")) {
      EXPECT_EQ(after[name], bytes) << name;
    }
  }
  EXPECT_EQ(after.count("PRAMSB.CON"), 0u);
}

TEST_F(ConsolidationSession, TheSameAtATerminal) {
  three_clients();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  std::size_t from = kova.output().size();
  kova.type("74");
  ASSERT_TRUE(kova.wait_for("A client extension and name are needed.", from)) << kova.output();
  kova.type("CONGroup\r\r");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  from = kova.output().size();
  kova.type("103\r++\r");
  ASSERT_TRUE(kova.wait_for("P R I N T   E X C E P T I O N", from)) << kova.output();
  const char* picks[] = {"\r\r", "\x1b[B\r\r", "\x1b[B\x1b[B\r\r"};
  kova.type("\r");
  for (int c = 0; c < 3; ++c) {
    ASSERT_TRUE(kova.wait_for("CLIENT " + std::to_string(c + 1) + " OF 3", from))
        << kova.output();
    from = kova.output().size();
    kova.type("\r");
    ASSERT_TRUE(kova.wait_for("CHART.*", from)) << kova.output();
    from = kova.output().size();
    kova.type(picks[c]);
  }
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("UTILITIES MENU", from)) << kova.output();
  kova.type("00");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  EXPECT_EQ(read_host_file(data("CONSOL.SEQ")), kBlocks);
}

}  // namespace
