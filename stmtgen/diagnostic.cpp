/*
 * Builds the diagnostic report as one string that each printing step appends to. Chart accounts
 * are first summed by account type, then the listing header, run parameters and trial-balance
 * amounts form the first page. For balance sheets and income statements a warning section follows
 * when the key array holds an account that the statement left out or wrongly took in. Amounts stay
 * in cents until they are formatted, and just the amount-type columns are shown. The page number
 * and the count of warning rows are kept in the object, so the printing steps depend on the order
 * in which they run.
 */
#include "stmtgen/diagnostic.h"

#include <cctype>
#include <cstdio>

#include "stmtgen/reportout.h"

namespace kova::stmtgen {

namespace {

constexpr int kWarningPageLines = 46;
constexpr char kFormFeed = 12;

// Indexed by a column term's item number, 1 to 12; the empty entry 0 keeps the numbers and names
// aligned.
const char* const kItemNames[] = {"",
                                  "Book Balance",
                                  "Adjusted Balance",
                                  "Report Balance",
                                  "Tax Balance",
                                  "Adj Hist Bal 1",
                                  "Adj Hist Bal 2",
                                  "Adj Hist Bal 3",
                                  "Adj Hist Bal 4",
                                  "Adj Hist Bal 5",
                                  "Adj Hist Bal 6",
                                  "Report Hist Bal",
                                  "Tax Hist Bal"};
const char* const kColumnNames[] = {"First Column:", "Second Column:", "Third Column:",
                                    "Fourth Column:"};

// Makes a terminated copy, because a string_view has no guaranteed ending null for the %s formats.
std::string text(std::string_view view) { return std::string(view); }

const char* statement_name(char type) {
  switch (type) {
    case 'B':
      return "BALANCE SHEET";
    case 'I':
      return "INCOME STATEMENT";
    case 'M':
      return "MANAGEMENT";
    case 'T':
      return "TAX";
    default:
      return "report type";
  }
}

// The rounding code up to the first character after its first that is
// neither a letter nor a digit.
std::string cut_rounding_code(const std::string& code) {
  // The first character is kept whatever it is: "A12 B" becomes "A12", and "-5/X" becomes "-5".
  std::size_t end = 1;
  while (end < code.size() && std::isalnum(static_cast<unsigned char>(code[end]))) ++end;
  return code.substr(0, end);
}

}  // namespace

std::string code_type_name(char code_type) {
  switch (code_type) {
    case '1':
      return "LS / Sub Code  ";
    case '2':
      return "LS Code Only";
    case '3':
      return "Option Code 1";
    case '4':
      return "Option Code 2";
    case '5':
      return "Tax Code";
    default:
      return {};
  }
}

// The second letter matters just for A and L, where anything but C, even a missing letter, counts
// as non-current: "A" gives AN. The results index TypeTotals::sums, so -1 must be tested before
// use.
int wtb_type(std::string_view t) {
  const char second = t.size() > 1 ? t[1] : ' ';
  switch (t.empty() ? ' ' : t[0]) {
    case 'A':
      return second == 'C' ? wtb::AC : wtb::AN;
    case 'L':
      return second == 'C' ? wtb::LC : wtb::LN;
    case 'R':
      return wtb::RN;
    case 'I':
      return wtb::IN;
    case 'E':
      return wtb::EN;
    case 'M':
      return wtb::MN;
    default:
      return -1;
  }
}

std::vector<int> DiagnosticReport::amount_columns() const {
  std::vector<int> out;
  // The limit of 4 matches the width of the totals and column headings, which are indexed with
  // these numbers.
  for (int c = 0; c < calc_.column_count && c < 4; ++c)
    if (calc_.columns[static_cast<std::size_t>(c)].type == coltype::Amount) out.push_back(c);
  return out;
}

// Walks the chart itself, not the key array, so accounts the statement never used are counted too.
// That is what makes these sums a check on the statement.
TypeTotals DiagnosticReport::type_totals() const {
  TypeTotals totals;
  const std::vector<int> columns = amount_columns();
  for (int n = 1; n <= chart_.count(); ++n) {
    const int type = wtb_type(chart_.type(n));
    // An account of an unknown type belongs to no type; the report lists it.
    if (type < 0) {
      totals.unknown.push_back(n);
      continue;
    }
    // entry_value takes a key, so a temporary one carrying just the record number stands for the
    // account.
    LeadKey account;
    account.record = n;
    for (int c : columns)
      totals.sums[static_cast<std::size_t>(type)][static_cast<std::size_t>(c)] +=
          calc_.entry_value(account, c);
  }
  return totals;
}

void DiagnosticReport::print_listing_header(std::string& out) {
  ++page_;
  out += "\n\n\n";
  // Centres the client name in 129 columns: a name of 29 characters gets (129 - 29) / 2 = 50
  // blanks. A longer name than the line makes the value negative, and it is then treated as 0.
  const int pad = (129 - static_cast<int>(run_.client_name.size())) / 2;
  out += std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + run_.client_name + "\n";
  // A blank printed through %50c is a run of 50 spaces; the other wide %c fields in this header
  // work the same way.
  append_format(out, "%50cFINANCIAL STATEMENT GENERATOR%41cPage: %2d\n", ' ', ' ', page_);
  append_format(out, "Date: %s%40cReport File Listing\n", run_.date.c_str(), ' ');
  append_format(out, "Time: %s%44cDiagnostic Report%20cStatement Type: %s\n", run_.time.c_str(), ' ', ' ',
      statement_name(setup_.StatementType));
  append_format(out, "Report Name: %-6s.%-3s%69cUsing:          %s\n", run_.report_name.c_str(),
      run_.extension.c_str(), ' ', code_type_name(setup_.CodeType).c_str());
  append_format(out, "Report Description: %-35s\n", setup_.Description.c_str());
  append_format(out, "Client Extension: %-35s\n", run_.client_extension.c_str());
  out += std::string(131, '=') + "\n\n";
}

void DiagnosticReport::print_column_description(int c, std::string& out) const {
  const ColumnSpec& col = calc_.columns[static_cast<std::size_t>(c)];
  append_format(out, "\n      %-30s", kColumnNames[c]);
  // The column's label is already out, so an unused column shows its label with nothing after it.
  if (c >= calc_.column_count || col.type == coltype::Unused) return;
  if (col.type == coltype::Percent || col.type == coltype::Ratio) {
    append_format(out, col.type == coltype::Percent ? "Percent - Divisor = %s" : "Ratio - Divisor = %s",
        fmt_num(col.divisor / 100, 2).c_str());
    return;
  }
  // Terms are packed from the front, and the first sign of 0 ends the list.
  for (int t = 0; t < kTerms && col.signs[static_cast<std::size_t>(t)] != 0; ++t) {
    // Starts a second line before the sixth term, indented by 30 blanks.
    if (t == 5) append_format(out, "\n%30s", " ");
    const int item = col.items[static_cast<std::size_t>(t)];
    append_format(out, "%s ", item >= 1 && item <= 12 ? kItemNames[item] : "");
    // The operator printed after a term belongs to the next one: items 1 and 2 with a negative
    // second sign give "Book Balance - Adjusted Balance".
    if (t + 1 < kTerms && col.signs[static_cast<std::size_t>(t + 1)] != 0)
      append_format(out, "%c ", col.signs[static_cast<std::size_t>(t + 1)] < 0 ? '-' : '+');
  }
}

void DiagnosticReport::print_report_parameters(std::string& out) const {
  out += "\n\n    Report Parameters\n";
  append_format(out, "\n      Top Margin:        %d", setup_.TopMargin);
  append_format(out, "%50s %14d\n", "Left Margin:", setup_.LeftMargin);
  const std::string& code = run_.rounding_typed;
  // Rounding is shown for balance sheets alone, and a typed "0" counts as no rounding, the same as
  // an empty code.
  if (setup_.StatementType == 'B' && !code.empty() && code != "0") {
    append_format(out, "      Rounding Code:    %s\n", cut_rounding_code(code).c_str());
    for (int c = 0; c < 4; ++c) {
      const ColumnSpec& col = calc_.columns[static_cast<std::size_t>(c)];
      if (col.type == coltype::Amount)
        append_format(out, "      Rounding Amount Column %d:  %-.2lf\n", c + 1, col.rounding / 100);
    }
  }
  append_format(out, "      Print line if all columns are zero:  %s\n", run_.zero_lines ? "Yes" : "No");
  append_format(out, "      Partial Printout:  %s\n", run_.designator == '0' ? "No" : "Yes");
  append_format(out, "     %-18s   %-14s\n", run_.partial[0].c_str(), run_.partial[1].c_str());
  for (int c = 0; c < 4; ++c) print_column_description(c, out);
  out += "\n\n";
}

// Adds up the given types for each amount column, applies the sign and turns cents into dollars.
// Credit balances are negative in the sums, so credit rows pass -1 to print as positive: IN of
// -500000 and EN of 300000 give a net income of -1 * -200000 / 100 = 2000 dollars.
void DiagnosticReport::print_wtb_row(const char* label, const TypeTotals& totals,
                                     std::initializer_list<int> types, double sign,
                                     std::string& out) const {
  append_format(out, "%-43s", label);
  for (int c : amount_columns()) {
    double sum = 0;
    for (int t : types)
      sum += totals.sums[static_cast<std::size_t>(t)][static_cast<std::size_t>(c)];
    append_format(out, "%15s ", fmt_num(sign * sum / 100, 2).c_str());
  }
  out += "\n";
}

// The 43 blanks and the 15 characters plus a blank for each column repeat the widths in
// print_wtb_row; change them together or the rules no longer sit under the amounts.
void DiagnosticReport::print_rule(char rule, std::string& out) const {
  out += std::string(43, ' ');
  for (std::size_t k = 0; k < amount_columns().size(); ++k)
    out += std::string(15, rule) + " ";
  out += "\n";
}

void DiagnosticReport::print_wtb_amounts(const TypeTotals& totals, std::string& out) const {
  using namespace wtb;
  out +=
      "    Following are the correct amounts from the Working Trial Balance.  Verify these "
      "amounts against your generated report.\n";
  out += "\n       BALANCE SHEET AMOUNTS\n\n";
  for (int row = 0; row < 2; ++row) {
    append_format(out, "%-43s", row == 0 ? "    Account" : "    Type");
    for (int c : amount_columns())
      append_format(out, "%-15s ",
          setup_.ColumnHeadings[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)].c_str());
    out += "\n";
  }
  out += "\n\n";
  print_wtb_row("      AC Current Assets", totals, {AC}, 1, out);
  print_wtb_row("      AN Non-Current Assets", totals, {AN}, 1, out);
  print_rule('-', out);
  // This total equals the liabilities and equity total below when the seven types AC to EN sum to
  // zero, which is why net income is part of that second total. MN accounts are summed but appear
  // in no row.
  print_wtb_row("           Total Assets", totals, {AC, AN}, 1, out);
  print_rule('=', out);
  out += "\n";
  print_wtb_row("      LC Current Liabilities", totals, {LC}, -1, out);
  print_wtb_row("      LN Non-Current Liabilities", totals, {LN}, -1, out);
  print_wtb_row("      RN Equity", totals, {RN}, -1, out);
  print_wtb_row(" IN & EN Net Income", totals, {IN, EN}, -1, out);
  print_rule('-', out);
  out += "           Total Liabilities and\n";
  print_wtb_row("             Stockholders' Equity", totals, {LC, LN, RN, IN, EN}, -1, out);
  print_rule('=', out);
  out += "\n     INCOME STATEMENT AMOUNTS\n";
  print_wtb_row("    IN Income", totals, {IN}, -1, out);
  // Expenses are debit balances and keep their sign here, while the net income row takes IN and EN
  // together with the sign reversed.
  print_wtb_row("    EN Expenses", totals, {EN}, 1, out);
  print_rule('-', out);
  print_wtb_row("         Net Income", totals, {IN, EN}, -1, out);
  print_rule('=', out);
  print_unknown_types(totals, out);
}

