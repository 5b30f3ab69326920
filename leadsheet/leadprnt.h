// LEADPRNT, the lead sheet reports program: its start-up, the PRINT LEAD
// SHEET REPORTS menu and its dispatch, and its error handling. It reads the
// client's files and writes none; leaving it chains back to LEADPOST.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::leadsheet {

std::unique_ptr<lib::Program> make_leadprnt();

}  // namespace kova::leadsheet
