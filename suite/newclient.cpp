/*
 * Runs the new client screen as a loop of drawing, asking for the three fields in order, and
 * offering a closing menu. The answers live in one Answers object outside the loop, so Revise
 * shows them again for editing. Nothing is written until the user picks one of the two creating
 * choices.
 */
#include "suite/newclient.h"

#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/video.h"
#include "suite/clients.h"

namespace kova::suite {

namespace {

constexpr int kExtRow = 8, kNameRow = 10, kDateRow = 12;
constexpr int kLabelCol = 12, kExtCol = 56, kNameCol = 25, kDateCol = 41;

const char* kTitle = "C R E A T E   D A T A   F I L E S   F O R   A   N E W   C L I E N T";

// ext is held without its dot, which is added where a full extension is needed. fye holds the
// digits that are checked and stored, fye_text the form shown on the screen.
struct Answers {
  std::string ext, name, fye;
  std::string fye_text = "  /  /  ";
};

void draw(lib::Frame& frame, const Answers& a) {
  frame.SHOWTITLE(kTitle);
  const std::uint8_t attr = frame.normal_attr();
  lib::VIDPRINT("Client extension (three letters or digits):", kExtRow, kLabelCol, attr);
  lib::VIDPRINT("Client name:", kNameRow, kLabelCol, attr);
  lib::VIDPRINT("Fiscal year end (MM/DD/YY):", kDateRow, kLabelCol, attr);
  lib::VIDPRINT(a.ext, kExtRow, kExtCol, attr);
  lib::VIDPRINT(a.name, kNameRow, kNameCol, attr);
  lib::VIDPRINT(a.fye_text, kDateRow, kDateCol, attr);
  lib::VIDPRINT("<Esc> to quit", 23, 33, attr);
}

// One field through the field editor; false for Esc.
bool field(lib::Frame& frame, int row, int col, int width, int blanks, std::string& text) {
  const lib::ChainBlock& b = frame.block();
  int exit_key = 0, status = 0;
  lib::KEYIN(row, col, width, text, "A", "U", blanks, b.KeyinFill, b.KeyinStayFlag, b.MenuFg,
             b.MenuBg, exit_key, status);
  // For a text of blanks only, find_last_not_of returns npos and npos + 1 is 0, so the whole text
  // goes.
  text.erase(text.find_last_not_of(' ') + 1);
  return status != 27;
}

bool ask_extension(lib::Frame& frame, Answers& a) {
  for (;;) {
    if (!field(frame, kExtRow, kExtCol, 3, 0, a.ext)) return false;
    if (!valid_new_extension(a.ext))
      frame.PRESSANYKEY("THE EXTENSION IS THREE LETTERS OR DIGITS");
    else if (client_exists(frame.block().DataPath, "." + a.ext))
      frame.PRESSANYKEY("CLIENT ." + a.ext + " ALREADY EXISTS");
    else
      return true;
  }
}

bool ask_name(lib::Frame& frame, Answers& a) {
  for (;;) {
    if (!field(frame, kNameRow, kNameCol, 40, 1, a.name)) return false;
    if (!a.name.empty()) return true;
    // No message to dismiss here: the key that would dismiss it is usually
    // the name's first letter, typed after the full extension field moved on.
    platform::video().beep();
  }
}

// Returns only once date_check accepts the digits, so the caller has no cancelled case to handle.
void ask_fiscal_year_end(lib::Frame& frame, Answers& a) {
  for (;;) {
    // date_field takes no position; it is set through the frame before each try.
    frame.row = kDateRow;
    frame.col = kDateCol;
    const lib::DateEntry d = frame.date_field();
    a.fye = d.digits;
    a.fye_text = d.text;
    if (lib::date_check(a.fye)) return;
    frame.PRESSANYKEY("INVALID DATE");
  }
}

}  // namespace

std::optional<NewClient> create_new_client(lib::Frame& frame) {
  Answers a;
  for (;;) {
    draw(frame, a);
    if (!ask_extension(frame, a) || !ask_name(frame, a)) return std::nullopt;
    ask_fiscal_year_end(frame, a);
    int choice = 1;
    const lib::ChainBlock& b = frame.block();
    lib::POINTOPT("Create  From_existing_client  Revise  Quit", 23, b.MenuFg, b.MenuBg, 4,
                  choice);
    // 0 counts as Quit. Choices 1 and 2 both go on to create the files.
    if (choice == 0 || choice == 4) return std::nullopt;
    if (choice == 3) continue;
    const std::string ext = "." + a.ext;
    if (!create_client_files(b.DataPath, ext, a.name, a.fye, platform::today_mmddyy())) {
      frame.PRESSANYKEY("THE DATA FILES COULD NOT BE WRITTEN");
      return std::nullopt;
    }
    // Choice 2 differs from 1 only in this flag, by which the caller knows to start the set-up
    // from an existing client.
    return NewClient{ext, choice == 2};
  }
}

}  // namespace kova::suite
