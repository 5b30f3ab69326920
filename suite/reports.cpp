/*
 * Runs the reports menu: it turns the chosen item into a row of a start table and chains to the
 * program named there. The last choice lives in the chain block's MenuSlot, not in the object, so
 * a fresh Reports object can reopen the menu on it. enter() corrects that slot from the returned
 * hand-over string, and menu() then reads it.
 */
#include "suite/reports.h"

#include <vector>

#include "lib/menuprogram.h"
#include "lib/popmenu.h"
#include "suite/fsgstart.h"

namespace kova::suite {

namespace {

namespace handover = lib::handover;

// One-based positions in kItems, not the characters shown: "F." is the tenth row and "0." the
// eleventh. Moving a row means changing these as well.
constexpr int kCodeSetUp = 8, kCodeReports = 9, kStatementGenerator = 10, kReturn = 11;

// A report the menu starts: the program, its loading title, the hand-over
// string and (for a code report) the code kind.
struct ReportStart {
  const char* program;
  const char* title;
  const char* handover;
  // 0 leaves the block's ReportKind untouched.
  short report_kind;
};

// The first seven rows must stay in the order of kReports, which is indexed by the choice.
const std::vector<std::string> kItems = {
    " 1. Analytical Procedures Analysis      ", " 2. Analytical Procedures Ratios        ",
    " 3. Analytical Procedures Comparisons   ", " 4. Account Type Report                 ",
    " 5. Report Headings                     ", " 6. Balance Sheets                      ",
    " 7. Statement of Cash Flows Worksheet   ", " 8. Option and Tax Code Set-up          ",
    " 9. Option and Tax Code Reports         ", " F. Financial Statement Generator       ",
    " 0. Return to Main Menu                 ",
};

// Items 1 to 7.
const ReportStart kReports[] = {
    {"TEV", "ANALYTICAL PROCEDURES PROGRAM", "", 0},
    {"KEYMETRX", "ANALYTICAL PROCEDURES RATIOS PROGRAM", "", 0},
    {"SHAREMIX", "COMPARISONS PROGRAM", handover::Comparisons, 0},
    {"SHAREMIX", "ACCOUNT TYPE REPORT PROGRAM", handover::AccountType, 0},
    {"SHAREMIX", "REPORT HEADINGS PROGRAM", "", 0},
    {"STMTPOSN", "BALANCE SHEETS PROGRAM", handover::BalanceSheet, 0},
    {"STMTPOSN", "CASH FLOWS WORKSHEET PROGRAM", handover::CashFlows, 0},
};

// The same order as the rows of kSetUps and kCodeReportStarts.
const std::vector<std::string> kCodeItems = {" 1. Option Code 1 ", " 2. Option Code 2 ",
                                             " 3. Tax Code      "};
const ReportStart kSetUps[] = {
    {"EXTRALS", "OPTION CODE SET-UP PROGRAM", handover::Op1, 0},
    {"EXTRALS", "OPTION CODE SET-UP PROGRAM", handover::Op2, 0},
    {"EXTRALS", "TAX CODE SET-UP PROGRAM", handover::Tax, 0},
};
// The hand-over string is empty here, so the kind alone tells EXTRALS which report is wanted.
const ReportStart kCodeReportStarts[] = {
    {"EXTRALS", "OPTION CODE REPORT PROGRAM", "", 1},
    {"EXTRALS", "OPTION CODE REPORT PROGRAM", "", 2},
    {"EXTRALS", "TAX CODE REPORT PROGRAM", "", 3},
};

class Reports : public lib::MenuProgram {
 protected:
  lib::SwitchOptions switch_options() const override { return {3}; }

  // What a report program handed back: the menu reopens on its item.
  void enter(const std::string& handover) override {
    // Strings not tested below leave the slot as it was, so the menu opens on the item last
    // chosen.
    short& slot = block().MenuSlot[lib::kSlotReports];
    if (handover == handover::Op1 || handover == handover::Op2 || handover == handover::Tax)
      slot = kCodeSetUp;
    if (handover == handover::Op1Rep || handover == handover::Op2Rep ||
        handover == handover::TaxRep)
      slot = kCodeReports;
    if (handover == handover::Printer) {
      slot = kCodeReports;
      frame().PRESSANYKEY("THE PRINTER WAS NOT READY FOR THE CODE REPORT");
    }
  }

  void menu() override {
    for (;;) {
      frame().SHOWTITLE("R E P O R T S   M E N U");
      short& slot = block().MenuSlot[lib::kSlotReports];
      // A copy, because pop() overwrites it: leaving with 0 or item 11 then keeps the last report
      // in the slot.
      int choice = slot;
      pop("R E P O R T S", kItems, choice);
      if (choice == 0 || choice == kReturn) return;
      // Stored before the start, since a successful chain does not come back here.
      slot = static_cast<short>(choice);
      // Items 8 to 10 must be caught first, as kReports has only seven rows. Choice 4 takes
      // kReports[3], SHAREMIX with the AccountType string.
      if (choice == kCodeSetUp)
        start_code(kSetUps);
      else if (choice == kCodeReports)
        start_code(kCodeReportStarts);
      else if (choice == kStatementGenerator)
        start_statement_generator(frame());
      else
        start(kReports[choice - 1]);
    }
  }

 private:
  // `choice` goes in as the starting item and comes out as the user's pick, 0 for none.
  void pop(const char* title, const std::vector<std::string>& items, int& choice) {
    const lib::ChainBlock& b = block();
    int clear = 0;
    lib::POPMENU(title, static_cast<int>(items.size()), items, 4, b.MenuFg, b.MenuBg,
                 b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
  }

  // The array reference fixes the table at three rows at compile time, matching kCodeItems. A
  // choice of 0 falls back to the reports menu.
  void start_code(const ReportStart (&starts)[3]) {
    int choice = 1;
    pop("C O D E S", kCodeItems, choice);
    if (choice != 0) start(starts[choice - 1]);
  }

  // Chains to the report program; comes back only when it is not installed.
  void start(const ReportStart& r) {
    block().StartMarker = handover::Passed;
    block().HandOver = r.handover;
    if (r.report_kind) block().ReportKind = r.report_kind;
    frame().KCHAIN(r.title, r.program);
    // The chain failed, so the string meant for the report must not linger in the block for
    // whatever is started next.
    block().HandOver.clear();
  }
};

}  // namespace

std::unique_ptr<lib::Program> make_reports() { return std::make_unique<Reports>(); }

}  // namespace kova::suite
