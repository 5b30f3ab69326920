/*
 * Builds the text of the page head and sends it line by line to the report output; print_head puts
 * each text line through centred_line, so they share one way of finding the column.
 */
#include "chart/printhead.h"

#include "data/fields.h"
#include "lib/frame.h"
#include "lib/scrtop.h"

namespace kova::chart {

std::string fiscal_year_text(const lib::ChainBlock& block) {
  return block.FyeMonth + lib::basic_str(block.FyeDay) + ", " + lib::basic_str(block.FyeYear);
}

std::string run_date_line(const lib::ChainBlock& block, const std::string& run_date, int page) {
  return "RUN DATE:  " + lib::slashed_date(run_date) + std::string(11, ' ') +
         fiscal_year_text(block) + std::string(24, ' ') + "PAGE " + lib::basic_str(page);
}

int centred_line(report_output::ReportOutput& out, const std::string& text) {
  // The column comes from the text as passed, trailing blanks included; only the printing uses the
  // trimmed text.
  const int column = lib::page_title_column(text);
  const std::string_view shown = data::trimmed(text);
  // A blank text prints nothing but still ends its line, so the head keeps its height.
  if (!shown.empty()) out.at(column, shown);
  out.line();
  return column;
}

int print_head(report_output::ReportOutput& out, const lib::ChainBlock& block,
               const PrintHead& head, int page, const std::string& title) {
  out.line();
  out.line();
  centred_line(out, head.first_line);
  centred_line(out, head.client_name);
  centred_line(out, run_date_line(block, head.run_date, page));
  out.line();
  return centred_line(out, title);
}

}  // namespace kova::chart
