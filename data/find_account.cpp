#include "data/find_account.h"

#include <string_view>

#include "data/fields.h"

namespace kova::data {

namespace {
constexpr std::size_t kNumberWidth = 8;

std::string number_at(const platform::RecordFile& chart, std::int64_t n) {
  return chart.get(n).substr(0, kNumberWidth);
}
}  // namespace

std::int64_t find_account(const platform::RecordFile& chart, std::string& number,
                          std::int64_t count) {
  if (number.size() < kNumberWidth) pad_in_place(number, kNumberWidth);
  std::int64_t low = 1, high = count;
  std::int64_t middle = (low + high) / 2;
  if (middle == 0) return 0;
  for (;;) {
    const std::string stored = number_at(chart, middle);
    if (stored == number) return middle;
    (stored > number ? high : low) = middle;
    if (high - low <= 2) break;
    middle = (low + high) / 2;
  }
  for (std::int64_t r = low; r <= high; ++r)
    if (number_at(chart, r) == number) return r;
  return 0;
}

}  // namespace kova::data
