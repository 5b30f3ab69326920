/*
 * Checks the small shared library routines: text helpers, drive and version, directory lists, file
 * copying and data file names. Many of them answer through a reference argument, some changing
 * their input in place, so the tests look at the arguments after the call as well as at any return
 * value. File tests run on temporary drives, and failures are expected as result codes, not as
 * trapped errors.
 */
#include <gtest/gtest.h>

#include "lib/chainblock.h"
#include "lib/copyfile.h"
#include "lib/dirlist.h"
#include "lib/inttostr.h"
#include "lib/qlxfunct.h"
#include "lib/scrtop.h"
#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::lib;
using kova::testkit::read_host_file;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;

// The argument receives the full centred text, while the return value is cut to the width. ABC in
// 10 becomes 4 + 3 + 4 = 11 characters in place, of which 10 are returned. Text that is too long
// comes back cut but stays whole in the argument, and a width of 133 returns nothing.
TEST(Centertext, CentresInPlaceAndCuts) {
  struct Case {
    std::string text;
    int width;
    std::string want, text_after;
  } cases[] = {
      {"ABCD", 10, "   ABCD   ", "   ABCD   "},
      {"ABCD  ", 10, "   ABCD   ", "   ABCD   "},  // trailing blanks go first
      {"ABCDE", 10, "  ABCDE  ", "  ABCDE  "},     // 2.5 blanks round to 2
      {"ABC", 10, "    ABC    ", "    ABC    "},   // 3.5 round to 4; the first 10 are returned
      {"ABCDEFGHIJKL", 5, "ABCDE", "ABCDEFGHIJKL"},
      {"", 10, "", ""},
      {"   ", 10, "", "   "},
      {"ABCD", 133, "", "ABCD"},
  };
  for (Case& c : cases) {
    std::string text = c.text;
    std::string got = CENTERTEXT(text, c.width);
    EXPECT_EQ(got, c.want.substr(0, static_cast<std::size_t>(c.width))) << c.text;
    EXPECT_EQ(text, c.text_after) << c.text;
  }
}

// Only a blank starts a new word: the letters after an apostrophe or a hyphen become lower case.
TEST(Propercase, CapitalisesEachWord) {
  struct Case {
    std::string text, want;
  } cases[] = {
      {"hELLO wORLD of ACCOUNTS", "Hello World Of Accounts"},
      {"o'NEIL  and-CO", "O'neil  And-co"},
      {" leading", " Leading"},
      {"", ""},
      {" ", " "},
  };
  for (Case& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(PROPERCASE(text), c.want);
    EXPECT_EQ(text, c.want);
  }
}

TEST(SharedFunctions, DriveAndVersion) {
  TempDrives drives;
  EXPECT_EQ(CURDRIVE(), "C:");
  kova::platform::set_current_drive('A');
  EXPECT_EQ(CURDRIVE(), "A:");
  EXPECT_EQ(DOSVERSION(), " 7.10");
}

// A leading NUL means empty, and a control character inside the text counts while trailing ones do
// not. Bytes such as B0 must count as well, so they may not be compared as negative chars. The
// literal A, 01, B is split because \x01B would be read as one escape.
TEST(SharedFunctions, TextLength) {
  struct Case {
    std::string text;
    int want;
  } cases[] = {
      {"", 0},
      {std::string("\0ABC", 4), 0},
      {"AB  ", 4},    // trailing blanks count
      {"AB\r\n", 2},  // trailing control characters do not
      {"A\x01"
       "B",
       3},
      {"\xB0\xB0", 2},
  };
  for (const Case& c : cases) {
    int length = -1;
    TEXTLENGTH(c.text, length);
    EXPECT_EQ(length, c.want) << c.text;
  }
}

// The width is a minimum: longer numbers are not cut, and zero or a negative width adds no blanks.
TEST(SharedFunctions, IntToStr) {
  struct Case {
    long number;
    int width;
    std::string want;
  } cases[] = {
      {-5, 4, "  -5"}, {12345, 3, "12345"}, {42, 0, "42"}, {42, -3, "42"}, {0, 2, " 0"},
  };
  for (const Case& c : cases) {
    std::string text = "junk";
    INTTOSTR(c.number, text, c.width);
    EXPECT_EQ(text, c.want) << c.number << " in " << c.width;
  }
}

