// The DOS shell: the user's $SHELL runs as a child process on the terminal
// that the console hands back for the time, as system() does it.
#include <errno.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/console.h"
#include "platform/doserror.h"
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

const char* shell_program() {
  const char* shell = std::getenv("SHELL");
  return (shell && *shell) ? shell : "/bin/sh";
}

// Runs the shell once; returns 0, or the DOS error of a failed start.
int shell_once(int& status) {
  const char* shell = shell_program();
  ConsoleSuspended suspended;
  KeyboardSignalsIgnored ignored;
  pid_t pid = fork();
  if (pid < 0) return dos_error_from_errno(errno);
  if (pid == 0) {
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    execl(shell, shell, static_cast<char*>(nullptr));
    _exit(127);
  }
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) return dos_error_from_errno(errno);
  }
  status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  return 0;
}

}  // namespace

int run_shell() {
  int status = -1;
  guarded([&] { return shell_once(status); }, "cannot start the shell");
  return status;
}

}  // namespace kova::platform
