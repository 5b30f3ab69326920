// PASTYEAR run headless on a small fixture client closed twice: history
// years 1 and 2 dated, three accounts (one of them a memo account) whose
// history totals are in balance, and a fake printer.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "chart/program_session.h"
#include "data/chart.h"
#include "data/fields.h"
#include "platform/printer.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"
#include "yearend/pastyear.h"

namespace kova::testing_history {

using testing_chart::Outcome;

// A key script under which a key waits while the report is printed: Esc,
// once, from the wait `esc_after` on.
class EscWhilePrinting : public testkit::KeyScript {
 public:
  using KeyScript::KeyScript;
  platform::Key poll_key() override {
    if (esc_after < 0 || waits() < static_cast<std::size_t>(esc_after)) return {};
    esc_after = -1;
    return platform::keys::Esc;
  }
  long esc_after = -1;
};

// The keys that replace a value field's text with `value` and accept it.
inline std::string typed(const std::string& value) {
  std::string keys = value;
  for (int i = 0; i < 12; ++i) keys += "{DEL}";
  return keys + "{ENTER}";
}

class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() {
    fx.client.HistoryYearEnd = {"123198", "123197", "      ", "      ", "      ", "      "};
    account("1000", "CASH IN BANK", "AC", 10000, 2000);
    account("2000", "ACCOUNTS PAYABLE", "LC", -10000, -2000);
    account("9000", "MEMO COUNT", "MN", 700, 0);
    auto printer = std::make_unique<platform::FakePrinter>();
    fake = printer.get();
    platform::set_printer(std::move(printer));
  }
  ~HistoryTest() override { platform::set_printer(nullptr); }

  // An account with adjusted history years 1 and 2; year 1 is also its
  // report and tax history.
  data::ChartRecord& account(const std::string& number, const std::string& title,
                             const std::string& type, double year1, double year2) {
    data::ChartRecord& a = fx.add_account(number, title, type);
    a.History[0] = year1;
    a.History[1] = year2;
    a.ReportHistory = year1;
    a.TaxHistory = year1;
    return a;
  }

  // Runs PASTYEAR on the keys until it chains, ends or the keys run out.
  Outcome run(const std::string& keys, const std::function<void(lib::ChainBlock&)>& setup = {}) {
    if (!written) {
      fx.write();
      written = true;
    }
    script = std::make_unique<EscWhilePrinting>(keys);
    script->esc_after = esc_after;
    script->on_wait = on_wait;
    block = fx.block();
    if (setup) setup(block);
    auto program = yearend::make_pastyear();
    Outcome out = testing_chart::run_program(*program, block);
    return out;
  }
  bool shown(const std::string& text) const {
    for (std::size_t i = 0; i < script->waits(); ++i)
      if (script->shows(i, text)) return true;
    return false;
  }
  // The first wait from `from` whose screen shows the text, or -1.
  int wait_showing(const std::string& text, std::size_t from = 0) const {
    for (std::size_t i = from; i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }
  data::ChartRecord chart_record(int n) const {
    return fx.read_chart(3).at(static_cast<std::size_t>(n - 1));
  }
  std::string trail() const {
    return std::filesystem::exists(fx.host("HSTAJ")) ? testkit::read_host_file(fx.host("HSTAJ"))
                                                     : "(missing)";
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<EscWhilePrinting> script;
  std::function<void(std::size_t)> on_wait;  // given to the script of the next run
  long esc_after = -1;
  platform::FakePrinter* fake = nullptr;
  bool written = false;
};

// Keys from the menu into the editor: adjusted kind, the cascade answer,
// the trail to the disk.
inline std::string adjusted_to_disk(const std::string& cascade = "Y") {
  return "1" + cascade + "D";
}

}  // namespace kova::testing_history