void DiagnosticReport::print_unknown_types(const TypeTotals& totals, std::string& out) const {
  if (totals.unknown.empty()) return;
  out += "\n     Accounts of an unknown account type, in no total:\n";
  for (int n : totals.unknown)
    append_format(out, "      %-9s %2s\n", text(chart_.number(n)).c_str(), text(chart_.type(n)).c_str());
}

bool DiagnosticReport::listed(const LeadKey& entry, bool income, bool used) const {
  if (entry.record == 0 || entry.used != used) return false;
  return income ? entry.type == 'I' || entry.type == 'E'
                : entry.type == 'A' || entry.type == 'L' || entry.type == 'R';
}

int DiagnosticReport::account_warnings_needed() const {
  const bool type_i = setup_.StatementType == 'I';
  for (const LeadKey& entry : keys_.entries)
    if (listed(entry, false, type_i) || (type_i && listed(entry, true, false))) return 1;
  return 0;
}

void DiagnosticReport::print_account_warning(const LeadKey& entry, std::string& out) const {
  const int n = entry.record;
  const std::string code = text(chart_.code(n, setup_.CodeType));
  // The line end comes first because the title rows stop without one; each account thus starts its
  // own line.
  append_format(out, "\n%-9s %-23s %3s   %2s  %6s", text(chart_.number(n)).c_str(),
      text(chart_.title(n)).c_str(), text(chart_.type(n)).c_str(), text(chart_.lead(n)).c_str(),
      code.c_str());
  for (int c : amount_columns()) append_format(out, " %15s", fmt_num(calc_.entry_value(entry, c) / 100, 2).c_str());
}

