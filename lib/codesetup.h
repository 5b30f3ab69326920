// The set-up of a client's code description files: one routine over a table
// of kinds. Each kind has its set-up menu (Add, Change/Delete, Print Listing,
// Screen Listing, Return), its Add and Change/Delete screens and its two
// listings; the kinds differ only in the texts, the code's width, the file,
// its count in the chart header and where leaving goes.
#pragma once

#include <functional>
#include <string_view>

#include "data/header.h"
#include "lib/frame.h"

namespace kova::lib {

struct CodeSetupKind {
  const char* name;       // the kind's hand-over string, and the pick list's key
  const char* file_stem;  // data path + stem + client extension
  data::headr::Record count_record;
  int code_width;  // 5, or 2 for lead sheet codes
  const char* menu_title;
  const char* add_title;
  const char* change_title;
  const char* code_label;   // row 10, column 26
  const char* title_label;  // row 12, column 26
  const char* deleted_text;
  const char* pick_title;  // the F1 list's title
  int add_first_word;      // the Add bar's first highlight: 1 Revise, 2 Next_Code
  const char* printed_title;
  const char* printed_heading;  // followed by the count
  const char* screen_heading;
  // Where leaving goes (and Quit in a listing's Esc box): the program and
  // its loading title, with `HandOver` unchanged.
  const char* return_program;
  const char* return_title;
  const char* return_item = " 0. Return to Reports Menu ";  // the menu's last item
  // The code field's letter case: "L" as typed, "U" upper case (as the
  // account screen takes lead sheet codes and subcodes).
  const char* code_case = "L";
};

// The kind of a name ("OP1", "OP2", "TAX", "LEAD", "SUB"), or none.
const CodeSetupKind* find_code_setup_kind(std::string_view name);

// Runs one insertion or deletion of a code (`step`, which changes the code
// file and the kind's count in the frame's header) as one change of the
// client's files together with the header write that follows it.
using CodeChange =
    std::function<void(const CodeSetupKind& kind, const char* operation, const std::function<void()>& step)>;

// The kind's set-up menu, its highlight first on item 2. Leaving (item 0 or
// Esc) writes the chart header and chains to the kind's return program;
// should the chain not take place, the menu shows again. Never returns
// otherwise.
[[noreturn]] void code_setup(Frame& frame, const CodeSetupKind& kind, const CodeChange& change);

}  // namespace kova::lib
