// A session of the suite as the command line asks for it: the home folder
// and drives, the console (terminal or headless) and the dispatcher.
#pragma once

#include "suite/options.h"

namespace kova::suite {

// Runs the session; returns its exit status. Failures of the set-up and
// errors no program handled come out as std::exception, after the terminal
// has been given back. --dump-screen is written however the run ended.
int run_session(const Options& options);

}  // namespace kova::suite
