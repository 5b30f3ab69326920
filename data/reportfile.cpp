/*
 * Converts the setup, line and description records of a report between their stored bytes and
 * structs, and builds the sort keys and file names that go with them. Each decoder first brings
 * its input to the full record length, then reads fields at fixed offsets; each encoder starts
 * from a zeroed record and fills in the same offsets. Decoder and encoder share one table of
 * offsets, so a change there moves a field for both. The setup comes first, since decoding a line
 * needs the report's code type. No file is opened here: callers move the bytes.
 */
#include "data/reportfile.h"

#include <cstdio>

#include "data/fields.h"

namespace kova::data {

namespace {

// Setup record.
constexpr std::size_t kCodeType = 0, kHeading = 1, kHeadingWidth = 77, kFooting = 386,
                      kStatementType = 463, kContents = 464, kContentsWidth = 20,
                      kHeadings = 664, kHeadingsWidth = 15, kHeadingsRow = 150,
                      kUnderlineArea = 964, kHeaderControl = 965, kTopMargin = 966,
                      kLeftMargin = 968, kDivisors = 970, kLineCount = 1024, kDescCount = 1026,
                      kSetupDescription = 1028, kSetupDescriptionWidth = 30;
// Line record.
constexpr std::size_t kNumber = 0, kType = 2, kIndent = 3, kNormalBalance = 5,
                      kLineDescription = 6, kDescriptionWidth = 46,
                      kAdvance = 54, kRanges = 56, kUnderline = 146, kDollarSign = 147,
                      kOperators = 148;
// Description record.
constexpr std::size_t kDescLine = 0, kLetter = 2, kDescText = 3;
// A range: start and end, 9 bytes each.
constexpr std::size_t kRangeText = 9, kRangeWidth = 2 * kRangeText;

// The record as far as it is stored, zeros behind.
std::string zero_filled(std::string_view stored, int length) {
  // Cutting and then extending gives exactly the record length, so the decoders can index any
  // field without checking how much was stored.
  std::string out(stored.substr(0, static_cast<std::size_t>(length)));
  out.resize(static_cast<std::size_t>(length), '\0');
  return out;
}

// The 16-bit fields of which readers take the low byte, as a signed byte.
std::int16_t low_byte(std::string_view record, std::size_t offset) {
  // The low byte comes first in the file. Bytes 05 20 give 5 here, where a full 16-bit read would
  // give 8197; FF gives -1.
  return static_cast<std::int8_t>(record[offset]);
}

ReportRange range_at(std::string_view record, std::size_t offset) {
  return {zero_ended_at(record, {offset, kRangeText}),
          zero_ended_at(record, {offset + kRangeText, kRangeText})};
}

void put_range(std::string& record, std::size_t offset, const ReportRange& r) {
  put_zero_ended(record, {offset, kRangeText}, r.Start);
  put_zero_ended(record, {offset + kRangeText, kRangeText}, r.End);
}

// Subcode texts of a code type "1" report have 5 characters.
void pad_subcode(std::string& text) {
  // Other lengths stay as they are; in particular an empty text remains empty instead of turning
  // into five blanks.
  if (text.size() == 3 || text.size() == 4) text.resize(5, ' ');
}

// The zero byte of a short or never filled record also becomes '+', which matches the default in
// ReportLine.
char range_operator(char stored) {
  switch (stored) {
    case '+':
    case '-':
    case '*':
    case '/':
      return stored;
    default:
      return '+';
  }
}

}  // namespace

// Empty input is valid and gives code type 0, the sign that no setup has been saved.
ReportSetup decode_setup(std::string_view stored) {
  const std::string r = zero_filled(stored, kSetupLength);
  ReportSetup s;
  s.CodeType = r[kCodeType];
  for (std::size_t i = 0; i < s.Heading.size(); ++i)
    s.Heading[i] = zero_ended_at(r, {kHeading + i * kHeadingWidth, kHeadingWidth});
  s.Footing = zero_ended_at(r, {kFooting, kHeadingWidth});
  s.StatementType = r[kStatementType];
  for (std::size_t i = 0; i < s.ColumnContents.size(); ++i)
    s.ColumnContents[i] = zero_ended_at(r, {kContents + i * kContentsWidth, kContentsWidth});
  // Each row takes 150 bytes, ten headings of 15. The third heading of the lower row starts at 664
  // + 150 + 30 = 844.
  for (std::size_t row = 0; row < 2; ++row)
    for (std::size_t i = 0; i < 10; ++i)
      s.ColumnHeadings[row][i] =
          zero_ended_at(r, {kHeadings + row * kHeadingsRow + i * kHeadingsWidth, kHeadingsWidth});
  s.UnderlineArea = r[kUnderlineArea];
  s.HeaderControl = r[kHeaderControl];
  s.TopMargin = get_int16(r, kTopMargin);
  s.LeftMargin = get_int16(r, kLeftMargin);
  // Index 0 belongs to column 2, so the range for column 3 is at 970 + 18 = 988.
  for (std::size_t i = 0; i < s.Divisors.size(); ++i)
    s.Divisors[i] = range_at(r, kDivisors + i * kRangeWidth);
  s.LineCount = get_int16(r, kLineCount);
  s.DescCount = get_int16(r, kDescCount);
  s.Description = zero_ended_at(r, {kSetupDescription, kSetupDescriptionWidth});
  return s;
}

// Bytes that belong to no field come out as zeros; nothing is carried over from a record stored
// before.
std::string encode_setup(const ReportSetup& s) {
  std::string r(kSetupLength, '\0');
  r[kCodeType] = s.CodeType;
  for (std::size_t i = 0; i < s.Heading.size(); ++i)
    put_zero_ended(r, {kHeading + i * kHeadingWidth, kHeadingWidth}, s.Heading[i]);
  put_zero_ended(r, {kFooting, kHeadingWidth}, s.Footing);
  r[kStatementType] = s.StatementType;
  for (std::size_t i = 0; i < s.ColumnContents.size(); ++i)
    put_zero_ended(r, {kContents + i * kContentsWidth, kContentsWidth}, s.ColumnContents[i]);
  for (std::size_t row = 0; row < 2; ++row)
    for (std::size_t i = 0; i < 10; ++i)
      put_zero_ended(r, {kHeadings + row * kHeadingsRow + i * kHeadingsWidth, kHeadingsWidth},
                     s.ColumnHeadings[row][i]);
  r[kUnderlineArea] = s.UnderlineArea;
  r[kHeaderControl] = s.HeaderControl;
  put_int16(r, kTopMargin, s.TopMargin);
  put_int16(r, kLeftMargin, s.LeftMargin);
  for (std::size_t i = 0; i < s.Divisors.size(); ++i)
    put_range(r, kDivisors + i * kRangeWidth, s.Divisors[i]);
  // Both counts are written as given, not worked out here. The caller must keep them in step with
  // the live records of the other two files.
  put_int16(r, kLineCount, s.LineCount);
  put_int16(r, kDescCount, s.DescCount);
  put_zero_ended(r, {kSetupDescription, kSetupDescriptionWidth}, s.Description);
  return r;
}

// The code type is not part of the line record and has to come from the setup of the same report.
ReportLine decode_report_line(std::string_view stored, char code_type) {
  const std::string r = zero_filled(stored, kLineRecordLength);
  ReportLine l;
  l.Number = get_int16(r, kNumber);
  l.Type = r[kType];
  l.Indent = low_byte(r, kIndent);
  l.NormalBalance = r[kNormalBalance];
  l.Description = zero_ended_at(r, {kLineDescription, kDescriptionWidth});
  l.DescCount = low_byte(r, kLineDescCount);
  l.Advance = low_byte(r, kAdvance);
  for (std::size_t i = 0; i < l.Ranges.size(); ++i) {
    l.Ranges[i] = range_at(r, kRanges + i * kRangeWidth);
    // The padding becomes part of the text, so a line decoded with code type "1" and encoded again
    // stores the blanks too.
    if (code_type == '1') {
      pad_subcode(l.Ranges[i].Start);
      pad_subcode(l.Ranges[i].End);
    }
  }
  l.Underline = r[kUnderline];
  l.DollarSign = r[kDollarSign];
  for (std::size_t i = 0; i < l.Operators.size(); ++i)
    l.Operators[i] = range_operator(r[kOperators + i]);
  return l;
}

// The result is the record alone, shorter than its 192-byte slot, so consecutive lines cannot
// simply be joined to form the file.
std::string encode_report_line(const ReportLine& l) {
  std::string r(kLineRecordLength, '\0');
  put_int16(r, kNumber, l.Number);
  r[kType] = l.Type;
  // Both bytes are written, but the decoder takes only the low one: -128 to 127 come back
  // unchanged, while 200 would return as -56. The description count and the advance follow the
  // same rule.
  put_int16(r, kIndent, l.Indent);
  r[kNormalBalance] = l.NormalBalance;
  put_zero_ended(r, {kLineDescription, kDescriptionWidth}, l.Description);
  put_int16(r, kLineDescCount, l.DescCount);
  put_int16(r, kAdvance, l.Advance);
  for (std::size_t i = 0; i < l.Ranges.size(); ++i) put_range(r, kRanges + i * kRangeWidth, l.Ranges[i]);
  r[kUnderline] = l.Underline;
  r[kDollarSign] = l.DollarSign;
  for (std::size_t i = 0; i < l.Operators.size(); ++i) r[kOperators + i] = l.Operators[i];
  return r;
}

// The values are listed in the member order of ReportDescription, which must stay line, letter,
// text.
ReportDescription decode_report_desc(std::string_view stored) {
  const std::string r = zero_filled(stored, kDescRecordLength);
  return {get_int16(r, kDescLine), r[kLetter], zero_ended_at(r, {kDescText, kDescriptionWidth})};
}

// The fields end at byte 49; the remaining 15 bytes of the record stay zero.
std::string encode_report_desc(const ReportDescription& d) {
  std::string r(kDescRecordLength, '\0');
  put_int16(r, kDescLine, d.Line);
  r[kLetter] = d.Letter;
  put_zero_ended(r, {kDescText, kDescriptionWidth}, d.Text);
  return r;
}

std::string desc_key(std::int16_t line, char letter) {
  char key[16];
  std::snprintf(key, sizeof key, "%4d%c", line, letter);
  return key;
}

// The directory is put in front unchanged, so it must bring its own closing separator. The
// extension comes without a dot: report "SALES  ", suffix "LN" and extension "ABC" give
// "SALESLN.ABC" after the directory.
std::string report_file_name(std::string_view directory, std::string_view report,
                             std::string_view suffix, std::string_view extension) {
  std::string name = std::string(directory) + std::string(trimmed(report)) + std::string(suffix);
  const std::string_view ext = trimmed(extension);
  if (!ext.empty()) name += "." + std::string(ext);
  return name;
}

}  // namespace kova::data