TEST(Dirlist, CountsListsAndReportsNoMatchOrAFailedSearch) {
  TempDrives drives;
  for (const char* name : {"B.ABC", "A.ABC", "C.XYZ"}) write_host_file(drives.host('C', name), "x");
  // mode goes both ways: -1 asks for a count only, other values are the attributes to search for,
  // and on return it holds the count, or -1 when the search failed. It must therefore be set again
  // before each call.
  int mode = -1;
  std::vector<std::string> names = {"KEEP"};
  DIRLIST(mode, names, "C:\\*.ABC");
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(names, std::vector<std::string>{"KEEP"});  // counting stores nothing
  mode = kova::platform::attr::Normal;
  DIRLIST(mode, names, "C:*.ABC");
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(names, (std::vector<std::string>{"A.ABC", "B.ABC"}));

  mode = 0;
  DIRLIST(mode, names, "C:\\*.QQQ");
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(names, (std::vector<std::string>{"A.ABC", "B.ABC"}));  // unchanged
  mode = 0;
  DIRLIST(mode, names, "C:\\NOFOLDER\\*.*");
  EXPECT_EQ(mode, -1);

  int count = -5;
  FILECOUNT("C:*.*", count);
  EXPECT_EQ(count, 3);
  FILECOUNT("C:*.QQQ", count);
  EXPECT_EQ(count, 0);
  // FILECOUNT gives 0 for a missing folder too, so its caller can't tell that from a folder
  // without matches.
  FILECOUNT("C:\\NOFOLDER\\*.*", count);
  EXPECT_EQ(count, 0);
}

namespace {
kova::platform::DosFileTime time_of(const std::string& name) {
  kova::platform::DosFileTime t;
  EXPECT_TRUE(kova::platform::get_file_time(name, t));
  return t;
}
}  // namespace

TEST(Copyfile, CopiesEveryBlockAndKeepsTheDateAndTime) {
  TempDrives drives;
  // Packed DOS fields: year 1980 + 21, month 2, day 3, then 4 hours, 5 minutes and 3 units of two
  // seconds.
  const kova::platform::DosFileTime stamp{static_cast<std::uint16_t>((21 << 9) | (2 << 5) | 3),
                                          static_cast<std::uint16_t>((4 << 11) | (5 << 5) | 3)};
  for (std::size_t size :
       {std::size_t{0}, std::size_t{4096}, std::size_t{8192}, std::size_t{10001}}) {
    std::string bytes;
    // The pattern repeats every 251 bytes, out of step with 4096, so a block that is lost,
    // repeated or misplaced changes the contents. The sizes cover an empty file, whole multiples
    // and a remainder.
    for (std::size_t i = 0; i < size; ++i) bytes += static_cast<char>(i * 31 % 251);
    write_host_file(drives.host('C', "SRC.DAT"), bytes);
    ASSERT_TRUE(kova::platform::set_file_time("C:\\SRC.DAT", stamp));
    int result = -9;
    // The name ends at the NUL; the junk behind it must not reach the file system.
    COPYFILE("C:\\SRC.DAT", std::string("A:\\COPY.DAT\0junk", 16), result);
    EXPECT_EQ(result, 0) << size;
    EXPECT_EQ(read_host_file(drives.host('A', "COPY.DAT")), bytes) << size;
    EXPECT_EQ(time_of("A:\\COPY.DAT"), stamp) << size;
  }
}

TEST(Copyfile, FailuresGiveTheirResultsWithoutTheErrorTrap) {
  TempDrives drives;
  kova::testkit::RecordingTrap trap;
  write_host_file(drives.host('C', "SRC.DAT"), "source bytes");
  int result = 0;
  COPYFILE("", "A:\\COPY.DAT", result);
  EXPECT_EQ(result, -1);
  COPYFILE("C:\\SRC.DAT", std::string("\0", 1), result);
  EXPECT_EQ(result, -1);
  COPYFILE("C:\\MISSING.DAT", "A:\\COPY.DAT", result);
  EXPECT_EQ(result, 53);
  EXPECT_FALSE(kova::platform::file_exists("A:\\COPY.DAT"));
  COPYFILE("C:\\SRC.DAT", "A:\\NOFOLDER\\COPY.DAT", result);
  EXPECT_EQ(result, -1);
  // Drive, case and missing backslash differ from the source name, yet it is the same file;
  // opening it for writing would empty the source.
  COPYFILE("C:\\SRC.DAT", "c:src.dat", result);  // onto itself: refused, the source stays whole
  EXPECT_EQ(result, -1);
  EXPECT_EQ(read_host_file(drives.host('C', "SRC.DAT")), "source bytes");
  EXPECT_TRUE(trap.codes().empty());
}

TEST(DataFileName, TheExtensionsTrailingBlanksAndALoneDotAreNoPartOfTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {".ABC", "C:\\D\\CHART.ABC"}, {".AB ", "C:\\D\\CHART.AB"}, {".A  ", "C:\\D\\CHART.A"},
      {".   ", "C:\\D\\CHART"},     {"", "C:\\D\\CHART"},
  };
  kova::lib::ChainBlock block;
  block.DataPath = "C:\\D\\";
  for (const auto& [ext, name] : cases) {
    block.ClientExt = ext;
    EXPECT_EQ(kova::lib::data_file_name(block, "CHART"), name) << '"' << ext << '"';
  }
}
