// A new user's first history correction: a client created and closed once,
// main menu choice 4, a history value corrected with the trail on disk, the
// trail printed again and the balance check seen; headless and at a
// terminal.
#include <gtest/gtest.h>

#include <chrono>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/client_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

class HistorySession : public kova::e2e::ClientHome {
 protected:

  // Client .ABC created in the suite, then its files as one closing of
  // 12/31/98 leaves them: history year-end 1 and the accounts' year 1.
  void closed_client() {
    create_acme();
    auto client = kova::data::decode_client(read_host_file(data("CLIEN.ABC")));
    client.HistoryYearEnd[0] = "123198";
    write_host_file(data("CLIEN.ABC"), kova::data::encode_client(client, "   "));
    std::string chart;
    for (const auto& [number, title, value] :
         {std::tuple{"1010", "Cash in bank", 150000.0}, std::tuple{"3000", "Capital", -150000.0}}) {
      kova::data::ChartRecord a;
      a.AccountNumber = number;
      a.Title = title;
      a.AccountType = value > 0 ? "AC" : "RN";
      a.History[0] = a.ReportHistory = a.TaxHistory = value;
      chart += kova::data::encode_chart(a);
    }
    write_host_file(data("CHART.ABC"), chart);
    auto header = kova::data::decode_header(read_host_file(data("HEADR.ABC")));
    header[kova::data::headr::Accounts] = 2;
    write_host_file(data("HEADR.ABC"), kova::data::encode_header(header));
  }

};

// Choice 4; adjusted balances to the disk: 1010's year 1 becomes 1,502.50;
// Quit and the check. Then adjusted balances to the printer with the
// trail printed again and kept, Esc and the check; back to the main menu.
const std::string kCorrectAndReprint =
    "41YD1010{ENTER}{ENTER}150250{ENTER}QN"
    "1YPYN{ESC}N{ESC}";

TEST_F(HistorySession, ACorrectionIsAuditedOnDiskPrintedAgainAndChecked) {
  closed_client();
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova({"--home", home().string(), "--headless", "--keys", kCorrectAndReprint + "0",
                       "--screens", screens.string(), "--client", ".ABC"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string shown = read_host_file(screens);
  EXPECT_NE(shown.find(" HISTORICAL FILE MAINTENANCE "), std::string::npos);
  EXPECT_NE(shown.find("WARNING - YOU ARE OUT OF BALANCE"), std::string::npos);
  EXPECT_NE(shown.find("12/31/98" + std::string(30, ' ') + "2.50"), std::string::npos);

  EXPECT_EQ(read_host_file(data("HSTAJ.ABC")),
            "1010    \r\nCash in bank        \r\n123198\r\n 150000 \r\n 150250 \r\n/\r\n");
  kova::data::ChartRecord account;
  kova::data::decode_chart(read_host_file(data("CHART.ABC")), account);
  EXPECT_EQ(account.History[0], 150250);
  EXPECT_EQ(kova::data::decode_client(read_host_file(data("CLIEN.ABC"))).HistoryTotal[0], 250);

  const std::string printed = read_host_file(home() / "LPT1.PRN");
  EXPECT_NE(printed.find("H I S T O R I C A L   V A L U E   A D J U S T M E N T"),
            std::string::npos);
  EXPECT_NE(printed.find("1010        Cash in bank"), std::string::npos) << printed;
  EXPECT_NE(printed.find("ACME TRADING CO"), std::string::npos);
}

TEST_F(HistorySession, TheSameAtATerminal) {
  closed_client();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  std::size_t from = kova.output().size();
  kova.type("4");
  ASSERT_TRUE(kova.wait_for("HISTORICAL FILE MAINTENANCE", from)) << kova.output();
  kova.type("1YD1010\r\r150250\rQ");
  ASSERT_TRUE(kova.wait_for("WARNING - YOU ARE OUT OF BALANCE", from)) << kova.output();
  kova.type("N\x1b");
  from = kova.output().size();
  ASSERT_TRUE(kova.wait_for("M A I N", from));
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  EXPECT_EQ(read_host_file(data("HSTAJ.ABC")),
            "1010    \r\nCash in bank        \r\n123198\r\n 150000 \r\n 150250 \r\n/\r\n");
}

}  // namespace
