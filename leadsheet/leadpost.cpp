#include "leadsheet/leadpost.h"

#include <string>
#include <vector>

#include "data/chart.h"
#include "data/fields.h"
#include "data/header.h"
#include "leadsheet/bookbalance.h"
#include "leadsheet/journaleditor.h"
#include "leadsheet/postingscreen.h"
#include "leadsheet/workpaper.h"
#include "lib/caution.h"
#include "lib/menuprogram.h"
#include "lib/popmenu.h"

namespace kova::leadsheet {

namespace {

// The items, each padded to 38 characters.
std::vector<std::string> menu_items() {
  std::vector<std::string> items = {
      " 1. Enter Client Book Balances",   " 2. Add/Change/Delete Journal Entries",
      " 3. Lead Sheet Posting",           " 4. Print Lead Sheet Reports",
      " 5. Work Paper Reference/Remarks", " 6. Lead Sheet Code Setup",
      " 7. Lead Sheet Subcode Setup",     " 0. Return to Main Menu"};
  for (auto& item : items) item = data::padded(item, 38);
  return items;
}

class Leadpost : public lib::MenuProgram {
 protected:
  // Only write protection and an open drive are retried, on row 24; the
  // start-up leaves the block as it came; the message line does not wait;
  // "Press any key" stands 13 blanks after a message.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions o;
    o.trap.handled = {70, 71};
    o.trap.retry_row = 24;
    o.startup_sets_block = false;
    o.message_line_waits = false;
    o.press_any_key = "             Press any key ";
    return o;
  }
  lib::SwitchOptions switch_options() const override { return {2, "MAIN PROGRAM", "MAIN PROGRAM"}; }
  void enter(const std::string& handover) override;
  void menu() override;

 private:
  void act(int choice);
  void open_chart() {
    chart_.open(lib::data_file_name(block(), "CHART"), data::kChartRecordLength);
  }
  // The flags of one visit of the menu.
  void new_visit() {
    warned_ = {};
    frame().reminder_shown = false;
  }

  platform::RecordFile chart_;
  PostingWarnings warned_;
};

// Started by the consolidation: post (Quit at the caution skips it) and go
// back with "BACK". When the consolidation program cannot be started the
// menu opens instead of posting again.
void Leadpost::enter(const std::string& handover) {
  if (handover != lib::handover::PostFromConsol) return;
  open_chart();
  lead_sheet_posting(frame(), chart_, warned_);
  block().HandOver = lib::handover::Back;
  frame().KCHAIN("CONSOLIDATION MAIN PROGRAM", "MERGECLT");
  block().HandOver.clear();
}

void Leadpost::menu() {
  const lib::Routine routine(1000);
  auto& b = block();
  for (;;) {
    open_chart();
    frame().SHOWTITLE("");
    new_visit();
    int clear = 0;
    int choice = b.MenuSlot[lib::kSlotLeadProcessing];
    static const std::vector<std::string> items = menu_items();
    lib::POPMENU(" LEAD SHEET PROCESSING ", static_cast<int>(items.size()), items, 4, b.MenuFg,
                 b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice != 0) b.MenuSlot[lib::kSlotLeadProcessing] = static_cast<short>(choice);
    if (choice == 0 || choice == 8) return;
    act(choice);
  }
}

// A chain that the user gives up goes on with the program switch.
void Leadpost::act(int choice) {
  switch (choice) {
    case 1: book_balances(frame(), chart_); return;
    case 2: journal_entries(frame(), chart_); return;
    case 3: lead_sheet_posting(frame(), chart_, warned_); return;
    case 4:
      frame().SHOWTITLE("P R I N T   L E A D   S H E E T   R E P O R T S");
      if (frame().header()[data::headr::PostingNeeded] != 0 &&
          !lib::POSTCAUTION("0", block().NormalFg, block().NormalBg))
        return;
      frame().KCHAIN("LEAD SHEET REPORTS PROGRAM", "LEADPRNT");
      break;
    case 5: work_paper_references(frame(), chart_); return;
    case 6: frame().KCHAIN("LEAD SHEET SETUP PROGRAM", "LEADDEF"); break;
    case 7:
      block().HandOver = lib::handover::Sub;
      frame().KCHAIN("LEAD SHEET SUBCODE SETUP PROGRAM", "LEADDEF");
      break;
    default: return;
  }
  throw lib::ReturnToMenu{true};
}

}  // namespace

std::unique_ptr<lib::Program> make_leadpost() { return std::make_unique<Leadpost>(); }

}  // namespace kova::leadsheet
