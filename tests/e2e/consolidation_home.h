// A session test's home for the consolidation: source clients written in
// the data folder beside client .ABC, the keys that pick their charts, and
// MERGECLT reached and its clients entered at a terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/header.h"
#include "e2e/client_home.h"
#include "e2e/pty_session.h"
#include "testkit/tempdir.h"

namespace kova::e2e {

// An account of a source chart, titled "Account " and its number.
inline kova::data::ChartRecord account(const std::string& number, const std::string& type,
                                       const std::string& lead = "", double book = 0) {
  kova::data::ChartRecord a;
  a.AccountNumber = number;
  a.Title = "Account " + number;
  a.AccountType = type;
  a.LeadSheetCode = lead;
  a.Book = book;
  return a;
}

// The stored records of a chart, one after the other.
inline std::string chart_file(const std::vector<kova::data::ChartRecord>& accounts) {
  std::string chart;
  for (const auto& a : accounts) chart += kova::data::encode_chart(a);
  return chart;
}

// The keys that take the n-th name of the pick list of CHART.* (from 1),
// then Continue.
inline std::string chart_pick(int n) {
  std::string keys;
  for (int i = 1; i < n; ++i) keys += "{DOWN}";
  return keys + "{ENTER}{ENTER}";
}

// A client's entry: the shown folder, then the n-th chart of the list.
inline std::string client_pick(int n) { return "{ENTER}" + chart_pick(n); }

class ConsolidationHome : public ClientHome {
 protected:
  // A source client's chart in the data folder, and its header counting
  // the accounts.
  void write_chart(const std::string& ext,
                   const std::vector<kova::data::ChartRecord>& accounts) const {
    testkit::write_host_file(data("CHART." + ext), chart_file(accounts));
    kova::data::HeaderCounters header;
    header[kova::data::headr::Accounts] = static_cast<std::int16_t>(accounts.size());
    testkit::write_host_file(data("HEADR." + ext), kova::data::encode_header(header));
  }
  void write_client(const std::string& ext, const kova::data::ClientRecord& rec) const {
    testkit::write_host_file(data("CLIEN." + ext), kova::data::encode_client(rec, "   "));
  }

  // At the main menu: the utilities' item 4 opens MERGECLT, `answer` is
  // typed at its consolidated client's prompt, up to MERGECLT's menu.
  static void open_mergeclt(PtySession& kova, const std::string& answer) {
    std::size_t from = kova.output().size();
    kova.type("74");
    ASSERT_TRUE(kova.wait_for("A client extension and name are needed.", from)) << kova.output();
    from = kova.output().size();
    kova.type(answer);
    ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  }

  // Each client's entry in turn, as "CLIENT n OF" their number: the shown
  // folder, then the chart of the list that `charts` names for it.
  static void enter_clients(PtySession& kova, std::size_t& from, const std::vector<int>& charts) {
    for (std::size_t c = 0; c < charts.size(); ++c) {
      ASSERT_TRUE(kova.wait_for(
          "CLIENT " + std::to_string(c + 1) + " OF " + std::to_string(charts.size()), from))
          << kova.output();
      from = kova.output().size();
      kova.type("\r");
      ASSERT_TRUE(kova.wait_for("CHART.*", from)) << kova.output();
      from = kova.output().size();
      kova.type(terminal_keys(chart_pick(charts[c])));
    }
  }

  // At the main menu: MERGECLT opened on the new consolidated client CON,
  // Consolidate Data Files answered with `key_and_balance`, the exception
  // options with `options`, each client's chart picked as `charts` say, up
  // to the key after the consolidated chart's sort.
  static void consolidate(PtySession& kova, std::size_t& from, const std::string& key_and_balance,
                          const std::string& options, const std::vector<int>& charts) {
    open_mergeclt(kova, "CONGroup\r\r");
    if (HasFatalFailure()) return;
    from = kova.output().size();
    kova.type(key_and_balance);
    ASSERT_TRUE(kova.wait_for("P R I N T   E X C E P T I O N", from)) << kova.output();
    kova.type(options);
    enter_clients(kova, from, charts);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(kova.wait_for("Sort Complete...Press any key", from)) << kova.output();
  }
};

}  // namespace kova::e2e
