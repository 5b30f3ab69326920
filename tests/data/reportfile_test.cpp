/*
 * Pins the byte layouts of report setups, lines and descriptions by building images by hand at
 * fixed offsets, decoding them and encoding the result again. The hand-made images matter because
 * a round trip alone would still pass if reader and writer shared a wrong offset. Other tests cut,
 * lengthen or randomise the input to show that short records read as zeros and defaults.
 */
#include <gtest/gtest.h>

#include <random>

#include "data/reportfile.h"
#include "fuzz/record_decoders.h"
#include "testkit/hexbytes.h"

using kova::testkit::hex;
using namespace kova::data;

namespace {

// Writes a zero-ended text into a hand-made image.
void put(std::string& image, std::size_t offset, std::string_view text) {
  // Replaces as many bytes as the text has, so later offsets hold; the terminator is the NUL fill
  // already there. The text must fit before the image's end, or the image grows.
  image.replace(offset, text.size(), text);
}

// A setup image laid out by hand, `length` bytes long.
std::string setup_image(std::size_t length) {
  std::string s(length, '\0');
  s[0] = '3';
  put(s, 1, "BALANCE SHEET");
  // Headings are five fields of 77 bytes from offset 1, so index 4 starts at 309 and the footing
  // follows at 1 + 5 * 77 = 386.
  put(s, 1 + 4 * 77, "*2");
  put(s, 386, "See notes");
  s[463] = 'B';
  put(s, 464, "+1+2");
  put(s, 464 + 3 * 20, "-4");
  put(s, 664 + 15, "Current");
  // Two rows of ten 15-byte headings: row 1, column 3 is at 664 + 150 + 45 = 859.
  put(s, 664 + 150 + 3 * 15, "Year");
  s[964] = 'U';
  s[965] = 'E';
  put(s, 966, hex("06 00 0a 01"));  // margins 6 and 266
  put(s, 970 + 2 * 18, "4000");
  put(s, 970 + 2 * 18 + 9, "4999");
  put(s, 1024, hex("2c 01 03 00"));  // 300 lines, 3 descriptions
  put(s, 1028, "Year-end statements");
  return s;
}

}  // namespace

TEST(ReportSetup, HandMadeImageReadsFieldByFieldAndWritesBackTheSameBytes) {
  const std::string image = setup_image(kSetupLength);
  const ReportSetup s = decode_setup(image);
  EXPECT_EQ(s.CodeType, '3');
  EXPECT_EQ(s.Heading[0], "BALANCE SHEET");
  EXPECT_EQ(s.Heading[1], "");
  EXPECT_EQ(s.Heading[4], "*2");
  EXPECT_EQ(s.Footing, "See notes");
  EXPECT_EQ(s.StatementType, 'B');
  EXPECT_EQ(s.ColumnContents[0], "+1+2");
  EXPECT_EQ(s.ColumnContents[3], "-4");
  EXPECT_EQ(s.ColumnHeadings[0][1], "Current");
  EXPECT_EQ(s.ColumnHeadings[1][3], "Year");
  EXPECT_EQ(s.UnderlineArea, 'U');
  EXPECT_EQ(s.HeaderControl, 'E');
  EXPECT_EQ(s.TopMargin, 6);
  EXPECT_EQ(s.LeftMargin, 266);
  EXPECT_EQ(s.Divisors[2], (ReportRange{"4000", "4999"}));
  EXPECT_EQ(s.Divisors[0], (ReportRange{}));
  EXPECT_EQ(s.LineCount, 300);
  EXPECT_EQ(s.DescCount, 3);
  EXPECT_EQ(s.Description, "Year-end statements");
  EXPECT_EQ(encode_setup(s), image);
}

