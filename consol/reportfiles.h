// The output of the consolidation by account number, made from the merged
// rows: the consolidated data file CONSDATA with the three intermediate
// files of the run (ACCTEMP1.PRN and ACCTEMP2.PRN, from which the
// consolidated chart is built, and ACCTEMP3.TMP, from which the statement
// files are), then REPORTFILES: ALL_BAL, ALL_INC, PRAMSB and PRAMSA.
//
// The intermediate files live only inside the finishing of a run, which
// deletes them at its end; they are kept in memory with their layouts.
#pragma once

#include <string>
#include <vector>

#include "consol/clientmerge.h"

namespace kova::consol {

constexpr int kStatementRowLength = 150;

// The consolidated rows: BAL.TMP's rows, then TEMP.TMP's, each with its
// descriptor, the double quotes of the number and title made apostrophes.
struct ConsolidatedRow {
  AmountRow row;
  AccountDescriptor descriptor;
};
std::vector<ConsolidatedRow> consolidated_rows(const ClientMerge& merge);

// The output stage's files.
struct OutputStage {
  std::vector<std::string> consdata;  // CONSDATA's lines
  std::vector<std::string> acctemp1;  // per row: the ten quoted texts
  std::vector<std::string> acctemp2;  // per row: the total in cents, print form
  std::string acctemp3;               // per row a 150-byte StatementRow
};

// CONSDATA's heading and rows and the three intermediate files, for n
// clients (`names` from NAM.TMP, 40 characters each) and the balance name
// (" Book" and the like).
OutputStage output_stage(const std::vector<ConsolidatedRow>& rows,
                         const std::vector<std::string>& names, const std::string& balance_name);

// A StatementRow: number, type, title, then the amounts of clients 15 down
// to 1 in cents.
std::string statement_row(const ConsolidatedRow& row);

// What REPORTFILES writes.
struct ReportFiles {
  std::vector<std::string> all_bal, all_inc, pramsb, pramsa;
};

// REPORTFILES: ACCTEMP3.TMP's records sorted by account number (equal
// numbers allowed) and written in five passes by type, AC AN LC LN RN to
// ALL_BAL and IN EN MN to ALL_INC; PRAMSB with the n names; PRAMSA with
// the first client's fiscal year end (MMDDYY) and the line counts.
ReportFiles REPORTFILES(const std::string& acctemp3, const std::vector<std::string>& names,
                        const std::string& first_fiscal_year_end,
                        const std::string& balance_name);

}  // namespace kova::consol
