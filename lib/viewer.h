// The viewing window that POPCHART and POPFILE share: 17 lines a page in a
// framed window, paged by the viewing keys, with a help window of the keys.
// The user reads and leaves with Esc.
#pragma once

#include <functional>
#include <string>

#include "lib/chainblock.h"

namespace kova::lib {

struct ViewerLayout {
  int left, right;            // columns of the window's box (rows 5-22)
  std::string heading;        // at row 5 from column left + 1
  std::string empty_message;  // line 23 when there is nothing to show
  int empty_cursor_col;
  int line_width;  // lines are cut to it
};

// The text of record n (from 1).
using RecordLine = std::function<std::string(int n)>;

// With no records: a beep, the empty message on line 23 in the message
// colours and one key. Otherwise the window with the records 1..count.
// The screen and the cursor are given back as they were, the cursor on.
void view_records(const ViewerLayout& layout, const std::string& title, int fg, int bg, int count,
                  const ChainBlock& block, const RecordLine& line);

}  // namespace kova::lib
