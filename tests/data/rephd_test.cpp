/*
 * Checks where a report's heading block starts in a file of 128-byte records, and which stored
 * records count as unset. The first two tests work on values in memory; the last calls
 * read_heading_block on a temporary drive with the file missing, cut off inside the block, and
 * ending before the block.
 */
#include "data/rephd.h"

#include <gtest/gtest.h>

#include "testkit/tempdir.h"

namespace {

using namespace kova::data;
using kova::testkit::read_host_file;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;

TEST(ReportHeadings, BlocksLieSixRecordsAReport) {
  // Blocks are counted from 1, so report n starts at (n - 1) * 6 + 1: report 5 gives 4 * 6 + 1 =
  // 25.
  EXPECT_EQ(heading_first_record(kBalanceSheets), 1);
  EXPECT_EQ(heading_first_record(kRatios), 25);
  EXPECT_EQ(heading_first_record(kTaxCodeReport), 49);
  EXPECT_EQ(unset_heading_line(), "*****" + std::string(123, ' '));
}

TEST(ReportHeadings, RecordsNeverWrittenReadAsUnset) {
  const std::string text = encode_heading_line("CLIENT HEADING");
  struct Case {
    const char* what;
    std::string stored;
    std::string line;
  } cases[] = {
      {"a whole record", text, text},
      {"one of NUL bytes", std::string(128, '\0'), unset_heading_line()},
      {"one of NUL bytes before the next record", std::string(128, '\0') + "NEXT",
       unset_heading_line()},
      {"one with a NUL byte in its text", "A" + std::string(127, '\0'), "A" + std::string(127, '\0')},
      {"one cut short", "CLIENT", unset_heading_line()},
      {"one past the end", "", unset_heading_line()},
  };
  // A full 128 NUL bytes, or fewer than 128 bytes, gives the unset line; one letter ahead of the
  // NULs keeps the record as stored.
  for (const Case& c : cases) EXPECT_EQ(decode_heading_line(c.stored), c.line) << c.what;
  EXPECT_EQ(encode_heading_line(std::string(130, 'x')), std::string(128, 'x'));
}

TEST(ReportHeadings, ABlockIsReadInOneGoAndAMissingFileIsCreated) {
  TempDrives drives;
  HeadingBlock block = read_heading_block("C:REPHD.ABC", heading_first_record(kRatios));
  EXPECT_TRUE(all_unset(block));
  EXPECT_EQ(read_host_file(drives.host('C', "REPHD.ABC")), "");

  // Report 5's block: records 25-30; the file ends inside record 27.
  std::string bytes;
  for (int r = 1; r <= 26; ++r) bytes += encode_heading_line("LINE " + std::to_string(r));
  bytes += "HALF";
  write_host_file(drives.host('C', "REPHD.ABC"), bytes);
  block = read_heading_block("C:REPHD.ABC", heading_first_record(kRatios));
  EXPECT_EQ(block.lines[0], encode_heading_line("LINE 25"));
  EXPECT_EQ(block.lines[1], encode_heading_line("LINE 26"));
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(is_unset(block.lines[static_cast<std::size_t>(i)])) << i;
  EXPECT_FALSE(all_unset(block));
  // Records 49 to 54 lie wholly past the end, which is no error: the lines come back unset.
  EXPECT_TRUE(all_unset(read_heading_block("C:REPHD.ABC", heading_first_record(kTaxCodeReport))));
}

}  // namespace
