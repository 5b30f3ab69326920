// The elimination entries report: the consolidated client's adjusting
// entries on the printer, one block per entry with its remarks and its lines
// in debit and credit columns, and the totals at the end. All entries, one,
// or those from a given number on.
#pragma once

#include <optional>
#include <string>

#include "consol/consfiles.h"
#include "lib/frame.h"

namespace kova::consol {

// What to print: with `partial` the entries from `start` on, without it
// only `start`; an empty `start` prints all.
struct ElimPrintOptions {
  bool partial = false;
  std::string start;  // "A002", or empty
};

// The options screen; nothing for Esc.
std::optional<ElimPrintOptions> elimination_print_options(lib::Frame& frame,
                                                          const ConsFiles& files);

// Prints the entries. False when the printer check was given up. Esc
// between lines opens the "Procedure Interrupted" box, whose Quit goes back
// to the program's menu.
bool print_elimination_entries(lib::Frame& frame, const ConsFiles& files,
                               const ElimPrintOptions& options);

}  // namespace kova::consol
