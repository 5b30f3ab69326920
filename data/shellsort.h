// The diminishing-increment (Shell) sort of the chart and record-file
// sorts: the gap starts at the count and halves until it is 0; for each gap
// every record j = 1 .. n - gap is compared with the one gap places after
// it and, while greater, swapped and followed back by gap places. The sort
// runs in memory on the records' keys, so that the order it gives (equal
// keys included) and the comparisons it makes are those of the sort on
// disk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kova::data {

// compare(a, b) gives <0, 0 or >0; on_halving(gap) is called after each
// halving, the last time with 0; on_equal(a) after each comparison that
// found two equal keys.
template <class Item, class Compare, class OnHalving, class OnEqual>
void diminishing_increment_sort(std::vector<Item>& items, Compare compare, OnHalving on_halving,
                                OnEqual on_equal) {
  const std::size_t n = items.size();
  std::size_t gap = n;
  for (;;) {
    gap /= 2;
    on_halving(gap);
    if (gap == 0) return;
    for (std::size_t j = 0; j + gap < n; ++j) {
      for (std::size_t i = j;;) {
        const int c = compare(items[i], items[i + gap]);
        if (c == 0) on_equal(items[i]);
        if (c <= 0) break;
        std::swap(items[i], items[i + gap]);
        if (i < gap) break;
        i -= gap;
      }
    }
  }
}

// The records of a file image in a new order: record k of the result is
// record order[k] (0-based) of the image.
inline std::string reordered(std::string_view image, std::size_t record_length,
                             const std::vector<std::uint32_t>& order) {
  std::string out;
  out.reserve(order.size() * record_length);
  for (std::uint32_t from : order) out.append(image.substr(from * record_length, record_length));
  return out;
}

}  // namespace kova::data
