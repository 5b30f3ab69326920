// The elimination entry line editor: the add editor that appends lines to
// an entry, the revise editor that walks its lines screen by screen, and
// the heading they share. Each line names an account of the consolidated
// client's chart, shown with its title and adjusted balance; "?" balances
// the entry, memo and unknown accounts are refused, and an entry holds at
// most 90 lines, the last of which balances it by itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "consol/consfiles.h"
#include "data/entries.h"
#include "lib/frame.h"

namespace kova::consol {

inline constexpr int kElimLineLimit = 90;

// One line of the entry being edited.
struct ElimLine {
  std::string account;  // 8 characters
  std::string title;    // empty until the account is looked up
  double amount = 0;    // cents, as typed
  double balance = 0;   // the account's adjusted balance
};

// The entry being edited.
struct ElimEntry {
  std::string number;  // "A001"
  data::EntryRemarks remarks;
  std::vector<ElimLine> lines;
};

// Whether the lines add up to 0: a sum below a cent counts as 0.
bool elim_balanced(const std::vector<ElimLine>& lines);
// The lines as the journal entry operations write them.
std::vector<data::EntryLine> elim_entry_lines(const std::vector<ElimLine>& lines);

// How the revise editor ended the entry at its "Revise  Quit" bar.
enum class ElimEnd {
  Finished,   // Quit: the entry is written
  Abandoned,  // Quit while the editor stood in for the add editor: a change is dropped
};

// One editor per entry: the hand-back flag lives no longer than the entry.
class ElimEditor {
 public:
  ElimEditor(lib::Frame& frame, const ConsChart& chart, ElimEntry& entry);

  // ELIMHEAD: clears the screen and draws the entry's heading and the
  // column headings.
  void ELIMHEAD();
  // ELIMEDIT: appends lines from row 6 until Esc with the entry in balance
  // or its 90th line. Returns the end of the entry when a revise editor
  // entered by "<" ended it at its bar, nothing otherwise.
  std::optional<ElimEnd> ELIMEDIT();
  // ELIMREVISE: walks all lines from row 6 with the total reset, appends
  // new lines and asks "Revise  Quit" until Quit finds the entry in
  // balance.
  ElimEnd ELIMREVISE();
  // The "Revise  Quit" bar with Quit preselected, shown again while Quit
  // or Esc finds the entry out of balance. True for Revise.
  bool revise_or_quit();

 private:
  // The revise editor's end: the entry's, or a hand-back to the add editor.
  struct Revised {
    bool handed_back = false;
    ElimEnd end = ElimEnd::Finished;
  };

  void print(const std::string& text, int row, int col);
  void row_23(const std::string& centred);
  void show_total();
  void show_line(int row, const ElimLine& line);
  void show_mask(int row);
  void next_row();
  void show_last_screen();
  void line_limit_warning();
  void pick_list();
  // The account typed, looked up: false after "ACCOUNT NOT FOUND" or
  // "MEMO ACCOUNT".
  bool take_account(const std::string& typed, ElimLine& line);
  void look_up_quietly(ElimLine& line);
  double typed_amount(const std::string& text) const;
  std::optional<ElimEnd> add_lines();
  bool walk();
  bool edit_line(ElimLine& line, int row);
  Revised revise();

  lib::Frame& frame_;
  const lib::ChainBlock& b_;
  const ConsChart& chart_;
  ElimEntry& entry_;
  double total_ = 0;
  int row_ = 6;
  bool hand_back_ = false;
};

}  // namespace kova::consol
