// KCHAIN: starts another program of the suite by name, keeping the chain
// block, and on a system run from program diskettes asks for the diskette
// that holds it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lib/chainblock.h"

namespace kova::lib {

// The programs the suite has: the suite sets this, so that a program
// "exists" only when it is registered and its file ProgramPath + NAME +
// ".EXE" lies in the program folder. Without a catalogue no program exists.
using ProgramCatalogue = std::function<bool(const std::string& name)>;
void set_program_catalogue(ProgramCatalogue catalogue);

// Whether a program exists: registered, and its file in `ProgramPath`.
bool program_exists(const ChainBlock& block, std::string_view name);

// The name KCHAIN starts: trailing blanks removed, cut before the first ".",
// upper-cased.
std::string chain_program_name(std::string_view program);

// The program diskette (1-based) that holds a program in a diskette layout
// (3: five diskettes, 5: nine); 0 when the program is on none of them.
int program_diskette(int disk_layout, std::string_view program);

// Chains to `program` (ChainRequest) when it exists; otherwise shows the
// missing-program or diskette text and the "Continue  Quit" bar, and
// returns when the user gives up.
void KCHAIN(ChainBlock& block, const std::string& title, const std::string& program);

}  // namespace kova::lib
