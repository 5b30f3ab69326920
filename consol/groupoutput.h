// The output stage of the consolidation by grouping code, after the last
// client: the client totals merged by code (CONSOL.RAN), the parameters
// and the codes of each side (PRAMSA, PRAMSC, PRAMSD), the 45 client
// columns (CONSOL11-14, CONSOL21-24), the spreadsheet data (CONSDATA), the
// consolidated client, the statement lines (ALL_BAL, ALL_INC) and the
// client names (PRAMSB); then the intermediate files are deleted.
//
// Every file is made in memory from the code table and the client totals
// and written once, whole (a new file renamed over the old one). The kept
// files PRAMSA and PRAMSB are put in place last, so that a PRAMSA never
// names files that were not finished. The whole stage is one rollback
// scope: a failed or interrupted run leaves the previous consolidation and
// the consolidated client as they were.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "consol/consolidatedclient.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// A grouping code of the finished run, as accumulated.
struct ResultCode {
  std::string code;
  char side = 'C';  // 'C' balance sheet, 'D' income
  std::string type;
  std::string description;
};

// What the client loop leaves for the output stage.
struct GroupingResult {
  int key = 1;      // 1-7
  int balance = 1;  // 1-12
  std::vector<ResultCode> codes;  // the code table, in ascending code order
  // totals[c][k]: client c + 1's total of code k + 1 in currency units (0
  // for a code the client had no account with).
  std::vector<std::vector<double>> totals;
  std::vector<std::string> client_names;  // in processing order
  std::string fiscal_year_end;            // MMDDYY of the last client
};

// The files of the stage as they are written (lines without their ends).
struct GroupingFiles {
  std::string ran;  // CONSOL.RAN: one record per client
  std::vector<std::string> pramsa, pramsb, pramsc, pramsd;
  std::array<std::vector<std::string>, 4> balance_columns;  // CONSOL11-14
  std::array<std::vector<std::string>, 4> income_columns;   // CONSOL21-24
  std::vector<std::string> consdata;
  std::vector<std::string> all_bal, all_inc;
  // The consolidated chart: balance-sheet codes in PRAMSC order, then the
  // income codes; each total rounded to whole cents.
  std::vector<data::ChartRecord> accounts;
};

// Makes every file of the stage. The codes are written as the output files
// carry them: a double quote an apostrophe, a blank within the code an
// underscore; a description's double quotes apostrophes. CONSDATA carries
// clients 1 to the smaller of n and 15, under their names.
GroupingFiles make_grouping_files(const GroupingResult& result);

// Steps 7 and 8 of the run on the block's consolidation data drive with
// its consolidated client, with the screens of each step. Returns false,
// with everything as it was before the stage, when a write failed and the
// error trap answered Skip.
bool write_grouping_files(lib::Frame& frame, const GroupingResult& result);

}  // namespace kova::consol
