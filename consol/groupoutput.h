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
#include "consol/groupaccum.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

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

// The client totals merged by code: totals[c][k - 1] is client c + 1's
// total of code k of the final table (0 for a code that its block lacks).
std::vector<std::vector<double>> merge_client_totals(const GroupingRun& run);

// Makes every file of the stage from the run's code table, client totals
// and names, the key and the balance. The codes are written as the output files
// carry them: a double quote an apostrophe, a blank within the code an
// underscore; a description's double quotes apostrophes. CONSDATA carries
// clients 1 to the smaller of n and 15, under their names.
GroupingFiles make_grouping_files(const GroupingRun& run);

// Steps 7 and 8 of the run on the block's consolidation data drive with
// its consolidated client, with the screens of each step. Returns false,
// with everything as it was before the stage, when a write failed and the
// error trap answered Skip.
bool write_grouping_files(lib::Frame& frame, const GroupingRun& run);

}  // namespace kova::consol
