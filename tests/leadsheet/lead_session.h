// What the tests of LEADPOST's screens share: running LEADPOST headless on
// a chain block, finding the wait at which a screen showed a text, and the
// opening of the client that follows a crash.
#pragma once

#include <string_view>

#include "chart/program_session.h"
#include "leadsheet/leadpost.h"
#include "lib/frame.h"
#include "testkit/fixture_client.h"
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

// What the next start of a program does with the client: the frame opens
// it (a change a crash cut short is undone).
inline void reopen_client(const testkit::FixtureClient& fx) {
  testkit::KeyScript keys("");
  lib::ChainBlock block = fx.block();
  lib::Frame frame(block);
  frame.startup();
}

}  // namespace kova::testing_leadsheet
