#include "reports/output/reportoutput.h"

#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::report_output {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  virtual void write(std::string_view text) = 0;
  virtual void line_end() = 0;
  virtual void form_feed() = 0;
  // Hands on what is held back.
  virtual void flush() = 0;
  // The width at which the device goes on to a new line by itself; 0 for none.
  virtual int width() const = 0;
};

namespace {

constexpr char kFormFeed = 12;
constexpr std::string_view kLineEnd = "\r\n";

// LPT1: a line goes to the printer when it ends, so that a printer fault
// is met at the line it stops, and the trap's Continue sends that line again.
class PrinterOutput final : public OutputDevice {
 public:
  void write(std::string_view text) override {
    const auto width = static_cast<std::size_t>(platform::printer_width());
    for (char c : text) {
      if (width > 0 && line_length_ == width) break_line();
      pending_ += c;
      ++line_length_;
    }
  }
  void line_end() override {
    break_line();
    flush();
  }
  void form_feed() override {
    pending_ += kFormFeed;
    flush();
  }
  void flush() override {
    if (!pending_.empty()) platform::lprint(pending_);
    pending_.clear();
  }
  int width() const override { return platform::printer_width(); }

 private:
  void break_line() {
    pending_ += kLineEnd;
    line_length_ = 0;
  }

  std::string pending_;
  std::size_t line_length_ = 0;
};

// A ".PRN" file, written in blocks of some tens of kilobytes.
class FileOutput final : public OutputDevice {
 public:
  explicit FileOutput(platform::TextFile file) : file_(std::move(file)) {
    held_.reserve(kBlock + 256);
  }
  void write(std::string_view text) override {
    held_ += text;
    if (held_.size() >= kBlock) flush();
  }
  void line_end() override { write(kLineEnd); }
  void form_feed() override { write(std::string_view(&kFormFeed, 1)); }
  void flush() override {
    if (!held_.empty()) file_.write(held_);
    held_.clear();
  }
  int width() const override { return 0; }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  platform::TextFile file_;
  std::string held_;
};

// SCRN: at the cursor; rows 1 to 24 scroll, row 25 stays.
class ScreenOutput final : public OutputDevice {
 public:
  void write(std::string_view text) override {
    auto& v = platform::video();
    int row = v.cursor_row(), col = v.cursor_col();
    for (char c : text) {
      v.put_char(row, col, static_cast<std::uint8_t>(c), v.colour());
      if (++col > platform::Video::kCols) next_row(row, col);
    }
    v.locate(row, col);
  }
  void line_end() override {
    auto& v = platform::video();
    int row = v.cursor_row(), col = v.cursor_col();
    next_row(row, col);
    v.locate(row, col);
  }
  void form_feed() override {
    auto& v = platform::video();
    v.clear(1, 1, kLastRow, platform::Video::kCols, v.colour());
    v.locate(1, 1);
  }
  void flush() override {}
  int width() const override { return platform::Video::kCols; }

 private:
  static constexpr int kLastRow = 24;

  static void next_row(int& row, int& col) {
    col = 1;
    if (row < kLastRow) {
      ++row;
      return;
    }
    auto& v = platform::video();
    platform::SavedRect below = v.save(2, 1, kLastRow, platform::Video::kCols);
    below.top = 1;
    below.bottom = kLastRow - 1;
    v.restore(below);
    v.clear(kLastRow, 1, kLastRow, platform::Video::kCols, v.colour());
    row = kLastRow;
  }
};

}  // namespace

ReportOutput::ReportOutput(Device device, std::unique_ptr<OutputDevice> sink)
    : device_(device), sink_(std::move(sink)) {}

ReportOutput::ReportOutput(ReportOutput&&) noexcept = default;
ReportOutput& ReportOutput::operator=(ReportOutput&&) noexcept = default;
ReportOutput::~ReportOutput() = default;

ReportOutput ReportOutput::printer() {
  return ReportOutput(Device::Printer, std::make_unique<PrinterOutput>());
}

ReportOutput ReportOutput::file(std::string_view dos_name) {
  platform::TextFile file;
  if (!file.open(dos_name, platform::TextFile::Mode::Output)) return ReportOutput(Device::File, nullptr);
  return ReportOutput(Device::File, std::make_unique<FileOutput>(std::move(file)));
}

ReportOutput ReportOutput::screen() {
  return ReportOutput(Device::Screen, std::make_unique<ScreenOutput>());
}

void ReportOutput::print(std::string_view text) {
  if (!sink_ || text.empty()) return;
  sink_->write(text);
  column_ += static_cast<int>(text.size());
  if (const int width = sink_->width(); width > 0) column_ = (column_ - 1) % width + 1;
}

void ReportOutput::line(std::string_view text) {
  print(text);
  if (sink_) sink_->line_end();
  column_ = 1;
}

void ReportOutput::tab(int column) {
  if (column < column_) line();
  if (column > column_) print(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void ReportOutput::at(int column, std::string_view text) {
  tab(column);
  print(text);
}

void ReportOutput::form_feed() {
  if (sink_) sink_->form_feed();
  column_ = 1;
}

void ReportOutput::flush() {
  if (sink_) sink_->flush();
}

void ReportOutput::close() {
  flush();
  sink_.reset();
}

std::string prn_file_name(const lib::ChainBlock& block, std::string_view name) {
  return block.DataPath + std::string(name) + ".PRN";
}

}  // namespace kova::report_output
