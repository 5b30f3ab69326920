// TOOLKITS, the utilities program: the UTILITIES MENU and its three
// submenus, the data file utilities (reorganize, sort and compress), the
// spreadsheet and database exports, and the chains to the programs that do
// the rest (configuration, consolidation, copies, tax code conversion,
// import, file analysis and file management).
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::yearend {

std::unique_ptr<lib::Program> make_toolkits();

}  // namespace kova::yearend
