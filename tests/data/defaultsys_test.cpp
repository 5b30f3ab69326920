/*
 * Checks the fixed 83-byte record of the default grouping file, both as bytes in memory and as
 * read through a RecordFile. One sample record serves as input and as expected result: encoding
 * pads its fields with blanks, and decoding must give back the unpadded values.
 */
#include "data/defaultsys.h"

#include <gtest/gtest.h>

#include "testkit/tempdir.h"

using namespace kova;
using data::DefaultGroupingRecord;

namespace {

DefaultGroupingRecord sample() {
  DefaultGroupingRecord r;
  r.ReviewCode = "04";
  r.Name = "Quick Assets (Cash)";
  r.AccountType = "AC";
  r.LeadSheetCode = "A";
  r.Subcode = "A1";
  r.OptionCode1 = "OPT1";
  r.OptionCode2 = "X";
  r.TaxCodes = {"101", "C101", "S101", "P101", "1010", "K101"};
  return r;
}

}  // namespace

TEST(DefaultSys, LayoutOfARecord) {
  const std::string bytes = data::encode_default(sample());
  ASSERT_EQ(bytes.size(), 83u);
  EXPECT_EQ(bytes.substr(0, 2), "04");
  EXPECT_EQ(bytes.substr(2, 22), "Quick Assets (Cash)   ");
  EXPECT_EQ(bytes.substr(24, 2), "AC");
  EXPECT_EQ(bytes.substr(26, 2), "A ");
  EXPECT_EQ(bytes.substr(28, 5), "A1   ");
  EXPECT_EQ(bytes.substr(33, 5), "OPT1 ");
  EXPECT_EQ(bytes.substr(38, 5), "X    ");
  EXPECT_EQ(bytes.substr(43, 30), "101  C101 S101 P101 1010 K101 ");
  EXPECT_EQ(bytes.substr(73), std::string(10, ' '));
  EXPECT_EQ(data::decode_default(bytes), sample());
}

TEST(DefaultSys, ShortAndMissingRecordsReadAsBlanks) {
  testkit::TempDrives drives;
  const std::string full = data::encode_default(sample());
  // Record 1 whole, record 2 cut inside its option code 1.
  testkit::write_host_file(drives.host('C', "DEFAULT.SYS"), full + full.substr(0, 35));
  platform::RecordFile file(data::defaults_file_name("C:\\"), data::kDefaultRecordLength);
  EXPECT_EQ(data::read_default(file, 1), sample());
  // Record 2 keeps 35 of its 83 bytes. Option code 1 starts at offset 33, so two of its characters
  // remain and the fields after it read as empty.
  const auto cut = data::read_default(file, 2);
  EXPECT_EQ(cut.LeadSheetCode, "A");
  EXPECT_EQ(cut.OptionCode1, "OP");
  EXPECT_EQ(cut.OptionCode2, "");
  EXPECT_EQ(cut.TaxCodes[5], "");
  // Record 37 lies wholly past the end and reads equal to a default record.
  EXPECT_EQ(data::read_default(file, 37), DefaultGroupingRecord{});
}
