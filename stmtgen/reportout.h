// The printed form of a report run: amounts as text, the heading codes of
// the setup, the page top line and page headings, and the report lines laid
// out for the printer or a disk file (line ends are "\n" here; the output
// turns them into CR LF), with underlines, page ends and the footing; and
// the balance-sheet check that finds the rounding amounts.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/client.h"
#include "data/reportfile.h"
#include "stmtgen/reportcalc.h"

namespace kova::stmtgen {

// An amount as text: kind 0 whole units, kind 2 two decimals; negatives in
// parentheses, positives with a trailing blank, thousands commas. Another
// kind gives an empty text.
std::string fmt_num(double value, int kind);
// A column's amount in its 15-character field (the amount is negated first
// for a line of normal balance C, and a tiny negative amount column shown
// as zero).
std::string format_amount(ColumnSpec& column, bool pennies, char normal_balance,
                          char dollar_sign);
// Appends a printf-formatted text (at most 511 bytes) to `out`.
template <typename... Args>
void append_format(std::string& out, const char* format, Args... args) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, args...);
  out += buf;
}
// The text centred in a field of `width` bytes, width - 1 of them shown.
std::string center_text(std::string_view text, std::size_t width);

// The fixed texts of tax heading codes *7 to *14 and of column heading
// codes *4 to *11, which the report prints and the setup listing names.
inline constexpr std::array<const char*, 8> kTaxCodeTexts = {
    "Form 1120, Page 1",
    "Other Income",
    "Other Deductions",
    "Form 1120, Schedule L",
    "Line 17, Other Current Liabilities",
    "Line 5, Other Current Assets",
    "Schedule A",
    "Balance Sheet"};
inline constexpr std::array<const char*, 8> kColumnCodeTexts = {
    "AMOUNT", "PERCENT", "PERCENT OF", "OF SALES", "TOTAL ASSETS", "Beginning of", "End of",
    "Tax Year"};

// The texts of heading codes.
std::string heading_code(int code, const data::ClientRecord& client);
std::string tax_heading_code(int code, const data::ClientRecord& client);
std::string column_heading_code(int code, const data::ClientRecord& client);
// Expands the heading, footing and column heading codes of the setup.
void expand_headings(data::ReportSetup& setup, const data::ClientRecord& client, int columns);

// The line printed at the top of every page: the footing warning and the
// date and time ("MM/DD/YY" and "HH:MM") as the flags ask; may be empty.
std::string page_top_line(char footing, bool date_and_time, int columns, const std::string& date,
                          const std::string& time);

// 1 when every column's amount lies within a half cent of zero.
int is_zero_line(const ReportCalc& calc);

// The amount columns' totals of the first two double-underlined lines:
// -1 when there are not exactly two; else 0, with the rounding amounts set
// (without pennies) or `out_of_balance` set when they differ by more than
// 10. `lines` are the report's lines in key form.
int check_balance_sheet(ReportCalc& calc, const std::vector<data::ReportLine>& lines,
                        bool& out_of_balance);

// The page layout of a printed or disk run.
class PrintedReport {
 public:
  PrintedReport(const data::ReportSetup& setup, ReportCalc& calc, std::string top_line,
                bool print_zero_lines)
      : setup_(setup), calc_(calc), top_line_(std::move(top_line)), zero_lines_(print_zero_lines) {}

  // Calculates the line (its ranges in key form) and appends its output;
  // `descs` are its additional descriptions, `audit` gets the chart
  // records summed.
  void print_report_line(const data::ReportLine& line, const std::vector<std::string>& descs,
                         bool out_of_balance, std::string& out, std::string* audit);
  void print_page_heading(std::string& out);

 private:
  std::string description(const data::ReportLine& line, std::string_view text) const;
  void print_underlines(char underline, const data::ReportLine& line, bool leading_line_end,
                        std::string& out);
  int heading_indent() const;

  const data::ReportSetup& setup_;
  ReportCalc& calc_;
  std::string top_line_;
  bool zero_lines_;
  bool heading_pending_ = true;
  bool first_page_ = true;
  int amount_lines_ = 0;
  char pending_underline_ = 0;
};

}  // namespace kova::stmtgen
