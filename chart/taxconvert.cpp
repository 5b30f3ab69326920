/*
 * Moves a client from one tax service to another: a screen asks for the new service and whether to
 * take over its descriptions, then the chart, the description file, the header and the client
 * record are rewritten. The steps share one object, which holds the client record read at the
 * start, both service numbers and the Y/N answer. Choices alter that object alone, so leaving the
 * screen changes no file. The input files are checked before the conversion opens its change, and
 * the session's client record is replaced last, after the commit.
 */
#include "chart/taxconvert.h"

#include <array>
#include <string>
#include <vector>

#include "chart/chartimage.h"
#include "chart/datafiles.h"
#include "chart/programfiles.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/taxconv.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"

namespace kova::chart {

namespace {

// Both the number of the last menu entry and the number given to a code that matches no service.
constexpr int kNoService = 7;

// The screen line and the title name of each service, in the order of the
// client codec's service table.
struct ServiceTexts {
  // The line carries its own number, which must equal its position plus one: the digit typed is
  // used as the index after subtracting 1.
  const char* line;
  const char* title;
};
const std::array<ServiceTexts, 7> kServiceTexts = {{
    {"1. Form 1120 Tax Codes", "F O R M   1 1 2 0"},
    {"2. TLS - Corporate", "T L S   C O R P O R A T E"},
    {"3. TLS - Sub S", "T L S   S U B   S"},
    {"4. TLS - Partnership", "T L S   P A R T N E R S H I P"},
    {"5. COMPUTAX Tax Codes", "C O M P U T A X"},
    {"6. KOVA-TAX Tax Codes", "K O V A - T A X"},
    {"7. No Tax Service", "N O   T A X   S E R V I C E"},
}};

// Takes a number from 1; `at` throws on a number outside the table instead of reading past it.
const data::TaxServiceEntry& service(int number) {
  return data::kTaxServices.at(static_cast<std::size_t>(number - 1));
}

// The service number of a code as the client codec reads it.
int service_number(std::string_view code) {
  // The result counts from 1: a code found at index 2 gives service 3.
  for (std::size_t i = 0; i < data::kTaxServices.size(); ++i)
    if (data::kTaxServices[i].code == code) return static_cast<int>(i) + 1;
  return kNoService;
}

class TaxConversion {
 public:
  explicit TaxConversion(lib::Frame& frame) : frame_(frame), block_(frame.block()) {}

  void run();

 private:
  void print(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, frame_.normal_attr());
  }
  void draw();
  // Steps 2 to 6; false when the user leaves.
  bool choose();
  // One key of `allowed` at the position; false for Esc.
  bool one_key(int row, int col, const char* allowed, std::string& answer);
  // What must be there before anything changes: the table and the master.
  bool files_found(std::vector<data::TaxConversionRow>& rows);
  void convert(const std::vector<data::TaxConversionRow>& rows);
  void show_progress(std::int64_t n, int count);

