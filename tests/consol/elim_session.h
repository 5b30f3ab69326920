// MERGECLT headless on a consolidated client .CON that holds a chart, a
// consolidation's parameter file and, when a test adds them, elimination
// entries: the menu's choice 2 or 3 from the keys given.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "chart/program_session.h"
#include "consol/mergeclt.h"
#include "data/fields.h"
#include "data/journal.h"
#include "platform/dos.h"
#include "testkit/consolidated_client.h"
#include "testkit/fixture_client.h"
#include "testkit/polling_keys.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

namespace kova::testing_consol {

class ElimSession : public ::testing::Test {
 protected:
  ElimSession() : fx(".CON") {
    fx.add_account("110", "Due from sub", "AC").Adjusted = 250000;
    fx.add_account("200", "Due to parent", "LI").Adjusted = -250000;
    fx.add_account("300", "Head count", "MN");
    fx.add_account("400", "Sales", "IN").WorkPaperRef = "WP-4";
  }
  // Writes the client; the consolidation exists.
  void write() {
    fx.write();
    testkit::write_host_file(host("PRAMSA"), "x");
  }
  // The three entries A001 to A003 of two lines each (JRNAL records 1-6).
  void three_entries() {
    fx.add_entry("A001", {{"110", 1000}, {"200", -1000}}, "FIRST");
    fx.add_entry("A002", {{"110", 2000}, {"200", -2000}}, "SECOND");
    fx.add_entry("A003", {{"110", 3000}, {"200", -3000}}, "THIRD");
    write();
  }

  // With `esc_at_poll` the n-th poll for a waiting key between report
  // lines finds Esc.
  testing_chart::Outcome run(const std::string& keys, std::size_t esc_at_poll = 0,
                             const std::function<void()>& setup = {}) {
    script.reset();
    if (esc_at_poll > 0)
      script = std::make_unique<testkit::PollingKeyScript>(keys, esc_at_poll);
    else
      script = std::make_unique<testkit::KeyScript>(keys);
    block = testkit::consolidated_block(fx, "FIXTURE CLIENT");
    if (setup) setup();
    auto program = consol::make_mergeclt();
    return testing_chart::run_program(*program, block);
  }

  std::filesystem::path host(const std::string& stem) const { return fx.host(stem); }
  std::string record(const std::string& stem, int length, int n) const {
    const std::string all = testkit::read_host_file(host(stem));
    return all.substr(static_cast<std::size_t>((n - 1) * length), static_cast<std::size_t>(length));
  }
  data::EntryHeader trans(int n) const {
    return data::decode_entry_header(record("TRANS", data::kEntryHeaderLength, n));
  }
  data::EntryLine jrnal(int n) const {
    return data::decode_entry_line(record("JRNAL", data::kEntryLineLength, n));
  }
  int wait_showing(const std::string& text, int from = 0) const {
    for (std::size_t i = static_cast<std::size_t>(from); i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
};

// Keys: an entry's lines typed in the add editor, account and amount each.
inline std::string typed_lines(std::initializer_list<std::pair<const char*, const char*>> lines) {
  std::string keys;
  for (const auto& [account, amount] : lines)
    keys += std::string(account) + "{ENTER}" + amount + "{ENTER}";
  return keys;
}

}  // namespace kova::testing_consol
