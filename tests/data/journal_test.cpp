#include <gtest/gtest.h>

#include "data/journal.h"
#include "data/write_hook.h"
#include "platform/dos.h"
#include "testkit/hexbytes.h"
#include "testkit/tempdir.h"

using kova::testkit::hex;
using namespace kova::data;

namespace {

TEST(EntryLine, LayoutByPosition) {
  // 1-8 account, 9-16 amount in cents (-123456 = credit of 1,234.56), 17-20 blanks.
  const std::string stored = "1000    " + hex("00 00 00 00 00 20 f1 91") + "    ";
  EXPECT_EQ(decode_entry_line(stored), (EntryLine{"1000    ", -123456}));
  EXPECT_EQ(encode_entry_line({"1000", -123456}), stored);
  // A number longer than 8 is cut; a vacated line is blanks and 0.
  EXPECT_EQ(encode_entry_line({"123456789", 0}).substr(0, 8), "12345678");
  EXPECT_EQ(encode_entry_line({}), std::string(8, ' ') + std::string(8, '\0') + "    ");
}

TEST(EntryLine, RenamingKeepsTheOtherBytes) {
  // An amount pattern finer than a double must survive a rename unchanged.
  std::string stored = "OLD     " + hex("ff ff ff ff ff ff 7f 90") + "WXYZ";
  const std::string tail = stored.substr(8);
  set_line_account(stored, "NEW");
  EXPECT_EQ(line_account(stored), "NEW     ");
  EXPECT_EQ(stored.substr(8), tail);
}

TEST(EntryLine, FileRoundTripCountsWrites) {
  kova::testkit::TempDrives drives;
  int writes = 0;
  set_write_hook([&] { ++writes; });
  {
    kova::platform::RecordFile file("C:\\JRNAL.ABC", kEntryLineLength);
    ASSERT_TRUE(write_entry_line(file, 2, {"2000", 500}));
    EXPECT_EQ(read_entry_line(file, 2), (EntryLine{"2000    ", 500}));
    EXPECT_EQ(file.size_bytes(), 2 * kEntryLineLength);
  }
  set_write_hook({});
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(std::filesystem::exists(drives.host('C', "JRNAL.ABC")));
}

}  // namespace
