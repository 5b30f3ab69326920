/*
 * Asks for the folder of a client's data and for its three-character extension as a small state
 * machine: a step method draws its part of the screen, reads the answer and returns the step to go
 * to, and run() loops until the extension is taken or the stop is confirmed. The steps share the
 * extension typed or picked so far and the chain block, whose DataPath changes as soon as a path
 * is accepted, while ClientExt waits for Continue in the word bar. The stop question and the
 * diskette prompt stand apart from this class and can be called on their own.
 */
#include "consol/clientpick.h"

#include <cctype>

#include "data/fields.h"
#include "lib/frame.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/popdir.h"
#include "lib/vidprint.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

constexpr int kPathWidth = 55;
const std::string kFillChar(1, static_cast<char>(176));
constexpr const char* kNoExtension = "No Client Extension";

enum class Step { Drive, Extension, List, Typed, Bar, Stop, Taken };

bool ends_in_backslash(const std::string& path) { return !path.empty() && path.back() == '\\'; }

class ClientPick {
 public:
  ClientPick(lib::Frame& frame, int client, int clients, WordBarMemory& bars)
      : f_(frame), b_(frame.block()), client_(client), clients_(clients), bars_(bars) {}

  // An empty DataPath becomes "\" here, so that joining a file name to the path works from the
  // start. Escape in a field or in the word bar leads to Stop; if the user then chooses to go on,
  // the entry starts over at the drive, with the extension reached so far still in ext_.
  bool run(const std::function<void()>& on_continue) {
    ext_.clear();
    if (!ends_in_backslash(b_.DataPath)) b_.DataPath += '\\';
    Step step = Step::Drive;
    for (;;) {
      switch (step) {
        case Step::Drive: step = drive(); break;
        case Step::Extension: step = extension_prompt(); break;
        case Step::List: step = pick_list(); break;
        case Step::Typed: step = typed(); break;
        case Step::Bar: step = bar(); break;
        case Step::Taken:
          if (on_continue) on_continue();
          return true;
        case Step::Stop:
          if (!STOPCONFIRM(f_, bars_)) return false;
          step = Step::Drive;
          break;
      }
    }
  }

 private:
  int attr() const { return f_.normal_attr(); }

  void draw_screen() {
    f_.SHOWTITLE("E N T E R   C L I E N T S");
    lib::VIDPRINT("CLIENT " + std::to_string(client_) + " OF " + std::to_string(clients_), 8, 33,
                  attr());
    lib::VIDPRINT("Drive and subdirectory where extension is found: ", 10, 17, attr());
    draw_extension_prompt();
    lib::VIDPRINT("<Esc> to Quit", 23, 31, attr());
  }

  void draw_extension_prompt() {
    lib::VIDPRINT("Which client extension do you wish to use? " + std::string(3, kFillChar[0]) +
                      std::string(17, ' '),
                  14, 17, attr());
  }

  // Steps 2 to 5: the screen and the drive and folder.
  Step drive() {
    draw_screen();
    // Only a path with a colon in second place is offered for editing. The lone "\" that run()
    // makes of an empty path is shown as a row of fill characters, and the field starts empty.
    const bool shown = b_.DataPath.size() > 1 && b_.DataPath[1] == ':';
    lib::VIDPRINT(shown ? b_.DataPath : std::string(kPathWidth, kFillChar[0]), 12, 17, attr());
    std::string path = shown ? b_.DataPath : std::string();
    int exit_key = 0, status = 0;
    lib::KEYIN(12, 17, kPathWidth, path, "A", "U", 1, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
               b_.NormalBg, exit_key, status);
    if (status == 27) return Step::Stop;
    path = std::string(data::trimmed(path));
    const bool colon = path.size() > 1 && path[1] == ':';
    const bool backslash = path.size() > 2 && path[2] == '\\';
    if (!colon && !backslash) {
      f_.PRESSANYKEY("You must specifiy the drive letter, ':', and '\\'");
      return Step::Drive;
    }
    // pick_list() appends "CHART.*" directly, so the path must end in a backslash: "C:\DATA" is
    // stored as "C:\DATA\".
    if (!ends_in_backslash(path)) path += '\\';
    b_.DataPath = path;
    return Step::Extension;
  }

  Step extension_prompt() {
    draw_extension_prompt();
    return Step::List;
  }

  void show_extension(const std::string& text) {
    lib::VIDPRINT(text, 14, 60, f_.emphasis_attr());
  }

  // Step 7: the pick list of the folder's charts.
  Step pick_list() {
    int opening = 0, count = 0;
    std::string chosen;
    lib::POPDIR(b_.DataPath + "CHART.*", 15, b_.ListFg, b_.ListBg, b_.MenuFg, b_.MenuBg, "0",
                opening, count, chosen);
    if (count > 0) {
      // A chart picked without a dot stands for a client without extension. It is held as three
      // blanks, and a short extension such as "AB" is padded to "AB ", so that ClientExt gets its
      // dot and three characters either way.
      const std::size_t dot = chosen.find('.');
      if (dot == std::string::npos) {
        ext_ = "   ";
        show_extension(kNoExtension);
      } else {
        ext_ = data::padded(chosen.substr(dot + 1), 3);
        show_extension(ext_);
      }
      return Step::Bar;
    }
    // ext_ is still empty on a first pass; padding it to 3 keeps size() - 3 from going below zero.
    const std::string current = data::padded(ext_, 3);
    show_extension(current.substr(current.size() - 3));
    f_.PRESSANYKEY(count < 0 ? "Please select a new extension" : "No client files found");
    return Step::Typed;
  }

