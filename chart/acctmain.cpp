/*
 * Runs the two menus of the chart of accounts and sends each choice either to a screen called in
 * place or to another program by a chain. The hand-over string is looked at first and decides
 * whether a menu comes up at all, or the add/change menu straight away. Both menus draw through
 * one helper that remembers the last choice in the chain block, and both test the header's account
 * count before they offer work that needs accounts. Whatever returns from a screen or an abandoned
 * chain lands back in the loop of its menu.
 */
#include "chart/acctmain.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/accountscreen.h"
#include "chart/addaccount.h"
#include "chart/changeaccount.h"
#include "chart/clientinfo.h"
#include "chart/datafiles.h"
#include "chart/defaultcodes.h"
#include "chart/zerodelete.h"
#include "data/header.h"
#include "lib/menuprogram.h"
#include "lib/popmenu.h"

namespace kova::chart {

namespace {

const std::vector<std::string> kChartItems = {
    " 1. Basic Client Information            ", " 2. Add/Change Client Chart of Accounts ",
    " 3. Print Client Chart of Accounts      ", " 4. Chart of Accounts Grouping Reports  ",
    " 5. Quick Update                        ", " 6. Global Replace                      ",
    " 7. Change Default Grouping Codes       ", " 0. Return to Main Menu                 "};

// The position in the list is what counts, not the printed digit: "0. Return" is the seventh item
// here and comes back as 7, while 0 means Esc.
const std::vector<std::string> kAddChangeItems = {
    " 1. Add                                ", " 2. Batch Add                          ",
    " 3. Change/Delete                      ", " 4. Renumber                           ",
    " 5. Batch Renumber/Delete              ", " 6. Delete Accounts with Zero Balances ",
    " 0. Return to Chart of Accounts Menu   "};

class Acctmain : public lib::MenuProgram {
 protected:
  lib::SwitchOptions switch_options() const override { return {1, "MAIN PROGRAM", "MAIN PROGRAM"}; }
  void enter(const std::string& handover) override;
  void menu() override;

 private:
  // POPMENU over the items, starting on the menu's slot; returns the item
  // chosen (0 for Esc), kept in the slot.
  int pop_menu(const std::string& title, const std::vector<std::string>& items, int slot);
  // Read from the header at each call, so accounts added or deleted in a screen count at the next
  // menu choice.
  int accounts() { return frame().header()[data::headr::Accounts]; }
  // Sets the hand-over string and chains; returns when the user gives up.
  void chain(const char* handover, const std::string& title, const std::string& program);
  void add_change_menu();

  // Empty until enter() builds it on the frame; menu() dereferences it unchecked, so enter() must
  // have run first.
  std::optional<ClientInfo> client_info_;
  // "List deleted accounts on the printer?" of the zero-balance pass.
  std::string print_answer_ = "Y";
};

void Acctmain::enter(const std::string& handover) {
  client_info_.emplace(frame());
  // Leaves by exception before any menu is drawn.
  if (handover == lib::handover::HotMenu) throw lib::ReturnToMenu{true};
  if (handover == lib::handover::Renumber) add_change_menu();
}

int Acctmain::pop_menu(const std::string& title, const std::vector<std::string>& items, int slot) {
  auto& b = block();
  frame().SHOWTITLE("");
  int clear = 0;
  int choice = b.MenuSlot[static_cast<std::size_t>(slot)];
  lib::POPMENU(title, static_cast<int>(items.size()), items, 4, b.MenuFg, b.MenuBg, b.MenuTitleFg,
               b.MenuTitleBg, "0", clear, choice);
  // Esc is not stored, so the bar starts next time on the last real choice: after item 5 and then
  // Esc, the slot still holds 5.
  if (choice != 0) b.MenuSlot[static_cast<std::size_t>(slot)] = static_cast<short>(choice);
  return choice;
}

void Acctmain::chain(const char* handover, const std::string& title, const std::string& program) {
  // A null hand-over leaves the block's string as it stands; the listing and the grouping reports
  // chain this way.
  if (handover) block().HandOver = handover;
  frame().KCHAIN(title, program);
}

void Acctmain::menu() {
  const lib::Routine routine(1000);
  for (;;) {
    const int choice =
        pop_menu("CLIENT CHART OF ACCOUNTS PROCESSING", kChartItems, lib::kSlotChart);
    if (choice == 0 || choice == 8) return;
    // Items 3 to 6 work on existing accounts; 1, 2 and 7 stay open with an empty chart, or the
    // first account could never be added.
    if (choice >= 3 && choice <= 6 && accounts() == 0) {
      frame().PRESSANYKEY("NO ACCOUNTS IN FILE");
      continue;
    }
    switch (choice) {
      case 1: client_info_->client_info(); break;
      case 2: add_change_menu(); break;
      case 3: chain(nullptr, "PRINT CHART OF ACCOUNTS PROGRAM", "ACCTLIST"); break;
      case 4:
        frame().SHOWTITLE("C H A R T   O F   A C C O U N T S   G R O U P I N G   R E P O R T S");
        chain(nullptr, "GROUPING REPORTS PROGRAM", "CLASSLS");
        break;
      case 5: chain(lib::handover::Quick, "QUICK UPDATE PROGRAM", "QUICK"); break;
      case 6: chain(lib::handover::Replace, "GLOBAL REPLACE PROGRAM", "QUICK"); break;
      case 7: change_default_grouping(frame()); break;
      default: break;
    }
  }
}

void Acctmain::add_change_menu() {
  const lib::Routine routine(1100);
  for (;;) {
    // The account screens' files, opened afresh each time the menu shows:
    // a screen that sorts the chart replaces the file.
    AccountFiles files;
    files.open(block());
    const int choice =
        pop_menu("  ADD/CHANGE CLIENT CHART OF ACCOUNTS  ", kAddChangeItems, lib::kSlotAddChange);
    if (choice == 0 || choice == 7) {
      // The header counters are written on the way out, by Esc or by item 7.
      write_header(frame());
      return;
    }
    // With a count of 0 only Add, Batch Add and Return go through; the message leads back to the
    // menu, which opens the files again.
    if (choice >= 3 && choice <= 6 && accounts() < 1) {
      frame().PRESSANYKEY("No Accounts Found");
      continue;
    }
    switch (choice) {
      case 1: add_accounts(frame(), files, false); break;
      case 2: add_accounts(frame(), files, true); break;
      case 3: change_delete_accounts(frame(), files, false); break;
      // Renumber shares the Change/Delete routine; the last argument tells them apart.
      case 4: change_delete_accounts(frame(), files, true); break;
      case 5:
        chain(lib::handover::Renumber, "RENUMBER CHART OF ACCOUNTS PROGRAM", "RENUMBER");
        break;
      // Only item 6 gets here, as 0 and 7 have already returned.
      default: delete_zero_accounts(frame(), files, print_answer_); break;
    }
  }
}

}  // namespace

std::unique_ptr<lib::Program> make_acctmain() { return std::make_unique<Acctmain>(); }

}  // namespace kova::chart
