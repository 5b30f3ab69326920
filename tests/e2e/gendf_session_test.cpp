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

TEST_F(GendfSession, TheReportIsListedRenumberedAndCompressed) {
  std::string keys(kKeys);
  keys.pop_back();  // stay in the statement generator's menu
  // List the setup and the lines; renumber from 1000 by 100; compress.
  keys += "412c0" "511000100c" "5c" "00";
  const std::string dump = (dir.path() / "screen.txt").string();
  auto run = run_kova({"--home", home(), "--headless", "--keys", keys, "--dump-screen", dump});
  EXPECT_EQ(run.status, 3) << run.err;
  const std::string last = read_host_file(dump);
  EXPECT_NE(last.find("M A I N   M E N U"), std::string::npos) << last;

  const std::string printed = read_host_file(dir.path() / "home/LPT1.PRN");
  EXPECT_NE(printed.find("Setup Information"), std::string::npos);
  EXPECT_NE(printed.find("Line Information"), std::string::npos);
  EXPECT_NE(printed.find(" 100   BALANCE"), std::string::npos);
  EXPECT_NE(printed.find("and equivalents"), std::string::npos);

  const std::string lines = data_file("BAL1LN.ABC");
  ASSERT_EQ(lines.size(), std::size_t{data::kLineSlotLength + data::kLineRecordLength});
  EXPECT_EQ(data::decode_report_line(lines, '1').Number, 1000);
  EXPECT_EQ(data::decode_report_line(lines.substr(data::kLineSlotLength), '1').Number, 1100);
  EXPECT_EQ(data::decode_report_desc(data_file("BAL1DS.ABC")).Line, 1000);
  const data::ReportSetup setup = data::decode_setup(data_file("BAL1ST.ABC"));
  EXPECT_EQ(setup.LineCount, 2);
  EXPECT_EQ(setup.DescCount, 1);
}

TEST_F(GendfSession, AReportIsCopiedLookedThroughAndACopyDeleted) {
  std::string keys(kKeys);
  keys.pop_back();
  // In the utilities: copy BAL1 of the data folder to BAL2 and BAL3,
  // delete BAL3, the line viewer (Next, Quit).
  const std::string copy = "2{ENTER}{ENTER}{ENTER}{ENTER}";
  keys += "5" + copy + "BAL2{ENTER}c" + copy + "BAL3{ENTER}c" +
          "3{ENTER}{ENTER}BAL3{ENTER}{ENTER}c" + "42nq0" + "00";
  const std::string screens = (dir.path() / "screens.txt").string();
  auto run = run_kova({"--home", home(), "--headless", "--keys", keys, "--screens", screens});
  EXPECT_EQ(run.status, 3) << run.err;
  const std::string shown = read_host_file(screens);
  EXPECT_NE(shown.find("Line Number        = [200]"), std::string::npos);

  std::string padded = data_file("BAL1LN.ABC");
  padded.resize(2 * data::kLineSlotLength, '\0');
  EXPECT_TRUE(data_file("BAL2LN.ABC") == padded);
  EXPECT_EQ(data::decode_setup(data_file("BAL2ST.ABC")).Description, "Balance Sheet");
  for (const char* gone : {"BAL3ST.ABC", "BAL3LN.ABC", "BAL3DS.ABC"})
    EXPECT_FALSE(fs::exists(dir.path() / "home/C/KOVA/DATA" / gone)) << gone;
}
