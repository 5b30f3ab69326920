/*
 * Rebuilds a client's chart of accounts, either dropping the records whose account number is not
 * valid or also sorting what remains. collect_chart decides between running at once and leaving a
 * request file before it returns to the menu by exception; sort_compress_run does the work through
 * a ChartPass. The pass changes the chart, the header counters and the request file within one
 * rollback scope, which is committed only when the work has gone through. The environment read
 * from the chain block decides whether the copy is made and which chart it reads.
 */
#include "yearend/chartcompress.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/header.h"
#include "data/rollback.h"
#include "data/sortch.h"
#include "lib/caution.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::yearend {

namespace {

constexpr const char* kSortTitle = "S O R T   C H A R T   O F   A C C O U N T S";
constexpr const char* kCompressTitle = "C O M P R E S S   C H A R T   O F   A C C O U N T S";
constexpr std::size_t kKept = 238;  // bytes of a record the copy keeps

// Only an answer of 1 counts as consent; answer starts at 0, so it is a refusal unless the box
// sets it.
bool caution(const lib::ChainBlock& b, const std::vector<std::string>& lines) {
  int answer = 0;
  lib::CAUTION(static_cast<int>(lines.size()), lines, "0", b.MessageFg, b.MessageBg, answer);
  return answer == 1;
}

// Holds references into the run's frame, so what it writes to the header and the chain block is
// seen by the rest of the program.
class ChartPass {
 public:
  explicit ChartPass(ToolkitsRun& run)
      : run_(run), f_(run.frame), block_(f_.block()), header_(f_.header()) {}

  void run() {
    const char* title = run_.compress ? kCompressTitle : kSortTitle;
    f_.SHOWTITLE(title);
    show("Processing Account Numbers", 12, 28);
    show("Please Wait", 14, 35);
    const ChartEnvironment env = chart_environment(block_);
    const std::string chart = name("CHART"), headr = name("HEADR");
    // Opened before the first write and given each file the pass may replace. When copy_pass
    // returns false or something throws, the scope ends without a commit.
    data::RollbackScope scope("SORTCOMPRESS", {chart, headr, request_file_name(block_)});
    if (env != ChartEnvironment::Other && !copy_pass(chart, headr)) return;
    if (run_.compress) {
      // Committed before the total is shown, so the finished work does not wait for a key.
      scope.commit();
      return compressed();
    }
    f_.SHOWTITLE(title);
    // Read again from the file, because the copy pass is skipped in the Other environment and the
    // counters would then not have been loaded here.
    header_ = data::read_header_counters(headr);
    int count = header_[data::headr::Accounts];
    data::SORTCH(chart, count);
    header_[data::headr::Accounts] = static_cast<std::int16_t>(count);
    // Set after each sort, whether or not a record was dropped, while the copy pass sets it only
    // for dropped records.
    header_[data::headr::PostingNeeded] = 1;
    data::write_header_counters(headr, header_);
    scope.commit();
  }

 private:
  std::string name(const char* stem) const { return lib::data_file_name(block_, stem); }
  void show(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, f_.normal_attr());
  }

  // The chart the copy reads: in a RAM drive with the programs on A and the
  // data on B, the RAM drive's copy on C; otherwise the data path's.
  std::string source() const {
    // The empty tests come before the [0] accesses; both drive letters must match, or the data
    // path's chart is read.
    const bool ram_copy = chart_environment(block_) == ChartEnvironment::RamDrive &&
                          !block_.ProgramPath.empty() && block_.ProgramPath[0] == 'A' &&
                          !block_.DataPath.empty() && block_.DataPath[0] == 'B';
    return ram_copy ? "C:CHART" + block_.ClientExt : name("CHART");
  }

