// The set-up of the current client's files from an existing client of the
// same data folder: its chart, codes and headings with every balance zero.
// Given the client's own extension it zeroes the client's own balances.
#pragma once

#include "lib/frame.h"

namespace kova::chart {

// Unwinds to the start of the set-up's screen (error 53 anywhere in the
// program shows "NO KOVA/LDG DATA FOUND" and starts the screen again).
struct RestartSetup {};

// The input screen and, on Continue, the set-up. Returns when the set-up
// ran or the user left with Esc; the caller then chains to KOVA4. A full
// disk leaves every file as it was and unwinds to the menu (ReturnToMenu).
void setup_from_existing(lib::Frame& frame);

}  // namespace kova::chart
