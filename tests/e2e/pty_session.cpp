#include "e2e/pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "e2e/run_kova.h"

namespace kova::e2e {

namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

winsize window_size(int rows, int cols) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(cols);
  return ws;
}

// In the child: the slave becomes the controlling terminal and the standard
// streams, then kova replaces the child.
[[noreturn]] void exec_on_slave(int master, int slave, std::vector<char*>& argv) {
  close(master);
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
  if (slave > 2) close(slave);
  setenv("TERM", "xterm-256color", 1);
  // curses would take these over the window size the terminal reports.
  unsetenv("LINES");
  unsetenv("COLUMNS");
  execv(KOVA_EXE, argv.data());
  _exit(126);
}

}  // namespace

PtySession::PtySession(const std::string& home, int rows, int cols) {
  winsize ws = window_size(rows, cols);
  if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0)
    throw std::runtime_error("openpty failed");
  tcgetattr(slave_, &start_modes_);
  std::vector<std::string> args{KOVA_EXE, "--home", home};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) exec_on_slave(master_, slave_, argv);
  // The test keeps the slave open, so that what kova wrote can still be
  // read after it ended, and its modes looked at.
}

PtySession::~PtySession() {
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(master_);
  close(slave_);
}

termios PtySession::modes_now() const {
  termios t{};
  tcgetattr(slave_, &t);
  return t;
}

void PtySession::type(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("cannot write to the terminal");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Appends what arrives within `timeout_ms`; false when nothing did.
bool PtySession::read_some(int timeout_ms) {
  pollfd p{master_, POLLIN, 0};
  if (poll(&p, 1, timeout_ms) <= 0 || !(p.revents & POLLIN)) return false;
  char buf[4096];
  ssize_t n = read(master_, buf, sizeof buf);
  if (n <= 0) return false;
  out_.append(buf, static_cast<std::size_t>(n));
  return true;
}

bool PtySession::reap(int flags) {
  if (status_) return true;
  int st = 0;
  if (waitpid(pid_, &st, flags) != pid_) return false;
  status_ = exit_status(st);
  return true;
}

bool PtySession::wait_for(std::string_view text, std::size_t from,
                          std::chrono::milliseconds wait) {
  auto deadline = Clock::now() + wait;
  for (;;) {
    if (out_.find(text, from) != std::string::npos) return true;
    int left = ms_left(deadline);
    if (left == 0) return false;
    read_some(std::min(left, 50));
  }
}

bool PtySession::still_running_after(std::chrono::milliseconds wait) {
  auto deadline = Clock::now() + wait;
  while (int left = ms_left(deadline)) read_some(std::min(left, 50));
  return !reap(WNOHANG);
}

std::optional<int> PtySession::wait_exit(std::chrono::milliseconds wait) {
  auto deadline = Clock::now() + wait;
  while (!reap(WNOHANG)) {
    int left = ms_left(deadline);
    if (left == 0) return std::nullopt;
    read_some(std::min(left, 20));
  }
  // kova has ended, so all it wrote is waiting on the master.
  while (read_some(0)) {
  }
  return status_;
}

void PtySession::resize(int rows, int cols) {
  winsize ws = window_size(rows, cols);
  ioctl(master_, TIOCSWINSZ, &ws);
  kill(pid_, SIGWINCH);
}

}  // namespace kova::e2e
