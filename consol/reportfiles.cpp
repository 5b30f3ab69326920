/*
 * Turns the merged rows of a consolidation into the lines of its output files and the accounts of
 * the consolidated chart. The rows are first gathered as pointers into the merge, and the other
 * functions work from that list without changing it. Amounts are held in hundredths: the text
 * files get them divided by 100, the chart gets the undivided row total. REPORTFILES sorts and
 * splits the rows first, because the parameter lines carry the resulting line counts.
 */
#include "consol/reportfiles.h"

#include <algorithm>
#include <string_view>

#include "consol/consolidatedclient.h"
#include "data/consolfiles.h"
#include "data/fields.h"

namespace kova::consol {

namespace {

// Line 4 of CONSDATA: the column headings and the first 10 characters of
// each client's name.
std::string column_headings(const std::vector<std::string>& names) {
  std::string line = data::quoted_item(" Acct Number");
  for (const char* heading : {"Title", "Type", "LSC", "LSSUB", "ARC"})
    line += "," + data::quoted_item(heading);
  for (const std::string& name : names)
    line += "," + data::quoted_item(data::padded(name, kClientNameLength).substr(0, 10));
  return line + " ";
}

std::string consdata_row(const ConsolidatedRow& r, std::size_t clients) {
  // The form of zero is made once and reused, so empty client columns need no conversion.
  static const std::string zero = data::number_print_form(0);
  const AccountDescriptor& d = *r.descriptor;
  std::string line;
  line.reserve(64 + 12 * clients);
  line += data::quoted_item(data::trimmed(r.row->Number));
  for (const std::string* text : {&d.Title, &d.Type, &d.LeadSheet, &d.Subcode, &d.Review}) {
    line += ',';
    line += data::quoted_item(data::trimmed(*text));
  }
  // The caller has already limited clients to kMergeClients, the number of amounts a row is read
  // for.
  for (std::size_t k = 0; k < clients; ++k) {
    line += ',';
    const double amount = r.row->Amounts[k];
    // An amount of 12345 is printed as 123.45.
    line += amount == 0 ? zero : data::number_print_form(amount / 100);
  }
  return line;
}

// ALL_BAL's or ALL_INC's line of a row: the number, type and title, 30
// fixed zeros, then clients 15 down to 1 in currency units.
std::string statement_file_line(const ConsolidatedRow& r) {
  // Built on the first call only. The zeros fill the columns above kMergeClients, so each line has
  // the full kClientColumns amounts however many clients were merged.
  static const std::string fixed_zeros = [] {
    std::string z;
    for (int i = 0; i < data::kClientColumns - kMergeClients; ++i) z += ",0";
    return z;
  }();
  std::string line;
  line.reserve(48 + fixed_zeros.size() + 12 * kMergeClients);
  line += data::quoted_item(r.row->Number);
  line += ',';
  line += data::quoted_item(r.descriptor->Type);
  line += ',';
  line += data::quoted_item(r.descriptor->Title);
  line += fixed_zeros;
  // Counts from the highest client down, so client 1 ends the line. k is unsigned and stops at 1,
  // which keeps k - 1 within the array.
  for (std::size_t k = kMergeClients; k >= 1; --k) {
    const double amount = r.row->Amounts[k - 1];
    line += ',';
    line += amount == 0 ? std::string("0") : data::number_write_form(amount / 100);
  }
  return line;
}

}  // namespace

// The rows point into the merge, which must outlive them and must not gain or lose rows while they
// are in use. Entry r of each descriptor list belongs to row r of its table. The BAL rows come
// first, an order that later decides between equal account numbers.
std::vector<ConsolidatedRow> consolidated_rows(const ClientMerge& merge) {
  std::vector<ConsolidatedRow> rows;
  rows.reserve(merge.bal().size() + merge.temp().size());
  for (std::size_t r = 0; r < merge.bal().size(); ++r)
    rows.push_back({&merge.bal()[r], &merge.bal_descriptors()[r]});
  for (std::size_t r = 0; r < merge.temp().size(); ++r)
    rows.push_back({&merge.temp()[r], &merge.temp_descriptors()[r]});
  return rows;
}

std::vector<std::string> consdata_lines(const std::vector<ConsolidatedRow>& rows,
                                        const std::vector<std::string>& names,
                                        const std::string& balance_name) {
  // Five fixed lines come before the first account row; the blank ones are a single space, not
  // empty.
  std::vector<std::string> lines = {
      " ", "\" Consolidation by Account Number and " + balance_name + " Balance\"", " ",
      column_headings(names), " "};
  lines.reserve(lines.size() + rows.size());
  const std::size_t clients = std::min<std::size_t>(names.size(), kMergeClients);
  for (const ConsolidatedRow& r : rows) lines.push_back(consdata_row(r, clients));
  return lines;
}

// Adds the amounts undivided: 10000 and -2500 give 7500. Columns beyond the number of clients are
// left out.
double row_total(const ConsolidatedRow& row, std::size_t clients) {
  double total = 0;
  for (std::size_t k = 0; k < std::min<std::size_t>(clients, kMergeClients); ++k)
    total += row.row->Amounts[k];
  return total;
}

std::vector<data::ChartRecord> conschart_accounts(const std::vector<ConsolidatedRow>& rows,
                                                  std::size_t clients) {
  std::vector<data::ChartRecord> accounts;
  accounts.reserve(rows.size());
  // One record is reused for all rows to save allocations. Each text field set below is
  // overwritten on every round, so no text set for one account carries over to the next.
  data::ChartRecord texts;
  for (const ConsolidatedRow& r : rows) {
    const AccountDescriptor& d = *r.descriptor;
    texts.AccountNumber.assign(r.row->Number);
    texts.Title.assign(d.Title);
    // Double quotes become apostrophes in the number and title: 5" PIPE turns into 5' PIPE.
    std::replace(texts.AccountNumber.begin(), texts.AccountNumber.end(), '"', '\'');
    std::replace(texts.Title.begin(), texts.Title.end(), '"', '\'');
    texts.AccountType = d.Type;
    texts.LeadSheetCode = d.LeadSheet;
    texts.Subcode = d.Subcode;
    texts.ReviewCode = d.Review;
    texts.OptionCode1 = d.Option1;
    texts.OptionCode2 = d.Option2;
    texts.TaxCode = d.TaxCode;
    texts.WorkPaperRef = d.WorkPaper;
    accounts.push_back(consolidated_account(texts, row_total(r, clients)));
  }
  return accounts;
}

ReportFiles REPORTFILES(const std::vector<ConsolidatedRow>& rows,
                        const std::vector<std::string>& names,
                        const std::string& first_fiscal_year_end,
                        const std::string& balance_name) {
  // The rows in account-number order, equal numbers as they stood.
  std::vector<std::string> keys;
  keys.reserve(rows.size());
  for (const ConsolidatedRow& r : rows) keys.push_back(data::with_apostrophes(r.row->Number));
  // Positions are sorted instead of the rows, so keys, rows and kind keep sharing one index.
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  // Five passes: AC AN LC LN RN to ALL_BAL and IN EN MN to ALL_INC, each
  // in account-number order; other types go to neither file.
  constexpr std::string_view kTypes[] = {"AC", "IN", "AN", "EN", "LC", "MN", "LN", "RN"};
  // A type not in the list stays at -1, which no pass matches.
  std::vector<int> kind(rows.size(), -1);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int t = 0; t < 8; ++t)
      if (rows[i].descriptor->Type == kTypes[t]) kind[i] = t;
  ReportFiles files;
  // Type comes before number: AC 200, LC 050 and AC 100 reach ALL_BAL as AC 100, AC 200, LC 050.
  for (int t = 0; t < 8; ++t)
    for (const std::size_t i : order)
      if (kind[i] == t)
        (t == 1 || t == 3 || t == 5 ? files.all_inc : files.all_bal)
            .push_back(statement_file_line(rows[i]));
  std::vector<std::string> trimmed_names;
  for (const std::string& name : names) trimmed_names.emplace_back(data::trimmed(name));
  files.pramsb = data::pramsb_lines(trimmed_names);
  data::ConsolParams params;
  params.clients = static_cast<int>(names.size());
  params.fiscal_year_end = first_fiscal_year_end;
  // Both counts are taken after the passes and leave out rows whose type went to neither file.
  params.balance_lines = static_cast<int>(files.all_bal.size());
  params.income_lines = static_cast<int>(files.all_inc.size());
  params.key_name = "Account Number";
  params.balance_name = balance_name + " Balance";
  files.pramsa = data::pramsa_lines(params);
  return files;
}

}  // namespace kova::consol
