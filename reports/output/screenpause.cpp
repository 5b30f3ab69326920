/*
 * POINTOPT starts from preselect and leaves the choice there; a result other than 1 means stop.
 */
#include "reports/output/screenpause.h"

#include "lib/pointopt.h"

namespace kova::report_output {

bool screen_pause(const lib::ChainBlock& block, int preselect) {
  int choice = preselect;
  lib::POINTOPT("Continue  Quit", 23, block.MenuFg, block.MenuBg, 2, choice);
  return choice == 1;
}

}  // namespace kova::report_output
