// The whole chart in memory for a pass over every account: read in one
// block, each record changed in place at the fields the pass sets (every
// other byte stays as stored), and the records written put back in one
// call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/chart.h"
#include "platform/dos.h"

namespace kova::chart {

class ChartImage {
 public:
  // The chart as the file holds it; no file gives an empty chart.
  explicit ChartImage(std::string bytes) : bytes_(std::move(bytes)) {}
  explicit ChartImage(const platform::RecordFile& chart) : bytes_(chart.read_all()) {}

  // Record n, 240 bytes: one the image holds in part or not at all is made
  // whole as an empty record first (blank texts, zero amounts and links).
  std::string_view record(std::int64_t n);
  // Replaces bytes of record n from the 0-based offset within it.
  void put(std::int64_t n, std::size_t offset, std::string_view bytes);
  // Record n is written: put back by write_to, and counted as one write
  // toward the backup reminder.
  void WRITECHART(std::int64_t n);

  const std::string& bytes() const { return bytes_; }
  // Records the image holds, counting a last record that is cut short.
  std::int64_t records() const {
    return static_cast<std::int64_t>((bytes_.size() + data::kChartRecordLength - 1) /
                                     data::kChartRecordLength);
  }
  // Puts the records written, from the first to the last, into the file in
  // one call; true when nothing was written. False when the trap answered
  // Skip.
  bool write_to(platform::RecordFile& chart) const;

 private:
  void make_whole(std::int64_t n);

  std::string bytes_;
  std::int64_t first_ = 0, last_ = 0;  // the records written (0: none)
};

}  // namespace kova::chart
