// What the benchmarks of LEADPRNT's reports share: a fresh fake printer,
// the bytes it took, a report run through its options screen, and the
// baseline that reads the client's five report files once and sends one
// line of five mask-formatted amounts per account to the printer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/journal.h"
#include "leadsheet/reportframe.h"
#include "lib/frame.h"
#include "lib/numbermask.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "reports/output/reportoutput.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

namespace kova::bench {

inline void fresh_printer() { platform::set_printer(std::make_unique<platform::FakePrinter>()); }

// What the last run printed.
inline double printed_bytes() {
  return static_cast<double>(
      dynamic_cast<platform::FakePrinter&>(platform::printer()).output().size());
}

// `lines` journal lines in entries of ten of the three types on the
// accounts numbered 10000000 + 10 i.
inline void add_entries(testkit::FixtureClient& fx, int accounts, int lines) {
  for (int e = 0; e * 10 < lines; ++e) {
    std::vector<data::EntryLine> entry;
    for (int k = 0; k < 10; ++k) {
      const int n = e * 10 + k;
      entry.push_back({std::to_string(10000000 + 10 * ((n * 37) % accounts)),
                       k % 2 ? -100.0 - n : 100.0 + n});
    }
    fx.add_entry(data::entry_number("ART"[e % 3], e / 3 + 1), entry);
  }
}

// A report of LEADPRNT through its options screen: `keys` answer it.
template <class Report>
void run_report(testkit::FixtureClient& fx, const std::string& keys, Report report) {
  lib::ChainBlock block = fx.block();
  lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
  testkit::KeyScript script(keys);
  lib::Frame frame(block);
  frame.startup();
  leadsheet::ReportHandles files;
  files.open(block);
  fresh_printer();
  report(frame, files);
}

// The files read once, one printed line of five amounts per account.
inline void baseline(const testkit::FixtureClient& fx) {
  std::string bytes[5];
  const char* stems[] = {"CHART", "LDSHT", "TRANS", "JRNAL", "TRLNK"};
  for (int i = 0; i < 5; ++i) platform::read_file(fx.dos_name(stems[i]), bytes[i]);
  fresh_printer();
  auto out = report_output::ReportOutput::printer();
  data::ChartRecord rec;
  for (std::size_t r = 0; r * data::kChartRecordLength < bytes[0].size(); ++r) {
    data::decode_chart(std::string_view(bytes[0]).substr(r * data::kChartRecordLength,
                                                         data::kChartRecordLength),
                       rec);
    std::string line;
    for (double amount : {rec.Book, rec.Adjusted, rec.Report, rec.Tax, rec.ReportHistory})
      line += lib::format_number(lib::kAmountMask, amount / 100);
    out.line(line);
  }
  out.close();
}

}  // namespace kova::bench
