// The chain block of a MERGECLT session back from one of its programs
// ("BACK") whose consolidated client is the fixture client, on the data
// folder, in the hard-disk configuration.
#pragma once

#include "lib/chainblock.h"
#include "testkit/fixture_client.h"

namespace kova::testkit {

inline lib::ChainBlock consolidated_block(const FixtureClient& fx, const std::string& name) {
  lib::ChainBlock b = fx.block();
  b.HandOver = "BACK";
  b.ConsDataPath = b.DataPath;
  b.ConsFlag = -1;
  b.ConsExt = fx.ext();
  b.ConsName = name;
  b.ConsSavedExt = fx.ext();
  b.ConsSavedPath = b.DataPath;
  return b;
}

}  // namespace kova::testkit
