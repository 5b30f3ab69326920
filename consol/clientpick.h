// The client entry of the consolidating programs: where a client's data lie
// and which client extension to take (CLIENTPICK), and the question whether
// to stop the consolidation (STOPCONFIRM).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// Whether a typed extension may name files: letters, digits and the signs
// ( ) { } @ # $ % & !, blanks only behind them.
bool extension_allowed(std::string_view ext);
// The extensions of programs and devices, never taken for a client.
bool extension_reserved(std::string_view ext);
inline constexpr const char* kReservedExtensionText =
    "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted.";
inline constexpr const char* kExtensionSignsText =
    "Only letters, digits and ( ) { } @ # $ % & ! are permitted in an extension.";

// The word last chosen in a word bar of the run: the stop confirmation
// starts on it (1 Continue, 2 Quit).
struct WordBarMemory {
  int last = 1;
  void chose(int choice) {
    if (choice > 0) last = choice;
  }
};

// CLIENTPICK for client `client` of `clients`: sets the block's data path
// (ending in a backslash) and client extension ("." and three characters).
// `on_continue` runs when the user takes the extension (the caller reads
// the client record there). False when the user stopped the consolidation.
bool CLIENTPICK(lib::Frame& frame, int client, int clients, WordBarMemory& bars,
                const std::function<void()>& on_continue);

// STOPCONFIRM: true to go on, false to stop.
bool STOPCONFIRM(lib::Frame& frame, WordBarMemory& bars);

// The prompt for a diskette of the consolidation: "Insert " + what +
// " diskette in drive " + the drive on row 8 under the title lines, and one
// key, which it returns. "Press any key" stands on row 23 from
// `key_column` until the key, then `clear_width` blanks from there.
platform::Key diskette_prompt(lib::Frame& frame, const std::string& diskette,
                              const std::string& drive, int key_column = 28,
                              int clear_width = 30);

}  // namespace kova::consol
