#include "reports/output/reportoutput.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/video.h"

namespace kova::report_output {

// Where the bytes of an output go. Every device takes the same bytes: text,
// CR LF line ends and form feeds.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  virtual void send(std::string_view bytes) = 0;
};

namespace {

constexpr char kFormFeed = 12;
constexpr std::string_view kLineEnd = "\r\n";

// LPT1: the output hands on each line as it ends, so that a printer fault
// is met at the line it stops, and the trap's Continue sends that line again.
class PrinterOutput final : public OutputDevice {
 public:
  void send(std::string_view bytes) override { platform::lprint(bytes); }
};

class FileOutput final : public OutputDevice {
 public:
  explicit FileOutput(platform::TextFile file) : file_(std::move(file)) {}
  void send(std::string_view bytes) override { file_.write(bytes); }

 private:
  platform::TextFile file_;
};

// SCRN: at the cursor; rows 1 to 24 scroll, row 25 stays.
class ScreenOutput final : public OutputDevice {
 public:
  void send(std::string_view bytes) override {
    auto& v = platform::video();
    int row = v.cursor_row(), col = v.cursor_col();
    for (char c : bytes) {
      if (c == '\r') {
        col = 1;
      } else if (c == '\n') {
        next_row(row);
      } else if (c == kFormFeed) {
        v.clear(1, 1, kLastRow, platform::Video::kCols, v.colour());
        row = col = 1;
      } else {
        v.put_char(row, col, static_cast<std::uint8_t>(c), v.colour());
        if (++col > platform::Video::kCols) {
          col = 1;
          next_row(row);
        }
      }
    }
    v.locate(row, col);
  }

 private:
  static constexpr int kLastRow = 24;

  static void next_row(int& row) {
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
  }
};

}  // namespace

ReportOutput::ReportOutput(Device device, std::unique_ptr<OutputDevice> sink)
    : device_(device), sink_(std::move(sink)) {
  held_.resize(device_ == Device::File ? kBlock + 1024 : 256);
}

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

void ReportOutput::hold(std::string_view bytes) {
  if (!sink_) return;
  if (used_ + bytes.size() > held_.size()) held_.resize(std::max(2 * held_.size(), used_ + bytes.size()));
  std::memcpy(held_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

// The file takes whole blocks; the screen every byte at once.
void ReportOutput::hand_on_full_block() {
  if (device_ == Device::Screen || used_ >= kBlock) flush();
}

void ReportOutput::print_on(std::string_view text) {
  if (!sink_ || text.empty()) return;
  if (device_ == Device::Printer) {
    // WIDTH "LPT1:": a line end after every full line of the printer's width.
    const auto width = static_cast<std::size_t>(platform::printer_width());
    while (width > 0 && column_ - 1 + text.size() > width) {
      const std::size_t room = width - static_cast<std::size_t>(column_ - 1);
      hold(text.substr(0, room));
      hold(kLineEnd);
      text.remove_prefix(room);
      column_ = 1;
    }
  }
  hold(text);
  column_ += static_cast<int>(text.size());
  // The screen goes on to the next row after column 80.
  if (device_ == Device::Screen) column_ = (column_ - 1) % platform::Video::kCols + 1;
  hand_on_full_block();
}

void ReportOutput::line(std::string_view text) {
  if (device_ == Device::Printer && sink_) {
    // A printer line within the printer's width, the common case of long
    // reports: the text and its line end are held in one step and sent.
    const auto width = static_cast<std::size_t>(platform::printer_width());
    const std::size_t end = used_ + text.size() + kLineEnd.size();
    if ((width == 0 || static_cast<std::size_t>(column_ - 1) + text.size() <= width) &&
        end <= held_.size()) {
      char* at = held_.data() + used_;
      if (!text.empty()) std::memcpy(at, text.data(), text.size());
      std::memcpy(at + text.size(), kLineEnd.data(), kLineEnd.size());
      used_ = 0;
      column_ = 1;
      platform::lprint(std::string_view(held_.data(), end));
      return;
    }
  }
  print(text);
  hold(kLineEnd);
  column_ = 1;
  if (device_ == Device::Printer) flush();
  hand_on_full_block();
}

void ReportOutput::tab_on(int column) {
  if (column < column_) line();
  // The blanks taken from a row of them, a piece at a time when there are more.
  static constexpr std::string_view kBlanks =
      "                                                                ";
  static_assert(kBlanks.size() == 64);
  for (auto blanks = static_cast<std::size_t>(std::max(0, column - column_)); blanks > 0;) {
    const std::size_t piece = std::min(blanks, kBlanks.size());
    print_on(kBlanks.substr(0, piece));
    blanks -= piece;
  }
}

void ReportOutput::at(int column, std::string_view text) {
  tab(column);
  print(text);
}

void ReportOutput::form_feed() {
  hold(std::string_view(&kFormFeed, 1));
  column_ = 1;
  if (device_ == Device::Printer) flush();
  hand_on_full_block();
}

void ReportOutput::flush() {
  if (!sink_ || used_ == 0) return;
  // The bytes are let go before they are sent, so that a trap that leaves
  // the report does not send them again.
  const std::size_t count = std::exchange(used_, 0);
  sink_->send(std::string_view(held_.data(), count));
}

void ReportOutput::close() {
  flush();
  sink_.reset();
}

std::string prn_file_name(const lib::ChainBlock& block, std::string_view name) {
  return prn_file_name(block.DataPath, name);
}

std::string prn_file_name(std::string_view folder, std::string_view name) {
  return std::string(folder) + std::string(name) + ".PRN";
}

}  // namespace kova::report_output
