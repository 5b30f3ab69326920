/*
 * Holds the chart as one string in which record n starts at byte (n - 1) * 240, and grows it with
 * empty records when a higher record is touched. WRITECHART only widens a span of records;
 * write_to later puts that span back, unmarked records between included.
 */
#include "chart/chartimage.h"

#include <algorithm>

#include "data/write_hook.h"

namespace kova::chart {

namespace {

constexpr std::size_t kLength = data::kChartRecordLength;

std::size_t offset_of(std::int64_t n) { return static_cast<std::size_t>(n - 1) * kLength; }

}  // namespace

void ChartImage::make_whole(std::int64_t n) {
  if (bytes_.size() >= offset_of(n + 1)) return;
  // An image of 500 bytes ends 20 bytes into record 3, so bytes 20 to 239 of the empty record
  // complete it to 720.
  const std::string& empty = data::empty_chart_record();
  while (bytes_.size() < offset_of(n + 1)) bytes_ += empty.substr(bytes_.size() % kLength);
}

std::string_view ChartImage::record(std::int64_t n) {
  make_whole(n);
  // The view points into bytes_, so a later call that grows the image invalidates it.
  return std::string_view(bytes_).substr(offset_of(n), kLength);
}

void ChartImage::put(std::int64_t n, std::size_t offset, std::string_view bytes) {
  make_whole(n);
  bytes.copy(bytes_.data() + offset_of(n) + offset, std::min(bytes.size(), kLength - offset));
}

void ChartImage::WRITECHART(std::int64_t n) {
  make_whole(n);
  first_ = first_ == 0 ? n : std::min(first_, n);
  last_ = std::max(last_, n);
  data::counted_write();
}

bool ChartImage::write_to(platform::RecordFile& chart) const {
  if (first_ == 0) return true;
  const std::size_t from = offset_of(first_);
  return chart.put_range(first_, std::string_view(bytes_).substr(from, offset_of(last_ + 1) - from));
}

}  // namespace kova::chart
