/*
 * Asks for the number of clients, the consolidation key and the amount, leaves the answers in the
 * chain block and chains to the program that does the consolidation. The count comes first, then
 * one mark in the key column and one in the amount column. Esc at the count or at its bar returns
 * to the caller, while Esc at the bar after the columns starts again from the count. The steps
 * pass their answers on through the chain block alone, so these must be stored there before the
 * chain.
 */
#include "consol/consolidatefiles.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/consolfiles.h"
#include "lib/frame.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"

namespace kova::consol {

namespace {

constexpr int kMaxClients = 45;
constexpr int kMaxAccountNumberClients = 15;
constexpr int kAccountNumberKey = 8;

// "Revise  Continue" on row 23 from Continue: 1 Revise, 2 Continue, 0 Esc.
int revise_or_continue(const lib::ChainBlock& b) {
  int choice = 2;
  lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
  return choice;
}

// The number of clients, stored as soon as it is typed. False: Esc.
bool ask_number_of_clients(lib::Frame& frame) {
  lib::ChainBlock& b = frame.block();
  const auto attr = frame.normal_attr();
  lib::VIDPRINT("  Grouping Code Consolidation  - Up to 45 clients", 13, 10, attr);
  lib::VIDPRINT("  Account Number Consolidation - Up to 15 clients", 14, 10, attr);
  // Declared outside the loop so that KEYIN gets the earlier text again after a refusal or Revise.
  std::string answer;
  for (;;) {
    lib::VIDPRINT("Enter the number of clients/diskettes to be consolidated ", 10, 9, attr);
    int exit_key = 0, status = 0;
    lib::KEYIN(10, 66, 2, answer, "N", "L", 0, b.KeyinFill, b.KeyinStayFlag, b.NormalFg,
               b.NormalBg, exit_key, status);
    if (status == 27) return false;
    // Text without a number makes strtod give 0, which the test for fewer than 2 refuses. The
    // field takes two characters, so the value stays far inside the range of a short.
    const double typed = std::strtod(answer.c_str(), nullptr);
    b.ConsClients = static_cast<short>(std::lround(typed));
    const std::string limit = " " + std::to_string(kMaxClients);
    if (b.ConsClients > kMaxClients) {
      frame.PRESSANYKEY("MAXIMUM" + limit + " COMPANIES");
      continue;
    }
    if (b.ConsClients < 2) {
      frame.PRESSANYKEY("Must specify  2 -" + limit + " Companies");
      continue;
    }
    const int choice = revise_or_continue(b);
    if (choice == 0) return false;
    if (choice == 2) return true;
  }
}

void draw_legend(lib::Frame& frame) {
  const auto attr = frame.normal_attr();
  const auto high = frame.emphasis_attr();
  // The Revise/Continue bar uses this row too, so it is blanked before the legend is drawn, also
  // when Revise leads back to the columns.
  lib::VIDPRINT(std::string(65, ' '), 23, 1, attr);
  lib::VIDPRINT("<+>", 23, 26, high);
  lib::VIDPRINT(" to Include or ", 23, 29, attr);
  lib::VIDPRINT("<Space>", 23, 44, high);
  lib::VIDPRINT(" to Skip", 23, 51, attr);
}

void draw_selection(lib::Frame& frame) {
  const auto attr = frame.normal_attr();
  frame.SHOWTITLE("S E L E C T    C O N S O L I D A T I O N   O P T I O N S");
  lib::VIDPRINT(std::string(73, ' '), 6, 8, attr);
  lib::VIDPRINT("Grouping Code", 7, 10, attr);
  lib::VIDPRINT(std::string(24, '-'), 8, 10, attr);
  for (int i = 0; i < 8; ++i) lib::VIDPRINT(std::string(data::key_name(i + 1)), 9 + i, 10, attr);
  lib::VIDPRINT("Only one item can be selected", 18, 1, attr);
  lib::VIDPRINT("from each column!", 19, 1, attr);
  lib::VIDPRINT("Amount", 7, 45, attr);
  lib::VIDPRINT(std::string(24, '-'), 8, 45, attr);
  for (int i = 0; i < 12; ++i)
    lib::VIDPRINT(std::string(data::balance_name(i + 1)), 9 + i, 45, attr);
  draw_legend(frame);
  for (int row = 9; row <= 16; ++row) lib::VIDPRINT(" ", row, 8, attr);
  for (int row = 9; row <= 20; ++row) lib::VIDPRINT(" ", row, 43, attr);
}

// Walks rows 9 to 8 + count at the column until a "+" chooses one (the
// choice is row - 8); while nothing is chosen yet the column is walked again.
void walk_column(lib::Frame& frame, int column, int count, short& chosen) {
  const lib::ChainBlock& b = frame.block();
  const auto attr = frame.normal_attr();
  do {
    for (int row = 9; row < 9 + count; ++row) {
      // After Revise the earlier choice is offered as a plus: with 3 chosen, row 11 starts out
      // marked.
      std::string answer = row - 8 == chosen ? "+" : " ";
      int exit_key = 0, status = 0;
      lib::GETONE(row, column, "+ ", answer, b.KeyinFill, b.NormalFg, b.NormalBg, exit_key,
                  status);
      if (answer != "+") continue;
      chosen = static_cast<short>(row - 8);
      // Keeps a single mark in the column: a plus on row 10 stores 2 and blanks the cells from row
      // 11 down, where an earlier choice may still show.
      for (int below = row + 1; below < 9 + count; ++below) lib::VIDPRINT(" ", below, column, attr);
      break;
    }
  } while (chosen == 0);
}

// The key and the amount. False: Esc abandoned the selection.
bool select_key_and_amount(lib::Frame& frame) {
  lib::ChainBlock& b = frame.block();
  draw_selection(frame);
  for (;;) {
    walk_column(frame, 8, 8, b.ConsKey);
    walk_column(frame, 43, 12, b.ConsAmount);
    const int choice = revise_or_continue(b);
    if (choice == 0) return false;
    if (choice == 2) return true;
    draw_legend(frame);
  }
}

}  // namespace

void consolidate_data_files(lib::Frame& frame) {
  lib::ChainBlock& b = frame.block();
  for (;;) {
    // Zero stands for nothing chosen, and walk_column repeats a column until its value differs
    // from 0, so both are cleared at each new start.
    b.ConsKey = 0;
    b.ConsAmount = 0;
    frame.SHOWTITLE("C O N S O L I D A T E   D A T A   F I L E S");
    if (!ask_number_of_clients(frame)) return;
    if (!select_key_and_amount(frame)) continue;
    if (b.ConsKey == kAccountNumberKey) {
      // This limit can be tested only once the key is known. With 20 clients the count passes its
      // own check, but key 8 refuses it here and the questions start again from the count.
      if (b.ConsClients > kMaxAccountNumberClients) {
        frame.PRESSANYKEY("Max of 15 clients with Account Number Consolidation");
        continue;
      }
      b.HandOver = lib::handover::Consolidation;
      frame.KCHAIN("ACCOUNT PROCESSING PROGRAM", "ITEMIZ");
      return;
    }
    b.HandOver = lib::handover::Consolidation;
    frame.KCHAIN("PROCESSING PROGRAM", "GROUPMRG");
    return;
  }
}

}  // namespace kova::consol
