// KOVA4, the suite's start-up and main menu program: it starts a session
// from the settings in the home folder, lets the user choose or create a
// client, shows the suite main menu and starts the chosen program.
#pragma once

#include <memory>
#include <string>

#include "lib/program.h"

namespace kova::suite {

std::unique_ptr<lib::Program> make_kova4();

// The client a new session opens at once (--client, as ".ABC"); empty for
// the choice of clients.
void set_start_client(std::string ext);

}  // namespace kova::suite
