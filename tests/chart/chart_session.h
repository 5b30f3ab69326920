// The account screens of the chart program run headless on a fixture
// client: the frame started on the client's chain block and the files of
// the ADD/CHANGE menu open, as the menu leaves them for its screens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "chart/accountscreen.h"
#include "lib/frame.h"
#include "platform/process.h"
#include "testkit/fixture_client.h"
#include "testkit/headless_screen.h"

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
    HeadlessKeys typed(keys);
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

}  // namespace kova::testkit
