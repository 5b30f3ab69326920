// What the two reports of the analytical procedures analysis share: the
// set-up the menu made (the output, the client's dates, the texts of the
// headings) and the lines both page headings print.
#pragma once

#include <string>

#include "data/client.h"
#include "lib/frame.h"
#include "reports/arsums.h"
#include "reports/output/reportoutput.h"

namespace kova::reports {

// The device letters of the set-up.
inline constexpr char kScreen = 'S', kPrinter = 'P', kTextFile = 'T', kSheet = 'L';

struct TevSetup {
  lib::Frame& frame;
  report_output::ReportOutput& out;
  char device = kPrinter;
  data::ClientRecord client;  // as read at the set-up
  std::string fye_text;       // "Dec 31, 1990"
  std::string balance_text;   // 17 characters
  float threshold = 10;       // the variance threshold in percent

  bool on_screen() const { return device == kScreen; }
};

// The balance-type text of a type: "ADJUSTED BALANCES", "REPORT BALANCES  "
// or "TAX BALANCES     ".
std::string balance_type_text(BalanceType type);
// The fiscal year end text of the block: `FyeMonth` + day + ", " + year.
std::string fye_text(const lib::ChainBlock& block);
// A date MMDDYY as a heading cell: three blanks and MM/DD/YY; 11 blanks
// for a history year-end whose first character is not a digit.
std::string date_cell(const std::string& mmddyy, bool history);

// The first lines of both printed headings: three blank lines, the client
// name centred in 132 characters, the run date line and the run time line,
// and the report's name centred in 132 characters.
void heading_top(const TevSetup& setup, const std::string& report_name);

// The "Please Wait...Printing" screen of a printed run under the report's
// title.
void printing_screen(const TevSetup& setup);

}  // namespace kova::reports