TEST(ReportSetup, LongFileReadsLikeItsFirst1058BytesAndShortOneGivesZeros) {
  std::string longer = setup_image(kSetupReadLength);
  longer.replace(kSetupLength, 5, "extra");
  EXPECT_EQ(decode_setup(longer), decode_setup(setup_image(kSetupLength)));

  // Only the low byte of 2c 01 is left, so the count reads as 44 and not 300; fields wholly past
  // the cut are zero or empty.
  const ReportSetup cut = decode_setup(setup_image(kSetupLength).substr(0, 1025));  // ends inside the line count
  EXPECT_EQ(cut.Heading[0], "BALANCE SHEET");
  EXPECT_EQ(cut.LineCount, 0x2c);
  EXPECT_EQ(cut.DescCount, 0);
  EXPECT_EQ(cut.Description, "");
  EXPECT_EQ(decode_setup(""), ReportSetup{});
}

TEST(ReportSetup, TextsAreCutToLeaveRoomForTheirTerminator) {
  ReportSetup s;
  s.Heading[0] = std::string(80, 'H');
  s.Description = std::string(40, 'D');
  const std::string image = encode_setup(s);
  ASSERT_EQ(image.size(), static_cast<std::size_t>(kSetupLength));
  EXPECT_EQ(image.substr(1, 77), std::string(76, 'H') + '\0');
  EXPECT_EQ(image.substr(1028, 30), std::string(29, 'D') + '\0');
  // A field without a terminator (written by another tool) reads to its width less one.
  std::string unended = image;
  // Offset 77 is the last byte of the first heading, where the terminator stood; the reader must
  // still stop after 76 characters.
  unended[77] = 'H';
  EXPECT_EQ(decode_setup(unended).Heading[0], std::string(76, 'H'));
}

namespace {

// A line slot laid out by hand: line 120, a balance line with two ranges.
std::string line_slot() {
  std::string s(kLineSlotLength, '\0');
  put(s, 0, hex("78 00"));
  s[2] = 'B';
  // Taken as 16 bits this would be 0x7ffe = 32766; the low byte fe alone, signed, is -2.
  put(s, 3, hex("fe 7f"));  // indent: the low byte, -2
  s[5] = 'C';
  put(s, 6, "Accounts receivable");
  put(s, 52, hex("02 05"));  // descriptions: 2
  put(s, 54, hex("63 01"));  // advance: 99
  put(s, 56, "10A");
  put(s, 56 + 9, "10A1");
  put(s, 56 + 18, "20");
  put(s, 56 + 27, "22");
  s[146] = 'S';
  s[147] = 'Y';
  // The explicit length 5 keeps the embedded NUL, which would otherwise end the literal. Neither x
  // nor NUL is an operator, and both read as '+'.
  put(s, 148, std::string("-x\0*/", 5));
  s.replace(153, 39, std::string(39, '\xee'));  // the slot's tail: not part of the record
  return s;
}

}  // namespace

TEST(ReportLine, HandMadeSlotReadsWithLowBytesPaddingAndOperators) {
  const ReportLine l = decode_report_line(line_slot(), '1');
  EXPECT_EQ(l.Number, 120);
  EXPECT_EQ(l.Type, 'B');
  EXPECT_EQ(l.Indent, -2);
  EXPECT_EQ(l.NormalBalance, 'C');
  EXPECT_EQ(l.Description, "Accounts receivable");
  EXPECT_EQ(l.DescCount, 2);
  EXPECT_EQ(l.Advance, 99);
  EXPECT_EQ(l.Ranges[0], (ReportRange{"10A  ", "10A1 "}));  // subcodes of 5 characters
  EXPECT_EQ(l.Ranges[1], (ReportRange{"20", "22"}));
  EXPECT_EQ(l.Ranges[4], (ReportRange{}));
  EXPECT_EQ(l.Underline, 'S');
  EXPECT_EQ(l.DollarSign, 'Y');
  EXPECT_EQ(l.Operators, (std::array<char, 5>{'-', '+', '+', '*', '/'}));
}

TEST(ReportLine, PaddingIsForCodeTypeOneOnly) {
  for (char type : {'2', '3', '5', '\0'}) {
    const ReportLine l = decode_report_line(line_slot(), type);
    EXPECT_EQ(l.Ranges[0], (ReportRange{"10A", "10A1"})) << type;
  }
}

