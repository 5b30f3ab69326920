#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>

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

// A command that has ended is started again on the next try.
class CommandPrinter final : public OpenedOnUse {
 public:
  explicit CommandPrinter(std::string command) : command_(std::move(command)) {}
  ~CommandPrinter() override { close(); }

 private:
  bool opened() override {
    if (!pipe_) pipe_ = ::popen(command_.c_str(), "we");
    return pipe_ != nullptr;
  }
  bool write(std::string_view bytes) override { return write_to_pipe(::fileno(pipe_), bytes); }
  void close() override {
    if (pipe_) ::pclose(pipe_);
    pipe_ = nullptr;
  }

  std::string command_;
  std::FILE* pipe_ = nullptr;
};

std::unique_ptr<PrinterDevice> g_printer;
int g_width = 80;

}  // namespace

std::unique_ptr<PrinterDevice> make_file_printer(const std::string& host_path) {
  return std::make_unique<FilePrinter>(host_path);
}

std::unique_ptr<PrinterDevice> make_command_printer(const std::string& command) {
  return std::make_unique<CommandPrinter>(command);
}

bool FakePrinter::send(std::string_view bytes) {
  if (!is_ready(status_)) return false;
  output_ += bytes;
  return true;
}

void set_printer(std::unique_ptr<PrinterDevice> device) { g_printer = std::move(device); }

PrinterDevice& printer() {
  if (!g_printer) g_printer = std::make_unique<FakePrinter>();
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

void set_printer_width(int width) { g_width = width; }

int printer_width() { return g_width; }

}  // namespace kova::platform
