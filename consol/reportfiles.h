// The output of the consolidation by account number, made from the merged
// rows: the consolidated data file CONSDATA and the accounts of the
// consolidated chart, then REPORTFILES: ALL_BAL, ALL_INC, PRAMSB and PRAMSA.
//
// The run's intermediate files between these steps (ACCTEMP1.PRN with each
// row's texts, ACCTEMP2.PRN with its total in cents, ACCTEMP3.TMP with its
// amounts from client 15 down to client 1) live only inside the finishing
// of a run, which deletes them at its end: their values are taken from the
// rows in memory instead.
#pragma once

#include <string>
#include <vector>

#include "consol/clientmerge.h"
#include "data/chart.h"

namespace kova::consol {

// A consolidated row: a row of BAL.TMP or TEMP.TMP with its descriptor.
struct ConsolidatedRow {
  const AmountRow* row;
  const AccountDescriptor* descriptor;
};
// BAL.TMP's rows, then TEMP.TMP's.
std::vector<ConsolidatedRow> consolidated_rows(const ClientMerge& merge);

// CONSDATA's lines for n clients (`names` from NAM.TMP, 40 characters each)
// and the balance name (" Book" and the like): the heading, then one row
// per consolidated row with the amounts of clients 1 to n.
std::vector<std::string> consdata_lines(const std::vector<ConsolidatedRow>& rows,
                                        const std::vector<std::string>& names,
                                        const std::string& balance_name);

// The row's total in cents: the sum of its first n client amounts.
double row_total(const ConsolidatedRow& row, std::size_t clients);

// The consolidated chart's accounts, one per row: its number, title (both
// with apostrophes), type and codes, and its total as the four balances.
std::vector<data::ChartRecord> conschart_accounts(const std::vector<ConsolidatedRow>& rows,
                                                  std::size_t clients);

// What REPORTFILES writes.
struct ReportFiles {
  std::vector<std::string> all_bal, all_inc, pramsb, pramsa;
};

// REPORTFILES: the rows sorted by account number (equal numbers allowed)
// and written in five passes by type, AC AN LC LN RN to ALL_BAL and IN EN
// MN to ALL_INC, each line 30 zeros and clients 15 down to 1; PRAMSB with
// the n names; PRAMSA with the first client's fiscal year end (MMDDYY) and
// the line counts.
ReportFiles REPORTFILES(const std::vector<ConsolidatedRow>& rows,
                        const std::vector<std::string>& names,
                        const std::string& first_fiscal_year_end,
                        const std::string& balance_name);

}  // namespace kova::consol
