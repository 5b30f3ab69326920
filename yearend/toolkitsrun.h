// What the utilities program's tasks share while it runs: the frame, the
// compress flag of the sort-or-compress run, and whether an export's file is
// being named or written (the error trap then sends the user back to the
// file name).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/frame.h"

namespace kova::yearend {

struct ToolkitsRun {
  explicit ToolkitsRun(lib::Frame& f) : frame(f) {}
  lib::Frame& frame;
  bool compress = false;       // set: the next sort-or-compress run compresses
  bool in_file_entry = false;  // an export's ".PRN" file is named or written
};

// Thrown by the error trap while an export's file is named or written: the
// file-name entry asks for the name again.
struct AskFileNameAgain {};

// The classes of an account number: exactly "~DELETED", exactly eight
// blanks, malformed (a character below 32 or above 126), or valid.
enum class AccountClass { Deleted, Blank, Malformed, Valid };
AccountClass account_class(std::string_view number);

// The progress of a pass: the record number, " of" and the count, each
// number as STR$ writes it (" 10 of 20").
std::string progress_text(std::int64_t n, std::int64_t count);

}  // namespace kova::yearend
