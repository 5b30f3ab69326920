#include "stmtgen/listreport.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/fields.h"
#include "stmtgen/codes.h"
#include "stmtgen/diagnostic.h"
#include "stmtgen/gendf.h"
#include "stmtgen/reportout.h"
#include "stmtgen/sysutil.h"

namespace kova::stmtgen {

namespace {

constexpr int kRuleWidth = 131, kCentreWidth = 129;
constexpr int kFirstPageLine = 13, kPageLines = 54;
constexpr int kFirstRow = 9, kLastRow = 11, kRangeCol = 48;

// The names of heading codes *1 to *14: other statements, tax statements,
// column headings.
const char* const kStatementNames[] = {"Client Name",
                                       "Fiscal Year End",
                                       "1 Year Prior FYE",
                                       "2 Year Prior FYE",
                                       "3 Year Prior FYE",
                                       "BALANCE SHEETS",
                                       "STATEMENTS OF INCOME",
                                       "Years Ended Fiscal Year End and 1 Year Prior FYE",
                                       "See Notes to Financial Statements.",
                                       "See Accountants' Compilation Report.",
                                       "Fiscal Year End and 1 Year Prior FYE"};
// The names before a table of fixed texts, then the texts as their own names.
template <std::size_t N, std::size_t M>
constexpr std::array<const char*, N + M> named(const std::array<const char*, N>& names,
                                               const std::array<const char*, M>& texts) {
  std::array<const char*, N + M> all{};
  std::copy(names.begin(), names.end(), all.begin());
  std::copy(texts.begin(), texts.end(), all.begin() + N);
  return all;
}
constexpr auto kTaxNames =
    named(std::array<const char*, 6>{"Client Name", "Address Line 1", "Address Line 2",
                                     "Fiscal Year End", "FEID", "1 Year Prior FYE"},
          kTaxCodeTexts);
constexpr auto kColumnNames =
    named(std::array<const char*, 3>{"FYE Year", "1st Prior Year", "2nd Prior Year"},
          kColumnCodeTexts);

// The name of code *n from a table, or nothing.
std::optional<std::string> code_name(std::string_view line, std::span<const char* const> names) {
  const std::string_view text = data::trimmed(line);
  for (std::size_t n = 1; n <= names.size(); ++n)
    if (text == "*" + std::to_string(n)) return names[n - 1];
  return std::nullopt;
}

std::string centred_name(const std::string& name) {
  const int pad = (kCentreWidth - static_cast<int>(name.size())) / 2;
  return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + name + "\n";
}

// The heading lines both listings share after the program title: the date,
// the listing's title, the time and the statement type, the report.
void heading_lines(std::string& out, const ListingHeading& h, const char* date_format,
                   const char* time_format) {
  append_format(out, date_format, h.date.c_str(), ' ');
  append_format(out, time_format, h.time.c_str(), ' ', ' ', h.statement_type.c_str());
  append_format(out, "Report Name: %-6s.%-3s%71cUsing:          %s\n", h.report_name.c_str(),
                h.extension.c_str(), ' ', h.code_type.c_str());
  append_format(out, "Report Description:  %s\n", h.description.c_str());
}

const char* header_control_text(char control) {
  switch (control) {
    case 'E':
      return "Every Page";
    case 'F':
      return "First Page";
    default:
      return "";
  }
}

const char* underline_area_text(char area) {
  switch (area) {
    case 'F':
      return "Full Line";
    case 'U':
      return "Under Column Headings";
    case 'N':
      return "None";
    default:
      return "";
  }
}

const char* underline_text(char underline) {
  switch (underline) {
    case 'S':
      return "SINGLE";
    case 'N':
      return "NONE  ";
    case 'D':
      return "DOUBLE";
    default:
      return "      ";
  }
}

bool has_both_codes(const data::ReportRange& r) { return !r.Start.empty() && !r.End.empty(); }

// A range as the listing prints it: the operator, the start and end codes.
void append_range(std::string& out, char op, const data::ReportRange& r) {
  append_format(out, "%c %s - %s", op, r.Start.c_str(), r.End.c_str());
}

// Where a range stands on a line of its own.
const std::string kRangeColumn = std::string(107, ' ') + "  ";

char printable(char c) { return c ? c : ' '; }

}  // namespace

std::string line_type_text(char type) {
  switch (type) {
    case 'B':
      return "BALANCE    ";
    case 'D':
      return "DESCRIPTION";
    case 'T':
      return "TOTAL      ";
    default:
      return "";
  }
}

std::string heading_code_text(std::string_view line, char statement_type) {
  const auto name =
      statement_type == 'T' ? code_name(line, kTaxNames) : code_name(line, kStatementNames);
  return name.value_or(std::string(line));
}

std::string column_heading_code_text(std::string_view heading) {
  return code_name(heading, kColumnNames).value_or(std::string(heading));
}

std::string setup_listing(const ListingHeading& h, const data::ReportSetup& s) {
  std::string out = "\n\n\n" + centred_name(h.client_name);
  append_format(out, "%50cFINANCIAL STATEMENT GENERATOR\n", ' ');
  heading_lines(out, h, "Date: %s%40cReport File Listing\n",
                "Time: %s%44cSetup Information%22cStatement Type: %s\n");
  out += std::string(kRuleWidth, '=') + "\n\n";
  out += "Report Header\n";
  for (int k = 0; k < 5; ++k)
    append_format(
        out, "  Line %d: %s\n", k + 1,
        heading_code_text(s.Heading[static_cast<std::size_t>(k)], s.StatementType).c_str());
  out += "\nReport Footing\n";
  append_format(out, "  Line 1: %s\n", heading_code_text(s.Footing, s.StatementType).c_str());
  append_format(out, "\nPrint Header Control: %s\n", header_control_text(s.HeaderControl));
  out +=
      "\n                   Column 1                  Column 2                  Column 3"
      "                  Column 4\n";
  out += std::string(19, ' ');
  for (int k = 0; k < 4; ++k) out += (k ? "   " : "") + std::string(23, '-');
  out += "\nColumn Headers:\n";
  for (int row = 0; row < 2; ++row) {
    out += row == 0 ? "  Upper:    " : "  Lower:    ";
    for (int col = 0; col < 4; ++col)
      append_format(
          out, "       %-14s     ",
          column_heading_code_text(
              s.ColumnHeadings[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
              .c_str());
    out += "\n";
  }
  out += "\nColumn Contents:";
  for (int col = 0; col < 4; ++col)
    append_format(out, "   %-19s    ", s.ColumnContents[static_cast<std::size_t>(col)].c_str());
  append_format(out, "\n\nDivisor Ranges:%26c", ' ');
  for (const data::ReportRange& r : s.Divisors)
    append_format(out, "    %-22s", (r.Start + " - " + r.End).c_str());
  append_format(out, "\n\n\nColumn Underline Area:  %s\n", underline_area_text(s.UnderlineArea));
  append_format(out, "\nMargins\n  Top:   %d\n  Left:  %d\n\f", s.TopMargin, s.LeftMargin);
  return out;
}

std::string line_listing_header(const ListingHeading& h, int page) {
  std::string out = "\n\n\n" + centred_name(h.client_name);
  append_format(out, "%50cFINANCIAL STATEMENT GENERATOR%41cPage: %2d\n", ' ', ' ', page);
  heading_lines(out, h, "Date: %8s%40cReport File Listing\n",
                "Time: %s%45cLine Information%22cStatement Type: %s\n");
  append_format(out, "%94cNormal  \n", ' ');
  append_format(
      out,
      "Line   Line          Underline   Desc                                                  "
      "Dollar Debit  Line      %s\n",
      h.code_type.c_str());
  out +=
      "Number Type          Type        Indent Description                                    "
      "Sign   Credit Advance   Ranges\n";
  out += std::string(kRuleWidth, '=') + "\n\n";
  return out;
}

std::string line_listing_entry(const data::ReportLine& l, const LineDescriptions& descs,
                               int& printed) {
  std::string out;
  printed = 2;
  const std::string advance = l.Advance == 99 ? "Page" : std::to_string(l.Advance);
  const std::string type = line_type_text(l.Type);
  if (l.Type == 'D') {
    append_format(out, "%4d   %-12s              %2d     %-46s            %5s\n", l.Number,
                  type.c_str(), l.Indent, l.Description.c_str(), advance.c_str());
    for (const auto& d : descs)
      if (d) {
        append_format(out, "%40c%-46s\n", ' ', d->c_str());
        ++printed;
      }
    return out + "\n";
  }
  append_format(out, "%4d   %-12s  %-6s      %2d     %-46s  %1c      %1c  %5s", l.Number,
                type.c_str(), underline_text(l.Underline), l.Indent, l.Description.c_str(),
                printable(l.DollarSign), printable(l.NormalBalance), advance.c_str());
  // The first range's operator shows only as a minus.
  out += "      ";
  append_range(out, l.Operators[0] == '-' ? '-' : ' ', l.Ranges[0]);
  out += "\n";
  for (std::size_t k = 0; k < 3; ++k) {
    const data::ReportRange& range = l.Ranges[k + 1];
    if (descs[k]) {
      append_format(out, "%40c%-46s%23c", ' ', descs[k]->c_str(), ' ');
    } else if (has_both_codes(range)) {
      out += kRangeColumn;
    } else {
      continue;
    }
    if (has_both_codes(range)) append_range(out, l.Operators[k + 1], range);
    out += "\n";
    ++printed;
  }
  if (has_both_codes(l.Ranges[4])) {
    out += kRangeColumn;
    append_range(out, l.Operators[4], l.Ranges[4]);
    out += "\n";
    ++printed;
  }
  return out + "\n";
}

ListingHeading Gendf::listing_heading() const {
  ListingHeading h{std::string(data::trimmed(files_.client.Name)),
                   report_name_,
                   files_.report_extension,
                   files_.setup.Description,
                   statement_type_name(files_.setup),
                   code_type_name(files_.setup.CodeType),
                   "",
                   ""};
  date_text(h.date, 3);
  time_text(h.time, 7);
  return h;
}

bool Gendf::print(const std::string& text) { return send_to_printer(windows_, input_, text); }

void Gendf::print_setup_listing() { print(setup_listing(listing_heading(), files_.setup)); }

LineDescriptions Gendf::load_line_descriptions(const data::ReportLine& line) {
  LineDescriptions descs;
  static constexpr char kLetters[] = {'A', 'B', 'C'};
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::clamp<int>(line.DescCount, 0, 3)); ++k)
    if (sorted_.get_desc(line.Number, kLetters[k]) == 0) descs[k] = files_.desc.Text;
  return descs;
}

bool Gendf::enter_line_range(int& first, int& last) {
  FieldValue from = static_cast<std::int16_t>(first), to = static_cast<std::int16_t>(last);
  if (input_.qwgets_range(from, kFirstRow, kRangeCol, 4, false, 'I', 'R', 0, 9999) == -1 ||
      input_.qwgets_range(to, kLastRow, kRangeCol, 4, false, 'I', 'R', 0, 9999) == -1)
    return false;
  first = static_cast<int>(integer_of(from));
  last = static_cast<int>(integer_of(to));
  input_.show_field_value(from, kFirstRow, kRangeCol, 4, 'I');
  input_.show_field_value(to, kLastRow, kRangeCol, 4, 'I');
  if (last < first) messages_.message_box("Invalid range");
  return true;
}

void Gendf::printing_notice() {
  input_.write_text("Please Wait...Printing", 21, 28);
  input_.write_text(" Press <Esc> to quit", 22, 28);
}

bool Gendf::go_on_after_esc() {
  input_.write_text(" Procedure Interrupted", 20, 29);
  input_.clear_area(21, 0, 79);
  input_.clear_area(22, 0, 79);
  const bool go_on = option_bar(4, 0) == 1;
  input_.clear_area(20, 29, 22);
  if (go_on) printing_notice();
  return go_on;
}

void Gendf::print_line_listing() {
  screen_top_lines();
  input_.write_text("First Line Number:  1", kFirstRow, kRangeCol - 20);
  input_.write_text("Last Line Number:   9999", kLastRow, kRangeCol - 20);
  int first = 1, last = 9999;
  for (;;) {
    const int bar = option_bar(1, 0);
    if (bar == 2 && last >= first) break;
    if (bar != 1 && bar != 2) return;
    enter_line_range(first, last);
  }
  printing_notice();
  const ListingHeading heading = listing_heading();
  int page = 1;
  if (!print(line_listing_header(heading, page))) return;
  int counter = kFirstPageLine;
  const int count = files_.setup.LineCount;
  for (int n = sorted_.locate_line(ftype::Lines, count, first); n <= count; ++n) {
    if (files_.read_data_record(ftype::Lines, n) < 0) break;
    const data::ReportLine line = files_.line;
    if (line.Number < first) continue;
    if (line.Number > last) break;
    if (counter >= kPageLines) {
      if (!print("\f" + line_listing_header(heading, ++page))) return;
      counter = kFirstPageLine;
    }
    int printed = 0;
    if (!print(line_listing_entry(line, load_line_descriptions(line), printed))) return;
    counter += printed;
    if (wait_for_key() == 1 && !go_on_after_esc()) break;
  }
  print("\f");
}

}  // namespace kova::stmtgen
