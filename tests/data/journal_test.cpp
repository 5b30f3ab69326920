/*
 * Fixes the stored bytes of the two journal records, the 20-byte entry line and the 128-byte entry
 * header, by comparing literal bytes with decoded values in both directions. Other tests rename an
 * account in place, write a line to a file while a hook counts, and check the text forms of entry
 * numbers.
 */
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
  // Only the first 8 bytes of the stored record are replaced. Going through decode and encode
  // would also turn WXYZ into blanks.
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
    // Record 2 goes into an empty file, so the size becomes 2 * 20 = 40 bytes, yet the hook counts
    // one write.
    ASSERT_TRUE(write_entry_line(file, 2, {"2000", 500}));
    EXPECT_EQ(read_entry_line(file, 2), (EntryLine{"2000    ", 500}));
    EXPECT_EQ(file.size_bytes(), 2 * kEntryLineLength);
  }
  // The hook refers to a local variable, so it must be gone before the test returns.
  set_write_hook({});
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(std::filesystem::exists(drives.host('C', "JRNAL.ABC")));
}

}  // namespace

namespace {

TEST(EntryHeader, LayoutByPosition) {
  // 1-4 number, 5-64 and 65-124 remarks, 125-126 first, 127-128 last.
  const std::string stored = "A012" + std::string("Accrue rent") + std::string(49, ' ') +
                             std::string("line two") + std::string(52, ' ') + hex("2c 01 ff 7f");
  // Decoding keeps the blanks after the remarks and encoding adds them. The links are stored low
  // byte first: 2c 01 is 44 + 256 = 300.
  const EntryHeader h = decode_entry_header(stored);
  EXPECT_EQ(h.EntryNumber, "A012");
  EXPECT_EQ(h.Remarks1, "Accrue rent" + std::string(49, ' '));
  EXPECT_EQ(h.Remarks2, "line two" + std::string(52, ' '));
  EXPECT_EQ(h.First, 300);
  EXPECT_EQ(h.Last, 32767);
  EXPECT_EQ(encode_entry_header({"A012", "Accrue rent", "line two", 300, 32767}), stored);
  // A short record reads as blanks and zero links.
  EXPECT_EQ(decode_entry_header("T001"), (EntryHeader{"T001", std::string(60, ' '),
                                                      std::string(60, ' '), 0, 0}));
}

TEST(EntryHeader, NumbersAndLabels) {
  EXPECT_EQ(entry_number('A', 1), "A001");
  EXPECT_EQ(entry_number('T', 999), "T999");
  EXPECT_EQ(entry_label("R042"), "RJE042");
  // Both labels fit the first letter, then JE, then the last three characters. A two-character
  // number therefore shows its letter twice.
  EXPECT_EQ(entry_label("A1"), "AJEA1");
}

}  // namespace
