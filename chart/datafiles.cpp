#include "chart/datafiles.h"

#include "data/header.h"

namespace kova::chart {

std::string data_file(const lib::ChainBlock& block, std::string_view stem) {
  return block.DataPath + std::string(stem) + block.ClientExt;
}

bool write_header(lib::Frame& frame) {
  return data::write_header_counters(data_file(frame.block(), "HEADR"), frame.header());
}

}  // namespace kova::chart
