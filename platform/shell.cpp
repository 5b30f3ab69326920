// The DOS shell: the user's $SHELL runs as a child process on the terminal
// that the console hands back for the time, as system() does it.
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"
#include "platform/process.h"

namespace kova::platform {

namespace {

// Hands the terminal to the child for as long as the object lives.
class ConsoleSuspended {
 public:
  ConsoleSuspended() : console_(console()) {
    if (console_) console_->suspend();
  }
  ~ConsoleSuspended() {
    if (console_) console_->resume();
  }
  ConsoleSuspended(const ConsoleSuspended&) = delete;
  ConsoleSuspended& operator=(const ConsoleSuspended&) = delete;

 private:
  Console* console_;
};

// Ctrl+C and Ctrl+\ typed in the shell are the shell's: the suite ignores
// them until the shell ends.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~KeyboardSignalsIgnored() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  struct sigaction interrupt_ {}, quit_ {};
};

// Runs the shell once; returns 0, or the DOS error of a failed fork. A
// shell that cannot be started gives the status kShellNotStarted.
int shell_once(int& status) {
  const std::string shell = shell_program();
  ConsoleSuspended suspended;
  KeyboardSignalsIgnored ignored;
  static const char kHint[] = "Type EXIT to return to the suite.\n";
  hostfile::write_all(STDOUT_FILENO, kHint);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t keyboard;
  sigemptyset(&keyboard);
  sigaddset(&keyboard, SIGINT);
  sigaddset(&keyboard, SIGQUIT);
  posix_spawnattr_setsigdefault(&attr, &keyboard);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  char* argv[] = {const_cast<char*>(shell.c_str()), nullptr};
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, shell.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (failed == ENOMEM || failed == EAGAIN) return dos_error_from_errno(failed);
  if (failed) {
    status = kShellNotStarted;
    return 0;
  }
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) return dos_error_from_errno(errno);
  }
  status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return 0;
}

}  // namespace

std::string shell_program() {
  const char* shell = std::getenv("SHELL");
  return (shell && *shell) ? shell : "/bin/sh";
}

int run_shell() {
  int status = -1;
  guarded([&] { return shell_once(status); }, "cannot start the shell");
  return status;
}

}  // namespace kova::platform
