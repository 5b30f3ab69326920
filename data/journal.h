// The journal files. TRANS: one 128-byte header per journal entry, records 1
// to the chart header's entry count in use, record n the n-th entry added.
//
//   1-4 entry number (type letter A, R or T and three digits), 5-64 and
//   65-124 the two remark lines, 125-126 first and 127-128 last JRNAL record
//   of the entry (2-byte integers, both 0 when it has no lines).
//
// JRNAL: one 20-byte record per debit or credit line of a journal entry,
// records 1 to the chart header's line count in use.
//
//   1-8 account number (eight blanks mark a vacated line), 9-16 amount in
//   cents (MBF, debit positive, credit negative), 17-20 blanks.
//
// The lines of one entry occupy the contiguous records that its TRANS header
// names; vacated records stay in the file and in the count. A deleted entry
// keeps its record and its number, with blank remarks and no lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos.h"

namespace kova::data {

constexpr int kEntryHeaderLength = 128;
constexpr int kEntryLineLength = 20;
constexpr std::size_t kEntryNumberWidth = 4;
constexpr std::size_t kRemarksWidth = 60;

// One entry header. Texts hold what is stored, padding included.
struct EntryHeader {
  std::string EntryNumber;
  std::string Remarks1;
  std::string Remarks2;
  std::int16_t First = 0;
  std::int16_t Last = 0;
  bool operator==(const EntryHeader&) const = default;
};

// Bytes beyond what is stored read as blanks and zeros.
EntryHeader decode_entry_header(std::string_view stored);
// The 128 bytes of a header, texts blank-padded and cut to their widths.
std::string encode_entry_header(const EntryHeader& header);
// Writes record n of the open TRANS file; counts toward the backup
// reminder. Returns false when the error trap answered Skip.
bool write_entry_header(platform::RecordFile& file, std::int64_t n, const EntryHeader& header);

// The entry number of a type letter and a number: "A" and 1 give "A001".
std::string entry_number(char type, int number);
// The label the screens show: type letter + "JE" + the last three
// characters of the entry number ("A001" gives "AJE001").
std::string entry_label(std::string_view entry_number);

constexpr std::size_t kLineAccountWidth = 8;

// One journal line. The account number holds what is stored, padding
// included; the amount is whole cents.
struct EntryLine {
  std::string AccountNumber;
  double Amount = 0;
  bool operator==(const EntryLine&) const = default;
};

// Bytes beyond what is stored read as blanks and a zero amount.
EntryLine decode_entry_line(std::string_view stored);
// The 20 bytes of a line: the number blank-padded and cut to 8, the amount,
// four blanks. Throws AmountOutOfRange for an amount the layout cannot hold.
std::string encode_entry_line(const EntryLine& line);

// Reads record n of the open JRNAL file.
EntryLine read_entry_line(const platform::RecordFile& file, std::int64_t n);
// Writes record n; the write counts toward the backup reminder. Returns
// false when the error trap answered Skip.
bool write_entry_line(platform::RecordFile& file, std::int64_t n, const EntryLine& line);
// Writes the 20 stored bytes of a line as record n, counted likewise.
bool put_entry_line(platform::RecordFile& file, std::int64_t n, std::string_view stored);

// The account number field of a stored line (bytes 1-8 as stored).
std::string_view line_account(std::string_view stored);
// Puts a number, blank-padded and cut to 8, into bytes 1-8 of a stored line
// and leaves bytes 9-20 as they are.
void set_line_account(std::string& stored, std::string_view number);

}  // namespace kova::data
