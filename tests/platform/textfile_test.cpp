/*
 * Checks sequential text files: lines go out with CR LF, and come in ended by CR LF or LF, up to a
 * Ctrl+Z end mark. Files are written through TextFile or directly on the host and then read back
 * the other way, so both directions are covered. A file must be closed, by close or by the end of
 * its block, before its bytes are checked. The last test covers split_fields and quoted, which
 * work on a line without a file.
 */
#include <gtest/gtest.h>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::read_host_file;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDrives;
using kova::testkit::write_host_file;

namespace {

// Tests eof before each read, so an empty file gives no lines and read_line never runs past the
// end.
std::vector<std::string> read_lines(const std::string& dos_name) {
  TextFile in(dos_name, TextFile::Mode::Input);
  std::vector<std::string> lines;
  while (!in.eof()) lines.push_back(in.read_line());
  return lines;
}

TEST(TextFile, WritesCrLfAndAppends) {
  TempDrives drives;
  {
    // The block closes the file before it is opened again. write adds no line end, so "a" and "b"
    // share the first line.
    TextFile out("REPORT.PRN", TextFile::Mode::Output);
    ASSERT_TRUE(out.write("a"));
    ASSERT_TRUE(out.write_line("b"));
    ASSERT_TRUE(out.write_line(""));
  }
  {
    TextFile more("report.prn", TextFile::Mode::Append);
    ASSERT_TRUE(more.write_line("c"));
  }
  EXPECT_EQ(read_host_file(drives.host('C', "REPORT.PRN")), "ab\r\n\r\nc\r\n");
  // Opening for output empties an existing file even when nothing is written.
  TextFile again("REPORT.PRN", TextFile::Mode::Output);
  again.close();
  EXPECT_EQ(read_host_file(drives.host('C', "REPORT.PRN")), "");
}

TEST(TextFile, ReadsLinesEndedByCrLfOrLfUpToCtrlZ) {
  TempDrives drives;
  struct Case {
    // In "\x1agarbage" the g ends the hex escape. Text beginning with a digit or a letter from a
    // to f would be taken into it.
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"one\r\ntwo\r\n", {"one", "two"}},           {"one\ntwo", {"one", "two"}},
      {"one\r\n\r\nthree\n", {"one", "", "three"}}, {"one\r\ntwo\r\n\x1a", {"one", "two"}},
      {"one\r\n\x1agarbage\r\n", {"one"}},          {"", {}},
  };
  for (const auto& c : cases) {
    write_host_file(drives.host('C', "IN.TXT"), c.bytes);
    EXPECT_EQ(read_lines("IN.TXT"), c.lines) << c.bytes;
  }
}

TEST(TextFile, AppendGoesBeforeAnEndMark) {
  TempDrives drives;
  write_host_file(drives.host('C', "LOG.TXT"), "old\r\n\x1a");
  TextFile log("LOG.TXT", TextFile::Mode::Append);
  ASSERT_TRUE(log.write_line("new"));
  log.close();
  EXPECT_EQ(read_lines("LOG.TXT"), (std::vector<std::string>{"old", "new"}));
}

TEST(TextFile, FaultsGoToTheTrap) {
  TempDrives drives;
  RecordingTrap trap;
  TextFile missing("NONE.TXT", TextFile::Mode::Input);
  EXPECT_FALSE(missing.is_open());
  write_host_file(drives.host('C', "ONE.TXT"), "x\r\n");
  TextFile in("ONE.TXT", TextFile::Mode::Input);
  // Reading past the end returns an empty string, the same as an empty line. Only the InputPastEnd
  // code tells the two apart.
  EXPECT_EQ(in.read_line(), "x");
  EXPECT_EQ(in.read_line(), "");
  EXPECT_FALSE(in.write_line("y"));
  EXPECT_EQ(trap.codes(),
            (std::vector<int>{doserr::FileNotFound, doserr::InputPastEnd, doserr::BadFileMode}));
}

// Blanks around a bare field are dropped, those inside quotes kept. Text between a closing quote
// and the next comma is lost, and a missing closing quote lets the field run to the end. A
// trailing comma adds an empty field, and an empty line is one empty field, not none.
TEST(SplitFields, ReadsFieldsAsInputDoes) {
  struct Case {
    const char* line;
    std::vector<std::string> fields;
  } cases[] = {
      {"53,File not found", {"53", "File not found"}},
      {"  7 ,  x  ", {"7", "x"}},
      {"1,\"a, b\",2", {"1", "a, b", "2"}},
      {"\"  padded  \"", {"  padded  "}},
      {"\"quote\" tail,next", {"quote", "next"}},
      {"\"open to the end", {"open to the end"}},
      {"a,,b,", {"a", "", "b", ""}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_fields(c.line), c.fields) << c.line;
  EXPECT_EQ(split_fields(quoted("x, y") + "," + quoted("")),
            (std::vector<std::string>{"x, y", ""}));
}

}  // namespace
