// The account screens of the chart program run headless on a fixture
// client: the frame started on the client's chain block and the files of
// the ADD/CHANGE menu open, as the menu leaves them for its screens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/accountscreen.h"
#include "data/fields.h"
#include "lib/frame.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

namespace kova::testkit {

class ChartSession {
 public:
  explicit ChartSession(FixtureClient& fx) : block(fx.block()) {}

  lib::ChainBlock block;
  std::optional<lib::Frame> frame;
  chart::AccountFiles files;

  // Starts the frame, opens the files and runs `screen` with the keys;
  // the run ends when the screen returns or the keys run out. Returns
  // whether the screen returned by itself.
  bool run(std::string_view keys, const std::function<void()>& screen) {
    KeyScript typed(keys);
    frame.emplace(block);
    frame->startup();
    files.open(block);
    try {
      screen();
    } catch (const platform::ScriptEnded&) {
      return false;
    }
    return true;
  }
};

// The keys of one new account on the account screen: its number, title and
// type, every other field left as it is.
inline std::string account_keys(const std::string& number, const std::string& title,
                                const std::string& type = "AC") {
  return number + "{ENTER}" + title + "{ENTER}{ENTER}" + type +
         "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";
}

// The account numbers of chart records 1..count on disk.
inline std::vector<std::string> numbers(const FixtureClient& fx, int count) {
  std::vector<std::string> out;
  for (const auto& rec : fx.read_chart(count)) out.emplace_back(data::trimmed(rec.AccountNumber));
  return out;
}

}  // namespace kova::testkit
