// The consolidated client's files on the consolidation data drive, under
// the consolidated client's extension: its client record, chart header,
// chart and journal files, read and written through the data codecs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/chart.h"
#include "data/client.h"
#include "data/entries.h"
#include "data/header.h"

namespace kova::lib {
struct ChainBlock;
}

namespace kova::consol {

class ConsChart;

// One consolidated client: its drive (`ConsDataPath`) and its extension
// with the leading dot (`ConsExt`).
class ConsFiles {
 public:
  ConsFiles(std::string drive, std::string ext);
  // The chain block's consolidated client.
  explicit ConsFiles(const lib::ChainBlock& block);

  // Drive + stem + extension ("B:" and ".CON" make "B:CLIEN.CON").
  std::string file(std::string_view stem) const;

  // open_client_file: the DOS name of its CLIEN.
  std::string open_client_file() const { return file("CLIEN"); }
  // Record 1 of CLIEN; a short or damaged record reads as blanks and
  // zeros where it lacks bytes.
  data::ClientRecord read_client_record() const;
  bool write_client_record(const data::ClientRecord& rec, std::string_view client_code3) const;
  // The 13 counters of HEADR; records the file lacks read as 0.
  data::HeaderCounters read_header_counters() const;
  bool write_header_counters(const data::HeaderCounters& counters) const;
  // open_transactions and open_journal_lines: TRANS, JRNAL and HEADR, for
  // the journal entry operations.
  data::JournalFiles journal_files() const;
  // open_chart: CHART read once, its accounts 1 to `account_count`.
  ConsChart open_chart(std::int64_t account_count) const;

 private:
  std::string drive_;
  std::string ext_;
};

// The consolidated client's chart, read whole when opened.
class ConsChart {
 public:
  ConsChart(std::string dos_name, std::int64_t account_count);

  // find_account: the record of the account number (blank-padded to 8),
  // or 0.
  std::int64_t find_account(std::string number) const;
  // get_chart_account: record n (blanks and zeros where the file lacks it).
  data::ChartRecord get_chart_account(std::int64_t n) const;

  const std::string& dos_name() const { return dos_name_; }
  // The chart as stored, read whole (empty when there is none).
  const std::string& image() const { return image_; }
  std::int64_t account_count() const { return count_; }

 private:
  std::string dos_name_;
  std::string image_;
  std::int64_t count_;
};

}  // namespace kova::consol
