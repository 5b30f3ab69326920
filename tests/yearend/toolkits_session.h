// TOOLKITS run headless on a small fixture client with a fake printer.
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
#include "yearend/toolkits.h"

namespace kova::testing_toolkits {

using testing_chart::Outcome;

class ToolkitsTest : public ::testing::Test {
 protected:
  ToolkitsTest() {
    auto printer = std::make_unique<platform::FakePrinter>();
    fake = printer.get();
    platform::set_printer(std::move(printer));
  }
  ~ToolkitsTest() override { platform::set_printer(nullptr); }

  // Runs TOOLKITS with the hand-over string on the keys until it chains,
  // ends or the keys run out. The fixture is written at the first run.
  Outcome run(const std::string& keys, const std::string& handover = "",
              const std::function<void(lib::ChainBlock&)>& setup = {}) {
    if (!written) {
      fx.write();
      written = true;
    }
    script = std::make_unique<testkit::KeyScript>(keys);
    block = fx.block();
    block.HandOver = handover;
    if (setup) setup(block);
    auto program = yearend::make_toolkits();
    return testing_chart::run_program(*program, block);
  }
  bool shown(const std::string& text) const { return wait_showing(text) >= 0; }
  int wait_showing(const std::string& text, std::size_t from = 0) const {
    for (std::size_t i = from; i < script->waits(); ++i)
      if (script->shows(i, text)) return static_cast<int>(i);
    return -1;
  }
  std::string file(const std::string& name) const {
    const auto path = fx.host("CHART").parent_path() / name;
    return std::filesystem::exists(path) ? testkit::read_host_file(path) : "(missing)";
  }

  testkit::FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<testkit::KeyScript> script;
  platform::FakePrinter* fake = nullptr;
  bool written = false;
};

inline const std::string kUtilitiesMenu = "UTILITIES MENU";
inline const std::string kDataFileMenu = "DATA FILE UTILITIES MENU";
inline const std::string kMainMenu = "M A I N   M E N U";

}  // namespace kova::testing_toolkits
