/*
 * Provides two small programs, HELLO and WORLD, that share one class and chain to each other. Each
 * pass of the run loop redraws the whole screen from the chain block's colours, the command line
 * and the last key, then waits for a key. Esc and Enter leave by throwing a request, which unwinds
 * the program to whoever runs it.
 */
#include "suite/hello.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::suite {

namespace {

using platform::video;

// Code page 437 double-line frame characters.
constexpr std::uint8_t kTopLeft = 201, kTopRight = 187, kBottomLeft = 200,
                       kBottomRight = 188, kHorizontal = 205, kVertical = 186;

// The frame's own rows and columns, counted from 1; the text inside is placed relative to them.
constexpr int kTop = 5, kLeft = 11, kBottom = 19, kRight = 70;

void frame(std::uint8_t attr) {
  auto& v = video();
  // Clearing comes first because it covers the border cells too. The loops below leave out the
  // four corners, which are put separately.
  v.clear(kTop, kLeft, kBottom, kRight, attr);
  for (int c = kLeft + 1; c < kRight; ++c) {
    v.put_char(kTop, c, kHorizontal, attr);
    v.put_char(kBottom, c, kHorizontal, attr);
  }
  for (int r = kTop + 1; r < kBottom; ++r) {
    v.put_char(r, kLeft, kVertical, attr);
    v.put_char(r, kRight, kVertical, attr);
  }
  v.put_char(kTop, kLeft, kTopLeft, attr);
  v.put_char(kTop, kRight, kTopRight, attr);
  v.put_char(kBottom, kLeft, kBottomLeft, attr);
  v.put_char(kBottom, kRight, kBottomRight, attr);
}

// "HELLO" as "H E L L O".
std::string spaced(const std::string& name) {
  std::string out;
  for (char c : name) {
    // `out` is empty only before the first character, so no blank leads or trails.
    if (!out.empty()) out += ' ';
    out += c;
  }
  return out;
}

void centred(int row, const std::string& text, std::uint8_t attr) {
  // The + 1 is there because columns count from 1. On 80 columns the 9 characters of "H E L L O"
  // start at (80 - 9) / 2 + 1 = 36.
  video().put(row, (platform::Video::kCols - static_cast<int>(text.size())) / 2 + 1, text, attr);
}

std::string describe(const platform::Key& k) {
  // The "0+" prefix tells an extended key from a plain key with the same code.
  if (platform::is_extended(k)) return "0+" + std::to_string(platform::key_code(k));
  return std::to_string(platform::key_code(k));
}

class StandIn : public lib::Program {
 public:
  StandIn(std::string name, std::string partner)
      : name_(std::move(name)), partner_(std::move(partner)) {}

  void run(lib::ChainBlock& block, const std::vector<std::string>& words) override {
    // Local to the run, so it is "none" again after each chain.
    std::string last_key = "none";
    for (;;) {
      draw(block, words, last_key);
      platform::Key k = platform::wait_key();
      if (k == platform::keys::Esc) throw platform::EndRequest{0};
      if (k == platform::keys::Enter) throw platform::ChainRequest{partner_};
      if (k == "s" || k == "S") {
        last_key = "shell ended with " + std::to_string(platform::run_shell());
        // Going round the loop repaints the screen after the shell and shows its result as the
        // last key.
        continue;
      }
      last_key = describe(k);
    }
  }

 private:
  void draw(const lib::ChainBlock& b, const std::vector<std::string>& words,
            const std::string& last_key) const {
    auto& v = video();
    std::uint8_t normal = platform::attribute(b.NormalFg, b.NormalBg);
    std::uint8_t menu = platform::attribute(b.MenuFg, b.MenuBg);
    std::uint8_t title = platform::attribute(b.MenuTitleFg, b.MenuTitleBg);
    v.clear_screen(normal);
    v.clear(1, 1, 1, platform::Video::kCols, platform::attribute(b.TitleFg, b.TitleBg));
    centred(1, "KOVA stand-in program " + name_, platform::attribute(b.TitleFg, b.TitleBg));
    frame(menu);
    centred(kTop + 2, spaced(name_), title);
    std::string line;
    // The blank goes in front of a word only once the line has text, so the words are parted by
    // single blanks.
    for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
    line = "Command line: " + (words.empty() ? "(none)" : line);
    // The cut at 70 - 11 - 4 = 55 characters, starting in column 14, ends the text in column 68,
    // so a long command line cannot overwrite the right border in column 70.
    v.put(kTop + 4, kLeft + 3, line.substr(0, kRight - kLeft - 4), menu);
    v.put(kTop + 6, kLeft + 3, "Last key: " + last_key, menu);
    v.put(kTop + 8, kLeft + 3, "Enter  chain to " + partner_, menu);
    v.put(kTop + 9, kLeft + 3, "S      DOS shell", menu);
    v.put(kTop + 10, kLeft + 3, "Esc    end", menu);
    std::string prompt = "Press a key: ";
    v.put(kBottom - 2, kLeft + 3, prompt, menu);
    // Placed last, so that the cursor waits just behind the prompt: 11 + 3 + 13 = column 27.
    v.locate(kBottom - 2, kLeft + 3 + static_cast<int>(prompt.size()));
  }

  std::string name_, partner_;
};

}  // namespace

std::unique_ptr<lib::Program> make_hello() { return std::make_unique<StandIn>("HELLO", "WORLD"); }
std::unique_ptr<lib::Program> make_world() { return std::make_unique<StandIn>("WORLD", "HELLO"); }

}  // namespace kova::suite
