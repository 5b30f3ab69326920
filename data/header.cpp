/*
 * Moves the thirteen counters between memory and the header file as one 26-byte block. Reading
 * goes through `decode_header`, which fills what the file lacks with zeros; writing goes through
 * `encode_header`. The file is opened with the counter size as record length, so file record
 * numbers equal counter numbers.
 */
#include "data/header.h"

#include <algorithm>

#include "data/fields.h"
#include "data/write_hook.h"
#include "platform/dos.h"

namespace kova::data {

namespace {
constexpr int kCounterSize = 2;
constexpr int kHeaderBytes = kHeaderRecords * kCounterSize;
}  // namespace

HeaderCounters decode_header(std::string_view stored) {
  const std::string full = completed(stored, std::string(kHeaderBytes, '\0'));
  HeaderCounters c;
  // Index i holds record i + 1: record 8 is read from offset 14.
  for (std::size_t i = 0; i < c.values.size(); ++i) c.values[i] = get_int16(full, kCounterSize * i);
  return c;
}

std::string encode_header(const HeaderCounters& counters) {
  std::string out(kHeaderBytes, '\0');
  for (std::size_t i = 0; i < counters.values.size(); ++i)
    put_int16(out, kCounterSize * i, counters.values[i]);
  return out;
}

HeaderCounters read_header_counters(std::string_view dos_name) {
  platform::RecordFile file;
  // A failed open gives the same zeros as an empty file.
  if (!file.open(dos_name, kCounterSize)) return HeaderCounters{};
  const auto stored = std::clamp<std::int64_t>(file.size_bytes(), 0, kHeaderBytes);
  const std::string bytes = stored > 0 ? file.get_range(1, kHeaderRecords) : std::string();
  // Only bytes the file really holds are decoded; the rest must come from the zero fill.
  return decode_header(std::string_view(bytes).substr(0, static_cast<std::size_t>(stored)));
}

bool write_header_counters(std::string_view dos_name, const HeaderCounters& counters,
                           bool counted) {
  platform::RecordFile file;
  if (!file.open(dos_name, kCounterSize) || !file.put_range(1, encode_header(counters))) return false;
  // Reached only after a successful write, so a skipped one is not counted.
  if (counted) counted_write();
  return true;
}

}  // namespace kova::data
