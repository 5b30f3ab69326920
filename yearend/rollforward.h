// The roll-forward of a closed year: every account's year moves into its
// history and its balances are cleared (the work paper references and the
// remarks as the closing asks), the client's history year-ends and history
// totals shift, the journal counters restart, and the journal files and the
// history adjustment trail are emptied.
//
// The rolled chart is written whole beside CHART and renamed over it before
// CLIEN, HEADR and the journal files change, all in one rollback scope: a
// crash or an error leaves the client's files as they were before the
// roll-forward or as it leaves them, never a chart rolled in part.
#pragma once

#include <string>

#include "data/client.h"
#include "data/header.h"
#include "platform/dos.h"

namespace kova::yearend {

// What an emptied journal file holds.
inline constexpr const char* kEmptiedJournal = "JUNK\r\n";

struct RollForward {
  std::string data_path;
  std::string client_ext;
  platform::RecordFile& chart;  // the program's open chart, reopened on the new one
  data::ClientRecord& client;   // updated when the roll-forward is written
  data::HeaderCounters& header;
  std::string new_year_end;     // MMDDYY
  bool clear_references = false;
  bool clear_remarks = true;
};

// Rolls the client forward; false when a write failed (the old files are
// then back). Counts one write for the backup reminder per account record
// rolled and one for the client record.
bool roll_forward_year(RollForward& target);

}  // namespace kova::yearend
