// The three files of a statement generator report, named by the report's
// name, a two-letter suffix, a dot and the report extension:
//
//   ST  the setup, one record of 1058 bytes at offset 0;
//   LN  the report lines, a 153-byte record at the start of each 192-byte
//       slot (the other 39 bytes of a slot are not part of the record);
//   DS  the additional descriptions, records of 64 bytes.
//
// Numbers are 16-bit little-endian; texts are zero-ended in fixed fields,
// zeros behind the terminator. Records 1 to the setup's line count and
// description count are live and kept sorted; a slot freed at the end of a
// file by a deletion carries the mark "~" in its line type or letter.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kSetupLength = 1058;
constexpr int kSetupReadLength = 1088;  // a reader takes up to this much
constexpr int kLineRecordLength = 153;
constexpr int kLineSlotLength = 192;
constexpr int kDescRecordLength = 64;
// Where a line record holds its count of descriptions (two bytes).
constexpr std::size_t kLineDescCount = 52;
constexpr char kDeletionMark = '~';

// A range of account numbers or codes, each text up to 8 characters.
struct ReportRange {
  std::string Start;
  std::string End;
  bool operator==(const ReportRange&) const = default;
};

// The setup record. One-character fields hold their byte as stored (0 when
// never set).
struct ReportSetup {
  char CodeType = 0;        // "1" to "5"; 0: no setup saved yet
  std::array<std::string, 5> Heading;  // up to 76 characters each
  std::string Footing;      // up to 76
  char StatementType = 0;   // B, I, M or T
  std::array<std::string, 10> ColumnContents;  // up to 19
  std::array<std::array<std::string, 10>, 2> ColumnHeadings;  // [0] upper, [1] lower row; up to 14
  char UnderlineArea = 0;   // F, U or N
  char HeaderControl = 0;   // E or F
  std::int16_t TopMargin = 0;
  std::int16_t LeftMargin = 0;
  std::array<ReportRange, 3> Divisors;  // columns 2, 3 and 4
  std::int16_t LineCount = 0;
  std::int16_t DescCount = 0;
  std::string Description;  // up to 29
  bool operator==(const ReportSetup&) const = default;
};

// A report line record.
struct ReportLine {
  std::int16_t Number = 0;  // 1 to 9999, the sort key
  char Type = 0;            // B, T, D; the deletion mark in a freed slot
  std::int16_t Indent = 0;  // read from the low byte (signed)
  char NormalBalance = 0;   // D or C
  std::string Description;  // up to 45
  std::int16_t DescCount = 0;  // 0 to 3, read from the low byte
  std::int16_t Advance = 0;    // blank lines after; 99 a new page; low byte
  std::array<ReportRange, 5> Ranges;
  char Underline = 0;       // N, S or D
  char DollarSign = 0;      // Y or N
  std::array<char, 5> Operators{'+', '+', '+', '+', '+'};  // + - * /
  bool operator==(const ReportLine&) const = default;
};

// An additional description record.
struct ReportDescription {
  std::int16_t Line = 0;    // the report line it belongs to
  char Letter = 0;          // A, B or C; the deletion mark in a freed slot
  std::string Text;         // up to 45
  bool operator==(const ReportDescription&) const = default;
};

// Each decoder takes as much of its record as `stored` holds: missing bytes
// read as zeros, bytes past the record are ignored.
ReportSetup decode_setup(std::string_view stored);
std::string encode_setup(const ReportSetup& setup);  // 1058 bytes

// With code type "1" a range text of 3 characters gets two trailing blanks
// and one of 4 characters one, so that subcodes have 5. An operator other
// than + - * / reads as +.
ReportLine decode_report_line(std::string_view stored, char code_type);
std::string encode_report_line(const ReportLine& line);  // 153 bytes

ReportDescription decode_report_desc(std::string_view stored);
std::string encode_report_desc(const ReportDescription& desc);  // 64 bytes

// The sort key of a description: the line number right-aligned in 4
// characters and the letter ("   7B").
std::string desc_key(std::int16_t line, char letter);

// The full name of a report file: directory, report name, suffix ("ST",
// "LN" or "DS"), a dot and the extension. Trailing blanks of the name and
// the extension are dropped; a blank extension gives a name without one.
std::string report_file_name(std::string_view directory, std::string_view report,
                             std::string_view suffix, std::string_view extension);

}  // namespace kova::data
