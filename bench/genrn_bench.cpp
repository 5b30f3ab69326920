// GENRN's calculation of a balance sheet of 200 lines and four columns
// over a chart of 5,000 accounts (code type "1", 200 lead sheets, half the
// accounts with subcodes), from the chart file into a memory stream, beside
// a plain read of the same chart file; the run ends with its diagnostic
// report; and GENDF's audit trail listing of the same 200 lines, each with
// the 25 chart records summed into it, the chart read once.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "data/chart.h"
#include "platform/dos.h"
#include "stmtgen/audittrail.h"
#include "stmtgen/diagnostic.h"
#include "stmtgen/reportcalc.h"
#include "stmtgen/reportout.h"
#include "testkit/fixture_client.h"

namespace {

using namespace kova::stmtgen;

constexpr int kLeadSheets = 200, kPerLeadSheet = 25, kLines = 200;

// Counts in twenties: the first character is i / 20, the second runs 0 to 9 and then A to J. So 0
// gives "00", 37 "1H" and 199 "9J". Codes sort as i does, which the ranges below rely on, and i
// must stay below 200 for the first character to be a digit.
std::string lead_code(int i) {
  const int second = i % 20;
  return std::string(1, static_cast<char>('0' + i / 20)) +
         static_cast<char>(second < 10 ? '0' + second : 'A' + second - 10);
}

struct BenchReport {
  BenchReport() {
    int number = 100000;
    for (int l = 0; l < kLeadSheets; ++l)
      for (int a = 0; a < kPerLeadSheet; ++a) {
        kova::data::ChartRecord& r = fx.add_account(std::to_string(number++), "Account",
                                                    l < 100 ? "AC" : "LC", lead_code(l));
        // Odd positions get a subcode, 12 of the 25 in each lead sheet. On sheet "00" position 1
        // gives "00B", 3 "00A" and 5 "00C".
        if (a % 2) r.Subcode = lead_code(l) + static_cast<char>('A' + a % 3);
        const double sign = l < 100 ? 1 : -1;
        // The first 100 sheets are positive and the rest negative. Sheet 100, position 2 has a
        // Book of -5750, an Adjusted of -5600, as the 150 is added on both sides, and a Tax of
        // -5775.
        r.Book = sign * (1000 * a + 37 * l + 50);
        r.Adjusted = r.Book + 150;
        r.Report = r.Adjusted;
        r.Tax = r.Book - 25;
        for (double& h : r.History) h = r.Book / 2;
        r.ReportHistory = r.Report / 3;
        r.TaxHistory = r.Tax / 3;
      }
    fx.write();
    chart_name = fx.dos_name("CHART");
    setup.CodeType = '1';
    setup.StatementType = 'B';
    setup.HeaderControl = 'E';
    setup.UnderlineArea = 'U';
    setup.LeftMargin = 5;
    setup.TopMargin = 3;
    setup.Heading = {"BENCH CLIENT", "BALANCE SHEET", "", "", ""};
    // Four formulas, matching the 4 given to parse_column_formulas.
    setup.ColumnContents = {"1+2+3+4", "5+6+7+8", "9+10+11+12", "13"};
    // From "00" to "4J", the whole "AC" half of the chart.
    setup.Divisors[2] = {lead_code(0), lead_code(99)};
    for (int n = 1; n <= kLines; ++n) {
      kova::data::ReportLine l;
      l.Number = static_cast<std::int16_t>(n * 10);
      l.NormalBalance = 'D';
      l.Description = "Line " + std::to_string(n);
      l.Advance = n % 60 == 0 ? 99 : 1;
      l.Underline = 'N';
      const int first = (n * 7) % kLeadSheets;
      if (n % 10 == 0) {
        l.Type = 'T';
        l.Ranges[0] = {lead_code(first / 2), lead_code(std::min(first / 2 + 60, 199))};
      } else if (n % 13 == 0) {
        l.Type = 'D';
      } else {
        l.Type = 'B';
        for (int k = 0; k < 1 + n % 3; ++k)
          l.Ranges[static_cast<std::size_t>(k)] = {lead_code((first + 2 * k) % kLeadSheets),
                                                   lead_code((first + 2 * k) % kLeadSheets)};
      }
      lines.push_back(l);
    }
    lines[98].Type = 'T';
    lines[98].Ranges = {};
    lines[98].Ranges[0] = {lead_code(0), lead_code(99)};
    lines[98].Underline = 'D';
    lines[198].Type = 'T';
    lines[198].Ranges = {};
    lines[198].Ranges[0] = {lead_code(100), lead_code(199)};
    lines[198].Underline = 'D';
    // Comes last, so that the two replaced lines are normalized as well.
    for (kova::data::ReportLine& l : lines) normalize_ranges(l);
  }
  kova::testkit::FixtureClient fx;
  std::string chart_name;
  kova::data::ReportSetup setup;
  std::vector<kova::data::ReportLine> lines;
};

// Built once and shared by the three benchmarks, which also keeps the fixture and its chart file
// in place between them.
BenchReport& report() {
  static BenchReport r;
  return r;
}

std::string read_chart(const std::string& name) {
  kova::platform::RecordFile chart(name, kova::data::kChartRecordLength);
  return chart.read_all();
}

void BM_GenrnCalculation(benchmark::State& state) {
  BenchReport& r = report();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // The chart is read anew in each iteration, so the time includes the read that
    // BM_GenrnPlainChartRead measures alone.
    const ChartImage chart(read_chart(r.chart_name), static_cast<int>(r.fx.accounts.size()));
    KeyArray keys;
    // Fills keys, which the calculation and the diagnostic report then work from, so it must
    // precede both.
    select_accounts(chart, '1', 0, {}, 'B', keys);
    ReportCalc calc(chart, keys);
    calc.round_key = rounding_key("10", '1');
    calc.parse_column_formulas(r.setup, 4);
    calc.build_amount_cache();
    bool out_of_balance = false;
    // Runs before any line is printed, since its out_of_balance result is passed to every
    // print_report_line call.
    check_balance_sheet(calc, r.lines, out_of_balance);
    calc.compute_divisors(r.setup);
    PrintedReport printed(r.setup, calc, page_top_line('Y', true, 4, "12/31/26", "14:00"), false);
    std::string out;
    for (const kova::data::ReportLine& l : r.lines) printed.print_report_line(l, {}, out_of_balance, out, nullptr);
    out += DiagnosticReport(r.setup, calc, chart, keys, {}).print_diagnostic_report();
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GenrnCalculation)->Unit(benchmark::kMicrosecond);

void BM_GenrnPlainChartRead(benchmark::State& state) {
  BenchReport& r = report();
  for (auto _ : state) {
    std::string bytes = read_chart(r.chart_name);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_GenrnPlainChartRead)->Unit(benchmark::kMicrosecond);

}  // namespace

void BM_AuditTrailListing(benchmark::State& state) {
  BenchReport& r = report();
  std::map<int, std::string> descriptions;
  std::vector<std::string> audit;
  for (int n = 1; n <= kLines; ++n) {
    descriptions.emplace(n * 10, "Line " + std::to_string(n));
    std::string line = std::to_string(n * 10);
    for (int a = 1; a <= kPerLeadSheet; ++a)
      line += " " + std::to_string((n - 1) * kPerLeadSheet + a);
    audit.push_back(std::move(line));
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    const ChartImage chart(read_chart(r.chart_name), static_cast<int>(r.fx.accounts.size()));
    AuditTrail trail(chart, descriptions, {"BENCH CLIENT", "BAL1", "ABC", "Balance", ".ABC",
                                          "12/31/26", "14:00", '1'});
    // The output of start opens the listing, and the audit lines follow in order on the same new
    // trail.
    std::string out = trail.start();
    for (const std::string& line : audit) out += trail.print_audit_line(line);
    bytes = out.size();
    benchmark::DoNotOptimize(out);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AuditTrailListing)->Unit(benchmark::kMicrosecond);
