/*
 * Checks how the text for an error number is looked up in ERROR.TXT in the program folder: a match
 * replaces the caller's string, an unlisted number gives a fixed phrase, and without the file the
 * string stays as it was.
 */
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "lib/errormsg.h"

using kova::testkit::write_host_file;

namespace {
class Errormsg : public kova::testing_frame::FrameTest {};
}  // namespace

TEST_F(Errormsg, TheTextOfTheNumberOrUnprintable) {
  // Lines without a number and a comma are passed over: the bare 61 does not hide the later one,
  // and 7x does not count as 7. Blanks before a number and quotes around a text are dropped.
  write_host_file(program_file("ERROR.TXT"),
                  "not a line at all\r\n"
                  ",no number\r\n"
                  "61\r\n"
                  "  53,File not found\r\n"
                  "61,\"The disk, it is full\"\n"
                  "7x,bad number\r\n"
                  "\r\n"
                  "70,Write protected\r\n");
  struct Case {
    int error;
    const char* text;
  } cases[] = {{53, "File not found"},
               {61, "The disk, it is full"},
               {70, "Write protected"},
               {7, "Unprintable error"},
               {99, "Unprintable error"}};
  for (const Case& c : cases) {
    std::string text = "before";
    kova::lib::ERRORMSG(block, block.ProgramPath, c.error, text);
    EXPECT_EQ(text, c.text) << c.error;
  }
}

TEST_F(Errormsg, WithoutTheFileTheTextStaysAndTheNetFileGoes) {
  write_host_file(data_file("NET.ABC"), "");
  std::string text = "kept";
  kova::lib::ERRORMSG(block, block.ProgramPath, 53, text);
  EXPECT_EQ(text, "kept");
  EXPECT_FALSE(std::filesystem::exists(data_file("NET.ABC")));
}
