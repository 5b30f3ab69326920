// A report made in GENDF is printed to a disk file and shown on the
// screen: GENDF starts GENRN with the ten words, GENRN starts GENDF again
// on the same report, and the user leaves for the main menu.
#include <gtest/gtest.h>

#include "data/chart.h"
#include "data/header.h"
#include "data/reportfile.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;
namespace data = kova::data;

namespace {

// A new client and report BAL1 with a setup of the defaults (column 1 the
// adjusted balance) and line 100 "Cash" over the subcodes 1000 to 1999,
// with the description "and equivalents".
const char* const kMakeReport =
    "2ABCACME CORPORATION{ENTER}123199c" "3F"
    "{ENTER}BAL1{ENTER}{ENTER}Balance Sheet{ENTER}c"
    "1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "2{ENTER}{ENTER}{ENTER}{ENTER}c"
    "2100{ENTER}BCash{ENTER}and equivalents{ENTER}{ENTER}{ENTER}{ENTER}N+1000{ENTER}1999{ENTER}+{ENTER}DN"
    "{ENTER}q0";

// Print to the disk file REPORT, then to the screen (Quit at the first
// screen end), then leave GENDF.
const char* const kPrint =
    "{ENTER}" "{ENTER}{ENTER}D{ENTER}{ENTER}{ENTER}{ENTER}" "{ENTER}" "{ENTER}"
    "{ENTER}" "{ENTER}{ENTER}S{ENTER}{ENTER}" "{ENTER}" "{RIGHT}{ENTER}"
    "0";

}  // namespace

TEST(GenrnSession, AReportIsPrintedToDiskAndScreenAndGendfComesBack) {
  kova::testkit::TempDir dir;
  const std::string home = (dir.path() / "home").string();
  const auto data_path = dir.path() / "home/C/KOVA/DATA";
  auto made = run_kova({"--home", home, "--headless", "--keys", kMakeReport});
  ASSERT_EQ(made.status, 3) << made.err;

  // The client's accounts, and an income statement, which needs no check
  // of double-underlined totals.
  std::string chart;
  for (const char* number : {"1000", "1010"}) {
    data::ChartRecord r;
    r.AccountNumber = number;
    r.Title = "Cash";
    r.AccountType = "AC";
    r.LeadSheetCode = "10";
    r.Subcode = number;
    r.Adjusted = 123456;
    chart += data::encode_chart(r);
  }
  write_host_file(data_path / "CHART.ABC", chart);
  data::HeaderCounters header = data::decode_header(read_host_file(data_path / "HEADR.ABC"));
  header[data::headr::Accounts] = 2;
  write_host_file(data_path / "HEADR.ABC", data::encode_header(header));
  data::ReportSetup setup = data::decode_setup(read_host_file(data_path / "BAL1ST.ABC"));
  setup.StatementType = 'I';
  write_host_file(data_path / "BAL1ST.ABC", data::encode_setup(setup));

  const std::string dump = (dir.path() / "screen.txt").string();
  auto run = run_kova({"--home", home, "--headless", "--keys", kPrint, "--dump-screen", dump,
                       "GENDF", "BAL1", "ABC", "1", "0", "C:\\KOVA\\DATA\\"});
  EXPECT_EQ(run.status, 3) << run.err;
  const std::string last = read_host_file(dump);
  // Leaving GENDF started the suite's menu again.
  EXPECT_NE(last.find("K O V A / L D G   C L I E N T S"), std::string::npos) << last;
  const std::string report = read_host_file(data_path / "REPORT.PRN");
  EXPECT_NE(report.find("and equivalents" + std::string(41, ' ') + "2,470  \r\n"), std::string::npos) << report;
}
