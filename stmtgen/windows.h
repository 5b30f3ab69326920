// The windows that GENDF and GENRN define with the window kit at start, and
// the logical attributes they are drawn in. Rows and columns count from 0.
#pragma once

#include <array>

namespace kova::stmtgen {

// Logical attributes of the kit's table.
namespace latt {
constexpr int TopLines = 0, Normal = 1, Message = 7, Highlight = 8, Field = 10;
}  // namespace latt

struct Windows {
  int top_lines = -1;  // rows 0-2
  int work = -1;       // rows 3-24
  int message = -1;    // row 24
  int two_rows = -1;   // rows 23-24
  int one_row = -1;    // row 23 from column 1, 78 wide
  std::array<int, 6> screens{};  // placed by the screens that use them
  int edit = -1;       // the field editor's one-row window
};

// Starts the window kit afresh and defines the windows.
Windows define_windows();

}  // namespace kova::stmtgen
