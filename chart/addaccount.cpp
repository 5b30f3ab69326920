#include "chart/addaccount.h"

#include "data/fields.h"
#include "data/find_account.h"

namespace kova::chart {

namespace {

constexpr std::size_t kNumberWidth = 8;

std::string stored_number(const platform::RecordFile& chart, std::int64_t n) {
  return chart.get(n).substr(0, kNumberWidth);
}

// The first of records 1..count whose number is greater than `key`, or
// count + 1: the place of a new account in a chart kept in account order.
// An account that belongs behind the last record costs one read.
std::int64_t insert_position(const platform::RecordFile& chart, const std::string& key,
                             std::int64_t count) {
  if (count < 1 || stored_number(chart, count) < key) return count + 1;
  std::int64_t low = 1, high = count;
  while (low < high) {
    const std::int64_t middle = (low + high) / 2;
    if (stored_number(chart, middle) > key) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

}  // namespace

std::int64_t find_account_number(const platform::RecordFile& chart, std::string_view number,
                                 std::int64_t count) {
  std::string key(number);
  return data::find_account(chart, key, count);
}

bool insert_chart_record(platform::RecordFile& chart, data::HeaderCounters& header,
                         data::ChartRecord& account) {
  header[data::headr::PostingNeeded] = 1;
  const std::int64_t count = header[data::headr::Accounts];
  const std::int64_t place =
      insert_position(chart, data::padded(account.AccountNumber, kNumberWidth), count);
  if (place <= count && !chart.put_range(place + 1, chart.get_range(place, count - place + 1)))
    return false;
  return data::WRITECHART(chart, place, account);
}

}  // namespace kova::chart
