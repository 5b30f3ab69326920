/*
 * Turns a report's setup and its calculated lines into printed page text. Heading, footing and
 * column heading codes are first expanded in place from the client record. Each line is then
 * summed by ReportCalc, tested for zero, formatted and appended to the output string. The page
 * printer keeps state between lines: whether a heading is due, how many amount lines stand since
 * the last rule, and a rule held over from a suppressed line. Lines must therefore be printed in
 * report order. The balance check overwrites the calculator's column amounts and sets the rounding
 * that later lines use.
 */
#include "stmtgen/reportout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "data/fields.h"

namespace kova::stmtgen {

namespace {

constexpr std::size_t kHeadingWidth = 77, kCellWidth = 15;
constexpr int kPageEnd = 99;

const char* const kMonthNames[] = {"January ", "February ", "March ",     "April ",
                                   "May ",     "June ",     "July ",      "August ",
                                   "September ", "October ", "November ", "December "};

// Two-digit years above 50 fall in the 1900s, the rest in the 2000s: "51" gives 1951 and "50"
// gives 2050. Text shorter than six characters gives an empty year.
std::string year_of(std::string_view mmddyy) {
  if (mmddyy.size() < 6) return {};
  const std::string yy(mmddyy.substr(4, 2));
  return (std::atoi(yy.c_str()) > 50 ? "19" : "20") + yy;
}

std::string long_date(std::string_view mmddyy) {
  if (mmddyy.size() < 6) return {};
  const int month = std::atoi(std::string(mmddyy.substr(0, 2)).c_str());
  std::string out = month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
  // A leading zero of the day is dropped, so "030597" becomes "March 5, 1997".
  out += mmddyy[2] == '0' ? mmddyy.substr(3, 1) : mmddyy.substr(2, 2);
  return out + ", " + year_of(mmddyy);
}

// The code of a text that begins with "*" and a digit, else -1.
int code_of(std::string_view text) {
  if (text.size() < 2 || text[0] != '*' || text[1] < '0' || text[1] > '9') return -1;
  return std::atoi(std::string(text.substr(1)).c_str());
}

std::string trailing_blanks_cleared(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

std::string blanks(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Pads to 16 characters, the width of one amount column with its separating blank. Longer text is
// not cut to 15 and pushes the following columns to the right.
std::string cell(std::string_view text) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-15s ", std::string(text).c_str());
  return buf;
}

// Text wider than the field is returned whole, since blanks() treats a negative count as zero.
std::string right(std::string_view text, int width) {
  const int pad = width - static_cast<int>(text.size());
  return blanks(pad) + std::string(text);
}

bool in_use(const ColumnSpec& c) { return c.type != coltype::Unused; }

}  // namespace

std::string fmt_num(double value, int kind) {
  char buf[64];
  const bool negative = value < 0;
  if (kind == 0) {
    const long long whole = std::llabs(static_cast<long long>(std::trunc(value)));
    // Positive numbers end in a blank where negative ones have ")", so the digits line up. The
    // sign is dropped when the whole part is zero: -0.4 prints as "0 ".
    std::snprintf(buf, sizeof buf, negative && whole != 0 ? "(%lld)" : "%lld ", whole);
  } else if (kind == 2) {
    std::snprintf(buf, sizeof buf, negative ? "(%0.2f)" : "%0.2f ", std::fabs(value));
  } else {
    return {};
  }
  std::string text = buf;
  const std::size_t first = text.find_first_of("0123456789");
  std::size_t end = text.find_first_not_of("0123456789", first);
  if (end == std::string::npos) end = text.size();
  // Commas go in from the right, so the positions still to be visited do not shift: 1234567
  // becomes 1234,567 and then 1,234,567. The digit run ends at the decimal point, which keeps
  // cents ungrouped.
  for (std::size_t at = end; at > first + 3; at -= 3) text.insert(at - 3, 1, ',');
  return text;
}

std::string format_amount(ColumnSpec& column, bool pennies, char normal_balance,
                          char dollar_sign) {
  // The sign change is made in the column itself, so a line's amounts must be formatted once per
  // accumulate_line; a second call would turn a credit line back.
  if (normal_balance == 'C') column.amount = -column.amount;
  // A negative remainder smaller than half a cent is made positive, otherwise it would print as
  // "(0.00)".
  if (column.type == coltype::Amount && column.amount > -0.004 && column.amount < 0)
    column.amount = -column.amount;
  std::string text;
  if (column.type == coltype::Percent) {
    text = right(fmt_num(column.amount * 100, 2), 14) + "%";
    // The percent sign trades places with the last character, giving "12.50% " or "(12.50%)" and
    // keeping the closing parenthesis in the column of the other amounts.
    std::swap(text[text.size() - 1], text[text.size() - 2]);
  } else if (column.type == coltype::Ratio) {
    text = right(fmt_num(column.amount, 2), 15);
  } else {
    const std::string number = fmt_num(column.amount, pennies ? 2 : 0);
    text = dollar_sign == 'Y' ? "$" + right(number, 14) : right(number, 15);
  }
  // The opening parenthesis moves from beside the digits to the second position, so that it stands
  // in one column down the page and leaves the first position for the dollar sign.
  if (column.amount < 0) {
    for (std::size_t i = 0; i < text.size() && i < 20; ++i)
      if (text[i] == '(') text[i] = ' ';
    if (text.size() > 1) text[1] = '(';
  }
  return text;
}

// The result is one character shorter than `width`, which must be at least 1. With width 77 a text
// of 14 characters gets 38 - 7 = 31 blanks in front and is filled to 76; text that is too long
// loses its end.
std::string center_text(std::string_view text, std::size_t width) {
  const std::size_t pad = width / 2 >= text.size() / 2 ? width / 2 - text.size() / 2 : 0;
  std::string out = std::string(pad, ' ') + std::string(text);
  out.resize(width - 1, ' ');
  return out;
}

std::string heading_code(int code, const data::ClientRecord& client) {
  switch (code) {
    case 1:
      return client.Name;
    case 2:
      return long_date(client.FiscalYearEnd);
    case 3:
    case 4:
    case 5:
      return year_of(client.HistoryYearEnd[static_cast<std::size_t>(code - 3)]);
    case 6:
      return "BALANCE SHEETS";
    case 7:
      return "STATEMENTS OF INCOME";
    case 8:
      return "Years Ended " + heading_code(11, client);
    case 9:
      return "See Notes to Financial Statements.";
    case 10:
      return "See Accountants' Compilation Report.";
    case 11:
      return heading_code(2, client) + " and " + heading_code(3, client);
    default:
      return {};
  }
}

std::string tax_heading_code(int code, const data::ClientRecord& client) {
  switch (code) {
    case 1:
      return client.Name;
    case 2:
      return client.Address1;
    case 3:
      return client.Address2;
    case 4:
      return heading_code(2, client);
    case 5:
      return client.ClientNumber;
    case 6:
      return heading_code(3, client);
    default:
      return code >= 7 && code <= 14 ? kTaxCodeTexts[static_cast<std::size_t>(code - 7)]
                                     : std::string();
  }
}

std::string column_heading_code(int code, const data::ClientRecord& client) {
  switch (code) {
    case 1:
      return year_of(client.FiscalYearEnd);
    case 2:
    case 3:
      return year_of(client.HistoryYearEnd[static_cast<std::size_t>(code - 2)]);
    default:
      return code >= 4 && code <= 11 ? kColumnCodeTexts[static_cast<std::size_t>(code - 4)]
                                     : std::string();
  }
}

void expand_headings(data::ReportSetup& setup, const data::ClientRecord& client, int columns) {
  const bool tax = setup.StatementType == 'T';
  const auto text_of = [&](int code) {
    return tax ? tax_heading_code(code, client) : heading_code(code, client);
  };
  for (std::string& heading : setup.Heading) {
    // An unknown code still counts as a code: the heading becomes blanks instead of showing the
    // typed "*" text.
    if (const int code = code_of(heading); code >= 0)
      heading = center_text(trailing_blanks_cleared(text_of(code)), kHeadingWidth);
    else if (!heading.empty() && heading.front() == '^')
      heading = center_text(heading.substr(1), kHeadingWidth);
  }
  // A footing code is expanded but not centered. A footing starting with "^" keeps that mark until
  // the page end, where it is centered.
  if (const int code = code_of(setup.Footing); code >= 0) setup.Footing = text_of(code);
  for (auto& row : setup.ColumnHeadings)
    for (int c = 0; c < columns; ++c) {
      std::string& heading = row[static_cast<std::size_t>(c)];
      if (const int code = code_of(heading); code >= 0)
        heading = center_text(column_heading_code(code, client), kCellWidth);
    }
}

std::string page_top_line(char footing, bool date_and_time, int columns, const std::string& date,
                          const std::string& time) {
  std::string text;
  if (footing == 'Y')
    text = "WARNING - All totals and subtotals must be footed " + blanks(63) + "  \n";
  else if (date_and_time)
    text = blanks(112);
  if (date_and_time) {
    const std::size_t at = 61 + 16 * static_cast<std::size_t>(std::clamp(columns, 1, 4) - 1);
    // The cut removes the warning's own line end, because the position is at most 61 + 48 = 109
    // and the warning is longer. Warning and date thus share one line.
    text.resize(at, ' ');
    text += date + " " + time + "\n";
  }
  return text;
}

int is_zero_line(const ReportCalc& calc) {
  for (int c = 0; c < calc.column_count; ++c) {
    const double a = calc.columns[static_cast<std::size_t>(c)].amount;
    if (a < -0.0049 || a > 0.0049) return 0;
  }
  return 1;
}

int check_balance_sheet(ReportCalc& calc, const std::vector<data::ReportLine>& lines,
                        bool& out_of_balance) {
  std::array<double, 4> totals{};
  int count = 0;
  // The two totals are measured with the rounding code emptied, so that an adjustment does not
  // hide the difference being looked for. The code is put back before any return.
  const std::string round_key = std::exchange(calc.round_key, std::string());
  for (const data::ReportLine& line : lines) {
    if (line.Underline != 'D') continue;
    // Double-underlined lines past the second are counted but not summed; their count alone makes
    // the result -1, with the rounding and the balance flag left as they were.
    if (++count > 2) continue;
    calc.accumulate_line(line, nullptr);
    for (int c = 0; c < calc.column_count; ++c)
      totals[static_cast<std::size_t>(c)] += calc.columns[static_cast<std::size_t>(c)].amount;
  }
  calc.round_key = round_key;
  if (count != 2) return -1;
  for (int c = 0; c < calc.column_count; ++c) {
    ColumnSpec& col = calc.columns[static_cast<std::size_t>(c)];
    if (col.type != coltype::Amount) continue;
    // The two totals carry opposite signs and cancel when the sheet balances. A remainder of 3
    // units gives a rounding of -300 cents; 11 or more units sets the flag instead, while 10.9 is
    // still accepted.
    const double difference = totals[static_cast<std::size_t>(c)];
    if (std::fabs(std::trunc(difference)) > 10)
      out_of_balance = true;
    else if (!calc.pennies)
      col.rounding = -difference * 100;
  }
  return 0;
}

int PrintedReport::heading_indent() const {
  // Negative for a single column, (17 - 30) / 2 = -6 before the margin; blanks() then yields no
  // indent.
  return (17 * calc_.column_count - 30) / 2 + setup_.LeftMargin;
}

void PrintedReport::print_page_heading(std::string& out) {
  out += std::string(static_cast<std::size_t>(std::max<int>(setup_.TopMargin, 0)), '\n');
  out += top_line_;
  if (setup_.HeaderControl == 'E' || first_page_) {
    for (const std::string& heading : setup_.Heading) out += blanks(heading_indent()) + heading + "\n";
    first_page_ = false;
  }
  out += "\n\n";
  for (std::size_t row = 0; row < 2; ++row) {
    std::string line = blanks(setup_.LeftMargin) + blanks(48);
    bool any = false;
    for (int c = 0; c < calc_.column_count; ++c) {
      const std::string& heading = setup_.ColumnHeadings[row][static_cast<std::size_t>(c)];
      any = any || !data::trimmed(heading).empty();
      line += cell(heading);
    }
    // An empty first heading row is left out, but the second always prints, even when blank.
    if (row == 0 && !any) continue;
    out += line + "\n";
  }
  if (setup_.UnderlineArea == 'F') {
    out += std::string(132, '-');
  } else if (setup_.UnderlineArea == 'U') {
    out += blanks(setup_.LeftMargin) + blanks(47);
    for (int c = 0; c < calc_.column_count; ++c) {
      const auto k = static_cast<std::size_t>(c);
      const bool blank = data::trimmed(setup_.ColumnHeadings[0][k]).empty() &&
                         data::trimmed(setup_.ColumnHeadings[1][k]).empty();
      out += !in_use(calc_.columns[k]) && blank ? blanks(16) : "--------------- ";
    }
  }
  out += "\n";
}

std::string PrintedReport::description(const data::ReportLine& line,
                                       std::string_view text) const {
  // Indent and text share 47 characters, so amounts start in the same column for indents from 0 to
  // 47: an indent of 5 leaves 42 for the text.
  const int width = std::max(47 - line.Indent, 0);
  std::string field(text.substr(0, static_cast<std::size_t>(width)));
  field.resize(static_cast<std::size_t>(width), ' ');
  return blanks(line.Indent + setup_.LeftMargin) + field;
}

void PrintedReport::print_underlines(char underline, const data::ReportLine& line,
                                     bool leading_line_end, std::string& out) {
  // A rule needs an amount line above it. Resetting the count keeps a second rule from following
  // directly on the first.
  if ((underline != 'S' && underline != 'D') || amount_lines_ == 0) return;
  amount_lines_ = 0;
  if (leading_line_end) out += "\n";
  out += description(line, "");
  for (int c = 0; c < calc_.column_count; ++c) {
    if (!in_use(calc_.columns[static_cast<std::size_t>(c)]))
      out += blanks(16);
    else
      out += underline == 'S' ? "--------------  " : "==============  ";
  }
}

void PrintedReport::print_report_line(const data::ReportLine& line,
                                      const std::vector<std::string>& descs, bool out_of_balance,
                                      std::string& out, std::string* audit) {
  // The heading waits for the next line, so a page end on the last line does not start a page with
  // nothing but a heading.
  if (heading_pending_) {
    print_page_heading(out);
    heading_pending_ = false;
  }
  const bool amounts = line.Type == 'B' || line.Type == 'T';
  bool zero = false;
  if (amounts) {
    calc_.accumulate_line(line, audit);
    if (!zero_lines_) {
      zero = is_zero_line(calc_) == 1;
      // The suppressed line's rule is kept and drawn before the next nonzero amount line. With
      // items of 100 and -100, the zero subtotal disappears but its rule still closes the items.
      if (zero && (line.Underline == 'S' || line.Underline == 'D'))
        pending_underline_ = line.Underline;
    }
    if (pending_underline_ != 0 && !zero && amount_lines_ > 0) {
      print_underlines(pending_underline_, line, false, out);
      out += "\n";
      pending_underline_ = 0;
    }
  }
  if (!zero) {
    out += description(line, line.Description);
    for (const std::string& d : descs) out += "\n" + description(line, d);
    if (amounts) {
      for (int c = 0; c < calc_.column_count; ++c) {
        ColumnSpec& col = calc_.columns[static_cast<std::size_t>(c)];
        out += in_use(col) ? format_amount(col, calc_.pennies, line.NormalBalance, line.DollarSign) + " "
                           : blanks(16);
      }
      ++amount_lines_;
    }
    print_underlines(line.Underline, line, true, out);
    if (line.Advance == kPageEnd) {
      out += "\n\n";
      // Both choices add two line ends, so the footing stays on the same row with or without the
      // message.
      out += out_of_balance ? "\n" + blanks(setup_.LeftMargin) + "Out of balance\n" : "\n\n";
      if (!setup_.Footing.empty() && setup_.Footing.front() == '^')
        out += blanks(heading_indent()) + center_text(setup_.Footing.substr(1), kHeadingWidth);
      else
        out += blanks(setup_.LeftMargin) + setup_.Footing;
      out += "\f";
      heading_pending_ = true;
    } else {
      // Advance counts line ends; zero leaves the printed line open for the next one.
      out += std::string(static_cast<std::size_t>(std::max<int>(line.Advance, 0)), '\n');
    }
  }
  // A total ends the group, so a rule still held over is dropped and does not reach the lines
  // after it.
  if (line.Type == 'T') pending_underline_ = 0;
}

}  // namespace kova::stmtgen
