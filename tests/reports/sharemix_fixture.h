// A client for SHAREMIX's tests: the fixture client with history year-ends,
// accounts whose posted balances are written directly, the TYPLK and lead
// sheet chains a posting would leave, and SHAREMIX run headless on the
// block REPORTS hands over, printing on a fake printer.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "chart/program_session.h"
#include "data/links.h"
#include "reports/output/output_fixture.h"
#include "reports/sharemix.h"
#include "testkit/screen.h"

namespace kova::testing_sharemix {

class SharemixClient : public testing_output::OutputClient {
 public:
  SharemixClient() {
    fx.client.Name = "ACME TRADING";
    fx.client.HistoryYearEnd = {"123198", "123197", "123196", "123195", "123194", "123193"};
  }

  // An account with the same adjusted, report and tax balance (cents) and
  // each history year given.
  data::ChartRecord& add(const std::string& number, const std::string& type,
                         const std::string& lead, double current,
                         std::array<double, 6> history = {}) {
    data::ChartRecord& rec = fx.add_account(number, "Account " + number, type, lead);
    rec.Adjusted = rec.Report = rec.Tax = current;
    rec.History = history;
    rec.ReportHistory = rec.TaxHistory = history[0];
    return rec;
  }

  // The chains of a posting: each lead sheet code's accounts linked in
  // chart order, and the TYPLK chains of the eight types.
  void chain() {
    std::map<std::string, std::size_t> last;
    for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
      data::ChartRecord& rec = fx.accounts[i];
      rec.LeadSheetLink = 0;
      if (rec.LeadSheetCode.find_first_not_of(' ') == std::string::npos) continue;
      const auto it = last.find(rec.LeadSheetCode);
      if (it != last.end())
        fx.accounts[it->second].LeadSheetLink = static_cast<std::int16_t>(i + 1);
      last[rec.LeadSheetCode] = i;
    }
    links.assign(data::kTypeChains, data::TypeLink{});
    std::vector<std::size_t> tail(data::kTypeChains + 1, 0);
    for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
      const int t = data::type_chain(fx.accounts[i].AccountType);
      if (t == 0) continue;
      const auto account = static_cast<std::int16_t>(i + 1);
      if (links[static_cast<std::size_t>(t - 1)].Account == 0) {
        links[static_cast<std::size_t>(t - 1)].Account = account;
        tail[static_cast<std::size_t>(t)] = static_cast<std::size_t>(t);
        continue;
      }
      links.push_back({account, 0});
      links[tail[static_cast<std::size_t>(t)] - 1].Next = static_cast<std::int16_t>(links.size());
      tail[static_cast<std::size_t>(t)] = links.size();
    }
  }

  void write() {
    fx.write();
    std::string bytes;
    for (const auto& l : links) bytes += data::encode_type_link(l);
    testkit::write_host_file(fx.host("TYPLK"), bytes);
  }

  // Runs SHAREMIX with the hand-over string and the keys.
  testing_chart::Outcome run(const std::string& handover, const std::string& keys) {
    testkit::KeyScript script(keys);
    return run_on(handover, script);
  }
  // On a printer the test installed, or a ready fake one.
  testing_chart::Outcome run_on(const std::string& handover, testkit::KeyScript& script,
                                platform::FakePrinter* installed = nullptr) {
    write();
    return run_written(handover, script, installed);
  }
  // The same on the files as they stand.
  testing_chart::Outcome run_written(const std::string& handover, testkit::KeyScript& script,
                                     platform::FakePrinter* installed = nullptr) {
    block = fx.block();
    block.HandOver = handover;
    printer = installed ? installed : &testing_output::fake_printer();
    auto program = reports::make_sharemix();
    const testing_chart::Outcome out = testing_chart::run_program(*program, block);
    screens.clear();
    for (std::size_t i = 0; i < script.waits(); ++i) screens.push_back(script.screen(i));
    return out;
  }
  // The printed lines, cut at each CR LF.
  std::vector<std::string> printed() const { return testing_output::prn_lines(printer->output()); }
  // The first wait whose screen shows the text, or -1.
  int first_showing(const std::string& text) const {
    for (std::size_t i = 0; i < screens.size(); ++i)
      for (int r = 1; r <= 25; ++r)
        if (testkit::row_trimmed(screens[i], r).find(text) != std::string::npos)
          return static_cast<int>(i);
    return -1;
  }
  std::string row(std::size_t wait, int r) const {
    return testkit::row_trimmed(screens.at(wait), r);
  }

  std::vector<data::TypeLink> links;
  lib::ChainBlock block;
  platform::FakePrinter* printer = nullptr;
  std::vector<platform::Video> screens;
};

}  // namespace kova::testing_sharemix
