// The whole chart in memory for a pass over every account: read in one
// block, its records read and written as READCHART and WRITECHART do, and
// the records written put back in one call.
#pragma once

#include <cstdint>
#include <string>

#include "data/chart.h"
#include "platform/dos.h"

namespace kova::chart {

class ChartImage {
 public:
  // The chart as the file holds it; no file gives an empty chart.
  explicit ChartImage(std::string bytes) : bytes_(std::move(bytes)) {}
  explicit ChartImage(const platform::RecordFile& chart) : bytes_(chart.read_all()) {}

  // READCHART: record n, blanks and zeros past the end of the image.
  void READCHART(std::int64_t n, data::ChartRecord& rec) const;
  // WRITECHART: pads the record's texts, packs it into record n (the image
  // grows to hold it, as the file would) and counts one write toward the
  // backup reminder.
  void WRITECHART(std::int64_t n, data::ChartRecord& rec);

  const std::string& bytes() const { return bytes_; }
  // Puts the records written, from the first to the last, into the file in
  // one call; true when nothing was written. False when the trap answered
  // Skip.
  bool write_to(platform::RecordFile& chart) const;

 private:
  std::string bytes_;
  std::int64_t first_ = 0, last_ = 0;  // the records written (0: none)
};

}  // namespace kova::chart
