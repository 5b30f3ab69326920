// What both exports share: their options, the options screen, the output
// set-up with the file-name entry, the page heading and the line texts.
#pragma once

#include <functional>
#include <string>

#include "data/chart.h"
#include "reports/output/escbox.h"
#include "reports/output/reportoutput.h"
#include "yearend/toolkitsrun.h"

namespace kova::yearend {

struct ExportOptions {
  char device = 'L';           // S screen, P printer, T text file, L LOTUS file
  std::string headings = "N";  // company name and column headings in the LOTUS file
  std::string partial = "N";
  std::string from, to;        // the partial printout's range (TO "zz..." to the end)
  bool codes = false;          // the range is of codes, not accounts
  std::string range_label = "Accounts";
  int code_width = 8;
  int line_length = 0;
  int page = 0;
  int line_count = 0;

  bool lotus() const { return device == 'L'; }
  bool paged() const { return device == 'P' || device == 'T'; }
  std::string end_of_file() const { return std::string(static_cast<std::size_t>(code_width), 'z'); }
  // Whether a code or account number is within a partial printout's range.
  bool listed(std::string_view code) const;
};

// The options screen; false for Esc.
bool report_options(ToolkitsRun& run, ExportOptions& options);

// Sets up the device and, when it is set up, runs `write` on it and closes
// it. A ".PRN" file is named on the file-name screen, created, its name shown
// centred on line 16; an error the trap sends back to the name asks for it
// again. False when the set-up was cancelled.
bool run_to_output(ToolkitsRun& run, ExportOptions& options,
                   const std::function<void(report_output::ReportOutput&)>& write);

// The page heading of the printer and the text file, up to its rule;
// `tail` writes what follows. The line counter becomes 9.
void export_page_heading(ToolkitsRun& run, report_output::ReportOutput& out,
                         ExportOptions& options);

// A text item of the LOTUS file: without its trailing blanks, in double
// quotes, each double quote within it an apostrophe.
std::string lotus_text(std::string_view text);
// The same written at `p`, which has room for text.size() + 2 characters;
// gives the end of what it wrote.
char* put_lotus_text(char* p, std::string_view text);

// The Esc check between lines: the "Procedure Interrupted" box, whose Quit
// goes to the UTILITIES MENU.
report_output::EscBox esc_box(ToolkitsRun& run, report_output::ReportOutput& out);

// "Press any key, <Esc> to Quit" at row 24, column 25; false for Esc.
bool screen_page_pause();

// Room enough for format_amount_text of any double: a sign, the 309 digits
// of the largest, the point and two decimals.
inline constexpr std::size_t kAmountTextRoom = 320;
// format_amount_text written at `p`, which has room for kAmountTextRoom
// characters; gives the end of what it wrote.
char* put_amount_text(char* p, double cents);

// The twelve balances of an account by number from 0: book, adjusted,
// report, tax, adjusted history 1-6, report history, tax history.
double balance_of(const data::ChartRecord& r, int index);


}  // namespace kova::yearend
