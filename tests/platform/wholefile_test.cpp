/*
 * Checks the calls that treat a file as a whole: exists, rename, delete, read, replace and the DOS
 * file time. Results are compared with the host folder itself, so a wrong name or a leftover file
 * is noticed. DOS names ignore case, and refused calls return false after giving the trap a code.
 * Replacing has the strictest rule: whatever goes wrong, the old contents stay and nothing else is
 * left in the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/filesize_limit.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::FileSizeLimit;
using kova::testkit::read_host_file;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

// Sorted because a directory is listed in no fixed order and the tests compare whole lists.
std::vector<std::string> host_names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(WholeFiles, ExistsDeleteAndRename) {
  TempDrives drives;
  // The host name is in mixed case on purpose: the DOS name has to find it anyway.
  write_host_file(drives.host('C', "Old.Txt"), "old");
  fs::create_directory(drives.host('C', "DIR"));
  EXPECT_TRUE(file_exists("OLD.TXT"));
  EXPECT_FALSE(file_exists("DIR"));
  EXPECT_FALSE(file_exists("NONE.TXT"));
  EXPECT_FALSE(file_exists("BAD*NAME"));

  RecordingTrap trap;
  write_host_file(drives.host('C', "TAKEN.TXT"), "x");
  // The lower-case target still clashes with TAKEN.TXT. None of these refused calls may touch
  // OLD.TXT, which is renamed further down.
  EXPECT_FALSE(rename_file("OLD.TXT", "taken.txt"));
  EXPECT_FALSE(rename_file("OLD.TXT", "A:NEW.TXT"));
  EXPECT_FALSE(rename_file("NONE.TXT", "NEW.TXT"));
  EXPECT_FALSE(delete_file("NONE.TXT"));
  EXPECT_EQ(trap.codes(), (std::vector<int>{doserr::FileExists, doserr::RenameAcrossDisks,
                                            doserr::FileNotFound, doserr::FileNotFound}));

  ASSERT_TRUE(rename_file("old.txt", "new.txt"));
  // The name was given in lower case but is stored in upper case.
  EXPECT_EQ(host_names(drives.host('C')),
            (std::vector<std::string>{"DIR", "NEW.TXT", "TAKEN.TXT"}));
  ASSERT_TRUE(delete_file("new.txt"));
  EXPECT_FALSE(file_exists("NEW.TXT"));
}

TEST(WholeFiles, ReadAndReplace) {
  TempDrives drives;
  ASSERT_TRUE(replace_file("CHART.ABC", "first"));
  ASSERT_TRUE(replace_file("chart.abc", "second"));
  std::string bytes;
  ASSERT_TRUE(read_file("CHART.ABC", bytes));
  EXPECT_EQ(bytes, "second");
  EXPECT_EQ(host_names(drives.host('C')), std::vector<std::string>{"CHART.ABC"});
}

TEST(WholeFiles, AFailedReplaceKeepsTheOldFileWhole) {
  TempDrives drives;
  write_host_file(drives.host('C', "CHART.ABC"), "the old chart");
  {
    RecordingTrap trap;
    inject_dos_error(doserr::DiskFull);
    EXPECT_FALSE(replace_file("CHART.ABC", "new"));
    EXPECT_EQ(trap.codes(), std::vector<int>{doserr::DiskFull});
  }
  {
    // The disk fills up in the middle of the new file.
    FileSizeLimit limit(4096);
    RecordingTrap trap;
    // The limit stops the write after 4096 of the 10000 bytes, so part of the new text has already
    // been written when the error comes.
    EXPECT_FALSE(replace_file("CHART.ABC", std::string(10000, 'n')));
    EXPECT_EQ(trap.codes(), std::vector<int>{doserr::DiskFull});
  }
  {
    FileSizeLimit limit(4096);
    struct Fatal {};
    // This trap leaves replace_file by an exception, so the tidying up must also happen while the
    // stack unwinds. Fatal is local to the block, so no other exception can pass for it.
    set_error_trap([](int) -> TrapAnswer { throw Fatal{}; });
    EXPECT_THROW(replace_file("CHART.ABC", std::string(10000, 'n')), Fatal);
    // RecordingTrap is not used here, so the throwing trap has to be taken out by hand or it would
    // stay for later errors.
    set_error_trap({});
  }
  // Checked once after three failures: at the start, in the middle of the write, and with an
  // exception from the trap.
  EXPECT_EQ(read_host_file(drives.host('C', "CHART.ABC")), "the old chart");
  EXPECT_EQ(host_names(drives.host('C')), std::vector<std::string>{"CHART.ABC"});
}

TEST(WholeFiles, DateAndTimeWords) {
  TempDrives drives;
  write_host_file(drives.host('C', "DATA.DAT"), "x");
  // 14 March 1994, 09:26:58
  DosFileTime set{static_cast<std::uint16_t>((14 << 9) | (3 << 5) | 14),
                  static_cast<std::uint16_t>((9 << 11) | (26 << 5) | 29)};
  // The date word holds the years since 1980, the month and the day, so 14 stands for 1994. The
  // time word counts seconds in twos, so 29 stands for 58 and an odd second could not come back
  // equal.
  ASSERT_TRUE(set_file_time("data.dat", set));
  DosFileTime got;
  ASSERT_TRUE(get_file_time("DATA.DAT", got));
  EXPECT_EQ(got, set);
  std::tm local{};
  std::time_t host = std::chrono::system_clock::to_time_t(
      std::chrono::file_clock::to_sys(fs::last_write_time(drives.host('C', "DATA.DAT"))));
  // The DOS words carry local time, so the host's time is converted before comparing. Using UTC
  // would fail wherever the zone has an offset.
  localtime_r(&host, &local);
  EXPECT_EQ(local.tm_year + 1900, 1994);
  EXPECT_EQ(local.tm_hour, 9);
  EXPECT_EQ(local.tm_sec, 58);

  RecordingTrap trap;
  EXPECT_FALSE(get_file_time("NONE.DAT", got));
  EXPECT_EQ(trap.codes(), std::vector<int>{doserr::FileNotFound});
}

// A pipe or any other entry that is no file, planted under a DOS name, is
// refused as an access error; opening it must not wait for a writer. The
// calls run in a child that an alarm ends should one of them hang.
TEST(WholeFilesDeathTest, AnEntryThatIsNoFileIsRefusedWithoutWaiting) {
  TempDrives drives;
  ASSERT_EQ(::mkfifo(drives.host('C', "CHART.ABC").c_str(), 0600), 0);
  // Only exit code 0 passes. A child ended by the alarm dies from a signal and fails, as does one
  // where any of the three opens succeeds or gives another code.
  EXPECT_EXIT(
      {
        ::alarm(5);
        RecordingTrap trap;
        std::string bytes;
        bool read = read_file("CHART.ABC", bytes);
        TextFile text("CHART.ABC", TextFile::Mode::Input);
        RecordFile records("CHART.ABC", 10);
        bool refused = !read && !text.is_open() && !records.is_open();
        std::_Exit(refused && trap.codes() == std::vector<int>(3, doserr::AccessError) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
