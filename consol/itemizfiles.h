// The files a run of the consolidation by account number leaves on the
// consolidation data drive: the work files of a stopped run, or, when every
// client is merged, CONSDATA, the consolidated client, ALL_BAL, ALL_INC,
// PRAMSB and PRAMSA, with the work files deleted.
#pragma once

#include <string>
#include <vector>

#include "consol/clientmerge.h"
#include "data/client.h"

namespace kova::lib {
class Frame;
}

namespace kova::consol {

// What the client loop has gathered.
struct ItemizRun {
  ClientMerge merge;
  std::vector<std::string> names;     // NAM.TMP: client k's name at k - 1
  std::string first_fiscal_year_end;  // MMDDYY of client 1
  data::ClientRecord last_client;     // the record of the last client read
  std::string balance_name;           // " Book" and the like
};

// The work files, in the order the run deletes them.
extern const char* const kWorkFiles[8];

// A stopped run: BAL.TMP, OPTION.TMP, TEMP.TMP, OTEMP.TMP and NAM.TMP
// written whole on the drive with the rows merged so far. False when a
// write failed and the error trap answered Skip.
bool write_work_files(const std::string& drive, const ItemizRun& run);

// The consolidated client record: the name, the first client's fiscal year
// end and its six history year-ends, the other fields as the last client's.
data::ClientRecord conschart_client(const ItemizRun& run, const std::string& name);

// The finishing of a run, as one change of the consolidated client that
// commits before the run chains back: the output stage with CONSDATA, the
// consolidated chart with its client record, header and emptied journal,
// the statement and parameter files (PRAMSB and PRAMSA last), and the
// deletion of the work files. Each file is written whole and renamed into
// place. False, with the drive as it was, when a write failed and the error
// trap answered Skip.
bool finish_consolidation(lib::Frame& frame, const ItemizRun& run);

}  // namespace kova::consol
