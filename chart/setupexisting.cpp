#include "chart/setupexisting.h"

#include <algorithm>
#include <array>
#include <string>

#include "chart/addaccount.h"
#include "chart/chartimage.h"
#include "chart/datafiles.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "lib/pointopt.h"
#include "lib/popdir.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/video.h"

namespace kova::chart {

namespace {

constexpr int kExtRow = 13, kExtCol = 42;
constexpr int kRephdLength = 128;
// The page headings of every report: six records for each of nine reports.
constexpr int kRephdRecords = 54;

const char* const kRefused[] = {"EXE", "COM", "BAT", "BAC", "SYS", "PRN", "WKS", "WK1"};

// The code description files copied byte for byte, with the counter that
// tells how many records are in use.
struct CodeCopy {
  const char* stem;
  data::headr::Record count;
};
constexpr CodeCopy kCodeCopies[] = {
    {"LDSHT", data::headr::LeadSheets},     {"LDSHTSUB", data::headr::Subcodes},
    {"TAXCODE", data::headr::TaxCodes},     {"OPTION1", data::headr::Option1Codes},
    {"OPTION2", data::headr::Option2Codes},
};

// The twelve balances of an account, and the amount they get.
namespace pos = data::chartpos;
constexpr std::size_t kBalances[] = {
    pos::kBook,          pos::kAdjusted,        pos::kReport,          pos::kTax,
    pos::kHistory,       pos::kHistory + 8,     pos::kHistory + 16,    pos::kHistory + 24,
    pos::kHistory + 32,  pos::kHistory + 40,    pos::kReportHistory,   pos::kTaxHistory};
const std::string kZero = data::mbf_bytes(0);

// The current client's files the set-up may write (the chart and the
// header come with the change).
const std::vector<std::string> kWrittenStems = {"CLIEN",   "LDSHT",   "LDSHTSUB", "TAXCODE",
                                                "OPTION1", "OPTION2", "REPHD",    "NET"};

// Letters, digits and the marks DOS allows in a client's extension.
bool extension_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("(){}@#$%&!").find(c) != std::string_view::npos;
}

// The suffix of a client's files: "." and the extension, nothing for three
// blanks.
std::string suffix_of(const std::string& ext) {
  const std::string_view e = data::trimmed(ext);
  return e.empty() ? std::string() : "." + std::string(e);
}

// The current client's extension, three characters without the ".".
std::string own_extension(const lib::ChainBlock& block) {
  const std::string& e = block.ClientExt;
  return data::padded(e.empty() ? e : e.substr(1), 3);
}

// Records 1..count of a file as it stands, blanks where it holds less; a
// missing file reads as blanks and is not made.
std::string records_of(const std::string& dos_name, int length, int count) {
  std::string bytes;
  if (platform::file_exists(dos_name)) platform::read_file(dos_name, bytes);
  const auto size = static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(length);
  bytes.resize(std::min(bytes.size(), size));
  bytes.resize(size, ' ');
  return bytes;
}

void put_records(const std::string& dos_name, int length, const std::string& bytes) {
  if (bytes.empty()) return;
  platform::RecordFile file(dos_name, length);
  written_or_menu(file.put_range(1, bytes));
}

class SetupScreen {
 public:
  explicit SetupScreen(lib::Frame& frame) : frame_(frame), block_(frame.block()) {}

  void run();

 private:
  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void draw();
  // Step 3: the existing client's extension; false for Esc.
  bool ask_extension();
  // The extension typed; false for Esc.
  bool type_extension();
  // Whether the existing client's files are there (else the message).
  bool existing_client_found();
  void set_up();

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  std::string ext_ = "   ";
  std::string name_;
};

void SetupScreen::draw() {
  frame_.SHOWTITLE("SETUP DATA FILES FROM AN EXISTING CLIENT");
  print("Enter the client extension of the existing client whose files you", 7, 8);
  print("wish to use to set up the new client.  To zero out all the new", 8, 8);
  print("client's balances, enter the new client's extension instead of", 9, 8);
  print("the existing client's extension.", 10, 8);
  const char fill = static_cast<char>(lib::Frame::kFill);
  print("Extension of the existing client: " + std::string(3, fill), kExtRow, 8);
  print("New client name: " + std::string(40, fill), 15, 8);
  print("Press any key", 23, 33);
  platform::wait_key();
}

void SetupScreen::run() {
  const lib::Routine routine(4000);
  draw();
  for (;;) {
    print("<Esc> to quit", 23, 33);
    if (!ask_extension()) return;
    if (!existing_client_found()) {
      draw();
      continue;
    }
    int status = edit_field(block_, 15, 25, 40, name_, "A", "U", 1, 0);
    if (status == 27) return;
    if (ext_ == own_extension(block_)) {
      platform::video().beep();
      const std::string warning =
          "WARNING: Existing client extension is the same as current extension";
      print(warning, 25, lib::centred_column(80, warning.size()));
    }
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, block_.MenuFg, block_.MenuBg, 2, choice);
    if (choice == 0) return;
    if (choice == 2) return set_up();
  }
}