  // The kept records in their old order, written whole and renamed over
  // CHART; a dropped record sets the posting flag, since the records after
  // it are renumbered. False, with nothing changed, when there is no chart.
  bool copy_pass(const std::string& chart, const std::string& headr) {
    const std::string from = source();
    header_ = data::read_header_counters(headr);
    std::string bytes;
    if (!platform::file_exists(from) || !platform::read_file(from, bytes)) {
      f_.PRESSANYKEY("CHART OF ACCOUNTS NOT FOUND");
      return false;
    }
    const std::int64_t held = static_cast<std::int64_t>(bytes.size()) / data::kChartRecordLength;
    // The header's count is held to the whole records in the file: a count of 500 with 480 records
    // held gives 480, and a negative count gives 0. A partial record at the end is ignored by the
    // division.
    const std::int64_t n =
        std::clamp<std::int64_t>(header_[data::headr::Accounts], 0, held);
    std::string copy;
    copy.reserve(static_cast<std::size_t>(n) * data::kChartRecordLength);
    std::int64_t dropped = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
      // Progress is shown at each tenth record and at the last.
      if (i % 10 == 0 || i == n) show(progress_text(i, n), 16, 34);
      const std::size_t at = static_cast<std::size_t>(i - 1) * data::kChartRecordLength;
      // The first 8 bytes of a record are its account number, and they alone decide whether it is
      // kept.
      if (account_class(std::string_view(bytes).substr(at, 8)) != AccountClass::Valid) {
        ++dropped;
        continue;
      }
      copy.append(bytes, at, kKept);
      // Two blanks follow the 238 kept bytes, so each copied record is 240 bytes long. Changing
      // kKept alone would shift the records after the first.
      copy.append("  ");
    }
    // With 480 records read and 30 dropped, 450 is stored; it has to match the number of records
    // in the copy.
    header_[data::headr::Accounts] = static_cast<std::int16_t>(n - dropped);
    if (dropped > 0) header_[data::headr::PostingNeeded] = 1;
    data::write_header_counters(headr, header_);
    // The copy goes to the data path's chart even when it was read from the RAM drive. It was
    // built whole in memory, so source and target may be the same file.
    platform::replace_file(chart, copy);
    block_.ReminderRaised = -1;
    write_request(block_, "SKIP");
    return true;
  }

  void compressed() {
    platform::video().beep();
    // Wipes the progress text the copy left on row 16.
    show(std::string(80, ' '), 16, 1);
    show("Total accounts: " + lib::basic_str(header_[data::headr::Accounts]), 14, 31);
    show("Press any key", 23, 33);
    platform::wait_key();
  }

  ToolkitsRun& run_;
  lib::Frame& f_;
  lib::ChainBlock& block_;
  data::HeaderCounters& header_;
};

}  // namespace

// The order of the tests matters: a nonzero DataDiskFlag wins over the rest. With DataDiskFlag 0,
// ReminderMode -1 and HardDriveFlag 1 the result is Other.
ChartEnvironment chart_environment(const lib::ChainBlock& b) {
  if (b.DataDiskFlag != 0) return ChartEnvironment::FixedDisk;
  if (b.ReminderMode == -1 && b.HardDriveFlag == 0) return ChartEnvironment::RamDrive;
  return ChartEnvironment::Other;
}

bool sort_caution(const lib::ChainBlock& b) {
  return caution(b, {"You do not need to use this utility unless you have        ",
                     "trouble accessing account numbers you have already set up. ",
                     "When using the Ram-Drive feature or a hard drive, the Chart",
                     "of Accounts will be sorted in just a few minutes.  If your ",
                     "Chart of Accounts has approximately 650 accounts, it will  ",
                     "sort in under 8 minutes.  Without using a Ram-Drive or a   ",
                     "hard drive, the sorting will take about 5 times longer.    ",
                     "",
                     "  MAKE SURE YOU HAVE A CURRENT BACKUP BEFORE PROCEEDING.   "});
}

bool compress_caution(const lib::ChainBlock& b) {
  return caution(b, {"  This Procedure will :", "", "   -  Eliminate blank accounts",
                     "   -  Eliminate deleted accounts",
                     "   -  Reclaim disk space occupied by above accounts",
                     "   -  Run for up to 5 minutes for large chart of accounts", "",
                     "MAKE SURE YOU HAVE A CURRENT BACKUP BEFORE PROCEEDING."});
}

std::string request_file_name(const lib::ChainBlock& block) { return block.DataPath + "TOVELG"; }

// Replaces the file, so it holds one request at a time, the latest.
void write_request(const lib::ChainBlock& block, const std::string& request) {
  platform::replace_file(request_file_name(block), "\"" + request + "\"\r\n");
}

void collect_chart(ToolkitsRun& run) {
  lib::ChainBlock& b = run.frame.block();
  if (chart_environment(b) != ChartEnvironment::RamDrive) return sort_compress_run(run);
  if (b.HandOver == lib::handover::Garbage) {
    // Cleared before the run, so that a later call in the RAM drive defers again instead of
    // running at once.
    b.HandOver.clear();
    return sort_compress_run(run);
  }
  // The request must be on disk before the throw, since nothing after it runs here.
  write_request(b, run.compress ? "COMPRESS" : "COLLECT");
  b.ReminderRaised = -1;
  throw lib::ReturnToMenu{true};
}

void sort_compress_run(ToolkitsRun& run) { ChartPass(run).run(); }

}  // namespace kova::yearend
