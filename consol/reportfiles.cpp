#include "consol/reportfiles.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/consolfiles.h"
#include "data/fields.h"

namespace kova::consol {

namespace {

std::string apostrophes(std::string text) {
  std::replace(text.begin(), text.end(), '"', '\'');
  return text;
}

std::string trimmed(std::string_view text) { return std::string(data::trimmed(text)); }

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
  const AccountDescriptor& d = r.descriptor;
  std::string line = data::quoted_item(trimmed(r.row.Number));
  for (const std::string* text : {&d.Title, &d.Type, &d.LeadSheet, &d.Subcode, &d.Review})
    line += "," + data::quoted_item(trimmed(*text));
  for (std::size_t k = 0; k < clients; ++k)
    line += "," + data::number_print_form(r.row.Amounts[k] / 100);
  return line;
}

std::string acctemp1_line(const ConsolidatedRow& r) {
  const AccountDescriptor& d = r.descriptor;
  data::ConsolLine line;
  line.text(data::padded(r.row.Number, 8));
  for (const std::string* text : {&d.Title, &d.Type, &d.LeadSheet, &d.Subcode, &d.Review,
                                  &d.Option1, &d.Option2, &d.TaxCode, &d.WorkPaper})
    line.text(*text);
  return line.str();
}

// The StatementRow's fields as REPORTFILES takes them.
struct StatementRecord {
  std::string number, type, title;
  std::array<double, kMergeClients> amounts{};  // clients 1 to 15, cents
};

StatementRecord decode_statement_row(std::string_view bytes) {
  StatementRecord r;
  r.number = std::string(bytes.substr(0, 8));
  r.type = std::string(bytes.substr(8, 2));
  r.title = std::string(bytes.substr(10, 20));
  for (int k = 1; k <= kMergeClients; ++k)
    r.amounts[static_cast<std::size_t>(k - 1)] =
        data::get_amount(bytes, static_cast<std::size_t>(150 - 8 * k));
  return r;
}

std::string statement_file_line(const StatementRecord& r) {
  std::vector<double> totals;
  for (const double cents : r.amounts) totals.push_back(cents / 100);
  return data::statement_line({r.number, r.type, r.title, data::statement_amounts(totals)});
}

}  // namespace

std::vector<ConsolidatedRow> consolidated_rows(const ClientMerge& merge) {
  std::vector<ConsolidatedRow> rows;
  rows.reserve(merge.bal().size() + merge.temp().size());
  const auto add = [&rows](const std::vector<AmountRow>& amounts,
                           const std::vector<AccountDescriptor>& descriptors) {
    for (std::size_t r = 0; r < amounts.size(); ++r) {
      ConsolidatedRow row{amounts[r], descriptors[r]};
      row.row.Number = apostrophes(row.row.Number);
      row.descriptor.Title = apostrophes(row.descriptor.Title);
      rows.push_back(std::move(row));
    }
  };
  add(merge.bal(), merge.bal_descriptors());
  add(merge.temp(), merge.temp_descriptors());
  return rows;
}

std::string statement_row(const ConsolidatedRow& r) {
  std::string bytes = data::padded(r.row.Number, 8) + data::padded(r.descriptor.Type, 2) +
                      data::padded(r.descriptor.Title, 20);
  for (int k = kMergeClients; k >= 1; --k)
    bytes += data::mbf_bytes(r.row.Amounts[static_cast<std::size_t>(k - 1)]);
  return bytes;
}

OutputStage output_stage(const std::vector<ConsolidatedRow>& rows,
                         const std::vector<std::string>& names, const std::string& balance_name) {
  OutputStage out;
  out.consdata = {" ", "\" Consolidation by Account Number and " + balance_name + " Balance\"",
                  " ", column_headings(names), " "};
  const std::size_t clients = std::min<std::size_t>(names.size(), kMergeClients);
  out.acctemp3.reserve(rows.size() * kStatementRowLength);
  for (const ConsolidatedRow& r : rows) {
    out.consdata.push_back(consdata_row(r, clients));
    double total = 0;
    for (std::size_t k = 0; k < clients; ++k) total += r.row.Amounts[k];
    out.acctemp2.push_back(data::number_print_form(total));
    out.acctemp3 += statement_row(r);
    out.acctemp1.push_back(acctemp1_line(r));
  }
  return out;
}

ReportFiles REPORTFILES(const std::string& acctemp3, const std::vector<std::string>& names,
                        const std::string& first_fiscal_year_end,
                        const std::string& balance_name) {
  std::vector<StatementRecord> records;
  const std::size_t count = acctemp3.size() / kStatementRowLength;
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i)
    records.push_back(decode_statement_row(
        std::string_view(acctemp3).substr(i * kStatementRowLength, kStatementRowLength)));
  std::stable_sort(records.begin(), records.end(),
                   [](const StatementRecord& a, const StatementRecord& b) {
                     return a.number < b.number;
                   });
  ReportFiles files;
  const char* const balance_types[] = {"AC", "AN", "LC", "LN", "RN"};
  const char* const income_types[] = {"IN", "EN", "MN", nullptr, nullptr};
  for (int pass = 0; pass < 5; ++pass) {
    for (const StatementRecord& r : records) {
      if (r.type == balance_types[pass]) files.all_bal.push_back(statement_file_line(r));
      if (income_types[pass] && r.type == income_types[pass])
        files.all_inc.push_back(statement_file_line(r));
    }
  }
  std::vector<std::string> trimmed_names;
  for (const std::string& name : names) trimmed_names.push_back(trimmed(name));
  files.pramsb = data::pramsb_lines(trimmed_names);
  data::ConsolParams params;
  params.clients = static_cast<int>(names.size());
  params.fiscal_year_end = first_fiscal_year_end;
  params.balance_lines = static_cast<int>(files.all_bal.size());
  params.income_lines = static_cast<int>(files.all_inc.size());
  params.key_name = "Account Number";
  params.balance_name = balance_name + " Balance";
  files.pramsa = data::pramsa_lines(params);
  return files;
}

}  // namespace kova::consol
