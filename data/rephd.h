// The report heading file REPHD: 128-byte records, six per report. The
// block of report r holds records 6(r - 1) + 1 to 6r: lines 1, 2 and 3 to 5
// of its page heading and line 6, its footer. A line holds heading text, a
// placeholder code ("*" and a digit) or the unset pattern, "*****" and 123
// blanks, which a record keeps until the accountant writes that line. The
// file is written by an editor outside the suite; the programs only read it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kHeadingRecordLength = 128;
constexpr int kHeadingLines = 6;

// The reports by their numbers in REPHD.
enum HeadingReport : int {
  kBalanceSheets = 1,
  kStatementsOfIncome = 2,
  kCashFlowsWorksheet = 3,
  kAccountTypeReport = 4,
  kRatios = 5,
  kComparisons = 6,
  kOption1Report = 7,
  kOption2Report = 8,
  kTaxCodeReport = 9,
};

// The first record of report r's block: 6(r - 1) + 1.
constexpr int heading_first_record(int report) { return 6 * (report - 1) + 1; }

// The six lines of one report's page heading, each 128 characters.
struct HeadingBlock {
  std::array<std::string, kHeadingLines> lines;
  bool operator==(const HeadingBlock&) const = default;
};

// "*****" followed by 123 blanks.
const std::string& unset_heading_line();
bool is_unset(std::string_view line);
// Whether all six lines of a block still hold the unset pattern.
bool all_unset(const HeadingBlock& block);

// A record as stored: a record cut short by the end of the file, one past
// the end (empty) and one of NUL bytes alone (never written: the file was
// extended over it) read as unset.
std::string decode_heading_line(std::string_view stored);
// The 128 bytes of a record: the text blank-padded or cut.
std::string encode_heading_line(std::string_view text);

// Records first .. first + 5 as the file holds them (bytes past its end
// missing), decoded line by line.
HeadingBlock decode_heading_block(std::string_view stored);

// READHEAD's read: records first .. first + 5 of the file in one read. A
// missing file is created empty, so that every line reads as unset.
HeadingBlock read_heading_block(std::string_view dos_name, int first_record);

}  // namespace kova::data
