#include "platform/printer.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace {

bool is_ready(std::uint8_t status) {
  return (status & lpt::Ready) == lpt::Ready && (status & (lpt::IoError | lpt::OutOfPaper)) == 0;
}

// The DOS error of a printer state: 0 when it can print.
int error_of(std::uint8_t status) {
  if (status & lpt::OutOfPaper) return doserr::OutOfPaper;
  if (status & lpt::TimeOut) return doserr::PrinterTimeout;
  return is_ready(status) ? 0 : doserr::PrinterFault;
}

// A device that is opened on first use: ready while it is open, off-line
// (with an I/O error) when it cannot be opened, and closed after a failed
// write so that the next try opens it again.
class OpenedOnUse : public PrinterDevice {
 public:
  std::uint8_t status() override { return opened() ? lpt::Ready : lpt::IoError; }

  bool send(std::string_view bytes) override {
    if (!opened()) return false;
    if (write(bytes)) return true;
    close();
    return false;
  }

 protected:
  virtual bool opened() = 0;  // opens the device when it is not open yet
  virtual bool write(std::string_view bytes) = 0;
  virtual void close() = 0;
};

class FilePrinter final : public OpenedOnUse {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  ~FilePrinter() override { close(); }

 private:
  bool opened() override {
    if (fd_ < 0) fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    return fd_ >= 0;
  }
  bool write(std::string_view bytes) override { return hostfile::write_all(fd_, bytes) == 0; }
  void close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  std::string path_;
  int fd_ = -1;
};

// Writes to a pipe whose reader may have gone: the write then fails instead
// of the process being ended by SIGPIPE.
bool write_to_pipe(int fd, std::string_view bytes) {
  sigset_t pipe_signal, old_mask;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &old_mask);
  bool ok = hostfile::write_all(fd, bytes) == 0;
  sigset_t pending;
  sigpending(&pending);
  if (sigismember(&pending, SIGPIPE) && !sigismember(&old_mask, SIGPIPE)) {
    timespec no_wait{};
    sigtimedwait(&pipe_signal, nullptr, &no_wait);
  }
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  return ok;
}

// How long a print command is watched for an early end after its start.
constexpr int kStartTicks = 20, kTickMicroseconds = 10000;

// A print job: the command run by the shell, reading the report on its
// input, its output and errors appended to the log file. A command that
// ends while the job is open (not found, failed, or no longer reading) is a
// printer fault; it is started again on the next try.
class CommandPrinter final : public OpenedOnUse {
 public:
  CommandPrinter(std::string command, std::string log)
      : command_(std::move(command)), log_(std::move(log)) {}
  ~CommandPrinter() override { close(); }

  std::uint8_t status() override {
    if (pid_ > 0 && ended(WNOHANG)) {
      close();
      return lpt::IoError;
    }
    return OpenedOnUse::status();
  }

 private:
  bool opened() override { return fd_ >= 0 || start(); }
  bool write(std::string_view bytes) override { return write_to_pipe(fd_, bytes); }
  void close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ > 0) ended(0);
  }

  bool start() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (log < 0) log = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    if (log >= 0) {
      posix_spawn_file_actions_adddup2(&actions, log, STDOUT_FILENO);
      posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    }
    char sh[] = "/bin/sh", dash_c[] = "-c";
    char* argv[] = {sh, dash_c, command_.data(), nullptr};
    const int failed = posix_spawn(&pid_, sh, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    if (log >= 0) ::close(log);
    if (failed) {
      ::close(ends[1]);
      pid_ = -1;
      return false;
    }
    fd_ = ends[1];
    return !ends_at_once();
  }

  // A command that cannot run (not found, no printer) ends at once: it is
  // given a moment to do so, so that the report is not lost in the pipe.
  bool ends_at_once() {
    for (int tick = 0; tick < kStartTicks; ++tick) {
      if (ended(WNOHANG)) {
        close();
        return true;
      }
      ::usleep(kTickMicroseconds);
    }
    return false;
  }

  // Whether the command has ended (waiting for it with `wait_flags` 0); an
  // unsuccessful end is noted in the log.
  bool ended(int wait_flags) {
    int wait_status = 0;
    pid_t got;
    while ((got = ::waitpid(pid_, &wait_status, wait_flags)) < 0 && errno == EINTR) {
    }
    if (got == 0) return false;
    pid_ = -1;
    if (got > 0 && !(WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 0))
      note_failure(wait_status);
    return true;
  }

  void note_failure(int wait_status) const {
    const std::string how = WIFEXITED(wait_status)
                                ? "exit status " + std::to_string(WEXITSTATUS(wait_status))
                                : "signal " + std::to_string(WTERMSIG(wait_status));
    const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (log < 0) return;
    hostfile::write_all(log, "kova: printer command ended with " + how + ": " + command_ + "\n");
    ::close(log);
  }

  std::string command_;
  std::string log_;
  int fd_ = -1;
  pid_t pid_ = -1;
};

}  // namespace

std::unique_ptr<PrinterDevice> g_printer;
int g_printer_width = 80;

std::unique_ptr<PrinterDevice> make_file_printer(const std::string& host_path) {
  return std::make_unique<FilePrinter>(host_path);
}

std::unique_ptr<PrinterDevice> make_command_printer(const std::string& command,
                                                    const std::string& log_path) {
  return std::make_unique<CommandPrinter>(command, log_path);
}

bool FakePrinter::send(std::string_view bytes) {
  if (!is_ready(status_)) return false;
  output_ += bytes;
  return true;
}

void set_printer(std::unique_ptr<PrinterDevice> device) { g_printer = std::move(device); }

PrinterDevice& default_printer() {
  g_printer = std::make_unique<FakePrinter>();
  return *g_printer;
}

std::uint8_t printer_status() { return printer().status(); }

bool lprint(std::string_view bytes) {
  return guarded_call(
      [&] {
        PrinterDevice& device = printer();
        if (int code = error_of(device.status())) return code;
        if (device.send(bytes)) return 0;
        int code = error_of(device.status());
        return code ? code : doserr::PrinterFault;
      },
      [] { return std::string("LPRINT"); });
}

void set_printer_width(int width) { g_printer_width = width; }

std::string printer_code_bytes(std::string_view code) {
  std::string out;
  std::size_t i = 0;
  while (i < code.size()) {
    if (code[i] != '\\') {
      out += code[i++];
      continue;
    }
    ++i;
    int value = 0;
    std::size_t digits = 0;
    while (digits < 3 && i < code.size() && code[i] >= '0' && code[i] <= '9') {
      value = value * 10 + (code[i++] - '0');
      ++digits;
    }
    out += static_cast<char>(value <= 255 ? value : 0);
  }
  return out;
}

}  // namespace kova::platform
