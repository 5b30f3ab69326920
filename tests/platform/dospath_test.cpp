/*
 * Tests how DOS paths turn into host paths and that paths leading out of a drive's folder are
 * refused. resolve_dos_path returns 0 and fills in the host path, or returns an error number;
 * RecordFile and read_file pass such errors to the trap. Relative paths depend on the current
 * drive and on the directory kept for each drive, which the fixture and the tests set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

// C: holds \KOVA\DATA\CHART.ABC (and a lower-case twin), a folder and file in
// mixed case, and links: one to a folder inside the drive, three that lead
// out of it. The current directory of C: is \KOVA.
class DosPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    write_host_file(drives.host('C', "KOVA/DATA/CHART.ABC"), "upper");
    write_host_file(drives.host('C', "KOVA/DATA/chart.abc"), "lower");
    write_host_file(drives.host('C', "KOVA/data2/Client.Abc"), "mixed");
    write_host_file(drives.home() / "SECRET.TXT", "outside");
    fs::create_directory_symlink(drives.host('C', "KOVA"), drives.host('C', "INSIDE"));
    fs::create_directory_symlink(drives.home(), drives.host('C', "OUT"));
    fs::create_symlink(drives.home() / "SECRET.TXT", drives.host('C', "FILELINK"));
    // The target does not exist, so creating a file through this link would make one outside the
    // drive if the link were followed.
    fs::create_symlink(drives.home() / "NEW.DAT", drives.host('C', "DANGLE"));
    fs::remove(drives.host('B'));
    // KOVA must exist by now, since a change to a missing directory is refused. Without a drive
    // letter the call applies to the current drive, C:.
    set_current_directory("\\KOVA");
  }
  TempDrives drives;
};

// Steps up are followed part by part: from \KOVA, the second step of ..\..\X passes the root and
// gives PathNotFound. A link that stays inside the drive keeps its own name in the result, as
// INSIDE does, while one that leads out gives AccessError, even as the last part of the path.
TEST_F(DosPaths, MapsDosPathsToHostPathsAndRefusesTheRest) {
  struct Case {
    const char* dos;
    int code;
    const char* host;  // under C's folder, when code is 0
  } cases[] = {
      {"C:\\KOVA\\DATA\\CHART.ABC", 0, "KOVA/DATA/CHART.ABC"},
      {"c:/kova/data/chart.abc", 0, "KOVA/DATA/CHART.ABC"},  // the upper-case name first
      {"DATA\\CHART.ABC", 0, "KOVA/DATA/CHART.ABC"},         // the current directory
      {"C:DATA/CHART.ABC", 0, "KOVA/DATA/CHART.ABC"},
      {"..\\KOVA\\.\\DATA\\CHART.ABC", 0, "KOVA/DATA/CHART.ABC"},
      {"\\KOVA\\DATA2\\CLIENT.ABC", 0, "KOVA/data2/Client.Abc"},
      {"\\kova\\data\\new.abc", 0, "KOVA/DATA/NEW.ABC"},  // a missing name in upper case
      {"name.", 0, "KOVA/NAME"},
      {"DATA\\CHART.AB ", 0, "KOVA/DATA/CHART.AB"},  // trailing blanks are padding
      {"DATA\\CHART.   ", 0, "KOVA/DATA/CHART"},
      {"C:\\", 0, ""},
      {"\\INSIDE\\DATA\\CHART.ABC", 0, "INSIDE/DATA/CHART.ABC"},
      {"\\..\\X", doserr::PathNotFound, nullptr},
      {"..\\..\\X", doserr::PathNotFound, nullptr},
      {"/etc/passwd", doserr::PathNotFound, nullptr},  // \ETC\PASSWD of C:, not the host's
      {"\\NOPE\\X.ABC", doserr::PathNotFound, nullptr},
      {"DATA\\CHART.ABC\\X", doserr::PathNotFound, nullptr},
      {"\\OUT\\SECRET.TXT", doserr::AccessError, nullptr},
      {"\\OUT", doserr::AccessError, nullptr},
      {"\\FILELINK", doserr::AccessError, nullptr},
      {"\\DANGLE", doserr::AccessError, nullptr},
      {"B:\\X", doserr::DriveNotReady, nullptr},  // its folder is missing
      {"D:X", doserr::DriveNotReady, nullptr},    // not mapped
      {"1:\\X", doserr::BadFileName, nullptr},
      {"", doserr::BadFileName, nullptr},
      {"TOOLONGNAME.ABC", doserr::BadFileName, nullptr},
      {"A.ABCD", doserr::BadFileName, nullptr},
      {"A.B.C", doserr::BadFileName, nullptr},
      {".ABC", doserr::BadFileName, nullptr},
      {"A B", doserr::BadFileName, nullptr},
      {"A*B", doserr::BadFileName, nullptr},
      {"A|B", doserr::BadFileName, nullptr},
      {"DATA\\\\CHART.ABC", doserr::BadFileName, nullptr},
      {"\\X\\..\\..\\SECRET.TXT", doserr::PathNotFound, nullptr},
  };
  for (const auto& c : cases) {
    fs::path host = "unchanged";
    EXPECT_EQ(resolve_dos_path(c.dos, host), c.code) << c.dos;
    // host is null in the refused cases, so it may be read only when code is 0. An empty one
    // stands for the drive's folder itself.
    if (c.code == 0) {
      fs::path want = c.host[0] ? drives.host('C', c.host) : drives.host('C');
      EXPECT_EQ(host, want) << c.dos;
    }
  }
}

TEST_F(DosPaths, EscapingPathsAreNeverOpened) {
  RecordingTrap trap;
  RecordFile escape("\\DANGLE", 10);
  EXPECT_FALSE(escape.is_open());
  EXPECT_FALSE(fs::exists(drives.home() / "NEW.DAT"));
  std::string bytes;
  EXPECT_FALSE(read_file("\\OUT\\SECRET.TXT", bytes));
  EXPECT_EQ(trap.codes(), (std::vector<int>{doserr::AccessError, doserr::AccessError}));
}

TEST_F(DosPaths, NamesAreCreatedInUpperCaseAndFoundInAnyCase) {
  RecordFile created("c:\\kova\\new.dat", 4);
  ASSERT_TRUE(created.is_open());
  EXPECT_TRUE(fs::exists(drives.host('C', "KOVA/NEW.DAT")));
  EXPECT_FALSE(fs::exists(drives.host('C', "KOVA/new.dat")));

  RecordFile mixed("data2\\client.abc", 5);
  EXPECT_EQ(mixed.get(1), "mixed");
  // Writing under another spelling must change the file that is there; a second file in upper case
  // would split the data between two.
  ASSERT_TRUE(mixed.put(1, "MIXED"));
  EXPECT_EQ(kova::testkit::read_host_file(drives.host('C', "KOVA/data2/Client.Abc")), "MIXED");
  EXPECT_FALSE(fs::exists(drives.host('C', "KOVA/DATA2")));
}

// A folder that may be entered but not listed: a name in upper case, or in
// the case the host has it, is found without reading the folder.
TEST_F(DosPaths, AnExistingNameIsFoundWithoutListingTheFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
  fs::permissions(drives.host('C', "KOVA/data2"), fs::perms::owner_exec);
  fs::path host;
  EXPECT_EQ(resolve_dos_path("DATA2\\Client.Abc", host), 0);
  EXPECT_EQ(host, drives.host('C', "KOVA/data2/Client.Abc"));
  // The file exists neither as client.abc nor as CLIENT.ABC, so only a listing could find its
  // mixed-case name, and the folder does not allow one.
  EXPECT_EQ(resolve_dos_path("DATA2\\client.abc", host), doserr::AccessError);  // needs the list
  // The checks above use EXPECT and not ASSERT, so this line runs even when one of them fails and
  // the folder can be listed again.
  fs::permissions(drives.host('C', "KOVA/data2"), fs::perms::owner_all);
}

TEST_F(DosPaths, CurrentDirectoryIsKeptPerDrive) {
  set_current_directory("data");
  EXPECT_EQ(current_directory(), "\\KOVA\\DATA");
  // Naming another drive sets the directory of that drive and leaves the current drive alone.
  set_current_directory("A:\\");
  EXPECT_EQ(current_drive(), 'C');
  EXPECT_EQ(current_directory(), "\\KOVA\\DATA");

  RecordingTrap trap;
  set_current_directory("\\NOPE");
  EXPECT_EQ(trap.codes(), std::vector<int>{doserr::PathNotFound});
  EXPECT_EQ(current_directory(), "\\KOVA\\DATA");

  // A lower-case letter is accepted. X.DAT then resolves to the root of A:, because the directory
  // set on C: does not carry over.
  set_current_drive('a');
  EXPECT_EQ(current_drive(), 'A');
  EXPECT_EQ(current_directory(), "\\");
  fs::path host;
  ASSERT_EQ(resolve_dos_path("X.DAT", host), 0);
  EXPECT_EQ(host, drives.host('A', "X.DAT"));
}

}  // namespace
