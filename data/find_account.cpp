/*
 * Finds an account number by bisecting a chart that must be in ascending order of bytes 1-8. Both
 * overloads hand a record reader to one `search`, so a file and its image are probed in the same
 * order. Among duplicates the first one probed wins, not necessarily the lowest record.
 */
#include "data/find_account.h"

#include "data/chart.h"
#include "data/fields.h"

namespace kova::data {

namespace {
constexpr std::size_t kNumberWidth = 8;

// The search over chart records 1..count, with number_at(n) giving bytes
// 1-8 of record n.
template <class NumberAt>
std::int64_t search(NumberAt&& number_at, std::string& number, std::int64_t count) {
  // A number longer than 8 is not cut and so matches no record.
  if (number.size() < kNumberWidth) pad_in_place(number, kNumberWidth);
  std::int64_t low = 1, high = count;
  std::int64_t middle = (low + high) / 2;
  if (middle == 0) return 0;
  for (;;) {
    const std::string_view stored = number_at(middle);
    if (stored == number) return middle;
    (stored > number ? high : low) = middle;
    // The bounds move to the middle itself, so a gap of 1 could repeat forever; the last few
    // records are scanned instead. With count 10 and the number in record 6, probes 5 and 7 leave
    // 5 to 7 to scan.
    if (high - low <= 2) break;
    middle = (low + high) / 2;
  }
  for (std::int64_t r = low; r <= high; ++r)
    if (number_at(r) == number) return r;
  return 0;
}

}  // namespace

std::int64_t find_account(const platform::RecordFile& chart, std::string& number,
                          std::int64_t count) {
  // Declared outside the lambda so that the returned view stays valid until the next read.
  std::string stored;
  return search(
      [&](std::int64_t n) -> std::string_view {
        stored = chart.get(n).substr(0, kNumberWidth);
        return stored;
      },
      number, count);
}

std::int64_t find_account(std::string_view chart_image, std::string& number, std::int64_t count) {
  static const std::string blanks(kNumberWidth, ' ');
  return search(
      [&](std::int64_t n) -> std::string_view {
        const auto offset = static_cast<std::size_t>(n - 1) * kChartRecordLength;
        if (n < 1 || offset + kNumberWidth > chart_image.size()) return blanks;
        return chart_image.substr(offset, kNumberWidth);
      },
      number, count);
}

}  // namespace kova::data
