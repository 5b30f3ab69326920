// A program of the suite. The dispatcher constructs a fresh object for every
// entry, so a program's module-level state is its members.
#pragma once

#include <string>
#include <vector>

#include "lib/chainblock.h"

namespace kova::lib {

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program on the session's chain block. `words` is its command
  // line. Returning ends the program (and the process) with code 0; it
  // hands control on by throwing one of the platform's requests.
  virtual void run(ChainBlock& block, const std::vector<std::string>& words) = 0;
};

}  // namespace kova::lib
