// The screen that creates the data files for a new client: it asks for the
// client's extension, name and fiscal year end and writes the empty files.
#pragma once

#include <optional>
#include <string>

#include "lib/frame.h"

namespace kova::suite {

struct NewClient {
  std::string ext;             // ".ABC"
  bool from_existing = false;  // the user wants the files of an existing client
};

// Runs the screen on the frame's block (its data folder); nothing when the
// user left it or the files could not be written.
std::optional<NewClient> create_new_client(lib::Frame& frame);

}  // namespace kova::suite
