// LEADDEF, the lead sheet code and subcode set-up: the set-up menu,
// screens and listings of the client's lead sheet codes (LDSHT) or, with
// the hand-over string "SUB", of its subcodes (LDSHTSUB). For the memo
// report ("MM") and the running profit and loss ("P") it says that those
// reports lie outside the suite. It always chains back with an empty
// hand-over string: to LEADPRNT from "MM" and "P", else to LEADPOST.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::leadsheet {

std::unique_ptr<lib::Program> make_leaddef();

}  // namespace kova::leadsheet
