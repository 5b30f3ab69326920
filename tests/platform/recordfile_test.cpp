/*
 * Checks files of fixed-length records, numbered from 1, both through RecordFile and by reading
 * the host bytes directly. Text that is too short is padded with spaces on writing, while bytes
 * the file does not have read as zeros. Errors reach the trap and the call still returns, with
 * false or a record of zeros. TempDrives comes first in each test, because DOS names are resolved
 * to its temporary folders.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::read_host_file;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

// Built by count, since a string made from a literal of NUL characters would end at the first one.
std::string zeros(std::size_t n) { return std::string(n, '\0'); }

TEST(RecordFile, OpenCreatesAMissingFile) {
  TempDrives drives;
  RecordFile f("B:CHART.ABC", 240);
  ASSERT_TRUE(f.is_open());
  EXPECT_TRUE(fs::exists(drives.host('B', "CHART.ABC")));
  EXPECT_EQ(f.record_length(), 240);
  EXPECT_EQ(f.size_bytes(), 0);
  EXPECT_EQ(f.record_count(), 0);
}

TEST(RecordFile, RecordNLiesAtNMinusOneTimesTheLength) {
  TempDrives drives;
  RecordFile f("DATA.DAT", 8);
  // Writing record 3 to an empty file puts it at bytes 16 to 23 and leaves zeros before it. Record
  // 1 is then given ten characters and keeps eight.
  ASSERT_TRUE(f.put(3, "abc"));
  ASSERT_TRUE(f.put(1, "0123456789"));
  EXPECT_EQ(read_host_file(drives.host('C', "DATA.DAT")), "01234567" + zeros(8) + "abc     ");
  EXPECT_EQ(f.get(3), "abc     ");
  EXPECT_EQ(f.get(2), zeros(8));
  EXPECT_EQ(f.get(4), zeros(8));  // past the end
  EXPECT_EQ(f.record_count(), 3);

  // Ten characters from record 2 fill it and begin record 3. The rest of record 3 is padded with
  // spaces, so the c of the old "abc" is gone.
  ASSERT_TRUE(f.put_range(2, "BBBBBBBBCC"));
  EXPECT_EQ(f.read_all(), "01234567BBBBBBBBCC      ");
  EXPECT_EQ(f.get_range(2, 3), "BBBBBBBBCC      " + zeros(8));
  // A buffer read into again holds only the new range: past the end, zeros.
  std::string block(24, 'x');
  f.get_range(2, 3, block);
  EXPECT_EQ(block, "BBBBBBBBCC      " + zeros(8));
  f.get_range(1, 1, block);
  EXPECT_EQ(block, "01234567");
  ASSERT_TRUE(f.truncate(1));
  EXPECT_EQ(read_host_file(drives.host('C', "DATA.DAT")), "01234567");
}

TEST(RecordFile, APartialLastRecordIsZeroFilled) {
  TempDrives drives;
  write_host_file(drives.host('C', "PART.DAT"), "0123456789ab");
  RecordFile f("PART.DAT", 8);
  // Twelve bytes hold one whole record of eight. The count leaves out the other four bytes, but
  // get still returns them.
  EXPECT_EQ(f.record_count(), 1);
  EXPECT_EQ(f.get(2), "89ab" + zeros(4));
}

TEST(RecordFile, ReadsAndWritesManyRecordsAtOnce) {
  TempDrives drives;
  std::string all;
  // Record i + 1 holds one letter that repeats after 26 records, so record 27 is all A again. A
  // record read from a wrong offset shows up as a wrong letter.
  for (int i = 0; i < 50000; ++i) all += std::string(240, static_cast<char>('A' + i % 26));
  RecordFile f("BIG.DAT", 240);
  ASSERT_TRUE(f.put_range(1, all));
  EXPECT_EQ(f.record_count(), 50000);
  EXPECT_EQ(f.read_all(), all);
  // Record 49999 begins at 49998 x 240, so two records are the last 480 bytes.
  EXPECT_EQ(f.get_range(49999, 2), all.substr(49998 * 240));
  EXPECT_EQ(f.get(27), std::string(240, 'A'));
}

TEST(RecordFile, BadRecordNumbersAndClosedFilesGoToTheTrap) {
  TempDrives drives;
  RecordingTrap trap;
  RecordFile f("DATA.DAT", 4);
  EXPECT_FALSE(f.put(0, "x"));
  EXPECT_EQ(f.get(-1), zeros(4));
  RecordFile closed;
  EXPECT_FALSE(closed.put(1, "x"));
  EXPECT_EQ(trap.codes(), (std::vector<int>{doserr::BadRecordNumber, doserr::BadRecordNumber,
                                            doserr::BadFileNumber}));
  EXPECT_EQ(f.size_bytes(), 0);
}

TEST(RecordFile, AReadOnlyFileIsReadAndRefusesWrites) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  TempDrives drives;
  write_host_file(drives.host('C', "RO.DAT"), "abcd");
  fs::permissions(drives.host('C', "RO.DAT"), fs::perms::owner_read);
  // In place before the open, so the single code expected below also shows that opening a
  // read-only file reports nothing.
  RecordingTrap trap;
  RecordFile f("RO.DAT", 4);
  ASSERT_TRUE(f.is_open());
  EXPECT_EQ(f.get(1), "abcd");
  EXPECT_FALSE(f.put(1, "wxyz"));
  EXPECT_EQ(trap.codes(), std::vector<int>{doserr::WriteProtected});
}

TEST(RecordFile, MovesItsHandle) {
  TempDrives drives;
  RecordFile a("DATA.DAT", 4);
  RecordFile b = std::move(a);
  EXPECT_FALSE(a.is_open());
  ASSERT_TRUE(b.put(1, "abcd"));
  // Assigning to an object that was moved from must make it usable again, with both the handle and
  // the name.
  a = std::move(b);
  EXPECT_EQ(a.get(1), "abcd");
  EXPECT_EQ(a.dos_name(), "DATA.DAT");
}

}  // namespace
