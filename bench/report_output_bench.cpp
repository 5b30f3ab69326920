// A report of 200 pages (13,200 lines, a page heading from REPHD on each
// page, an Esc poll before every line) through the report output to a
// ".PRN" file, beside a plain write of the same bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "lib/frame.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "reports/output/escbox.h"
#include "reports/output/pagehead.h"
#include "reports/output/reportoutput.h"
#include "testkit/fixture_client.h"

namespace {

using namespace kova::report_output;

constexpr int kPages = 200;
constexpr int kFooterLine = 62;
constexpr const char* kFile = "C:\\KOVA\\DATA\\BENCH.PRN";

struct BenchClient {
  BenchClient() {
    fx.set_heading(kova::data::kBalanceSheets, 1, "SMITH & JONES, CERTIFIED PUBLIC ACCOUNTANTS");
    fx.set_heading(kova::data::kBalanceSheets, 4, "*2");
    fx.write();
    block = fx.block();
    kova::lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
  }
  kova::testkit::FixtureClient fx;
  kova::lib::ChainBlock block;
};

// The report: REPHD read once, then per page of 66 lines the heading, the
// body lines up to line 62, the footer and three blank lines; a form feed
// at the end.
int write_report(BenchClient& c) {
  kova::platform::HeadlessConsole console({});
  kova::platform::set_console(&console);
  kova::lib::Frame frame(c.block);
  PageHeadings headings(HeadingVariant::Stmtposn, c.block, c.fx.client);
  headings.READHEAD(kova::data::heading_first_record(kova::data::kBalanceSheets));
  headings.HEADDEFAULTS("BALANCE SHEETS");
  ReportOutput out = ReportOutput::file(kFile);
  EscBox esc(frame, out, EscBoxVariant::QuitFirst);
  int lines = 0;
  for (int page = 0; page < kPages; ++page) {
    headings.PAGEHEAD(out, AmountType::Adjusted);
    int count = 8;
    for (; count < kFooterLine; ++count) {
      esc.ESCBOX();
      out.at(10, "Cash in bank - operating account");
      out.at(46, "     1,234,567");
      out.at(74, "     1,134,500");
      out.line();
    }
    headings.page_bottom(out, count, kFooterLine, PageEnd::ThreeBlankLines);
    lines += count;
  }
  out.form_feed();
  out.close();
  kova::platform::set_console(nullptr);
  return lines;
}

void BM_ReportToPrnFile(benchmark::State& state) {
  BenchClient c;
  int lines = 0;
  for (auto _ : state) lines = write_report(c);
  state.counters["lines"] = lines;
  std::string bytes;
  kova::platform::read_file(kFile, bytes);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReportToPrnFile)->Unit(benchmark::kMillisecond);

void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
  BenchClient c;
  write_report(c);
  std::string bytes;
  kova::platform::read_file(kFile, bytes);
  for (auto _ : state) {
    kova::platform::TextFile file(kFile, kova::platform::TextFile::Mode::Output);
    file.write(bytes);
    file.close();
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
