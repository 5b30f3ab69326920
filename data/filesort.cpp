#include "data/filesort.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/shellsort.h"

namespace kova::data {

bool FILESORT(platform::RecordFile& file, int key_start, int key_length, int& status) {
  const int length = file.record_length();
  if (!file.is_open()) {
    status = 1;
    return false;
  }
  if (key_start < 1 || key_start > length) {
    status = 2;
    return false;
  }
  if (key_length < 1 || key_length > length) {
    status = 3;
    return false;
  }
  // A file that cannot be read is left alone rather than rewritten from
  // what was not read.
  const std::string name = file.dos_name();
  std::string image;
  if (!platform::read_file(name, image)) return false;
  const std::size_t record_length = static_cast<std::size_t>(length);
  const std::size_t n = image.size() / record_length;
  if (n < 2) return true;

  // The key as the text of its positions; a key reaching past the end of
  // the record is the part within it.
  const std::size_t offset = static_cast<std::size_t>(key_start - 1);
  const std::size_t width = std::min(static_cast<std::size_t>(key_length), record_length - offset);
  std::vector<std::uint32_t> order(n);
  for (std::uint32_t i = 0; i < n; ++i) order[i] = i;
  const std::string_view all(image);
  auto key = [&](std::uint32_t i) { return all.substr(i * record_length + offset, width); };
  diminishing_increment_sort(
      order, [&](std::uint32_t a, std::uint32_t b) { return key(a).compare(key(b)); },
      [](std::size_t) {}, [](std::uint32_t) {});

  std::string sorted = reordered(all, record_length, order);
  sorted.append(all.substr(sorted.size()));
  if (!platform::replace_file(name, sorted)) return false;
  return file.open(name, length);
}

}  // namespace kova::data
