#include "data/journal.h"

#include "data/fields.h"
#include "data/write_hook.h"

namespace kova::data {

namespace {
constexpr std::size_t kAmount = 8;

const std::string& empty_entry_line() {
  static const std::string empty = encode_entry_line(EntryLine{});
  return empty;
}
}  // namespace

EntryLine decode_entry_line(std::string_view stored) {
  const std::string record = completed(stored, empty_entry_line());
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
  stored.replace(0, kLineAccountWidth, padded(number, kLineAccountWidth));
}

}  // namespace kova::data
