// A headless session of 10,000 keys through a program that draws a menu-size
// screen before every key: the cost of the console and the video memory
// that every screen test and scripted session pays.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"
#include "suite/dispatcher.h"

namespace {

using namespace kova;

constexpr int kKeys = 10000;

class MenuScreen : public lib::Program {
 public:
  // Draws the whole screen again before each key and leaves only by throwing EndRequest on Esc.
  void run(lib::ChainBlock& b, const std::vector<std::string>&) override {
    auto& v = platform::video();
    // Any key but Esc moves the choice one down; after 10 it wraps, as 10 % 10 + 1 = 1.
    for (int choice = 1;; choice = choice % 10 + 1) {
      v.clear_screen(platform::attribute(b.NormalFg, b.NormalBg));
      v.put(1, 1, std::string(80, ' '), platform::attribute(b.TitleFg, b.TitleBg));
      v.put(2, 30, "M A I N   M E N U", platform::attribute(b.TitleFg, b.TitleBg));
      v.clear(6, 20, 19, 61, platform::attribute(b.MenuFg, b.MenuBg));
      for (int i = 1; i <= 10; ++i) {
        // The chosen item is shown with the menu's two colours swapped.
        std::uint8_t attr = i == choice ? platform::attribute(b.MenuBg, b.MenuFg)
                                        : platform::attribute(b.MenuFg, b.MenuBg);
        // The remainder prints the tenth item as 0.
        v.put(7 + i, 21, " " + std::to_string(i % 10) + ". Menu item of forty characters   ",
              attr);
      }
      v.locate(19, 40);
      if (platform::wait_key() == platform::keys::Esc) throw platform::EndRequest{0};
    }
  }
};

void HeadlessSessionOf10000Keys(benchmark::State& state) {
  // 9,999 Down keys and a final Esc make the 10,000; without the Esc the program would still be
  // waiting when the keys run out.
  std::vector<platform::Key> script(kKeys - 1, platform::extended(platform::scan::Down));
  script.push_back(platform::keys::Esc);
  suite::Registry registry({{"MENU", [] { return std::unique_ptr<lib::Program>(new MenuScreen); }}});
  for (auto _ : state) {
    platform::HeadlessConsole console(script);
    platform::set_console(&console);
    std::ostringstream errors;
    suite::Dispatcher dispatcher(registry, errors);
    if (dispatcher.run("MENU", {}) != 0) state.SkipWithError("the session did not end cleanly");
    // The console is a local of this pass and was set by its address, so it is unset before it
    // goes out of scope.
    platform::set_console(nullptr);
  }
  // Counts keys as the items, so the rate reported is keys per second.
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(HeadlessSessionOf10000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