  // Steps 8 to 10: the extension typed by hand.
  Step typed() {
    // The field opens with the extension held so far, so a refused entry can be corrected instead
    // of typed anew.
    std::string text = ext_;
    int exit_key = 0, status = 0;
    lib::KEYIN(14, 60, 3, text, "A", "U", 1, b_.KeyinFill, b_.KeyinStayFlag, b_.NormalFg,
               b_.NormalBg, exit_key, status);
    if (status == 27) return Step::Stop;
    if (data::trimmed(text).empty()) {
      ext_ = "   ";
      show_extension(kNoExtension);
      return Step::Bar;
    }
    ext_ = data::padded(text, 3);
    const bool blank0 = ext_[0] == ' ', blank1 = ext_[1] == ' ', blank2 = ext_[2] == ' ';
    // Blanks pass only behind the other characters: "AB " and "A  " go on, while " AB", "A B" and
    // "  A" are refused.
    if ((blank0 && !blank1) || (!blank2 && (blank0 || blank1))) {
      f_.PRESSANYKEY("Space not permitted -- Need three letters or three spaces");
      return Step::List;
    }
    const std::string_view entered = data::trimmed(ext_);
    // A refusal returns to List, not to Typed, so the folder's charts are offered again. ext_
    // already holds the refused text, which a pick from the list replaces.
    if (extension_reserved(entered)) {
      lib::VIDPRINT(kReservedExtensionText, 19, 1, attr());
      return Step::List;
    }
    if (!extension_allowed(entered)) {
      lib::VIDPRINT(kExtensionSignsText, 19, 1, attr());
      return Step::List;
    }
    return Step::Bar;
  }

  // Step 11.
  Step bar() {
    // The bar opens on its second word, Continue. A choice of 0 means the bar was left without a
    // word and is handled like Escape in a field. Revise drops the extension but keeps DataPath,
    // which the drive step then offers again.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b_.MenuFg, b_.MenuBg, 2, choice);
    bars_.chose(choice);
    if (choice == 0) return Step::Stop;
    if (choice == 1) {
      ext_.clear();
      return Step::Drive;
    }
    b_.ClientExt = "." + ext_;
    return Step::Taken;
  }

  lib::Frame& f_;
  lib::ChainBlock& b_;
  int client_, clients_;
  WordBarMemory& bars_;
  std::string ext_;  // without its dot
};

}  // namespace

// Blank text passes, since the loop then finds nothing to refuse; a blank between characters fails
// because it is not among the signs. The cast to unsigned char is needed because isalnum is
// undefined for negative values.
bool extension_allowed(std::string_view ext) {
  const std::string_view text = data::trimmed(ext);
  for (const char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        std::string_view("(){}@#$%&!").find(c) == std::string_view::npos)
      return false;
  return true;
}

bool extension_reserved(std::string_view ext) {
  for (const char* r : {"EXE", "COM", "BAT", "BAC", "SYS", "PRN", "WKS", "WK1"})
    if (data::trimmed(ext) == r) return true;
  return false;
}

bool CLIENTPICK(lib::Frame& frame, int client, int clients, WordBarMemory& bars,
                const std::function<void()>& on_continue) {
  return ClientPick(frame, client, clients, bars).run(on_continue);
}

// The bar opens on the number of the word last chosen in either bar: after Revise (1) it stands on
// Continue, after Continue (2) on Quit. Leaving it without a word gives 0, which chose() does not
// remember and which counts as stopping, because only 1 returns true.
bool STOPCONFIRM(lib::Frame& frame, WordBarMemory& bars) {
  const lib::ChainBlock& b = frame.block();
  platform::video().beep();
  lib::VIDPRINT(" YOU ARE ABOUT TO STOP THE CONSOLIDATION PROCESS ", 21, 14, frame.emphasis_attr());
  int choice = bars.last;
  lib::POINTOPT("Continue  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
  bars.chose(choice);
  // Row 21 is blanked before returning so that the warning does not stay on the caller's screen.
  lib::VIDPRINT(std::string(80, ' '), 21, 1, frame.normal_attr());
  return choice == 1;
}

platform::Key diskette_prompt(lib::Frame& frame, const std::string& diskette,
                              const std::string& drive, int key_column, int clear_width) {
  const auto attr = frame.normal_attr();
  frame.SHOWTITLE("");
  // Half the length of the name, rounded up, is taken off column 26 to keep the line centred: 4
  // characters start it at column 24, 5 characters at column 23.
  const int column = 26 - static_cast<int>(diskette.size() / 2.0 + 0.5);
  lib::VIDPRINT("Insert " + diskette + " diskette in drive " + drive, 8, column, attr);
  lib::VIDPRINT("Press any key", 23, key_column, attr);
  const platform::Key key = platform::wait_key();
  lib::VIDPRINT(std::string(static_cast<std::size_t>(clear_width), ' '), 23, key_column, attr);
  return key;
}

}  // namespace kova::consol
