// TAGSHIFT run in-process on a fixture client, entered with a hand-over
// string as TOOLKITS or KOVA4 chain to it.
#pragma once

#include <string>

#include "chart/tagshift.h"
#include "program_session.h"
#include "testkit/screen.h"

namespace kova::testing_chart {

inline Outcome run_tagshift(lib::ChainBlock& block, const std::string& handover) {
  block.HandOver = handover;
  auto program = chart::make_tagshift();
  return run_program(*program, block);
}

// Whether any screen kept by the script shows the text.
inline bool shown(const testkit::KeyScript& keys, std::string_view text) {
  for (std::size_t w = 0; w < keys.waits(); ++w)
    if (keys.shows(w, text)) return true;
  return false;
}

}  // namespace kova::testing_chart
