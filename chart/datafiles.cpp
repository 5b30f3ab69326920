#include "chart/datafiles.h"

#include "data/header.h"

namespace kova::chart {

bool write_header(lib::Frame& frame) {
  return data::write_header_counters(lib::data_file_name(frame.block(), "HEADR"), frame.header());
}

}  // namespace kova::chart
