/*
 * Asks whether to go on with a report after the chart has changed since the last posting; with the
 * flag at 0 it returns before it draws even the title.
 */
#include "lib/postcaution.h"

#include <vector>

#include "data/header.h"
#include "lib/caution.h"

namespace kova::lib {

bool POSTCAUTION(Frame& frame, const std::string& title) {
  if (frame.header()[data::headr::PostingNeeded] == 0) return true;
  frame.SHOWTITLE(title);
  static const std::vector<std::string> lines = {
      " YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ", "",
      "     To insure accuracy, you should run the      ",
      "    Lead Sheet Posting on the Lead Sheet Menu.   ", "",
      "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
      "       IF YOU DO NOT REPOST AT THIS TIME         "};
  const ChainBlock& b = frame.block();
  int answer = 0;
  // Only an answer of 1 counts as going on.
  CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, answer);
  return answer == 1;
}

}  // namespace kova::lib
