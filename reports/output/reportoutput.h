// The output of a report: the printer ("LPT1:"), a ".PRN" text file in the
// data folder, or the screen ("SCRN:"). A report body writes its lines once,
// in the same calls, whichever device it goes to.
//
// Lines end in CR LF on the printer and in the file; a form feed is the
// character 12 alone. The printer breaks a line at its line width (254 from
// the frame's start-up). The file is replaced when it exists and is written
// in large blocks. On the screen the text stands at the cursor in its
// colour: a line end moves to column 1 of the next row, rows 1 to 24 scroll
// up at the bottom while row 25 stays, and a form feed clears rows 1 to 24.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "lib/chainblock.h"
#include "platform/printer.h"

namespace kova::report_output {

enum class Device { Printer, File, Screen };

// What a device does with the bytes of the output.
class OutputDevice;

class ReportOutput {
 public:
  // "LPT1:"; the printer set-up string belongs to PRNCODE.
  static ReportOutput printer();
  // A ".PRN" file opened for output (an existing one is replaced). When the
  // open fails and the error trap skips it, the output is not open and
  // takes nothing.
  static ReportOutput file(std::string_view dos_name);
  // "SCRN:", from the cursor as it stands.
  static ReportOutput screen();

  ReportOutput(ReportOutput&&) noexcept;
  ReportOutput& operator=(ReportOutput&&) noexcept;
  ~ReportOutput();

  Device device() const { return device_; }
  bool is_printer() const { return device_ == Device::Printer; }
  bool is_open() const { return sink_ != nullptr; }

  // PRINT #n, text; : the text without a line end.
  void print(std::string_view text) {
    if (takes_directly(text.size())) {
      // The common case of long reports, kept short: into the held bytes.
      if (!text.empty()) std::memcpy(held_.data() + used_, text.data(), text.size());
      used_ += text.size();
      column_ += static_cast<int>(text.size());
      return;
    }
    print_on(text);
  }
  // PRINT #n, text : the text and a line end.
  void line(std::string_view text = {});
  // TAB(column): blanks up to the column (from 1); past it, a new line first.
  void tab(int column) {
    const auto blanks = static_cast<std::size_t>(column - column_);
    if (column > column_ && takes_directly(blanks)) {
      std::memset(held_.data() + used_, ' ', blanks);
      used_ += blanks;
      column_ = column;
      return;
    }
    tab_on(column);
  }
  // The text from a column of the current line.
  void at(int column, std::string_view text);
  // The form feed (character 12) that starts a new page.
  void form_feed();
  // The column the next character goes to, from 1.
  int column() const { return column_; }

  // Writes out what is held back; done before the report pauses and by close().
  void flush();
  // The end of the output: what is held back is written and the file closed.
  // An output dropped without close() (a report left by an error) keeps
  // what was written out before.
  void close();

 private:
  ReportOutput(Device device, std::unique_ptr<OutputDevice> sink);
  // The file takes its bytes in blocks of this size.
  static constexpr std::size_t kBlock = 256 * 1024;

  // Whether n more bytes of the current line can simply be held: the file's
  // block has room, or the printer's held bytes have room and the line stays
  // within the printer's width.
  bool takes_directly(std::size_t n) const {
    if (device_ == Device::File) return used_ + n <= kBlock;
    if (device_ != Device::Printer || !sink_ || used_ + n > held_.size()) return false;
    const auto width = static_cast<std::size_t>(platform::printer_width());
    return width == 0 || static_cast<std::size_t>(column_ - 1) + n <= width;
  }
  void print_on(std::string_view text);
  void tab_on(int column);
  void hold(std::string_view bytes);
  void hand_on_full_block();

  Device device_;
  std::unique_ptr<OutputDevice> sink_;
  std::string held_;       // room for the bytes not yet handed to the device
  std::size_t used_ = 0;   // how much of it they take
  int column_ = 1;
};

// The ".PRN" file of a name: `DataPath` (or another folder) + name + ".PRN".
std::string prn_file_name(const lib::ChainBlock& block, std::string_view name);
std::string prn_file_name(std::string_view folder, std::string_view name);

}  // namespace kova::report_output
