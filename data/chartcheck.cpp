/*
 * Settles how many leading records of the chart count as accounts and whether they are in order. A
 * header count that fits the records held is kept as it is. The count comes first, since the order
 * check reads the number of each counted record and relies on the count lying within the records
 * held.
 */
#include "data/chartcheck.h"

#include <algorithm>
#include <string>

#include "data/chart.h"

namespace kova::data {

namespace {

constexpr std::size_t kNumberWidth = 8;
constexpr std::int64_t kMostAccounts = 32767;  // a 2-byte count

std::string_view number_of(std::string_view chart, std::int64_t n) {
  return chart.substr(static_cast<std::size_t>(n - 1) * kChartRecordLength, kNumberWidth);
}

bool no_account(std::string_view number) {
  // The length 2 keeps the zero byte in the set; a number of eight zero bytes is no account
  // either.
  return number == kDeletedAccount ||
         number.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Records held less the trailing ones that hold no account.
std::int64_t held_accounts(std::string_view chart, std::int64_t held) {
  while (held > 0 && no_account(number_of(chart, held))) --held;
  return held;
}

// The leading records with ascending account numbers.
std::int64_t leading_accounts(std::string_view chart, std::int64_t held) {
  std::int64_t n = 0;
  // An equal number ends the run here, while in_order lets equal neighbours pass.
  while (n < held && !no_account(number_of(chart, n + 1)) &&
         (n == 0 || number_of(chart, n) < number_of(chart, n + 1)))
    ++n;
  return n;
}

bool in_order(std::string_view chart, std::int64_t count) {
  for (std::int64_t n = 2; n <= count; ++n)
    if (number_of(chart, n) < number_of(chart, n - 1)) return false;
  return true;
}

}  // namespace

ChartCheck check_chart(std::string_view chart, std::int16_t header_count, bool header_whole) {
  const std::int64_t held = static_cast<std::int64_t>(chart.size() / kChartRecordLength);
  ChartCheck out;
  std::int64_t count = header_count;
  if (!header_whole && held > 0) {
    count = leading_accounts(chart, held);
    out.count_corrected = true;
  } else if (count > held || count < 0) {
    count = held_accounts(chart, held);
    out.count_corrected = true;
  }
  // Keeps the count within the 16 bits it is cast to: a recount of 40000 gives 32767.
  count = std::min(count, kMostAccounts);
  out.accounts = static_cast<std::int16_t>(count);
  out.unsorted = !in_order(chart, count);
  return out;
}

}  // namespace kova::data
