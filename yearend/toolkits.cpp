/*
 * Runs a tree of menus, each looping until a choice outside its items returns to the menu above. A
 * choice either runs a task in this program, on the one ToolkitsRun shared by all tasks, or chains
 * to another program after leaving a hand-over string in the chain block. When a program is
 * started with such a string, enter resumes the matching task or menu. Disk errors met on the way
 * go to own_answer, which retries, throws to leave the task or passes the error on to the frame.
 */
#include "yearend/toolkits.h"

#include <optional>
#include <string>
#include <vector>

#include "data/header.h"
#include "lib/caution.h"
#include "lib/menuprogram.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/vidprint.h"
#include "platform/video.h"
#include "yearend/chartcompress.h"
#include "yearend/exports.h"
#include "yearend/reorganize.h"
#include "yearend/toolkitsrun.h"

namespace kova::yearend {

namespace {

namespace handover = lib::handover;
using platform::TrapAnswer;
namespace doserr = platform::doserr;

// Menu items with a blank in front, padded to the longest.
std::vector<std::string> items(std::initializer_list<const char*> texts) {
  // The width is that of the longest text before its blank is added, so the extra two leave one
  // blank on each side of it. In the spreadsheet menu the longest text has 31 characters and each
  // item gets 33.
  std::size_t width = 0;
  for (const char* t : texts) width = std::max(width, std::string(t).size());
  std::vector<std::string> out;
  for (const char* t : texts) {
    std::string item = " " + std::string(t);
    item.resize(width + 2, ' ');
    out.push_back(item);
  }
  return out;
}

class Toolkits : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override;
  lib::SwitchOptions switch_options() const override {
    return {7, "CHANGE CLIENT PROGRAM", "MAIN PROGRAM"};
  }
  void enter(const std::string& handover) override;
  void menu() override { utilities_menu(); }
  void leave() override;

 private:
  ToolkitsRun& tools() {
    // Made on first use and then kept, so its flags carry over from one task to the next; a task
    // that depends on the compress flag needs it set beforehand.
    if (!run_) run_.emplace(frame());
    return *run_;
  }
  int popmenu(const std::string& title, const std::vector<std::string>& list, int highlight);
  void chain(const char* handover_string, const char* title, const char* program);
  void utilities_menu();
  void data_file_utilities_menu();
  void importexport_menu();
  void spreadsheet_menu();
  std::optional<TrapAnswer> own_answer(lib::Frame& f, int dos_error) const;
  static void no_data_disk_box(lib::Frame& f);

