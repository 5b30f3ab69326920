// The dispatcher runs the programs of a session one after the other on the
// one chain block it owns. A program hands control on by a request that
// unwinds it; the dispatcher then constructs the next program.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "lib/chainblock.h"
#include "suite/registry.h"

namespace kova::suite {

// Exit statuses of the suite itself (a program's end code is its own).
inline constexpr int kExitUsage = 2;        // bad command line, unknown program
inline constexpr int kExitScriptEnded = 3;  // the key script of a headless run ran out
inline constexpr int kExitNoStartDrive = 4;  // drive C:'s folder is missing

class Dispatcher {
 public:
  // Messages of the dispatcher go to `errors`.
  Dispatcher(const Registry& registry, std::ostream& errors)
      : registry_(registry), errors_(errors) {}

  lib::ChainBlock& block() { return block_; }

  // Runs `program` with its command line and every program it hands on to;
  // returns the exit status of the session.
  int run(std::string program, std::vector<std::string> words);

 private:
  const Registry& registry_;
  std::ostream& errors_;
  lib::ChainBlock block_;
};

}  // namespace kova::suite