bool SetupScreen::ask_extension() {
  const auto& b = block_;
  const std::string pattern = b.DataPath.substr(0, 2) + b.ClientDir + "CHART.*";
  int opening = 0, count = 0;
  std::string chosen;
  lib::POPDIR(pattern, 10, b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", opening, count,
              chosen);
  if (count > 0) {
    const auto dot = chosen.find('.');
    ext_ = data::padded(dot == std::string::npos ? "" : chosen.substr(dot + 1), 3);
    print(ext_, kExtRow, kExtCol);
    return true;
  }
  print(ext_, kExtRow, kExtCol);
  frame_.PRESSANYKEY(count == 0 ? "No client files found" : "Please select a new extension");
  return type_extension();
}

bool SetupScreen::type_extension() {
  for (;;) {
    std::string typed = ext_;
    if (edit_field(block_, kExtRow, kExtCol, 3, typed, "A", "U", 0, 0) == 27) return false;
    typed = data::padded(typed, 3);
    const std::string_view ext = data::trimmed(typed);
    if (ext.empty()) {
      print("No Client Extension", kExtRow, kExtCol);
    } else {
      print(std::string(19, ' '), kExtRow, kExtCol + 3);
    }
    if (std::any_of(std::begin(kRefused), std::end(kRefused),
                    [&](const char* r) { return ext == r; })) {
      frame_.PRESSANYKEY(
          "The extensions EXE, COM, BAT, BAC, SYS, PRN, WKS, and WK1 are not permitted.");
      continue;
    }
    if (!std::all_of(ext.begin(), ext.end(), extension_character)) {
      frame_.PRESSANYKEY("ONLY A-Z, 0-9 AND ( ) { } @ # $ % & ! ARE PERMITTED");
      continue;
    }
    ext_ = typed;
    return true;
  }
}

bool SetupScreen::existing_client_found() {
  const std::string suffix = suffix_of(ext_);
  if (platform::file_exists(block_.DataPath + "CLIEN" + suffix) &&
      platform::file_exists(block_.DataPath + "CHART" + suffix))
    return true;
  frame_.PRESSANYKEY("NO KOVA/LDG DATA FOUND");
  return false;
}

// Everything of the existing client E is read first (E may be the current
// client itself), then the current client's files are written as one change.
void SetupScreen::set_up() {
  const lib::Routine routine(4100);
  const std::string from = block_.DataPath, suffix = suffix_of(ext_);
  auto existing = [&](const char* stem) { return from + stem + suffix; };
  // Read as they stand: nothing of the existing client is created.
  std::string header_bytes;
  if (platform::file_exists(existing("HEADR"))) platform::read_file(existing("HEADR"), header_bytes);
  data::HeaderCounters counters = data::decode_header(header_bytes);
  data::ClientRecord client = data::read_client_record(existing("CLIEN"));
  std::string chart_bytes;
  platform::read_file(existing("CHART"), chart_bytes);
  ChartImage chart(std::move(chart_bytes));
  std::array<std::string, std::size(kCodeCopies)> codes;
  for (std::size_t i = 0; i < codes.size(); ++i)
    codes[i] = records_of(existing(kCodeCopies[i].stem), data::kCodeRecordLength,
                          counters[kCodeCopies[i].count]);
  std::string headings;
  if (platform::file_exists(existing("REPHD"))) {
    platform::read_file(existing("REPHD"), headings);
    headings.resize(std::min<std::size_t>(headings.size(), kRephdRecords * kRephdLength));
  }

  // The name is the new one; the totals start from zero; the client code
  // and the reserved bytes stay the current client's. The tax service
  // comes with the tax codes.
  client.Name = name_;
  client.BookTotal = client.AdjustedTotal = client.ReportTotal = client.TaxTotal = 0;
  client.HistoryTotal.fill(0);
  client.NetIncome = 0;
  client.ReservedTail = frame_.client().ReservedTail;
  for (int r = data::headr::Entries; r <= data::headr::Reserved; ++r) counters[r] = 0;
  // The chart keeps the existing client's lead sheet and journal links:
  // the next posting must rebuild them.
  counters[data::headr::PostingNeeded] = 1;

  ChartChange change(frame_, "SETUP FROM EXISTING", kWrittenStems);
  written_or_menu(platform::replace_file(lib::data_file_name(block_, "NET"), "NET\r\n"));
  written_or_menu(data::write_client_record(lib::data_file_name(block_, "CLIEN"), client,
                                            block_.ClientCode3));
  frame_.SHOWTITLE("");
  print("Processing Account Numbers", 12, 27);
  print("Please Wait", 14, 34);
  for (std::int64_t n = 1; n <= counters[data::headr::Accounts]; ++n) {
    for (const std::size_t at : kBalances) chart.put(n, at, kZero);
    chart.WRITECHART(n);
  }
  platform::RecordFile current_chart(lib::data_file_name(block_, "CHART"), data::kChartRecordLength);
  written_or_menu(chart.write_to(current_chart));
  current_chart.close();
  for (std::size_t i = 0; i < codes.size(); ++i)
    put_records(lib::data_file_name(block_, kCodeCopies[i].stem), data::kCodeRecordLength,
                codes[i]);
  put_records(lib::data_file_name(block_, "REPHD"), kRephdLength, headings);
  frame_.header() = counters;
  written_or_menu(change.commit());
  frame_.client() = data::read_client_record(lib::data_file_name(block_, "CLIEN"));
  block_.ClientName = std::string(data::trimmed(frame_.client().Name));
  lib::frame_dates(frame_.client().FiscalYearEnd, frame_.client().RunDate, block_);
}

}  // namespace

void setup_from_existing(lib::Frame& frame) { SetupScreen(frame).run(); }

}  // namespace kova::chart
