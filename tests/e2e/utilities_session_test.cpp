// A new user's utilities: main menu choice 7, the client's files
// reorganized, its chart sorted and compressed, its accounts exported to a
// comma-separated file and its grouping totals printed; headless and at a
// terminal.
#include <gtest/gtest.h>

#include "data/chart.h"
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

class UtilitiesSession : public kova::e2e::ClientHome {
 protected:

  // Client .ABC created in the suite, with two accounts and a deleted one.
  void client() {
    create_acme();
    std::string chart;
    for (const auto& [number, lead, value] :
         {std::tuple{"1010", "A", 150000.0}, std::tuple{"3000", "B", -150000.0},
          std::tuple{"~DELETED", "", 0.0}}) {
      kova::data::ChartRecord a;
      a.AccountNumber = number;
      a.Title = std::string("Account ") + number;
      a.LeadSheetCode = lead;
      a.Book = a.Adjusted = value;
      chart += kova::data::encode_chart(a);
    }
    write_host_file(data("CHART.ABC"), chart);
    auto header = kova::data::decode_header(read_host_file(data("HEADR.ABC")));
    header[kova::data::headr::Accounts] = 3;
    write_host_file(data("HEADR.ABC"), kova::data::encode_header(header));
  }

};

// Choice 7; reorganize, sort and compress; back to the UTILITIES MENU, the
// accounts to the LOTUS file ACCTS with headings, the grouping totals to the
// printer; out through the program switch.
const std::string kUtilities =
    "711Cx2Cx3Cx0"
    "31C1{ENTER}RLYNCACCTS{ENTER}"
    "2CRPNC"
    "{ESC}{ESC}00";

TEST_F(UtilitiesSession, ReorganizeSortCompressAndExport) {
  client();
  const auto screens = dir.path() / "screens.txt";
  auto run = run_kova({"--home", home().string(), "--headless", "--keys", kUtilities, "--screens",
                       screens.string(), "--client", ".ABC"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string shown = read_host_file(screens);
  EXPECT_NE(shown.find("Your Files have been reorganized"), std::string::npos);
  EXPECT_NE(shown.find("Sort Complete...Press any key"), std::string::npos);
  EXPECT_NE(shown.find("Total accounts:  2"), std::string::npos);

  EXPECT_EQ(read_host_file(data("CHART.ABC")).size(), 2u * 240);
  const auto header = kova::data::decode_header(read_host_file(data("HEADR.ABC")));
  EXPECT_EQ(header[kova::data::headr::Accounts], 2);
  const std::string lotus = read_host_file(data("ACCTS.PRN"));
  EXPECT_EQ(lotus.substr(0, 19), "\"ACME TRADING CO\"\r\n");
  EXPECT_NE(lotus.find("\"1010\",\"Account 1010\",\"\",\"A\",\"\",\"\",\"\",\"\",\"\",\"\", 1500, 1500,"),
            std::string::npos)
      << lotus;
  EXPECT_NE(lotus.find("\"Lead Sheet Posting needs to be done\""), std::string::npos);
  const std::string printed = read_host_file(home() / "LPT1.PRN");
  EXPECT_NE(printed.find("GROUPING CODE TOTALS"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Lead Sheet Posting needs to be done"), std::string::npos);
}

TEST_F(UtilitiesSession, TheSameAtATerminal) {
  client();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  std::size_t from = kova.output().size();
  kova.type("7");
  ASSERT_TRUE(kova.wait_for("UTILITIES MENU", from)) << kova.output();
  from = kova.output().size();
  kova.type("11C");
  ASSERT_TRUE(kova.wait_for("Your Files have been reorganized", from)) << kova.output();
  kova.type("x3C");
  ASSERT_TRUE(kova.wait_for("Total accounts:", from)) << kova.output();
  kova.type("x0");
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("M A I N", from));
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  EXPECT_EQ(read_host_file(data("CHART.ABC")).size(), 2u * 240);
}

}  // namespace
