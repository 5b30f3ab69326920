/*
 * Draws the screen title in every case, then asks whether to go on if the chart has changed since
 * the last posting.
 */
#include "lib/postingcaution.h"

#include <vector>

#include "data/header.h"
#include "lib/caution.h"

namespace kova::lib {

bool posting_caution(Frame& frame, const std::string& title) {
  frame.SHOWTITLE(title);
  // This test stands after the title, so a report without a caution still gets its heading.
  if (frame.header()[data::headr::PostingNeeded] == 0) return true;
  static const std::vector<std::string> lines = {
      " YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ",
      "",
      "     To insure accuracy, you should run the      ",
      "    Lead Sheet Posting on the Lead Sheet Menu.   ",
      "",
      "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
      "       IF YOU DO NOT REPOST AT THIS TIME         "};
  const auto& b = frame.block();
  int answer = 0;
  CAUTION(static_cast<int>(lines.size()), lines, "0", b.NormalFg, b.NormalBg, answer);
  return answer == 1;
}

}  // namespace kova::lib
