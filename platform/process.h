// Requests that end the running program. They unwind it to the dispatcher,
// which starts the next program; they are not std::exceptions and no code
// may swallow them.
#pragma once

#include <string>
#include <vector>

namespace kova::platform {

// Chain to another program, keeping the chain block.
struct ChainRequest {
  std::string program;
};

// Start another program with a command line in place of this one.
struct StartRequest {
  std::string program;
  std::vector<std::string> words;
};

// End the program (and the process) with an exit code.
struct EndRequest {
  int code = 0;
};

// The key script of a headless run has run out, or the terminal session was
// ended by a signal (SIGTERM, SIGHUP: its number, else 0).
struct ScriptEnded {
  int signal = 0;
};

// The user's shell: $SHELL, else /bin/sh.
std::string shell_program();
// What run_shell gives for a shell that cannot be started.
inline constexpr int kShellNotStarted = -1;
// Runs the user's shell as a child process and comes back when it ends,
// with its exit status (128 + the signal that ended it). The console leaves
// the terminal as it found it while the shell runs; the line "Type EXIT to
// return to the suite." comes before the shell.
int run_shell();

}  // namespace kova::platform
