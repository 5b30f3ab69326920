#include <gtest/gtest.h>

#include "data/mbf.h"
#include "platform/doserror.h"
#include "stmtgen_fixture.h"
#include "testkit/hexbytes.h"

using namespace kova;
using namespace kova::stmtgen;
using kova::testkit::hex;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;

namespace {

class DataFilesTest : public test::StmtgenTest {};

}  // namespace

TEST_F(DataFilesTest, ChartBalancesReadAsDollarsWithinTheHeaderCount) {
  fx.add_account("1000", "Cash", "AC", "A", "", 1234567).Tax = -5;
  fx.add_account("2000", "Payables", "LC", "L");
  start();
  ASSERT_EQ(files.open_data_file(ftype::Chart), 0);
  EXPECT_EQ(files.read_data_record(ftype::Chart, 1), 240);
  EXPECT_EQ(files.chart.AccountNumber, "1000    ");
  EXPECT_DOUBLE_EQ(files.chart.Book, 12345.67);
  EXPECT_DOUBLE_EQ(files.chart.Tax, -0.05);
  EXPECT_EQ(files.read_data_record(ftype::Chart, 2), 240);
  EXPECT_EQ(files.chart.AccountType, "LC");
  for (int n : {0, 3}) {
    EXPECT_EQ(files.read_data_record(ftype::Chart, n), -1) << n;
    EXPECT_EQ(files.chart.AccountNumber, std::string(8, ' '));  // the area is cleared
  }
}

TEST_F(DataFilesTest, MissingClientFilesFailToOpenAndAreNotCreated) {
  start();
  std::filesystem::remove(fx.host("CHART"));
  EXPECT_EQ(files.open_data_file(ftype::Chart), -1);
  EXPECT_FALSE(std::filesystem::exists(fx.host("CHART")));
  files.header[data::headr::Accounts] = 1;
  EXPECT_EQ(files.read_data_record(ftype::Chart, 1), -1);
}

TEST_F(DataFilesTest, CodeRecordsReadWithinTheirCounts) {
  fx.add_code(testkit::FixtureClient::kSubcodes, "10A1", "Petty cash");
  fx.add_code(testkit::FixtureClient::kTaxCodes, "T1", "Taxable income");
  start();
  for (int type : {ftype::LeadSheets, ftype::Subcodes, ftype::TaxCodes})
    ASSERT_EQ(files.open_data_file(type), 0) << type;
  EXPECT_EQ(files.read_data_record(ftype::LeadSheets, 1), -1);  // no lead sheets
  EXPECT_EQ(files.read_data_record(ftype::Subcodes, 1), 30);
  EXPECT_EQ(files.code_area(ftype::Subcodes),
            (CodeArea{"10A1 ", "Petty cash          ", "     ", 0}));
  EXPECT_EQ(files.read_data_record(ftype::TaxCodes, 1), 30);
  EXPECT_EQ(files.code_area(ftype::TaxCodes).Title, "Taxable income      ");
  EXPECT_EQ(files.read_data_record(ftype::TaxCodes, 2), -1);
}

TEST_F(DataFilesTest, TypesOutsideTheTableDoNothing) {
  start();
  EXPECT_EQ(files.open_data_file(2), 0);
  EXPECT_EQ(files.read_data_record(2, 1), 0);
  EXPECT_EQ(files.write_data_record(ftype::Chart, 1), -1);  // not a written type
  EXPECT_EQ(files.write_data_record(2, 1), -1);
}

TEST_F(DataFilesTest, NewReportFilesAreCreatedEmptyAndReadAsAnEmptySetup) {
  start();
  open_report();
  for (const char* name : {"BAL1ST.ABC", "BAL1LN.ABC", "BAL1DS.ABC"})
    EXPECT_EQ(report_bytes(name), "") << name;
  EXPECT_EQ(files.setup, data::ReportSetup{});
  EXPECT_EQ(files.read_data_record(ftype::Lines, 0), -1);
  EXPECT_EQ(files.read_data_record(ftype::Lines, 1), 0);  // past the end: nothing read
  EXPECT_EQ(files.line, data::ReportLine{});
}

TEST_F(DataFilesTest, BlankExtensionNamesTheFilesWithoutOne) {
  start();
  files.set_report_name("BAL2");
  files.report_extension = "   ";
  ASSERT_EQ(files.open_data_file(ftype::Descs), 0);
  EXPECT_TRUE(std::filesystem::exists(fx.host("CHART").parent_path() / "BAL2DS"));
}

