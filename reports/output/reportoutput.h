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

#include <memory>
#include <string>
#include <string_view>

#include "lib/chainblock.h"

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
  void print(std::string_view text);
  // PRINT #n, text : the text and a line end.
  void line(std::string_view text = {});
  // TAB(column): blanks up to the column (from 1); past it, a new line first.
  void tab(int column);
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

  Device device_;
  std::unique_ptr<OutputDevice> sink_;
  int column_ = 1;
};

// The ".PRN" file of a name: `DataPath` + name + ".PRN".
std::string prn_file_name(const lib::ChainBlock& block, std::string_view name);

}  // namespace kova::report_output
