#include "leadsheet/leadprnt.h"

#include <string>
#include <utility>
#include <vector>

#include "leadsheet/entrylistings.h"
#include "leadsheet/leadsheetreport.h"
#include "leadsheet/reportframe.h"
#include "leadsheet/subcodetrialbalance.h"
#include "leadsheet/trialbalance.h"
#include "lib/menuprogram.h"
#include "lib/popmenu.h"

namespace kova::leadsheet {

namespace {

// The items as shown, 44 characters each.
const std::vector<std::string> kItems = {
    " 1. Working Trial Balance                   ", " 2. Working Trial Balance Based on Subcode  ",
    " 3. Lead Sheet Report                       ", " 4. Memo Report                             ",
    " 5. Adjusting Journal Entries               ", " 6. Report Reclassification Journal Entries ",
    " 7. Tax Reclassification Journal Entries    ", " 8. Running P & L                           ",
    " 0. Return to Lead Sheet Processing Menu    "};

class Leadprnt : public lib::MenuProgram {
 protected:
  // The start-up leaves the block as it came but sets the printer width;
  // write protection and an open drive are retried on row 25, the three
  // printer faults go to the printer choice (Quit first, the printing line
  // on row 22 after Continue, nothing sent before the retry); a full disk
  // and every other error are fatal, "KOVA/LDG Session ended" shown first.
  lib::FrameOptions frame_options() const override {
    lib::FrameOptions o;
    o.trap.handled = {70, 71, 27, 25, 68, 24};
    o.trap.retry_row = 25;
    o.trap.drive_not_ready_text = "INSERT DATA DISKETTE IN DRIVE B";
    o.trap.printing_line_row = 22;
    o.trap.printer_wake = false;
    o.trap.session_ended_first = true;
    o.startup_sets_block = false;
    o.startup_sets_printer_width = true;
    o.press_any_key = "             Press any key ";
    return o;
  }
  void menu() override;
  // Leaving always goes back to LEADPOST, the hand-over string unchanged.
  void leave() override { frame().KCHAIN("LEAD SHEET PROCESSING PROGRAM", "LEADPOST"); }

 private:
  // Chains to LEADDEF for the memo report ("MM") or the running P&L ("P").
  // A chain that comes back leaves the hand-over string as it was, so that
  // no stale task travels on to LEADPOST and beyond.
  void leaddef(const char* handover, const char* title) {
    const std::string kept = std::exchange(block().HandOver, handover);
    frame().KCHAIN(title, "LEADDEF");
    block().HandOver = kept;
  }

  ReportHandles files_;
  // -1 while a listing of one entry brings its prompt back (the listing's
  // menu choice kept), else 0.
  int partial_flag_ = 0;
  int last_listing_ = 0;
};

void Leadprnt::menu() {
  const lib::Routine routine(1000);
  auto& b = block();
  files_.open(b);
  // Entered afresh (also after Quit in the Esc box): no listing is kept.
  partial_flag_ = 0;
  for (;;) {
    int choice = last_listing_;
    if (partial_flag_ != -1) {
      frame().SHOWTITLE("");
      int clear = 0;
      choice = b.MenuSlot[lib::kSlotLeadReports];
      lib::POPMENU("PRINT LEAD SHEET REPORTS", static_cast<int>(kItems.size()), kItems, 4,
                   b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
      if (choice != 0) b.MenuSlot[lib::kSlotLeadReports] = static_cast<short>(choice);
    }
    switch (choice) {
      case 0:
      case 9:
        return;
      case 1:
        trial_balance(frame(), files_);
        break;
      case 2:
        subcode_trial_balance(frame(), files_);
        break;
      case 3:
        frame().SHOWTITLE("L E A D   S H E E T   R E P O R T");
        lead_sheet_report(frame(), files_);
        break;
      case 5:
      case 6:
      case 7:
        last_listing_ = choice;
        journal_entry_listing(frame(), files_, choice, partial_flag_);
        break;
      case 4:
        leaddef(lib::handover::MemoReport, "MEMO REPORT PROGRAM");
        break;
      case 8:
        leaddef(lib::handover::Printer, "RUNNING P&L PROGRAM");
        break;
      default:
        break;
    }
  }
}

}  // namespace

std::unique_ptr<lib::Program> make_leadprnt() { return std::make_unique<Leadprnt>(); }

}  // namespace kova::leadsheet
