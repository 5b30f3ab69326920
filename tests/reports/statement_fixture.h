// A posted client for the statement report tests: the fixture client whose
// TYPLK and chart lead sheet chains are written as the lead sheet posting
// leaves them, and a run of a report program from REPORTS's chain.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/fields.h"
#include "lib/chainblock.h"
#include "lib/frame.h"
#include "lib/kchain.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "reports/statementwalk.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

namespace kova::testing_reports {

// The TYPLK image of 2-byte pairs (account, next) from record 1.
inline std::string type_links(const std::vector<std::pair<int, int>>& links) {
  std::string bytes(links.size() * 4, '\0');
  for (std::size_t i = 0; i < links.size(); ++i) {
    data::put_int16(bytes, i * 4, static_cast<std::int16_t>(links[i].first));
    data::put_int16(bytes, i * 4 + 2, static_cast<std::int16_t>(links[i].second));
  }
  return bytes;
}

struct PostedClient {
  PostedClient() {
    fx.client.HistoryYearEnd[0] = "123198";
    kova::lib::set_program_catalogue([](const std::string&) { return true; });
    fx.write_program_file("REPORTS.EXE", "");
  }
  ~PostedClient() { kova::lib::set_program_catalogue({}); }

  // An account with its current and prior balance of every type, in cents.
  data::ChartRecord& account(std::string number, std::string title, std::string type,
                             std::string lead, double current, double prior = 0) {
    data::ChartRecord& a = fx.add_account(number, title, type, lead);
    a.Adjusted = a.Report = a.Tax = current;
    a.History[0] = a.ReportHistory = a.TaxHistory = prior;
    return a;
  }

  // The posting: the type chains in chart order and each account's link to
  // the next account with its lead sheet code; then every file written.
  void post() {
    std::vector<std::pair<int, int>> links(data::kTypeChains, {0, 0});
    std::vector<int> last(data::kTypeChains + 1, 0);  // last TYPLK record per type
    std::map<std::string, int> last_on_lead;
    for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
      data::ChartRecord& a = fx.accounts[i];
      const int record = static_cast<int>(i + 1);
      a.LeadSheetLink = 0;
      if (!data::trimmed(a.LeadSheetCode).empty()) {
        auto it = last_on_lead.find(a.LeadSheetCode);
        if (it != last_on_lead.end())
          fx.accounts[static_cast<std::size_t>(it->second - 1)].LeadSheetLink =
              static_cast<std::int16_t>(record);
        last_on_lead[a.LeadSheetCode] = record;
      }
      const int t = data::type_chain(a.AccountType);
      if (t == 0) continue;
      if (last[static_cast<std::size_t>(t)] == 0) {
        links[static_cast<std::size_t>(t - 1)] = {record, 0};
        last[static_cast<std::size_t>(t)] = t;
        continue;
      }
      links.push_back({record, 0});
      const int at = static_cast<int>(links.size());
      links[static_cast<std::size_t>(last[static_cast<std::size_t>(t)] - 1)].second = at;
      last[static_cast<std::size_t>(t)] = at;
    }
    fx.write();
    typlk = type_links(links);
    testkit::write_host_file(fx.host("TYPLK"), typlk);
  }

  lib::ChainBlock chained(const char* handover) {
    lib::ChainBlock b = fx.block();
    lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, b);
    b.HandOver = handover;
    return b;
  }

  std::string prn(const std::string& name) const {
    return testkit::read_host_file(fx.drives().host('C', "KOVA/DATA/" + name + ".PRN"));
  }

  testkit::FixtureClient fx;
  std::string typlk;
};

// How a run of a report program ended.
struct RunEnd {
  std::string chained_to;  // the program chained to, or empty
  bool script_ended = false;
};

template <class Make>
RunEnd run_program(Make make, lib::ChainBlock& block) {
  RunEnd end;
  try {
    make()->run(block, {});
  } catch (const platform::ChainRequest& r) {
    end.chained_to = r.program;
  } catch (const platform::ScriptEnded&) {
    end.script_ended = true;
  }
  return end;
}

// A fake printer installed as LPT1.
inline platform::FakePrinter& fake_printer() {
  auto fake = std::make_unique<platform::FakePrinter>();
  platform::FakePrinter& ref = *fake;
  platform::set_printer(std::move(fake));
  return ref;
}

// The bytes of a report cut at each CR LF; what follows the last one is
// the last element.
inline std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

// The first line that holds the text without its trailing blanks, or an
// empty one.
inline std::string line_with(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return l.substr(0, l.find_last_not_of(' ') + 1);
  return "";
}

}  // namespace kova::testing_reports
