#include <gtest/gtest.h>

#include "data/filesort.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/tempdir.h"

using namespace kova::data;
using kova::platform::RecordFile;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;

namespace {

// Records of 6 bytes: a tag, a 3-character key and two more bytes.
const char* kRecords = "1CCCxx" "2AAAxx" "3BBBxx" "4AAAxx" "5\x80QQxx" "6 ZZxx";

}  // namespace

TEST(FileSort, SortsOnTheKeyAndKeepsATrailingPartRecord) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "WORK.DAT"), std::string(kRecords) + "7AA");
  RecordFile file("WORK.DAT", 6);
  int status = 42;
  ASSERT_TRUE(FILESORT(file, 2, 3, status));
  EXPECT_EQ(status, 42);  // left as it was
  const std::string sorted = read_host_file(drives.host('C', "WORK.DAT"));
  // Equal keys may come in either order; byte 128 sorts after letters.
  EXPECT_TRUE(sorted == "6 ZZxx" "2AAAxx" "4AAAxx" "3BBBxx" "1CCCxx" "5\x80QQxx" "7AA" ||
              sorted == "6 ZZxx" "4AAAxx" "2AAAxx" "3BBBxx" "1CCCxx" "5\x80QQxx" "7AA")
      << sorted;
  EXPECT_EQ(file.get(1), "6 ZZxx");  // the caller's file now reads the sorted records
}

// A key that reaches past the end of the record is the part within it.
TEST(FileSort, AKeyReachingPastTheRecordEndUsesThePartWithin) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "WORK.DAT"), "1xxxxC" "2xxxxA" "3xxxxB");
  RecordFile file("WORK.DAT", 6);
  int status = 0;
  ASSERT_TRUE(FILESORT(file, 6, 6, status));
  EXPECT_EQ(read_host_file(drives.host('C', "WORK.DAT")), "2xxxxA" "3xxxxB" "1xxxxC");
}

TEST(FileSort, BadArgumentsGiveTheirStatusAndLeaveTheFileUntouched) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "WORK.DAT"), kRecords);
  RecordFile file("WORK.DAT", 6);
  const struct {
    int start, length, status;
  } cases[] = {{0, 3, 2}, {7, 1, 2}, {-1, 3, 2}, {2, 0, 3}, {2, 7, 3}};
  for (const auto& c : cases) {
    int status = 0;
    EXPECT_FALSE(FILESORT(file, c.start, c.length, status));
    EXPECT_EQ(status, c.status) << c.start << " " << c.length;
  }
  RecordFile closed;
  int status = 0;
  EXPECT_FALSE(FILESORT(closed, 1, 1, status));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(read_host_file(drives.host('C', "WORK.DAT")), kRecords);
}

// A disk that fills while the sorted file is written leaves the old file
// whole, and the caller's file still open on it.
TEST(FileSort, ADiskFullWhileWritingLeavesTheOldFile) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "WORK.DAT"), kRecords);
  RecordFile file("WORK.DAT", 6);
  kova::testkit::RecordingTrap trap({kova::platform::TrapAnswer::Skip});
  kova::testkit::FileSizeLimit limit(20);
  int status = 0;
  EXPECT_FALSE(FILESORT(file, 2, 3, status));
  limit.lift();
  EXPECT_EQ(trap.codes(), std::vector<int>{kova::platform::doserr::DiskFull});
  EXPECT_EQ(read_host_file(drives.host('C', "WORK.DAT")), kRecords);
  EXPECT_EQ(file.get(1), "1CCCxx");
}

// A file that cannot be read is not rewritten.
TEST(FileSort, AFileThatCannotBeReadIsLeftAlone) {
  kova::testkit::TempDrives drives;
  write_host_file(drives.host('C', "WORK.DAT"), kRecords);
  RecordFile file("WORK.DAT", 6);
  kova::testkit::RecordingTrap trap({kova::platform::TrapAnswer::Skip});
  kova::platform::inject_dos_error(kova::platform::doserr::DeviceIO);
  int status = 0;
  EXPECT_FALSE(FILESORT(file, 2, 3, status));
  EXPECT_EQ(trap.codes(), std::vector<int>{kova::platform::doserr::DeviceIO});
  EXPECT_EQ(read_host_file(drives.host('C', "WORK.DAT")), kRecords);
}