  lib::Frame& frame_;
  lib::ChainBlock& block_;
  // A working copy read from the client file; the chosen service is set here first and reaches the
  // file and the frame during the conversion.
  data::ClientRecord client_;
  int current_ = 1;
  int target_ = 1;
  // Whether the description file is to be replaced as well; set back to "Y" on each round of the
  // choice screen.
  std::string answer_ = "Y";
};

void TaxConversion::run() {
  const lib::Routine routine(5000);
  client_ = data::read_client_record(lib::data_file_name(block_, "CLIEN"));
  // Must come before the screen is drawn, which shows this number.
  current_ = service_number(client_.TaxService);
  draw();
  if (!choose()) return;
  std::vector<data::TaxConversionRow> rows;
  if (files_found(rows)) convert(rows);
}

void TaxConversion::draw() {
  frame_.SHOWTITLE("T A X   C O D E   C O N V E R S I O N");
  print("Tax services:", 6, 8);
  for (std::size_t i = 0; i < kServiceTexts.size(); ++i)
    print(kServiceTexts[i].line, 7 + static_cast<int>(i), 10);
  print("Service now used: ", 15, 8);
  lib::VIDPRINT(std::to_string(current_), 15, 26, frame_.emphasis_attr());
  print("Convert to: ", 16, 8);
}

// The typed character comes back in `answer`; a status other than 0 is passed on as leaving, and
// the exit key is not looked at.
bool TaxConversion::one_key(int row, int col, const char* allowed, std::string& answer) {
  int exit_key = 0, status = 0;
  lib::GETONE(row, col, allowed, answer, block_.KeyinFill, block_.NormalFg, block_.NormalBg,
              exit_key, status);
  return status == 0;
}

bool TaxConversion::choose() {
  for (;;) {
    print(std::string(70, ' '), 21, 8);
    std::string target;
    // The empty test protects the reading of the first character below. Column 20 is the one right
    // after "Convert to: ", 12 characters from column 8.
    if (!one_key(16, 20, "1234567", target) || target.empty()) return false;
    target_ = target[0] - '0';
    answer_ = "Y";
    const std::string ext = block_.ClientExt;
    if (target_ == kNoService) {
      print("NOTE: All existing Chart of Accounts tax codes will be blanked out.", 21, 8);
      print("Do you want to blank out the tax code-description file                 ", 18, 8);
      // The answer column 31 fits a four-character client extension: 8 + 11 for the text before it
      // + 4 + 8 for "? (Y/N) ". A change of wording must move the column too.
      print("for client " + ext + "? (Y/N)                           ", 19, 8);
      if (!one_key(19, 31, "YN", answer_)) return false;
    } else {
      print(std::string(66, ' '), 21, 15);
      print("Do you want to copy the " + std::string(data::trimmed(service(target_).name)) +
                " code-description file      ",
            18, 8);
      // Same arithmetic with the longer text: 8 + 35 + 4 + 8 = 55.
      print("to the description file for client " + ext + "? (Y/N) ", 19, 8);
      if (!one_key(19, 55, "YN", answer_)) return false;
    }
    client_.TaxService = std::string(service(target_).code);
    // Converting a service to itself is refused, and the questions start again from the service
    // number.
    if (target_ == current_) {
      frame_.PRESSANYKEY("Please specify different services");
      continue;
    }
    // Continue is preset. 0 leaves, 2 goes on, and Revise falls through to the next round of the
    // loop.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, block_.MenuFg, block_.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 2) return true;
    print(std::string(70, ' '), 21, 8);
  }
}

bool TaxConversion::files_found(std::vector<data::TaxConversionRow>& rows) {
  const std::string table = data::tax_conversion_file_name(block_.ProgramPath);
  if (!platform::file_exists(table)) {
    frame_.PRESSANYKEY("File not found: TAXCONV.SYS");
    return false;
  }
  // The master is needed just when descriptions are copied from it; blanking the file or keeping
  // the old descriptions does without. The conversion table is required in either case.
  if (answer_ == "Y" && target_ != kNoService) {
    const std::string master = tax_master_name(service(target_).code);
    if (!platform::file_exists(block_.ProgramPath + master)) {
      frame_.PRESSANYKEY("File not found: " + master);
      return false;
    }
  }
  // Going from service 1 to 5 gives "F O R M   1 1 2 0   T O   C O M P U T A X"; a client without
  // a service leaves the left side blank.
  const std::string from = current_ == kNoService ? "" : kServiceTexts[current_ - 1].title;
  frame_.SHOWTITLE(from + "   T O   " + kServiceTexts[static_cast<std::size_t>(target_ - 1)].title);
  print("Please Wait", 12, 34);
  print("  Reading", 14, 34);
  std::string text;
  platform::read_file(table, text);
  rows = data::parse_tax_conversion(text);
  // Stops before the conversion begins, so an empty table cannot be applied to the chart.
  if (rows.empty()) {
    frame_.PRESSANYKEY("TAXCONV.SYS HOLDS NO ROWS");
    return false;
  }
  return true;
}

void TaxConversion::show_progress(std::int64_t n, int count) {
  // Shown on each 25th account and on the last: with 60 accounts, at 25, 50 and 60.
  if (n % 25 == 0 || n == count)
    print(lib::basic_str(static_cast<double>(n)) + " of" + lib::basic_str(count) + " ", 14, 34);
}

// The chart is converted in memory and put in place whole, with the
// descriptions, the header and the client record, as one change: a failure
// before the end leaves every file as it was.
void TaxConversion::convert(const std::vector<data::TaxConversionRow>& rows) {
  const lib::Routine routine(5100);
  const std::string chart_name = lib::data_file_name(block_, "CHART");
  const std::string taxcode = lib::data_file_name(block_, "TAXCODE");
  // Opened before the first write and names the two files changed besides the chart, so that they
  // belong to the same change.
  ChartChange change(frame_, "TAX CODE CONVERSION", {"TAXCODE", "CLIEN"});
  platform::RecordFile chart(chart_name, data::kChartRecordLength);
  ChartImage image(chart);
  // The image now holds the records, so the file is closed before it is replaced under the same
  // name below.
  chart.close();
  const auto field = data::chartpos::kTaxCode;
  // The header's count sets the range, not the file's length; the two may differ, which the check
  // against the image's records covers.
  const int count = frame_.header()[data::headr::Accounts];
  for (std::int64_t n = 1; n <= count; ++n) {
    show_progress(n, count);
    if (n > image.records()) continue;  // no record: no tax code
    const std::string code = data::text_at(image.record(n), field);
    // Accounts without a tax code are left as they are and never looked up in the table.
    if (data::trimmed(code).empty()) continue;
    // Padding to the field's width overwrites the old code to its end, so no characters of a
    // longer one remain.
    image.put(n, field.offset,
              data::padded(data::converted_tax_code(rows, current_, target_, code), field.width));
    image.WRITECHART(n);
  }
  written_or_menu(platform::replace_file(chart_name, image.bytes()));
  if (answer_ == "Y") {
    std::string bytes;
    // For "No Tax Service" nothing is added, so the description file is replaced by an empty one
    // and its count becomes 0.
    if (target_ != kNoService)
      for (const auto& rec :
           data::read_master_codes(block_.ProgramPath + tax_master_name(service(target_).code)))
        bytes += data::encode_code(rec.Code, rec.Title);
    written_or_menu(platform::replace_file(taxcode, bytes));
    // The count comes from the bytes just written, one fixed-length record for each code, so
    // header and file agree. On the answer "N" both stay untouched.
    frame_.header()[data::headr::TaxCodes] =
        static_cast<std::int16_t>(bytes.size() / data::kCodeRecordLength);
    written_or_menu(write_header(frame_));
  }
  written_or_menu(data::write_client_record(lib::data_file_name(block_, "CLIEN"), client_,
                                            block_.ClientCode3));
  written_or_menu(change.commit_files());
  // Done after the commit, so a run that unwinds earlier leaves the session with the old service.
  frame_.client() = client_;
}

}  // namespace

void convert_tax_codes(lib::Frame& frame) { TaxConversion(frame).run(); }

}  // namespace kova::chart
