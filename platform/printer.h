// The printer LPT1. Its status is the BIOS printer status byte; output goes
// to a file under the home folder, to a command, or to a fake for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kova::platform {

namespace lpt {
constexpr std::uint8_t TimeOut = 0x01;
constexpr std::uint8_t IoError = 0x08;
constexpr std::uint8_t Selected = 0x10;
constexpr std::uint8_t OutOfPaper = 0x20;
constexpr std::uint8_t Acknowledge = 0x40;
constexpr std::uint8_t NotBusy = 0x80;
constexpr std::uint8_t Ready = Selected | NotBusy;
}  // namespace lpt

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual std::uint8_t status() = 0;
  // Sends bytes; returns false when the device could not take them.
  virtual bool send(std::string_view bytes) = 0;
};

// Appends everything to a host file.
std::unique_ptr<PrinterDevice> make_file_printer(const std::string& host_path);
// Pipes everything to a shell command (a print spooler), started on first
// use; the command's output and errors are appended to the log file, with a
// line for each run that did not end with status 0. A command that ends
// while it is being printed to is a printer fault (off-line).
std::unique_ptr<PrinterDevice> make_command_printer(const std::string& command,
                                                    const std::string& log_path);

// A printer for tests: its status can be set, its output read back.
class FakePrinter : public PrinterDevice {
 public:
  std::uint8_t status() override { return status_; }
  bool send(std::string_view bytes) override;
  void set_status(std::uint8_t s) { status_ = s; }
  const std::string& output() const { return output_; }

 private:
  std::uint8_t status_ = lpt::Ready;
  std::string output_;
};

void set_printer(std::unique_ptr<PrinterDevice> device);
// LPT1 as set; inline, since every LPRINT asks. Until one is set,
// default_printer installs a FakePrinter.
extern std::unique_ptr<PrinterDevice> g_printer;
PrinterDevice& default_printer();
inline PrinterDevice& printer() { return g_printer ? *g_printer : default_printer(); }

// BIOS interrupt 17 hex, function 2: the status byte of LPT1.
std::uint8_t printer_status();

// LPRINT: sends bytes to LPT1. A printer that is not ready raises the DOS
// error of its state through the trap (out of paper 27, time-out 24, any
// other fault 25) and is retried while the trap answers Retry.
bool lprint(std::string_view bytes);
// The bytes a printer code string stands for: a backslash and one to three
// decimal digits is the character of that code (a number above 255 gives
// code 0); a backslash before anything else gives code 0, the character
// after it being sent as it is.
std::string printer_code_bytes(std::string_view code);

// The printer line width (WIDTH "LPT1:"); kept for the programs that set it.
void set_printer_width(int width);
extern int g_printer_width;
inline int printer_width() { return g_printer_width; }

}  // namespace kova::platform
