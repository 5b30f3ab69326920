// Two small stand-in programs, HELLO and WORLD, for trying the dispatcher and
// the consoles: each shows a titled screen with its command line, chains
// to the other on Enter, opens the DOS shell on S and ends on Esc.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::suite {

std::unique_ptr<lib::Program> make_hello();
std::unique_ptr<lib::Program> make_world();

}  // namespace kova::suite