TEST_F(DataFilesTest, LineWriteLeavesTheRestOfItsSlotAlone) {
  start();
  write_host_file(fx.host("CHART").parent_path() / "BAL1LN.ABC", std::string(2 * 192, '\xee'));
  open_report();
  files.line.Number = 40;
  files.line.Type = 'B';
  files.line.Ranges[0] = {"100", "1999"};
  EXPECT_EQ(files.write_data_record(ftype::Lines, 2), 153);
  EXPECT_EQ(files.current_line, 2);
  const std::string bytes = report_bytes("BAL1LN.ABC");
  ASSERT_EQ(bytes.size(), 384u);
  EXPECT_EQ(bytes.substr(0, 192), std::string(192, '\xee'));
  EXPECT_EQ(bytes.substr(192, 153), data::encode_report_line(files.line));
  EXPECT_EQ(bytes.substr(345), std::string(39, '\xee'));

  // A record written past the end leaves the file ending 153 bytes into its slot.
  EXPECT_EQ(files.write_data_record(ftype::Lines, 4), 153);
  EXPECT_EQ(report_bytes("BAL1LN.ABC").size(), 3u * 192 + 153);
  files.setup.CodeType = '1';
  EXPECT_EQ(files.read_data_record(ftype::Lines, 2), 192);
  EXPECT_EQ(files.line.Ranges[0], (data::ReportRange{"100  ", "1999 "}));
  EXPECT_EQ(files.read_data_record(ftype::Lines, 4), 153);
}

TEST_F(DataFilesTest, SetupReadsUpTo1088BytesAndCountsAreWrittenAlone) {
  start();
  data::ReportSetup s;
  s.CodeType = '2';
  s.Heading[0] = "INCOME";
  s.LineCount = 3;
  std::string image = data::encode_setup(s) + std::string(30, 'x');
  write_host_file(fx.host("CHART").parent_path() / "BAL1ST.ABC", image);
  open_report();
  EXPECT_EQ(files.setup, s);
  files.setup.LineCount = 4;
  files.setup.DescCount = 258;
  files.setup.Heading[0] = "CHANGED IN MEMORY ONLY";
  EXPECT_EQ(files.write_setup_counts(), 4);
  image.replace(1024, 4, hex("04 00 02 01"));
  EXPECT_EQ(report_bytes("BAL1ST.ABC"), image);
  EXPECT_EQ(files.write_data_record(ftype::Setup, 0), 1058);
  EXPECT_EQ(report_bytes("BAL1ST.ABC").substr(0, 1058), data::encode_setup(files.setup));
}

TEST_F(DataFilesTest, FailedReadsAndWritesReturnMinusOne) {
  start();
  open_report();
  platform::inject_dos_error(platform::doserr::DiskFull);
  EXPECT_EQ(files.write_data_record(ftype::Lines, 1), -1);
  EXPECT_EQ(report_bytes("BAL1LN.ABC"), "");
  platform::inject_dos_error(platform::doserr::DeviceIO);
  EXPECT_EQ(files.read_data_record(ftype::Setup, 0), -1);
  files.close_data_file(ftype::Descs);
  EXPECT_EQ(files.read_data_record(ftype::Descs, 1), -1);
  EXPECT_EQ(files.write_data_record(ftype::Descs, 1), -1);
  EXPECT_EQ(SkipFileErrors::last(), platform::doserr::DeviceIO);
}

TEST_F(DataFilesTest, ClientFileGivesTheNameDatesAndFiscalYearEndText) {
  fx.client.Name = "ACME SUPPLY";
  fx.client.Address1 = "1 Main Street";
  fx.client.FiscalYearEnd = "063001";
  start();
  EXPECT_EQ(files.client.Name, "ACME SUPPLY");
  EXPECT_EQ(files.client.Address1, "1 Main Street");
  EXPECT_EQ(files.fiscal_year_end, "Jun 30, 2001");
  EXPECT_EQ(files.config.ClientExtension, ".ABC");
}

TEST_F(DataFilesTest, MissingConfigurationClientAndHeaderLeaveEmptyFields) {
  fx.write();
  for (const char* stem : {"CLIEN", "HEADR"}) std::filesystem::remove(fx.host(stem));
  EXPECT_EQ(files.read_common_sys(), -1);
  EXPECT_EQ(files.config, data::CommonSys{});
  files.config = test::fixture_config(fx);
  files.directory = files.config.DataDirectory;
  files.client.Name = "OLD";
  EXPECT_EQ(files.read_client_file(), -1);
  EXPECT_EQ(files.client.Name, "");
  EXPECT_EQ(files.fiscal_year_end, "");
  EXPECT_EQ(files.open_data_file(ftype::Header), -1);
  files.header[data::headr::Accounts] = 7;
  EXPECT_EQ(files.read_data_record(ftype::Header, 0), -1);
  EXPECT_EQ(files.header, data::HeaderCounters{});
}

TEST(FiscalYearEndText, MonthNameDayAndFourDigitYear) {
  struct Case {
    const char* mmddyy;
    const char* text;
  } cases[] = {{"123188", "Dec 31, 1988"}, {"063001", "Jun 30, 2001"}, {"010550", "Jan 5, 2050"},
               {"093051", "Sep 30, 1951"}, {"000000", "0, 2000"},      {"133199", "31, 1999"}};
  for (const Case& c : cases) EXPECT_EQ(fiscal_year_end_text(c.mmddyy), c.text) << c.mmddyy;
}
