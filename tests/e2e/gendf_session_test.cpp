// A new user's statement generator session from the main menu: a new
// report, its setup, two lines with ranges and a description, and back to
// the main menu on the same client.
#include <gtest/gtest.h>

#include "data/reportfile.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
namespace fs = std::filesystem;
namespace data = kova::data;

namespace {

class GendfSession : public ::testing::Test {
 protected:
  std::string home() const { return (dir.path() / "home").string(); }
  std::string data_file(const std::string& name) const {
    return read_host_file(dir.path() / "home/C/KOVA/DATA" / name);
  }
  kova::testkit::TempDir dir;
};

// The keys: a new client, Reports, the statement generator; report BAL1 in
// the data folder; the setup with its defaults and column 1 the adjusted
// balance; lines 100 (with a description) and 200; the main menu.
const char* const kKeys =
    "2ABCACME CORPORATION{ENTER}123199c" "3F"
    "{ENTER}BAL1{ENTER}{ENTER}Balance Sheet{ENTER}c"
    "1{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}c"
    "2{ENTER}{ENTER}{ENTER}{ENTER}c"
    "2100{ENTER}BCash{ENTER}and equivalents{ENTER}{ENTER}{ENTER}{ENTER}N+1000{ENTER}1999{ENTER}+{ENTER}DN"
    "200{ENTER}TTotal assets{ENTER}{ENTER}{ENTER}2{ENTER}Y+1000{ENTER}2999{ENTER}+{ENTER}DD"
    "{ENTER}q0";

}  // namespace

TEST_F(GendfSession, ANewReportIsSetUpAndGetsItsLinesAndTheUserComesBack) {
  const std::string dump = (dir.path() / "screen.txt").string();
  auto run = run_kova({"--home", home(), "--headless", "--keys", kKeys, "--dump-screen", dump});
  EXPECT_EQ(run.status, 3) << run.err;  // the script ends on the main menu
  const std::string last = read_host_file(dump);
  EXPECT_NE(last.find("M A I N   M E N U"), std::string::npos) << last;
  EXPECT_NE(last.find("ACME CORPORATION"), std::string::npos) << last;

  data::ReportSetup setup;
  setup.CodeType = '1';
  setup.StatementType = 'B';
  setup.ColumnContents[0] = "2";
  setup.UnderlineArea = 'U';
  setup.HeaderControl = 'E';
  setup.TopMargin = 6;
  setup.LeftMargin = 12;
  setup.LineCount = 2;
  setup.DescCount = 1;
  setup.Description = "Balance Sheet";
  EXPECT_EQ(data_file("BAL1ST.ABC"), data::encode_setup(setup));

  data::ReportLine cash;
  cash.Number = 100;
  cash.Type = 'B';
  cash.NormalBalance = 'D';
  cash.Description = "Cash";
  cash.DescCount = 1;
  cash.Advance = 1;
  cash.Ranges[0] = {"1000", "1999"};
  cash.Underline = 'N';
  cash.DollarSign = 'N';
  data::ReportLine total = cash;
  total.Number = 200;
  total.Type = 'T';
  total.Description = "Total assets";
  total.DescCount = 0;
  total.Advance = 2;
  total.Ranges[0] = {"1000", "2999"};
  total.Underline = 'D';
  total.DollarSign = 'Y';
  const std::string lines = data_file("BAL1LN.ABC");
  ASSERT_EQ(lines.size(), std::size_t{data::kLineSlotLength + data::kLineRecordLength});
  EXPECT_EQ(lines.substr(0, data::kLineRecordLength), data::encode_report_line(cash));
  EXPECT_EQ(lines.substr(data::kLineSlotLength), data::encode_report_line(total));
  data::ReportDescription more;
  more.Line = 100;
  more.Letter = 'A';
  more.Text = "and equivalents";
  EXPECT_EQ(data_file("BAL1DS.ABC"), data::encode_report_desc(more));
}
