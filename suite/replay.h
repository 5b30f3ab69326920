// REPLAY, the suite's menu re-entry program: the statement generator starts
// it when the user leaves for the main menu, and it opens KOVA4's main menu
// again on the session's client. It shows nothing of its own.
#pragma once

#include <memory>

#include "lib/program.h"

namespace kova::suite {

std::unique_ptr<lib::Program> make_replay();

}  // namespace kova::suite
