/*
 * Converts entry headers and journal lines between structs and their fixed-length records, and
 * writes them to open files. Decoding first completes a short record from an encoded empty one, so
 * the decoders depend on the encoders. The write functions encode before they touch the file and
 * count a write only once it has succeeded.
 */
#include "data/journal.h"

#include "data/fields.h"
#include "data/write_hook.h"

namespace kova::data {

namespace {
constexpr std::size_t kAmount = 8;
constexpr TextField kNumber{0, kEntryNumberWidth}, kRemarks1{4, kRemarksWidth},
    kRemarks2{64, kRemarksWidth};
// Offsets count from 0, so 124 is byte 125 of the record.
constexpr std::size_t kFirst = 124, kLast = 126;

// The template is an encoded header rather than plain blanks: two blanks read as an integer would
// give 0x2020, or 8224, instead of 0.
const std::string& empty_entry_header() {
  static const std::string empty = encode_entry_header(EntryHeader{});
  return empty;
}

// Built by the encoder for the same reason: a blank in the amount's last byte would be exponent
// 32, not the 0 that means no amount.
const std::string& empty_entry_line() {
  static const std::string empty = encode_entry_line(EntryLine{});
  return empty;
}
}  // namespace

EntryHeader decode_entry_header(std::string_view stored) {
  const std::string r = completed(stored, empty_entry_header());
  return {text_at(r, kNumber), text_at(r, kRemarks1), text_at(r, kRemarks2), get_int16(r, kFirst),
          get_int16(r, kLast)};
}

std::string encode_entry_header(const EntryHeader& header) {
  std::string out(kEntryHeaderLength, ' ');
  put_text(out, kNumber, header.EntryNumber);
  put_text(out, kRemarks1, header.Remarks1);
  put_text(out, kRemarks2, header.Remarks2);
  put_int16(out, kFirst, header.First);
  put_int16(out, kLast, header.Last);
  return out;
}

bool write_entry_header(platform::RecordFile& file, std::int64_t n, const EntryHeader& header) {
  if (!file.put(n, encode_entry_header(header))) return false;
  counted_write();
  return true;
}

std::string entry_number(char type, int number) {
  std::string digits = std::to_string(number);
  // Pads but never cuts: 7 gives "007", while 1000 makes a five-character number that the 4-byte
  // field would cut to "A100". Callers must keep to 999.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return std::string(1, type) + digits;
}

std::string entry_label(std::string_view number) {
  const std::string_view digits = number.size() > 3 ? number.substr(number.size() - 3) : number;
  return std::string(number.substr(0, 1)) + "JE" + std::string(digits);
}

EntryLine decode_entry_line(std::string_view stored) {
  const std::string record = completed(stored, empty_entry_line());
  // The account is copied because `line_account` returns a view into the local record.
  return {std::string(line_account(record)), get_amount(record, kAmount)};
}

std::string encode_entry_line(const EntryLine& line) {
  std::string out(kEntryLineLength, ' ');
  put_amount(out, kAmount, line.Amount);
  set_line_account(out, line.AccountNumber);
  return out;
}

EntryLine read_entry_line(const platform::RecordFile& file, std::int64_t n) {
  return decode_entry_line(file.get(n));
}

bool write_entry_line(platform::RecordFile& file, std::int64_t n, const EntryLine& line) {
  // An amount out of range throws here during encoding, before the file is written.
  return put_entry_line(file, n, encode_entry_line(line));
}

bool put_entry_line(platform::RecordFile& file, std::int64_t n, std::string_view stored) {
  if (!file.put(n, stored)) return false;
  counted_write();
  return true;
}

std::string_view line_account(std::string_view stored) {
  return stored.substr(0, kLineAccountWidth);
}

void set_line_account(std::string& stored, std::string_view number) {
  // Eight bytes replace eight, so the amount stays in place. An empty number gives eight blanks,
  // the mark of a vacated line.
  stored.replace(0, kLineAccountWidth, padded(number, kLineAccountWidth));
}

}  // namespace kova::data
