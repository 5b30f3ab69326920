// The chart header written back from the frame's counters, and one change of
// the chart program's files as a whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"

namespace kova::chart {

// A write the error trap skipped (after the disk-full screen): the change it
// belongs to is left without its commit, so its files go back as they were,
// and the program goes on at its menu (ReturnToMenu).
void written_or_menu(bool ok);

// Writes the 13 counters held by the frame to HEADR (a write that counts
// toward the backup reminder unless `counted` is false).
bool write_header(lib::Frame& frame, bool counted = true);

// A change of the chart (and of any other files named) that ends with the
// header write: the files and the header reach the disk together or not at
// all. Left without commit(), the files are put back and the frame's
// counters are the ones read before the change.
class ChartChange {
 public:
  ChartChange(lib::Frame& frame, std::string_view operation,
              const std::vector<std::string>& other_stems = {});
  ~ChartChange();
  ChartChange(const ChartChange&) = delete;
  ChartChange& operator=(const ChartChange&) = delete;

  // Writes the frame's counters and commits; false when either failed.
  // An uncounted commit's header write does not count toward the backup
  // reminder.
  bool commit(bool counted = true);
  // Commits without writing the counters: the change wrote them itself, or
  // left them as they were.
  bool commit_files();

 private:
  lib::Frame& frame_;
  data::HeaderCounters before_;
  data::RollbackScope scope_;
  bool committed_ = false;
};

}  // namespace kova::chart
