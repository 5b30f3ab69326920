// The head of every printed page of the chart listing and the grouping
// reports: two empty lines, then centred on the 128-column page the
// report's first line, the client name, the run-date line with the fiscal
// year end and the page number, an empty line and the report title.
#pragma once

#include <string>

#include "lib/chainblock.h"
#include "reports/output/reportoutput.h"

namespace kova::chart {

// The fiscal year end as the heads print it: month name, the day and the
// year each with its leading blank ("Dec  31,  1999").
std::string fiscal_year_text(const lib::ChainBlock& block);

// "RUN DATE:  " + the run date (MMDDYY) as MM/DD/YY, 11 blanks, the fiscal
// year end text, 24 blanks, "PAGE " and the page number with its leading
// blank.
std::string run_date_line(const lib::ChainBlock& block, const std::string& run_date, int page);

// A line centred on the page (trailing blanks left out); returns its column.
int centred_line(report_output::ReportOutput& out, const std::string& text);

struct PrintHead {
  std::string first_line;   // "KOVA/LDG" or "CLIENT GROUPING REPORT"
  std::string client_name;  // printed without its trailing blanks
  std::string run_date;     // MMDDYY as stored
};

// The head of page `page` with `title`; returns the title's column.
int print_head(report_output::ReportOutput& out, const lib::ChainBlock& block,
               const PrintHead& head, int page, const std::string& title);

}  // namespace kova::chart
