// What the tests of LEADPOST's screens share: running LEADPOST headless on
// a chain block, and finding the wait at which a screen showed a text.
#pragma once

#include <string_view>

#include "chart/program_session.h"
#include "leadsheet/leadpost.h"
#include "testkit/screen.h"

namespace kova::testing_leadsheet {

inline testing_chart::Outcome run_leadpost(lib::ChainBlock& block) {
  auto program = leadsheet::make_leadpost();
  return testing_chart::run_program(*program, block);
}

// The first wait at which a screen showed the text, or -1.
inline int wait_showing(const testkit::KeyScript& keys, std::string_view text) {
  for (std::size_t w = 0; w < keys.waits(); ++w)
    if (keys.shows(w, text)) return static_cast<int>(w);
  return -1;
}

}  // namespace kova::testing_leadsheet
