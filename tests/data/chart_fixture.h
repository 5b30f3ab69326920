// Small charts for the tests: one record per account number, the title and
// book balance telling the records apart.
#pragma once

#include <string>
#include <vector>

#include "data/chart.h"

namespace kova::data::test {

inline std::string chart_record(const std::string& number, int tag) {
  ChartRecord c;
  c.AccountNumber = number;
  c.Title = "Account " + std::to_string(tag);
  c.Book = tag * 100.0;
  return encode_chart(c);
}

inline std::string chart_image(const std::vector<std::string>& numbers) {
  std::string image;
  for (std::size_t i = 0; i < numbers.size(); ++i) image += chart_record(numbers[i], static_cast<int>(i + 1));
  return image;
}

}  // namespace kova::data::test