  std::optional<ToolkitsRun> run_;
  // Shared by the data file and import/export menus: the last pick in one is the opening highlight
  // in the other, and enter sets it before calling either.
  int data_choice_ = 1;
  int spreadsheet_choice_ = 1;
};

lib::FrameOptions Toolkits::frame_options() const {
  lib::FrameOptions options;
  options.trap.handled = {70, 71, 72, 57, 67, 64, 61, 27, 25, 68, 24};
  options.trap.padded_disk_full = false;
  options.trap.disk_full_to_menu = true;
  // The lambda holds this object because the answer depends on run_, so the options must not
  // outlive it.
  options.trap.own_answer = [this](lib::Frame& f, int e) { return own_answer(f, e); };
  return options;
}

// Disk errors the user mends: a missing data disk gets its box, a name the
// disk refuses is asked again in an export; the rest is the frame's.
std::optional<TrapAnswer> Toolkits::own_answer(lib::Frame& f, int dos_error) const {
  // The trap may fire before any task has made run_, so its presence is tested first.
  const bool naming = run_ && run_->in_file_entry;
  switch (dos_error) {
    case doserr::DriveNotReady:
    case 72:
    case doserr::DeviceIO:
      // Comes back only if the user chose Continue; Quit throws out of the box. While a file is
      // being named the failed operation is not retried, because a new name may point to another
      // drive.
      no_data_disk_box(f);
      if (naming) throw AskFileNameAgain{};
      return TrapAnswer::Retry;
    case doserr::TooManyFiles:
    case doserr::BadFileName:
      // Outside file naming there is no name to ask for again, so the frame's own handling takes
      // over.
      if (!naming) return std::nullopt;
      f.PRESSANYKEY("INVALID FILE NAME");
      throw AskFileNameAgain{};
    default: return std::nullopt;
  }
}

void Toolkits::no_data_disk_box(lib::Frame& f) {
  f.SHOWTITLE(f.title);
  platform::video().beep();
  lib::VIDPRINT("YOU DO NOT HAVE AN INITIALIZED CLIENT DATA DISK IN DRIVE A", 12, 12,
                f.normal_attr());
  lib::VIDPRINT("Put in the proper disk to continue.", 14, 24, f.normal_attr());
  const lib::ChainBlock& b = f.block();
  int choice = 1;
  lib::POINTOPT("Continue  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
  // Anything but Continue abandons the running task by exception, so code between the failing disk
  // call and the handler must release what it holds through destructors.
  if (choice != 1) throw lib::ReturnToMenu{};
}

// The hand-over string left by the program that chained here: the first
// match wins. "CONFIG", and "GARBAGE" until its run clears it, stay in the
// block for the next chain to replace.
void Toolkits::enter(const std::string& handover) {
  lib::ChainBlock& b = block();
  if (handover == handover::Garbage) {
    b.HandOver = handover;
    tools().compress = false;
    collect_chart(tools());
    return data_file_utilities_menu();
  }
  if (handover == handover::Compress) {
    // A fresh ToolkitsRun starts with the flag off, so it must be set here for the run to
    // compress. This path goes straight to sort_compress_run and does not collect the chart first.
    tools().compress = true;
    sort_compress_run(tools());
    return data_file_utilities_menu();
  }
  if (handover == handover::Config) {
    b.HandOver = handover;
    // Item 2 is the Configuration Menu, so the utilities menu opens on the item the user left
    // from.
    b.MenuSlot[lib::kSlotUtilities] = 2;
    return;
  }
  // Each item number is the menu line that chains to the program now handing back, so renumbering
  // a menu means changing this table too.
  const struct {
    const char* handover;
    void (Toolkits::*menu)();
    int item;
  } returns[] = {
      {handover::Look, &Toolkits::data_file_utilities_menu, 4},
      {handover::Manager, &Toolkits::data_file_utilities_menu, 5},
      {handover::Import, &Toolkits::importexport_menu, 3},
      {handover::Update, &Toolkits::importexport_menu, 2},
  };
  for (const auto& r : returns) {
    if (handover != r.handover) continue;
    // Must come before the menu call, which reads it for its highlight.
    data_choice_ = r.item;
    (this->*r.menu)();
    // Reached only when the menu returns normally. Picking file analysis or the file manager
    // leaves it by exception, and the hand-over string then stays in place.
    b.HandOver.clear();
    return;
  }
}

// With the backup reminder raised in reminder mode the switch ends the
// session: the chart header is written first.
void Toolkits::leave() {
  lib::ChainBlock& b = block();
  if (b.ReminderMode == -1 && b.ReminderRaised == -1)
    data::write_header_counters(lib::data_file_name(b, "HEADR"), frame().header(), false);
  frame().PROGSWITCH(switch_options());
}

int Toolkits::popmenu(const std::string& title, const std::vector<std::string>& list,
                      int highlight) {
  frame().SHOWTITLE("");
  const lib::ChainBlock& b = block();
  // The variable choice goes in as the highlight and comes out as the pick. The caller's stored
  // highlight is untouched, so leaving a menu keeps the last valid pick.
  int clear = 0, choice = highlight;
  lib::POPMENU(title, static_cast<int>(list.size()), list, 4, b.MenuFg, b.MenuBg, b.MenuTitleFg,
               b.MenuTitleBg, "0", clear, choice);
  return choice;
}

void Toolkits::chain(const char* handover_string, const char* title, const char* program) {
  lib::ChainBlock& b = block();
  // Null keeps the string already in the block, and any other argument replaces it. This and the
  // start marker must be set before KCHAIN, which is given only the title and the program.
  if (handover_string) b.HandOver = handover_string;
  if (std::string(program) == "KOVA4") b.StartMarker = handover::Passed;
  frame().KCHAIN(title, program);
}

void Toolkits::utilities_menu() {
  static const std::vector<std::string> list =
      items({"1. Data File Utilities Menu", "2. Configuration Menu", "3. Import/Export Menu",
             "4. Consolidate Multiple Clients Menu", "5. Copy Balances or Grouping Codes",
             "6. Tax Code Conversion", "0. Return to Main Menu"});
  lib::ChainBlock& b = block();
  for (;;) {
    // Cleared on each pass, so a compression run from the submenu does not leave its flag on for a
    // later task.
    tools().compress = false;
    // This highlight lives in the chain block rather than in a member, which lets enter preset it.
    const int choice = popmenu("UTILITIES MENU", list, b.MenuSlot[lib::kSlotUtilities]);
    if (choice < 1 || choice > 6) return;
    b.MenuSlot[lib::kSlotUtilities] = static_cast<short>(choice);
    switch (choice) {
      case 1: data_file_utilities_menu(); break;
      case 2: chain(handover::Config, "CONFIGURATION PROGRAM", "KOVA4"); break;
      case 3: importexport_menu(); break;
      case 4: chain("", "CONSOLIDATION PROGRAM", "MERGECLT"); break;
      case 5: chain("", "COPY BALANCES PROGRAM", "TAGSHIFT"); break;
      case 6:
        if (b.HardDriveFlag == 0) {
          frame().PRESSANYKEY("Tax conversion available only with a hard drive");
          break;
        }
        chain(handover::TaxConv, "TAX CODE CONVERSION PROGRAM", "TAGSHIFT");
        break;
    }
  }
}

void Toolkits::data_file_utilities_menu() {
  static const std::vector<std::string> list =
      items({"1. Reorganize Data Files", "2. Sort Chart of Accounts",
             "3. Compress Chart of Accounts", "4. File Analysis", "5. Client Data Files Manager",
             "0. Return to Utilities Menu"});
  const lib::ChainBlock& b = block();
  for (;;) {
    const int choice = popmenu("DATA FILE UTILITIES MENU", list, data_choice_);
    if (choice < 1 || choice > 5) return;
    data_choice_ = choice;
    switch (choice) {
      case 1: reorganize_data_files(tools()); break;
      case 2:
        // An empty chart is refused before the caution is shown.
        if (frame().header()[data::headr::Accounts] < 1) {
          frame().PRESSANYKEY("No Accounts Found");
          break;
        }
        frame().SHOWTITLE("S O R T   C H A R T   O F   A C C O U N T S");
        // Sorting and compressing both go through collect_chart and differ by this flag, so it has
        // to be set before the call.
        tools().compress = false;
        if (sort_caution(b)) collect_chart(tools());
        break;
      case 3:
        // A DataDiskFlag other than 0 passes at once. With 0, only ReminderMode -1 together with
        // HardDriveFlag 0 gets through; ReminderMode -1 with HardDriveFlag 1 is refused.
        if (b.DataDiskFlag == 0 && !(b.ReminderMode == -1 && b.HardDriveFlag == 0)) {
          frame().PRESSANYKEY("MUST HAVE RAM-DRIVE OR DATA ON A FIXED DISK");
          break;
        }
        frame().SHOWTITLE("C O M P R E S S   C H A R T   O F   A C C O U N T S");
        if (!compress_caution(b)) break;
        tools().compress = true;
        collect_chart(tools());
        break;
      case 4:
        chain(nullptr, "FILE ANALYSIS PROGRAM", "LOOK");
        // Leaves this menu and its callers, so the list is not shown again even if the chain call
        // returns.
        throw lib::ReturnToMenu{true};
      case 5:
        chain(nullptr, "FILE MANAGER PROGRAM", "MANAGER");
        throw lib::ReturnToMenu{true};
    }
  }
}

void Toolkits::importexport_menu() {
  static const std::vector<std::string> list =
      items({"1. Spreadsheet/Database Interface", "2. Import Book Balances",
             "3. Import a Chart of Accounts", "0. Return to Utilities Menu"});
  for (;;) {
    const int choice = popmenu("IMPORT/EXPORT MENU", list, data_choice_);
    if (choice < 1 || choice > 3) return;
    data_choice_ = choice;
    // Both picks start the same program, which can tell them apart by the hand-over string; enter
    // uses the same two strings to reopen this menu.
    if (choice == 2) chain(handover::Update, "IMPORT BOOK BALANCE PROGRAM", "RENUMBER");
    if (choice == 3) chain(handover::Import, "IMPORT PROGRAM", "RENUMBER");
    if (choice != 1) continue;
    // The warning does not bar the exports: answer 1 goes on to them, any other returns to this
    // menu.
    if (frame().header()[data::headr::PostingNeeded] != 0) {
      frame().SHOWTITLE("S P R E A D S H E E T / D A T A B A S E   I N T E R F A C E");
      const std::vector<std::string> lines = {
          " YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS ", "",
          "     To insure accuracy, you should run the      ",
          "    Lead Sheet Posting on the Lead Sheet Menu.   ",
          "     BE SURE TO EXAMINE THE REPORT CLOSELY       ",
          "       IF YOU DO NOT REPOST AT THIS TIME         ", ""};
      int answer = 0;
      // The 7 must match the number of lines above, blank ones included.
      lib::CAUTION(7, lines, "0", block().MessageFg, block().MessageBg, answer);
      if (answer != 1) continue;
    }
    spreadsheet_menu();
  }
}

void Toolkits::spreadsheet_menu() {
  static const std::vector<std::string> list =
      items({"1. Account Number Totals", "2. Grouping Code Totals",
             "0. Return to Import/Export Menu"});
  for (;;) {
    // Keeps its own highlight, apart from the one the other two submenus share.
    const int choice = popmenu(" SPREADSHEET/DATABASE INTERFACE ", list, spreadsheet_choice_);
    if (choice < 1 || choice > 2) return;
    spreadsheet_choice_ = choice;
    if (choice == 1) account_totals(tools());
    if (choice == 2) grouping_totals(tools());
  }
}

}  // namespace

std::unique_ptr<lib::Program> make_toolkits() { return std::make_unique<Toolkits>(); }

}  // namespace kova::yearend
