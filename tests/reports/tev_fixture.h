// A client for the analytical procedures tests: the fixture client with six
// history year-ends, accounts whose posted balances are written directly,
// TEV's shipped files, a fixed clock, and TEV run headless on the block as
// REPORTS hands it over.
#pragma once

#include <array>
#include <chrono>
#include <string>

#include "chart/program_session.h"
#include "platform/clock.h"
#include "reports/output/output_fixture.h"
#include "reports/tev.h"
#include "reports/tevfiles.h"
#include "testkit/screen.h"

namespace kova::testing_tev {

// 10:30 on 15 January 2000.
inline std::chrono::system_clock::time_point fixed_time() {
  std::tm t{};
  t.tm_year = 100;
  t.tm_mon = 0;
  t.tm_mday = 15;
  t.tm_hour = 10;
  t.tm_min = 30;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

class TevClient : public testing_output::OutputClient {
 public:
  TevClient() {
    fx.client.Name = "ACME TRADING";
    fx.client.HistoryYearEnd = {"123198", "123197", "123196", "      ", "123194", "123193"};
    for (const auto& f : reports::tev_program_files()) fx.write_program_file(f.name, f.bytes);
    platform::set_clock([] { return fixed_time(); });
  }
  ~TevClient() { platform::set_clock({}); }

  // An account of a review code with the same adjusted balance (cents) in
  // every history year and `current` this year; report and tax balances
  // are the current and last-year ones.
  data::ChartRecord& add(const std::string& code, double current, double history) {
    data::ChartRecord& rec = fx.add_account(std::to_string(1000 + fx.accounts.size()),
                                            "Account " + code, "AC", "A", code);
    rec.Adjusted = rec.Report = rec.Tax = current;
    rec.History.fill(history);
    rec.ReportHistory = rec.TaxHistory = history;
    return rec;
  }
  // A trading client: receivables 100.00, inventory 60.00, payables 120.00,
  // credit sales 1,000.00 and cost of sales 600.00 in every year; the
  // current year's receivables given.
  void trading(double receivables_now = 10000) {
    add("02", receivables_now, 10000);
    add("06", 6000, 6000);
    add("24", -12000, -12000);
    add("60", -100000, -100000);
    add("66", 60000, 60000);
  }

  // Runs TEV with the keys, on the block REPORTS hands over.
  testing_chart::Outcome run(const std::string& keys) {
    fx.write();
    block = fx.block();
    testkit::KeyScript script(keys);
    auto program = reports::make_tev();
    const testing_chart::Outcome out = testing_chart::run_program(*program, block);
    screens.clear();
    for (std::size_t i = 0; i < script.waits(); ++i) screens.push_back(script.screen(i));
    last_screen = platform::video();
    return out;
  }
  // Whether the screen at a wait shows the text.
  bool shows(std::size_t wait, const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (testkit::row_trimmed(screens.at(wait), r).find(text) != std::string::npos) return true;
    return false;
  }
  std::string row(std::size_t wait, int r) const {
    return testkit::row_trimmed(screens.at(wait), r);
  }
  bool last_screen_shows(const std::string& text) const {
    for (int r = 1; r <= 25; ++r)
      if (testkit::row_trimmed(last_screen, r).find(text) != std::string::npos) return true;
    return false;
  }
  // The first wait whose screen shows the text, or -1.
  int first_showing(const std::string& text) const {
    for (std::size_t i = 0; i < screens.size(); ++i)
      if (shows(i, text)) return static_cast<int>(i);
    return -1;
  }

  lib::ChainBlock block;
  std::vector<platform::Video> screens;
  platform::Video last_screen;  // as the run left it
};

}  // namespace kova::testing_tev
