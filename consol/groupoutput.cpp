/*
 * Turns the client totals of a finished run into its output files, first wholly in memory and then
 * on disk. The totals are lined up with the code table, split by side into balance and income
 * codes, and from these two lists come the parameter, column, spreadsheet, statement and account
 * data, so that they all agree on order and wording. The writing step then puts the files in place
 * inside one rollback scope, with the consolidated client made between the spreadsheet data and
 * the statement lines. Any failed step returns before the commit.
 */
#include "consol/groupoutput.h"

#include <algorithm>
#include <cmath>

#include "data/consolfiles.h"
#include "data/fields.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"

namespace kova::consol {

namespace {

constexpr std::size_t kConsdataClients = 15;
constexpr std::array<const char*, 5> kBalanceTypes = {"AC", "AN", "LC", "LN", "RN"};
constexpr std::array<const char*, 3> kIncomeTypes = {"IN", "EN", "MN"};

// A code as the output files carry it, with its type and each client's
// total (client 1 first).
struct OutputCode {
  std::string code;
  std::string type;  // 2 characters
  std::string description;
  std::vector<double> totals;
};

// Picks the codes of one side in table order. Each entry of totals must have a value for every
// code of the table, as merge_client_totals makes them, because it is indexed by table position
// without a check.
std::vector<OutputCode> output_codes(const GroupingTable& table,
                                     const std::vector<std::vector<double>>& totals, char side) {
  std::vector<OutputCode> out;
  for (int k = 1; k <= table.size(); ++k) {
    const GroupingCode& code = table.at(k);
    if (code.side != side) continue;
    // The code takes its output form only here; the totals are found by the position k, so the
    // changed spelling cannot affect which amounts belong to it.
    OutputCode o{data::output_code(code.code), data::padded(code.type, 2), code.description, {}};
    for (const std::vector<double>& client : totals)
      o.totals.push_back(client[static_cast<std::size_t>(k - 1)]);
    out.push_back(std::move(o));
  }
  return out;
}

// The consolidated total in cents: each client's total in whole cents.
double consolidated_cents(const std::vector<double>& totals) {
  // Rounding comes before adding, so the result equals the sum of the clients' rounded amounts.
  // Two clients with 10.004 each give 1000 + 1000 = 2000 cents, where rounding their sum, 20.008,
  // would give 2001. Halves go away from zero: -0.125 counts as -13 cents.
  double cents = 0;
  for (const double t : totals) cents += std::round(t * 100);
  return cents;
}

// The statement lines of a side by type in the order given; a blank type
// counts as AN.
std::vector<std::string> statement_lines(const std::vector<OutputCode>& codes,
                                         const auto& types) {
  std::vector<std::string> lines;
  // The types form the outer loop, so lines are grouped by type in the order of the list and keep
  // table order within a type. A code whose type is not in the list gets no line.
  for (const char* t : types)
    for (const OutputCode& c : codes) {
      const std::string type = data::trimmed(c.type).empty() ? "AN" : c.type;
      if (type != t) continue;
      lines.push_back(data::statement_line(
          {data::padded(c.code, 5), type, c.description, data::statement_amounts(c.totals)}));
    }
  return lines;
}

// Appends one side to the outputs. The caller must keep m no greater than the number of totals in
// each code, since the first m are copied by iterator. consdata and accounts are shared by both
// sides and grow with each call.
void add_side(const std::vector<OutputCode>& codes, int key, std::vector<std::string>& pramsx,
              std::array<std::vector<std::string>, 4>& columns, std::vector<std::string>& consdata,
              std::size_t m, std::vector<data::ChartRecord>& accounts) {
  for (const OutputCode& c : codes) {
    pramsx.push_back(data::code_line({c.code, c.type, c.description}));
    const auto lines = data::column_lines(c.code, c.type, data::client_columns(c.totals));
    for (std::size_t f = 0; f < lines.size(); ++f) columns[f].push_back(lines[f]);
    const std::vector<double> shown(c.totals.begin(),
                                    c.totals.begin() + static_cast<std::ptrdiff_t>(m));
    consdata.push_back(data::consdata_row({c.code, c.type, c.description, shown}));
    // The account sums all clients, not just the m shown in the spreadsheet row: with 20 clients
    // the row carries 15 amounts, but the account holds the total of 20.
    accounts.push_back(
        grouping_code_account(c.code, c.type, c.description, consolidated_cents(c.totals), key));
  }
}

bool write_lines(const std::string& name, const std::vector<std::string>& lines) {
  return data::write_consol_lines(name, lines);
}

void show_step(lib::Frame& frame, const char* text, int row, int col) {
  frame.SHOWTITLE("");
  lib::VIDPRINT(text, row, col, frame.normal_attr());
  lib::VIDPRINT("Please Wait", row + 2, 34, frame.normal_attr());
}

}  // namespace

std::vector<std::vector<double>> merge_client_totals(const GroupingRun& run) {
  std::vector<std::vector<double>> totals;
  for (const std::vector<data::CodeTotal>& block : run.client_totals) {
    std::vector<double>& client =
        totals.emplace_back(static_cast<std::size_t>(run.table.size()), 0.0);
    // The blocks are matched by code, not by position, as a client's block need not follow the
    // order of the final table. A code found twice in a block is added up, and one that the lookup
    // does not find adds nothing.
    for (const data::CodeTotal& t : block)
      if (const int k = run.table.lookup_code(t.code); k > 0)
        client[static_cast<std::size_t>(k - 1)] += t.total;
  }
  return totals;
}

GroupingFiles make_grouping_files(const GroupingRun& r) {
  GroupingFiles f;
  const std::vector<std::vector<double>> totals = merge_client_totals(r);
  const std::vector<OutputCode> balance = output_codes(r.table, totals, 'C');
  const std::vector<OutputCode> income = output_codes(r.table, totals, 'D');
  const std::size_t n = totals.size();
  for (const std::vector<double>& client : totals) f.ran += data::ran_record(client);

  data::ConsolParams params;
  params.clients = static_cast<int>(n);
  params.fiscal_year_end = r.last_fiscal_year_end;
  params.balance_lines = static_cast<int>(balance.size());
  params.income_lines = static_cast<int>(income.size());
  params.key_name = std::string(data::key_name(r.key));
  params.balance_name = std::string(data::balance_name(r.balance));
  f.pramsa = data::pramsa_lines(params);
  f.pramsb = data::pramsb_lines(r.client_names);

  // The smallest of the three limits keeps both the name range and the totals range within bounds:
  // 20 clients with 20 names give 15, 3 clients with 3 names give 3.
  const std::size_t m = std::min({n, kConsdataClients, r.client_names.size()});
  const std::vector<std::string> names(r.client_names.begin(),
                                       r.client_names.begin() + static_cast<std::ptrdiff_t>(m));
  f.consdata = data::consdata_heading(data::key_short_name(r.key),
                                      data::balance_short_name(r.balance), names);
  // Balance goes before income because both calls append to the same consdata and accounts;
  // swapping them would reorder the spreadsheet rows and the consolidated chart.
  add_side(balance, r.key, f.pramsc, f.balance_columns, f.consdata, m, f.accounts);
  add_side(income, r.key, f.pramsd, f.income_columns, f.consdata, m, f.accounts);
  f.all_bal = statement_lines(balance, kBalanceTypes);
  f.all_inc = statement_lines(income, kIncomeTypes);
  return f;
}

bool write_grouping_files(lib::Frame& frame, const GroupingRun& run) {
  const lib::ChainBlock& b = frame.block();
  const auto file = [&](const std::string& stem) {
    return data::consol_file_name(b.ConsDataPath, stem, b.ConsExt);
  };
  // These two names are built without ConsExt, unlike those from the file helper, so they are
  // deleted by name further down rather than left to the search for CONSOL files.
  const std::string seq = b.ConsDataPath + std::string(data::kConsolSeq);
  const std::string ran = b.ConsDataPath + std::string(data::kConsolRan);
  std::vector<std::string> files = {file("PRAMSA"),  file("PRAMSB"),   file("PRAMSC"),
                                    file("PRAMSD"),  file("CONSDATA"), file("ALL_BAL"),
                                    file("ALL_INC"), seq,              ran};
  for (const char* side : {"1", "2"})
    for (const char* f : {"1", "2", "3", "4"})
      files.push_back(file(std::string("CONSOL") + side + f));
  // The scope must know the files before the first of them is replaced or deleted. Every return
  // false below leaves it uncommitted; a file added to this stage belongs in the list too.
  data::RollbackScope scope("CONSOLIDATION", files);
  const GroupingFiles f = make_grouping_files(run);

  // merge_client_totals
  show_step(frame, "Creating Output Files", 12, 29);
  if (!platform::replace_file(ran, f.ran)) return false;
  // CONSOL.SEQ goes only after CONSOL.RAN is in place, and it may be absent, hence the test.
  // CONSOL.RAN needs no such test when it is deleted, having just been written.
  if (platform::file_exists(seq) && !platform::delete_file(seq)) return false;
  // write_code_files (PRAMSA is put in place last)
  if (!write_lines(file("PRAMSC"), f.pramsc) || !write_lines(file("PRAMSD"), f.pramsd))
    return false;
  // write_client_columns
  for (std::size_t i = 0; i < 4; ++i)
    if (!write_lines(file("CONSOL1" + std::to_string(i + 1)), f.balance_columns[i]) ||
        !write_lines(file("CONSOL2" + std::to_string(i + 1)), f.income_columns[i]))
      return false;
  if (!platform::delete_file(ran)) return false;
  // write_consdata
  if (!write_lines(file("CONSDATA"), f.consdata)) return false;

  // The record takes the same last fiscal year end that make_grouping_files puts in the
  // parameters, so the two agree.
  const ConsolidatedClient client{
      f.accounts,
      grouping_client_record(b.ConsName, run.last_fiscal_year_end, platform::today_mmddyy())};
  if (!create_consolidated_chart(frame, client, 12)) return false;

  // write_statement_files
  show_step(frame, "Creating Report Files", 10, 30);
  if (!write_lines(file("ALL_BAL"), f.all_bal) || !write_lines(file("ALL_INC"), f.all_inc) ||
      !write_lines(file("PRAMSB"), f.pramsb) || !write_lines(file("PRAMSA"), f.pramsa))
    return false;

  // The intermediate files go.
  std::vector<std::string> found;
  platform::find_files(file("CONSOL*"), platform::attr::Normal, found);
  // The search can find CONSOL files beyond the eight listed at the start, so each is tracked
  // before any is deleted. The names come back without their path, which is put in front here and
  // again at the deletion.
  for (const std::string& name : found) scope.track(b.ConsDataPath + name);
  for (const std::string& name : {file("PRAMSC"), file("PRAMSD")})
    if (!platform::delete_file(name)) return false;
  for (const std::string& name : found)
    if (!platform::delete_file(b.ConsDataPath + name)) return false;
  // Only this commit makes the new files and the deletions final, so it has to stay the last step.
  return scope.commit();
}

}  // namespace kova::consol
