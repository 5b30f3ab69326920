// ROLLOVER, the new fiscal year program: the caution, the close-out posting
// with its balance screen, the closing dialog that confirms the new fiscal
// year end and what is cleared, and the roll-forward into history; it
// leaves through the program switch, whose own choice closes the next year.
#pragma once

#include <memory>
#include <string>

#include "lib/program.h"

namespace kova::yearend {

// The new fiscal year end proposed for a year end MMDDYY: its month and day
// and the next two-digit year (99 gives 00; a blank year end gives blanks
// and 01).
std::string proposed_year_end(const std::string& year_end);

std::unique_ptr<lib::Program> make_rollover();

}  // namespace kova::yearend
