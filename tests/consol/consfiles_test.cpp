// The consolidated client's files on the consolidation drive: the client
// record and chart header as far as they are stored, and the chart search.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "consol/consfiles.h"
#include "data/header.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

using namespace kova;

namespace {

constexpr const char* kDrive = testkit::FixtureClient::kDataPath;

class ConsFilesTest : public ::testing::Test {
 protected:
  // Both members use the same folder and the extension .CON, so what a test writes through fx is
  // what files reads.
  ConsFilesTest() : fx(".CON"), files(kDrive, ".CON") {}
  std::filesystem::path host(const std::string& name) const {
    return fx.host("CHART").parent_path() / name;
  }
  testkit::FixtureClient fx;
  consol::ConsFiles files;
};

TEST_F(ConsFilesTest, NamesTheFilesOnTheConsolidationDrive) {
  EXPECT_EQ(files.open_client_file(), "C:\\KOVA\\DATA\\CLIEN.CON");
  EXPECT_EQ(files.file("PRAMSA"), "C:\\KOVA\\DATA\\PRAMSA.CON");
  const data::JournalFiles j = files.journal_files();
  EXPECT_EQ(j.trans, "C:\\KOVA\\DATA\\TRANS.CON");
  EXPECT_EQ(j.jrnal, "C:\\KOVA\\DATA\\JRNAL.CON");
  EXPECT_EQ(j.headr, "C:\\KOVA\\DATA\\HEADR.CON");
}

// A consolidated client record cut short anywhere reads what it holds and
// blanks and zeros for the rest.
TEST_F(ConsFilesTest, AShortClientRecordReadsAsBlanksAndZeros) {
  data::ClientRecord full;
  full.Name = "GROUP OF COMPANIES";
  full.Address1 = "1 MAIN STREET";
  full.FiscalYearEnd = "123101";
  full.RunDate = "011502";
  full.BookTotal = 1234.5;
  full.NetIncome = -77;
  const std::string stored = data::encode_client(full, "ABC");
  struct Case {
    std::size_t length;
    const char* name;
    const char* address;
    const char* year_end;
    double book;
  };
  // The lengths cut inside fields: 50 leaves ten characters of the address, which starts at 40,
  // and 158 leaves four of the year end, which starts at 154. At 206, four bytes into the amounts,
  // the book total still reads 0. The year end keeps its six characters, padded with blanks, while
  // name and address come back without padding.
  const Case cases[] = {{0, "", "", "      ", 0},
                        {10, "GROUP OF C", "", "      ", 0},
                        {50, "GROUP OF COMPANIES", "1 MAIN STR", "      ", 0},
                        {158, "GROUP OF COMPANIES", "1 MAIN STREET", "1231  ", 0},
                        {206, "GROUP OF COMPANIES", "1 MAIN STREET", "123101", 0},
                        {335, "GROUP OF COMPANIES", "1 MAIN STREET", "123101", 1234.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    testkit::write_host_file(host("CLIEN.CON"), stored.substr(0, c.length));
    const data::ClientRecord rec = files.read_client_record();
    EXPECT_EQ(rec.Name, c.name);
    EXPECT_EQ(rec.Address1, c.address);
    EXPECT_EQ(rec.FiscalYearEnd, c.year_end);
    EXPECT_EQ(rec.BookTotal, c.book);
    EXPECT_EQ(rec.NetIncome, c.length == 335 ? -77 : 0);
  }
}

// A header cut short reads its missing bytes as zeros: a counter the file
// lacks is 0, one cut in half keeps its low byte.
TEST_F(ConsFilesTest, AShortChartHeaderReadsItsMissingBytesAsZeros) {
  std::string stored;
  // Both bytes of counter r hold r, so a whole counter reads r + 256 x r = 257 x r, and one that
  // lost its high byte reads r.
  for (int r = 1; r <= 8; ++r) stored += {static_cast<char>(r), static_cast<char>(r)};
  for (std::size_t length : {0u, 1u, 7u, 15u, 16u}) {
    SCOPED_TRACE(length);
    testkit::write_host_file(host("HEADR.CON"), stored.substr(0, length));
    const data::HeaderCounters h = files.read_header_counters();
    for (int r = 1; r <= data::kHeaderRecords; ++r) {
      const auto end = static_cast<std::size_t>(2 * r);
      // Counter r ends at byte 2r. With a length of 7, counters 1 to 3 are whole, counter 4 has
      // its low byte and reads 4, and the rest are 0.
      const int expected = end <= length ? 257 * r : end - 1 == length ? r : 0;
      EXPECT_EQ(h[r], expected) << "record " << r;
    }
  }
}

TEST_F(ConsFilesTest, TheChartIsSearchedAndReadByRecord) {
  fx.add_account("1000", "Cash", "AC").Adjusted = 5000;
  fx.add_account("2000", "Payables", "LI");
  fx.add_account("3000", "Memo", "MN");
  fx.write();
  // The argument is the header's account count, which bounds the search whatever the file holds.
  const consol::ConsChart chart = files.open_chart(3);
  // The result is a record number counted from 1, fit for get_chart_account; 0 means not found.
  // The number may be given with or without its padding.
  EXPECT_EQ(chart.find_account("2000"), 2);
  EXPECT_EQ(chart.find_account("3000    "), 3);
  EXPECT_EQ(chart.find_account("2500"), 0);
  const data::ChartRecord cash = chart.get_chart_account(1);
  EXPECT_EQ(data::trimmed(cash.Title), "Cash");
  EXPECT_EQ(cash.Adjusted, 5000);
  // A record past the end of the file comes back with a blank number; it is not an error.
  EXPECT_EQ(chart.get_chart_account(9).AccountNumber, std::string(8, ' '));
  // Accounts past the header's count are not searched.
  EXPECT_EQ(files.open_chart(2).find_account("3000"), 0);
}

// fx.write() is not called here, so there is no chart on the drive. Opening and searching one must
// neither fail nor leave an empty file behind.
TEST_F(ConsFilesTest, AMissingChartFindsNothingAndIsNotCreated) {
  const consol::ConsChart chart = files.open_chart(5);
  EXPECT_EQ(chart.find_account("1000"), 0);
  EXPECT_FALSE(std::filesystem::exists(host("CHART.CON")));
}

}  // namespace