void DiagnosticReport::print_warning_titles(std::string& out) const {
  const std::vector<int> columns = amount_columns();
  append_format(out, "%-16s %-14s %5s %6s %5s   ", "Account", "Account", "Acct", "Lead", " Code ");
  // Heading rows 0 and 1 are printed above the same amount columns, in the same order, as the
  // account rows.
  for (int c : columns) append_format(out, "%-15s ", setup_.ColumnHeadings[0][static_cast<std::size_t>(c)].c_str());
  append_format(out, "\n%-16s %-14s %5s %6s %5s   ", "Number", " Title", "Type", "Sheet", " ");
  for (int c : columns) append_format(out, "%-15s ", setup_.ColumnHeadings[1][static_cast<std::size_t>(c)].c_str());
  append_format(out, "\n%-16s %s %s %s %s", "-------", "-------        ", "----", " -----", "----- ");
  for (std::size_t k = 0; k < columns.size(); ++k) out += "--------------- ";
}

void DiagnosticReport::print_warning_group(bool income, bool used, std::string& out) {
  for (const LeadKey& entry : keys_.entries) {
    if (!listed(entry, income, used)) continue;
    print_account_warning(entry, out);
    // Once 46 rows are counted the page is ended and a new header printed. The count is kept in
    // the object, so the second group carries on from where the first stopped.
    if (++page_lines_ >= kWarningPageLines) {
      page_lines_ = 0;
      out += kFormFeed;
      print_listing_header(out);
    }
  }
}

