// A new user's grouping-code consolidation of three clients: from the
// utilities to MERGECLT's menu, Consolidate Data Files, the exception
// options, each client's entry and accumulation, the consolidation files
// and the consolidated client, and back to the menu; headless and at a
// terminal. Headless, the consolidated client is then posted and opened
// from the main menu like any client.
#include <gtest/gtest.h>

#include "data/client.h"
#include "data/header.h"
#include "e2e/consolidation_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/crashpoints.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

namespace {

class ConsolidationSession : public kova::e2e::ConsolidationHome {
 protected:
  // Client .ABC made in the suite and two more beside it, each with an
  // account on lead sheet A and one on B.
  void three_clients() {
    create_acme();
    int n = 0;
    for (const char* ext : {"ABC", "DEF", "GHI"}) {
      ++n;
      write_chart(ext, {kova::e2e::account("1000", "AC", "A", 100.0 * n),
                        kova::e2e::account("2000", "AC", "B", -5.0 * n)});
      if (n > 1) {
        kova::data::ClientRecord rec;
        rec.Name = std::string("CLIENT ") + ext;
        rec.FiscalYearEnd = "123199";
        write_client(ext, rec);
      }
    }
  }
};

// Choice 7, the utilities' 4: the consolidated client CON; Consolidate Data
// Files with three clients by lead sheet code and book balance.
const std::string kToGroupmrg = "74CONGroup{ENTER}{ENTER}103{ENTER}++{ENTER}";
const std::string kThreeClients = "{ENTER}"  // the exception options
                                  + kova::e2e::client_pick(1)    // CHART.ABC
                                  + kova::e2e::client_pick(2)    // CHART.DEF
                                  + kova::e2e::client_pick(3);   // CHART.GHI

// The key after the consolidated chart's sort.
const std::string kAfterTheSort = "x";
// Choice 4 posts the consolidated client (Continue; a key after the out of
// balance caution); choice 6 writes the consolidated balance sheet to
// REPORT.PRN; back to the utilities and the main menu; the consolidated
// client chosen and its chart viewed on the screen.
const std::string kPostAndView =
    "4Cx" "6RTYNCREPORT{ENTER}" "0" "0" "81{DOWN}{ENTER}" "13C" "{ESC}0" "0";

// A line of ALL_BAL: the lead sheet code, type AC, no description, client 3
// first.
std::string statement_line(const std::string& code, const std::string& amounts) {
  std::string line = "\"" + code + "    \",\"AC\",\"\",";
  for (int i = 0; i < 42; ++i) line += "0,";
  return line + amounts + "\r\n";
}

TEST_F(ConsolidationSession, ThreeClientsFromTheMenuPostedAndOpenedLikeAnyClient) {
  three_clients();
  kova::testkit::FolderImage before = kova::testkit::folder_image(data(""));
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova({"--home", home().string(), "--headless", "--keys",
                       kToGroupmrg + kThreeClients + kAfterTheSort + kPostAndView, "--screens",
                       screens.string(), "--client", ".ABC"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string shown = read_host_file(screens);
  for (const char* text : {"P R I N T   E X C E P T I O N   R E P O R T", "CLIENT 1 OF 3",
                           "CLIENT 3 OF 3", "Sort Complete...Press any key",
                           "L E A D   S H E E T   P O S T I N G"})
    EXPECT_NE(shown.find(text), std::string::npos) << text;
  const std::size_t sorted = shown.rfind("Sort Complete...Press any key");
  EXPECT_NE(shown.find("CONSOLIDATE MULTIPLE CLIENTS", sorted), std::string::npos);
  // The consolidated client's chart, posted, from the chart program.
  const std::size_t chart =
      shown.find("Acct     Title        Ty LS Sub   AR OP1   OP2   Tax       Adjusted", sorted);
  ASSERT_NE(chart, std::string::npos);
  const std::string blanks(27, ' ');
  EXPECT_NE(shown.find("A                     AC A        00" + blanks + "6.00", chart),
            std::string::npos);
  EXPECT_NE(shown.find("B                     AC B        00" + blanks + "-.30", chart),
            std::string::npos);
  // The consolidated balance sheet from ALL_BAL, client 1 first.
  const std::string sheet = read_host_file(data("REPORT.PRN"));
  EXPECT_NE(
      sheet.find("Code     Description        Type   ACME TRADING    CLIENT DEF    CLIENT GHI"),
      std::string::npos)
      << sheet;
  EXPECT_NE(sheet.find("A                           AC            1.00          2.00          3.00"
                       "          6.00          0.00          6.00"),
            std::string::npos)
      << sheet;
  const auto header = kova::data::decode_header(read_host_file(data("HEADR.CON")));
  EXPECT_EQ(header[kova::data::headr::PostingNeeded], 0);

  // The kept files of the consolidation; no work file is left.
  EXPECT_EQ(read_host_file(data("ALL_BAL.CON")),
            statement_line("A", "3,2,1") + statement_line("B", "-.15,-.1,-.05"));
  EXPECT_EQ(read_host_file(data("PRAMSB.CON")),
            "\"ACME TRADING CO\"\r\n\"CLIENT DEF\"\r\n\"CLIENT GHI\"\r\n");
  auto after = kova::testkit::folder_image(data(""));
  for (const char* gone : {"CONSOL.SEQ", "CONSOL.RAN", "PRAMSC.CON", "PRAMSD.CON",
                           "CONSOL11.CON", "ROLLBACK.CON"})
    EXPECT_EQ(after.count(gone), 0u) << gone;
  for (const char* kept : {"PRAMSA.CON", "CONSDATA.CON", "ALL_INC.CON", "CHART.CON"})
    EXPECT_EQ(after.count(kept), 1u) << kept;
  // The source clients are as they were.
  for (const auto& [name, bytes] : before) {
    if (name.find(".ABC") == std::string::npos || name.starts_with("CHART") ||
        name.starts_with("HEADR")) {
      EXPECT_EQ(after[name], bytes) << name;
    }
  }
  // Each client's exception reports on the printer: no blank codes, no
  // excluded accounts.
  const std::string printed = read_host_file(home() / "LPT1.PRN");
  std::size_t listings = 0;
  for (std::size_t at = 0; (at = printed.find("LISTING OF ACCOUNTS WITH BLANK CODES", at)) !=
                           std::string::npos;
       ++at)
    ++listings;
  EXPECT_EQ(listings, 3u);
  EXPECT_NE(printed.find("EXCLUDED ACCOUNTS REPORT"), std::string::npos);
  EXPECT_NE(printed.find("  None\r\n"), std::string::npos);
}

TEST_F(ConsolidationSession, TheSameAtATerminal) {
  three_clients();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  std::size_t from = 0;
  consolidate(kova, from, "103\r++\r", "\r", {1, 2, 3});
  if (HasFatalFailure()) return;
  kova.type("x");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  // Posted by choice 4: Continue, then the out of balance caution's key.
  from = kova.output().size();
  kova.type("4");
  ASSERT_TRUE(kova.wait_for("L E A D   S H E E T   P O S T I N G", from)) << kova.output();
  kova.type("C");
  ASSERT_TRUE(kova.wait_for("YOU ARE OUT OF BALANCE", from)) << kova.output();
  kova.type("x");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("UTILITIES MENU", from)) << kova.output();
  // The consolidated client chosen from the main menu; its chart viewed.
  from = kova.output().size();
  kova.type("08");
  ASSERT_TRUE(kova.wait_for("S E L E C T   C L I E N T", from)) << kova.output();
  kova.type("1");
  ASSERT_TRUE(kova.wait_for(".CON  Group", from)) << kova.output();
  from = kova.output().size();
  kova.type("\x1b[B\r");
  ASSERT_TRUE(kova.wait_for("M A I N   M E N U", from)) << kova.output();
  from = kova.output().size();
  kova.type("1");
  ASSERT_TRUE(kova.wait_for("CLIENT CHART OF ACCOUNTS PROCESSING", from)) << kova.output();
  from = kova.output().size();
  kova.type("3C");
  ASSERT_TRUE(kova.wait_for("-.30", from)) << kova.output();
  kova.type("\x1b");
  ASSERT_TRUE(kova.wait_for("CLIENT CHART OF ACCOUNTS PROCESSING", from)) << kova.output();
  kova.type("00");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  EXPECT_EQ(read_host_file(data("ALL_BAL.CON")),
            statement_line("A", "3,2,1") + statement_line("B", "-.15,-.1,-.05"));
  EXPECT_FALSE(std::filesystem::exists(data("CONSOL.SEQ")));
  EXPECT_NE(read_host_file(home() / "LPT1.PRN").find("EXCLUDED ACCOUNTS REPORT"),
            std::string::npos);
}

}  // namespace
