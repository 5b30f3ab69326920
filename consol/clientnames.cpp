/*
 * Shows the names of the consolidated clients in three columns and lets the user retype them. The
 * number of clients comes from PRAMSA and the names from PRAMSB; they are edited in memory and
 * written back once, when the user leaves the menu after choosing Revise.
 */
#include "consol/clientnames.h"

#include <algorithm>
#include <string>
#include <vector>

#include "consol/consfiles.h"
#include "data/consolfiles.h"
#include "data/fields.h"
#include "lib/frame.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"

namespace kova::consol {

namespace {

constexpr int kEntries = 45;
constexpr int kRows = 15;
constexpr int kFirstRow = 7;
constexpr std::size_t kNameWidth = 12;
constexpr int kListColumns[] = {1, 30, 60};

// Entries run down a column before moving right: entry 17 lands on row 7 + 16 % 15 = 8, in the
// second column, at 30.
int entry_row(int entry) { return kFirstRow + (entry - 1) % kRows; }
int entry_column(int entry) { return kListColumns[(entry - 1) / kRows]; }

// Stored and typed names both pass through here, so they are held in the same form, without outer
// blanks.
std::string kept_name(const std::string& name) {
  return std::string(data::trimmed(data::padded(name, kNameWidth)));
}

// The 45 entries: the number, ". ", then the name or edit characters.
void show_list(lib::Frame& frame, const std::vector<std::string>& names) {
  const auto attr = frame.normal_attr();
  const std::string edit(kNameWidth, static_cast<char>(frame.block().KeyinFill));
  lib::VIDPRINT("Client Name:                 Client Name:                  Client Name:", 5, 1,
                attr);
  lib::VIDPRINT(std::string(79, '-'), 6, 1, attr);
  for (int entry = 1; entry <= kEntries; ++entry) {
    // Four characters for one or two digits, " 7. " or "12. ", which is why the input field starts
    // four columns after the entry.
    const std::string number = (entry < 10 ? " " : "") + std::to_string(entry) + ". ";
    const auto i = static_cast<std::size_t>(entry - 1);
    // Entries beyond the number of clients, and clients without a name, show the fill characters.
    const bool named = i < names.size() && !names[i].empty();
    lib::VIDPRINT(number + (named ? names[i] : edit), entry_row(entry), entry_column(entry), attr);
  }
}

// The names of the clients in order, until Esc in a field.
void revise(lib::Frame& frame, std::vector<std::string>& names) {
  const lib::ChainBlock& b = frame.block();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int entry = static_cast<int>(i) + 1;
    int exit_key = 0, status = 0;
    std::string name = names[i];
    lib::KEYIN(entry_row(entry), entry_column(entry) + 4, static_cast<int>(kNameWidth), name, "A",
               "L", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg, exit_key, status);
    // Esc drops what was typed in this field; names finished before it are kept.
    if (status == 27) return;
    names[i] = kept_name(name);
  }
}

}  // namespace

void edit_client_names(lib::Frame& frame) {
  const lib::ChainBlock& b = frame.block();
  frame.SHOWTITLE("E D I T   C O N S O L I D A T E D   C L I E N T S '   N A M E S");
  const ConsFiles files(b);
  const auto file = [&files](std::string_view stem) { return files.file(stem); };
  const data::ConsolParams params =
      data::read_pramsa_fields(data::read_consol_lines(file("PRAMSA")));
  frame.block().ConsClients = static_cast<short>(params.clients);
  // Also keeps a zero or negative count from being used as the size of the list below.
  if (params.clients < 2) {
    frame.PRESSANYKEY("Select 'Consolidate Data Files' first");
    return;
  }
  const std::vector<std::string> stored =
      data::read_pramsb(data::read_consol_lines(file("PRAMSB")));
  std::vector<std::string> names(static_cast<std::size_t>(std::min(params.clients, kEntries)));
  // Clients without a stored line keep an empty name, and lines beyond the client count are
  // ignored.
  for (std::size_t i = 0; i < names.size() && i < stored.size(); ++i)
    names[i] = kept_name(stored[i]);
  show_list(frame, names);
  bool changed = false;
  for (;;) {
    int word = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, word);
    // Esc from the menu ends the loop as Continue does, so names already revised are still
    // written.
    if (word != 1) break;
    // Set on choosing Revise, even if no name is then altered.
    changed = true;
    revise(frame, names);
  }
  if (changed) data::write_consol_lines(file("PRAMSB"), data::pramsb_lines(names));
}

}  // namespace kova::consol
