/*
 * Checks how the fixed-length common system record is decoded and encoded, using zero-filled
 * images with a few fields placed at their offsets. The cases cover a full round trip, directories
 * padded in two ways, and input that ends early.
 */
#include <gtest/gtest.h>

#include "data/commonsys.h"
#include "testkit/hexbytes.h"

using kova::testkit::hex;
using namespace kova::data;

namespace {

std::string image_with(std::initializer_list<std::pair<std::size_t, std::string>> parts) {
  std::string s(kCommonSysLength, '\0');
  // Each part overwrites as many bytes as it has, so the length stays fixed as long as the part
  // fits; one that ran past the end would lengthen the image.
  for (const auto& [offset, bytes] : parts) s.replace(offset, bytes.size(), bytes);
  return s;
}

}  // namespace

TEST(CommonSys, HandMadeImageReadsEveryField) {
  // Four words, twelve zero words and a final 1 make 34 bytes, from 211 up to the printer setup at
  // 245.
  const std::string words = hex("07 00 01 00 0f ff 04 00") + std::string(24, '\0') + hex("01 00");
  const std::string image =
      image_with({{0, "KOVA/LDG"}, {30, "C:\\KOVA\\"}, {97, "C:\\KOVA\\DATA\\"}, {164, ".ABC"},
                  {211, words}, {245, "\\27E"}, {301, "Y"}});
  const CommonSys c = decode_common_sys(image);
  EXPECT_EQ(c.Text, "KOVA/LDG");
  EXPECT_EQ(c.ProgramDirectory, "C:\\KOVA\\");
  EXPECT_EQ(c.DataDirectory, "C:\\KOVA\\DATA\\");
  EXPECT_EQ(c.ClientExtension, ".ABC");
  EXPECT_EQ(c.PrinterSetup, "\\27E");
  EXPECT_EQ(c.Flag, 'Y');
  EXPECT_EQ(screen_word(c, 0), 7);
  EXPECT_EQ(screen_word(c, 2), 15);  // the low byte only
  EXPECT_EQ(screen_word(c, kStartFlagWord), 1);
  // The high byte ff of word 2 is ignored by screen_word, yet it has to survive the round trip.
  EXPECT_EQ(encode_common_sys(c), image);
}

TEST(CommonSys, DirectoriesAreHeldWholeAndReadWhetherZeroOrBlankEnded) {
  const std::string long_dir = "C:\\" + std::string(63, 'D');  // 66 characters
  const std::string image = image_with({{30, "C:\\KOVA\\" + std::string(59, ' ')}, {97, long_dir}});
  const CommonSys c = decode_common_sys(image);
  EXPECT_EQ(c.ProgramDirectory, "C:\\KOVA\\");
  EXPECT_EQ(c.DataDirectory, long_dir);
  // A directory that was padded with blanks is written back padded with zeros, so such an image
  // does not round-trip byte for byte.
  const std::string written = encode_common_sys(c);
  EXPECT_EQ(written.substr(30, 67), "C:\\KOVA\\" + std::string(59, '\0'));
  EXPECT_EQ(written.substr(97, 67), long_dir + '\0');
}

TEST(CommonSys, ShortOrEmptyFileGivesEmptyFields) {
  EXPECT_EQ(decode_common_sys(""), CommonSys{});
  // The explicit length keeps the two zeros of the literal. With the 27 that follow they fill 30
  // bytes, which puts C: at the start of the program directory.
  const CommonSys c = decode_common_sys(std::string("x\0\0", 3) + std::string(27, '\0') + "C:");
  EXPECT_EQ(c.Text, "x");
  EXPECT_EQ(c.ProgramDirectory, "C:");  // cut short where the file ends
  EXPECT_EQ(c.ClientExtension, "");
}
