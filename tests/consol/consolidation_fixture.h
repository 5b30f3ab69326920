// A finished consolidation for MERGECLT's tests: the consolidated client
// CON (its client record, chart, header and elimination journal) and the
// consolidation's files PRAMSA, PRAMSB, ALL_BAL, ALL_INC and CONSDATA,
// written through the data layer on the consolidation data drive (the
// fixture's data folder).
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/print_session.h"
#include "chart/program_session.h"
#include "consol/mergeclt.h"
#include "data/consolfiles.h"
#include "platform/clock.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

namespace kova::testing_consol {

// A statement line of the fixture: client c's amount is amounts[c - 1].
struct FixtureLine {
  std::string code, type, description;
  std::vector<double> amounts;
};

class Consolidation {
 public:
  Consolidation() : fx(".CON") {
    fx.client.Name = "GROUP OF COMPANIES";
    platform::set_clock([] {
      std::tm tm{};
      tm.tm_year = 2001 - 1900;
      tm.tm_mon = 1;
      tm.tm_mday = 3;
      tm.tm_hour = 14;
      tm.tm_min = 5;
      tm.tm_isdst = -1;
      return std::chrono::system_clock::from_time_t(std::mktime(&tm));
    });
  }
  ~Consolidation() { platform::set_clock({}); }

  // Clients named "Client 1" ... with the given number of lines; client
  // c's amount on line i (from 1) is c * 1000 + i.
  void clients(int n, int lines = 2) {
    names.clear();
    balance.clear();
    for (int c = 1; c <= n; ++c) names.push_back("Client " + std::to_string(c));
    for (int i = 1; i <= lines; ++i) {
      FixtureLine line{std::to_string(100 * i), "AC", "Line " + std::to_string(i), {}};
      for (int c = 1; c <= n; ++c) line.amounts.push_back(c * 1000 + i);
      balance.push_back(line);
    }
  }

  // Writes everything; the counts of PRAMSA follow the lines unless set.
  void write() {
    fx.write();
    data::ConsolParams p;
    p.clients = clients_count >= 0 ? clients_count : static_cast<int>(names.size());
    p.fiscal_year_end = "123190";
    p.balance_lines = balance_count >= 0 ? balance_count : static_cast<int>(balance.size());
    p.income_lines = static_cast<int>(income.size());
    p.key_name = "Lead Sheet Code";
    p.balance_name = "Adjusted Balance";
    data::write_consol_lines(dos("PRAMSA"), data::pramsa_lines(p));
    data::write_consol_lines(dos("PRAMSB"), data::pramsb_lines(names));
    data::write_consol_lines(dos("ALL_BAL"), statement(balance));
    data::write_consol_lines(dos("ALL_INC"), statement(income));
  }
  static std::vector<std::string> statement(const std::vector<FixtureLine>& lines) {
    std::vector<std::string> text;
    for (const FixtureLine& l : lines) {
      data::StatementLine s;
      s.code = data::padded(l.code, 5);
      s.type = l.type;
      s.description = l.description;
      // Client c stands in amount 46 - c.
      for (std::size_t c = 1; c <= l.amounts.size(); ++c) s.amounts[45 - c] = l.amounts[c - 1];
      text.push_back(data::statement_line(s));
    }
    return text;
  }

  std::string dos(const std::string& stem) const { return fx.dos_name(stem); }
  std::filesystem::path host(const std::string& name) const {
    return fx.host("CHART").parent_path() / name;
  }

  // The block of a session in MERGECLT's menu on CON.
  lib::ChainBlock session() const {
    lib::ChainBlock b = fx.block();
    b.HandOver = "BACK";
    b.ConsDataPath = b.DataPath;
    b.ConsFlag = -1;
    b.ConsExt = ".CON";
    b.ConsName = "GROUP OF COMPANIES";
    b.ConsSavedExt = ".CON";
    b.ConsSavedPath = b.DataPath;
    return b;
  }

  testing_chart::Outcome run(const std::string& keys) {
    script = std::make_unique<testkit::KeyScript>(keys);
    block = session();
    auto program = consol::make_mergeclt();
    return testing_chart::run_program(*program, block);
  }
  int wait_showing(const std::string& text, int from = 0) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }

  // The report file's pages (split at form feeds), each as its lines.
  std::vector<testing_chart::Page> pages(const std::string& name = "REPORT.PRN") const {
    return testing_chart::printed_pages(testkit::read_host_file(host(name)));
  }

  testkit::FixtureClient fx;
  std::vector<std::string> names;
  std::vector<FixtureLine> balance, income;
  int clients_count = -1;  // PRAMSA's number of clients, when not the names'
  int balance_count = -1;  // PRAMSA's balance-sheet lines, when not the lines'
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
};

// Keys from the menu: the balance sheet (6) or the statement of income (7)
// to REPORT.PRN, with or without pennies and with a range when given.
inline std::string to_text_file(char choice = '6', bool pennies = true,
                                const std::string& range = "") {
  std::string keys = std::string(1, choice) + "RT" + (pennies ? "Y" : "N");
  keys += range.empty() ? "N" : "Y" + range;
  return keys + "CREPORT{ENTER}";
}

}  // namespace kova::testing_consol
