// Runs the kova executable on a pseudo-terminal, as a user at a terminal
// would: the test types bytes, reads what the terminal was sent, resizes
// the window and ends the process. Every wait is bounded.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kova::e2e {

class PtySession {
 public:
  static constexpr std::chrono::milliseconds kWait{5000};

  // Starts kova with TERM=xterm-256color and a fresh home on a terminal of
  // `rows` x `cols`. The terminal's modes are read before kova starts.
  PtySession(const std::string& home, int rows, int cols);
  ~PtySession();  // kills kova if it still runs
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Everything the terminal was sent so far.
  const std::string& output() const { return out_; }
  const termios& modes_at_start() const { return start_modes_; }
  termios modes_now() const;
  pid_t pid() const { return pid_; }

  void type(std::string_view bytes);
  // Reads until the output from `from` on contains `text`, at most `wait`.
  bool wait_for(std::string_view text, std::size_t from = 0,
                std::chrono::milliseconds wait = kWait);
  // Reads for `wait`, then tells whether kova still runs.
  bool still_running_after(std::chrono::milliseconds wait);
  // Reads until kova ends, at most `wait`: its exit status, 128 + the
  // signal when one ended it, nothing when it still runs.
  std::optional<int> wait_exit(std::chrono::milliseconds wait = kWait);
  // Gives the window a new size and tells kova, as a terminal emulator does.
  void resize(int rows, int cols);

 private:
  bool read_some(int timeout_ms);
  bool reap(int flags);

  int master_ = -1, slave_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  termios start_modes_{};
  std::string out_;
};

}  // namespace kova::e2e
