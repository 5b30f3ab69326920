// A new user's first session with the chart program: the suite started
// headless, a client created, main menu choice 1, the client information
// filled in with a tax service, and one account walked through the account
// screen.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;

TEST(ChartSession, ANewClientsInformationAndFirstAccount) {
  kova::testkit::TempDir dir;
  const auto home = dir.path() / "home";
  const std::string keys =
      // New client .ABC, fiscal year end 12/31/99; main menu choice 1.
      "2ABCACME TRADING CO{ENTER}123199C1"
      // Basic client information: address, client number, TLS - Corporate
      // with its tax codes copied; Quit.
      "1R{ENTER}12 MAIN STREET{ENTER}{ENTER}{ENTER}A-1001{ENTER}2YQ"
      // Add: 1010 Cash in bank; review code help, the refused code 57,
      // then 4 with its defaults; a book balance of 1,500.00; Quit.
      "211010{ENTER}Cash in bank{ENTER}{F1}x57x4{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"
      "{ENTER}150000{ENTER}Q"
      // Batch Renumber/Delete and Global Replace, which lie outside the
      // suite and come back; then the suite main menu.
      "5x{ESC}6x{ESC}";
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova(
      {"--home", home.string(), "--headless", "--keys", keys, "--screens", screens.string()});
  EXPECT_EQ(run.status, 3) << run.err;  // the script ran out on the main menu
  const std::string shown = read_host_file(screens);
  const auto last = shown.rfind("--- screen ");
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(shown.find("M A I N   M E N U", last), std::string::npos);
  EXPECT_NE(shown.find("INVALID CODE"), std::string::npos);
  EXPECT_NE(shown.find("Current Assets (AC)"), std::string::npos);
  // RENUMBER comes back to the ADD/CHANGE menu, QUICK to the chart menu.
  const auto renumber = shown.find("B A T C H   R E N U M B E R / D E L E T E");
  ASSERT_NE(renumber, std::string::npos);
  // The screen after RENUMBER's own shows the ADD/CHANGE menu.
  const auto back = shown.find("--- screen ", renumber);
  EXPECT_LT(shown.find("ADD/CHANGE CLIENT CHART OF ACCOUNTS", back),
            shown.find("--- screen ", back + 1));
  const auto replace = shown.find("G L O B A L   R E P L A C E");
  ASSERT_NE(replace, std::string::npos);
  EXPECT_NE(shown.find("GLOBAL REPLACE IS NOT PART OF THIS SUITE", replace), std::string::npos);
  EXPECT_NE(shown.find("CLIENT CHART OF ACCOUNTS PROCESSING", replace), std::string::npos);

  const auto data = home / "C" / "KOVA" / "DATA";
  const auto client = kova::data::decode_client(read_host_file(data / "CLIEN.ABC"));
  EXPECT_EQ(client.Name, "ACME TRADING CO");
  EXPECT_EQ(client.Address1, "12 MAIN STREET");
  EXPECT_EQ(client.ClientNumber, "A-1001");
  EXPECT_EQ(client.TaxService, "TLSCORP ");
  const auto header = kova::data::decode_header(read_host_file(data / "HEADR.ABC"));
  const std::string taxcode = read_host_file(data / "TAXCODE.ABC");
  EXPECT_GT(header[kova::data::headr::TaxCodes], 0);
  EXPECT_EQ(taxcode.size(), 30u * static_cast<std::size_t>(header[kova::data::headr::TaxCodes]));
  EXPECT_EQ(taxcode, read_host_file(home / "C" / "KOVA" / "TLSCORP.SYS"));
  EXPECT_EQ(header[kova::data::headr::Accounts], 1);
  EXPECT_EQ(header[kova::data::headr::PostingNeeded], 1);

  kova::data::ChartRecord account;
  kova::data::decode_chart(read_host_file(data / "CHART.ABC"), account);
  EXPECT_EQ(account.AccountNumber, "1010    ");
  EXPECT_EQ(account.Title, "Cash in bank      ");
  EXPECT_EQ(account.ReviewCode, "04");
  EXPECT_EQ(account.AccountType, "AC");
  EXPECT_EQ(account.LeadSheetCode, "A ");
  EXPECT_EQ(account.Subcode, "     ");
  EXPECT_EQ(account.TaxCode, "C101 ");
  EXPECT_EQ(account.Book, 150000);
}