void DiagnosticReport::print_account_warnings(std::string& out) {
  print_listing_header(out);
  const bool type_i = setup_.StatementType == 'I';
  out += "\n\nWARNING MESSAGES:\n";
  if (run_.posting_needed) out += "     *LEAD SHEET POSTING HAS NOT BEEN DONE\n";
  out += type_i ? "     Balance Sheet accounts included on this report:\n"
                : "     Balance Sheet accounts not included on this report:\n";
  print_warning_titles(out);
  page_lines_ = 0;
  // For an income statement this lists the balance sheet accounts that were used; for a balance
  // sheet, those that were not.
  print_warning_group(false, type_i, out);
  if (type_i) {
    out += "\n\n     Income Statement accounts not included on this report:\n\n";
    // Counts the four line ends of the heading just added. After 40 accounts in the first group
    // the count becomes 44, and two more accounts fill the page.
    page_lines_ += 4;
    print_warning_group(true, false, out);
  }
  out += kFormFeed;
}

// Page numbers continue from the object's last page, so a second call on the same object does not
// start again at 1.
std::string DiagnosticReport::print_diagnostic_report() {
  std::string out;
  const TypeTotals totals = type_totals();
  print_listing_header(out);
  print_report_parameters(out);
  print_wtb_amounts(totals, out);
  out += "\n";
  out += kFormFeed;
  // The first page already ended with a form feed, so the warnings begin on a new page. Other
  // statement types get no warnings, whatever their keys hold.
  if ((setup_.StatementType == 'I' || setup_.StatementType == 'B') && account_warnings_needed() == 1)
    print_account_warnings(out);
  return out;
}

}  // namespace kova::stmtgen
