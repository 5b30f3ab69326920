#include "chart/chartimage.h"

#include <algorithm>

#include "data/write_hook.h"

namespace kova::chart {

namespace {

constexpr std::size_t kLength = data::kChartRecordLength;

std::size_t offset_of(std::int64_t n) { return static_cast<std::size_t>(n - 1) * kLength; }

}  // namespace

void ChartImage::READCHART(std::int64_t n, data::ChartRecord& rec) const {
  const std::size_t at = offset_of(n);
  data::decode_chart(at < bytes_.size() ? std::string_view(bytes_).substr(at, kLength)
                                        : std::string_view(),
                     rec);
}

void ChartImage::WRITECHART(std::int64_t n, data::ChartRecord& rec) {
  data::pad_chart_texts(rec);
  const std::string record = data::encode_chart(rec);
  const std::size_t at = offset_of(n);
  if (bytes_.size() < at + kLength) bytes_.resize(at + kLength, '\0');
  record.copy(bytes_.data() + at, kLength);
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
