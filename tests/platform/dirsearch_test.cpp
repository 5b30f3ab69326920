/*
 * Tests wildcard matching alone, then find_files on a temporary drive B. The fixture fills the
 * drive with names that fit DOS, names that do not, a folder and two links, and each test gets a
 * new set. find_files returns an error number and puts the names in its last argument, so the
 * cases check both.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;
namespace fs = std::filesystem;

namespace {

TEST(Wildcards, MatchAsDosDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"CHART.*", "CHART.ABC", true},   {"CHART.*", "CHART", true},
      {"CHART.*", "CHARTS.ABC", false}, {"*.ABC", "LDSHT.ABC", true},
      {"*.ABC", "LDSHT.ABD", false},    {"?HART.A?C", "CHART.ABC", true},
      {"?HART.A?C", "CHART.AC", false}, {"CH*RT.X", "CHOOSE.X", true},  // after * nothing counts
      {"*.*", "README", true},          {"*", "README", true},
      {"*", "CHART.ABC", false},        {"CHART?.ABC", "CHART.ABC", true},
      {"chart.abc", "CHART.ABC", true},
  };
  // Names compare as if padded with blanks: in CHART?.ABC the ? meets a blank, while A?C fails on
  // AC because its C meets one. A pattern without a period asks for no extension, so * finds
  // README but not CHART.ABC.
  for (const auto& c : cases)
    EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class DirSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"CHART.ABC", "chart.xyz", "LDSHT.ABC", "CLIEN.ABC", "TRANS.ABD",
                             "long-file-name.abc", "CHART", ".hidden"})
      write_host_file(drives.host('B', name), "x");
    fs::create_directory(drives.host('B', "SUB.ABC"));
    write_host_file(drives.host('B', "SUB.ABC/INNER.ABC"), "x");
    write_host_file(drives.home() / "OUTSIDE.ABC", "x");
    // ESCAPE.ABC leads out of the drive and must not be listed; ALIAS.ABC points to a file on the
    // drive and is.
    fs::create_symlink(drives.home() / "OUTSIDE.ABC", drives.host('B', "ESCAPE.ABC"));
    fs::create_symlink(drives.host('B', "CLIEN.ABC"), drives.host('B', "ALIAS.ABC"));
  }
  TempDrives drives;
};

TEST_F(DirSearch, ListsMatchingShortNamesInOrder) {
  using V = std::vector<std::string>;
  struct Case {
    const char* pattern;
    int attributes;
    int code;
    V names;
  } cases[] = {
      {"B:CHART.*", attr::Normal, 0, V{"CHART", "CHART.ABC", "CHART.XYZ"}},
      {"B:\\*.ABC", attr::Normal, 0, V{"ALIAS.ABC", "CHART.ABC", "CLIEN.ABC", "LDSHT.ABC"}},
      {"B:/*.ABC", attr::Directory, 0,
       V{"ALIAS.ABC", "CHART.ABC", "CLIEN.ABC", "LDSHT.ABC", "SUB.ABC"}},
      {"b:?hart.a?c", attr::Normal, 0, V{"CHART.ABC"}},
      {"B:\\SUB.ABC\\*.*", attr::Normal, 0, V{"INNER.ABC"}},
      {"B:NOTHING.*", attr::Normal, doserr::NoMoreFiles, V{"kept"}},
      {"B:\\NOPE\\*.*", attr::Normal, doserr::PathNotFound, V{"kept"}},
      {"B:\\AB*CDEFGHIJ.*", attr::Normal, doserr::BadFileName, V{"kept"}},
      {"D:*.*", attr::Normal, doserr::DriveNotReady, V{"kept"}},
  };
  for (const auto& c : cases) {
    // The entry shows what a search does to the list: it must survive an error and be replaced on
    // success.
    V names{"kept"};
    EXPECT_EQ(find_files(c.pattern, c.attributes, names), c.code) << c.pattern;
    EXPECT_EQ(names, c.names) << c.pattern;
  }
}

TEST_F(DirSearch, SearchesTheCurrentDirectoryWithoutAFolder) {
  // The drive is set first, because a directory without a drive letter applies to the current
  // drive.
  set_current_drive('B');
  set_current_directory("SUB.ABC");
  std::vector<std::string> names;
  ASSERT_EQ(find_files("*.ABC", attr::Normal, names), 0);
  EXPECT_EQ(names, std::vector<std::string>{"INNER.ABC"});
  inject_dos_error(doserr::DriveNotReady);
  EXPECT_EQ(find_files("*.ABC", attr::Normal, names), doserr::DriveNotReady);
}

}  // namespace