TEST(ReportLine, WritesThe153BytesOfItsRecord) {
  // Code type 2 leaves the codes unpadded, so they go back as stored. The replacements below are
  // what reading normalises: high bytes and operators.
  ReportLine l = decode_report_line(line_slot(), '2');
  const std::string image = encode_report_line(l);
  ASSERT_EQ(image.size(), static_cast<std::size_t>(kLineRecordLength));
  std::string expected = line_slot().substr(0, kLineRecordLength);
  expected.replace(3, 2, hex("fe ff"));  // the indent as its 16-bit value
  expected.replace(52, 4, hex("02 00 63 00"));
  expected.replace(148, 5, "-++*/");
  EXPECT_EQ(image, expected);
  EXPECT_EQ(decode_report_line(image, '2'), l);
}

TEST(ReportLine, ShortRecordReadsAsZerosAndBlanks) {
  // The cut falls inside the first range, which starts at 56: its low code survives and is padded,
  // while the missing high code stays empty.
  const ReportLine l = decode_report_line(line_slot().substr(0, 60), '1');
  EXPECT_EQ(l.Description, "Accounts receivable");
  EXPECT_EQ(l.Ranges[0], (ReportRange{"10A  ", ""}));
  EXPECT_EQ(l.Underline, 0);
  EXPECT_EQ(l.Operators, (std::array<char, 5>{'+', '+', '+', '+', '+'}));
  EXPECT_EQ(decode_report_line("", '1'), ReportLine{});
}

TEST(ReportDescription, HandMadeRecordRoundTripsAndKeysSort) {
  std::string image(kDescRecordLength, '\0');
  put(image, 0, hex("07 00"));
  image[2] = 'B';
  put(image, 3, "less allowance for doubtful accounts");
  const ReportDescription d = decode_report_desc(image);
  EXPECT_EQ(d, (ReportDescription{7, 'B', "less allowance for doubtful accounts"}));
  EXPECT_EQ(encode_report_desc(d), image);
  image.replace(49, 15, std::string(15, 'r'));  // reserved bytes are ignored
  EXPECT_EQ(decode_report_desc(image), d);

  // The number is padded to four places so that text order follows number order: without the
  // blanks "10A" would sort before "7B".
  EXPECT_EQ(desc_key(7, 'B'), "   7B");
  EXPECT_LT(desc_key(7, 'B'), desc_key(10, 'A'));
  EXPECT_LT(desc_key(10, 'A'), desc_key(10, 'C'));
}

TEST(ReportFileName, JoinsDirectoryNameSuffixAndExtension) {
  EXPECT_EQ(report_file_name("C:\\KOVA\\DATA\\", "BAL1", "ST", "ABC"), "C:\\KOVA\\DATA\\BAL1ST.ABC");
  // Trailing blanks go from name and extension; an extension of blanks only loses its dot too.
  EXPECT_EQ(report_file_name("B:", "BAL1  ", "LN", "AB "), "B:BAL1LN.AB");
  EXPECT_EQ(report_file_name("B:", "BAL1", "DS", "   "), "B:BAL1DS");
}

TEST(ReportFiles, DamagedRecordsOfEveryLengthReadBackTheSame) {
  std::mt19937 rng(5101);
  std::uniform_int_distribution<int> byte(0, 255);
  // The lengths sit at and around the layout sizes, such as 152 and 153 for a line, 1057 and 1058
  // for a setup.
  for (std::size_t length : {0u, 1u, 60u, 152u, 153u, 192u, 1024u, 1057u, 1058u, 1088u, 1200u})
    for (int i = 0; i < 50; ++i) {
      std::string input(length, '\0');
      for (char& c : input) c = static_cast<char>(byte(rng));
      ASSERT_EQ(kova::data::fuzz::decode_every_record(input), "") << length;
    }
}
