/*
 * Runs the consolidation menu for one consolidated client whose extension, name and drive are kept
 * in the chain block. A first entry saves the user's own extension and data path, asks for the
 * consolidated client and makes its client record; an entry handed "BACK" skips all that and
 * relies on what the block still holds. Each pass of the menu reads the client again from its
 * drive before a choice is carried out. A missing file or a printer given up sets a flag that the
 * next pass turns into the Consolidate Data Files screen. Leaving puts the saved extension and
 * path back before the user's own files are read.
 */
#include "consol/mergeclt.h"

#include <optional>
#include <string>
#include <vector>

#include "consol/clientnames.h"
#include "consol/clientpick.h"
#include "consol/consfiles.h"
#include "consol/consolidatedstatement.h"
#include "consol/consolidatefiles.h"
#include "consol/elimentries.h"
#include "consol/elimreport.h"
#include "data/client.h"
#include "data/fields.h"
#include "data/rollback.h"
#include "lib/caution.h"
#include "lib/frame.h"
#include "lib/keyin.h"
#include "lib/menuprogram.h"
#include "lib/pointopt.h"
#include "lib/popmenu.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

namespace handover = lib::handover;
using platform::TrapAnswer;

constexpr const char* kDialogueTitle =
    "C O N S O L I D A T E   M U L T I P L E   C L I E N T S";

// The test is a count of matching files, so a pattern such as CHART.* works as well as a full
// name.
bool file_exists(const std::string& name) {
  int count = 0;
  lib::FILECOUNT(name, count);
  return count > 0;
}

// A choice is the item's place in this list, and act() tests those places, so the two must change
// together. The last item is labelled 0 but comes back as choice 8.
std::vector<std::string> menu_items() {
  return {" 1. Consolidate Data Files                ",
          " 2. Add/Change/Delete Elimination Entries ",
          " 3. Print Elimination Entries             ",
          " 4. Lead Sheet Posting                    ",
          " 5. Edit Consolidated Clients' Names      ",
          " 6. Consolidated Balance Sheet            ",
          " 7. Consolidated Statement of Income      ",
          " 0. Return to Utilities Menu              "};
}

class Mergeclt : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override;
  void enter(const std::string& handover) override;
  void menu() override;
  void leave() override;

 private:
  // first_entry() and enter() set ConsFlag to 0 for two diskette drives; other configurations get
  // -1.
  bool diskette_mode() { return block().ConsFlag == 0; }
  // Built from the block at each call, so the names follow the present ConsExt and ConsDataPath.
  ConsFiles cons_files() { return ConsFiles(block()); }
  std::optional<TrapAnswer> own_answer(lib::Frame& f, int dos_error);
  void message_box(const std::string& text);
  void first_entry();
  bool first_use_screen();
  bool client_dialogue();
  bool ask_extension(std::string& ext);
  void create_consolidated_client();
  platform::Key diskette_prompt(const std::string& diskette, const std::string& drive);
  void leaving_diskette_prompt();
  void load_consolidated_client();
  void act(int choice);
  void print_elimination_entries();
  void post_consolidated_client();
  void statement(StatementKind kind);
  void chain(const char* title, const char* program, const char* handover_string);

  data::ClientRecord client_;
  // Refreshed on each menu pass; statement() reads PostingNeeded from it.
  data::HeaderCounters header_;
  // A missing file goes on at the Consolidate Data Files screen.
  bool to_consolidation_ = false;
};

// Write protection and an open drive are told in the row-23 box and
// retried; a missing file and the backup reminder are told there too. The printer errors get the
// frame's printer screens; anything else is fatal.
lib::FrameOptions Mergeclt::frame_options() const {
  lib::FrameOptions o;
  o.header_only_startup = true;
  o.startup_reads_header = false;
  // own_answer() settles 53, 70 and 71. For 24, 25, 27 and 68 it gives no answer, which leaves
  // them to the frame.
  o.trap.handled = {53, 70, 71, 24, 25, 27, 68};
  o.trap.session_ended_first = true;
  // This method is const, but the trap answer has to set to_consolidation_. Both callbacks hold
  // the bare pointer, so they must not be called after this program object is gone.
  auto* self = const_cast<Mergeclt*>(this);
  o.trap.own_answer = [self](lib::Frame& f, int e) { return self->own_answer(f, e); };
  o.show_reminder = [self](const std::string& text) { self->message_box(text); };
  return o;
}

std::optional<TrapAnswer> Mergeclt::own_answer(lib::Frame&, int dos_error) {
  switch (dos_error) {
    case 53:
      message_box("NO KOVA/LDG DATA ON DRIVE " + block().DataPath);
      // Set before the throw, which abandons the work under way; menu() looks at the flag at the
      // top of its next pass.
      to_consolidation_ = true;
      throw lib::ReturnToMenu{};
    case 70:
      message_box("REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE");
      return TrapAnswer::Retry;
    case 71:
      message_box("INSERT DISKETTE OR CLOSE DRIVE DOOR");
      return TrapAnswer::Retry;
    // No answer of its own: the frame's handling applies.
    default: return std::nullopt;
  }
}

void Mergeclt::message_box(const std::string& text) {
  auto& v = platform::video();
  // The box can interrupt a screen where the user is typing, so the cursor position is kept here
  // and put back after the key.
  const int r = v.cursor_row(), c = v.cursor_col();
  v.beep();
  std::string line = " " + text + "    Press any key";
  // The line fills the row exactly, wiping what stood there. The blank in front and the prompt
  // take 18 of the 80 columns, so a text longer than 62 characters would cut into the prompt.
  line.resize(80, ' ');
  lib::VIDPRINT(line, 23, 1, frame().message_attr());
  platform::wait_key();
  v.set_colour(block().NormalFg, block().NormalBg);
  v.locate(r, c);
}

// The start-up leaves the hand-over string in the block.
void Mergeclt::enter(const std::string&) {
  lib::ChainBlock& b = block();
  // Any hand-over but "BACK" counts as a first entry and goes through the client dialogue.
  if (b.HandOver != handover::Back) first_entry();
  // Repeated here because a return with "BACK" does not pass through first_entry(), and the two
  // diskette drives must hold then too.
  if (b.HardDriveFlag == 0 && b.DataDiskFlag == 0) {
    b.DataPath = "A:";
    b.ConsDataPath = "B:";
    b.ConsFlag = 0;
  }
  // From here on, coming into this program again counts as a return, not as a first entry.
  b.HandOver = handover::Back;
}

void Mergeclt::first_entry() {
  lib::ChainBlock& b = block();
  // Saved before anything else, since the lines below overwrite both fields and leave() depends on
  // the saved values, even when the user gives up on the first screen.
  b.ConsSavedExt = b.ClientExt;
  b.ConsSavedPath = b.DataPath;
  if (b.HardDriveFlag == 0 && b.DataDiskFlag == 0) {
    if (!first_use_screen()) return leave();
    b.DataPath = "A:";
    b.ConsDataPath = "B:";
    b.ConsFlag = 0;
  } else {
    b.ConsFlag = -1;
    // With a data disk the consolidated files sit beside the user's data; otherwise they go to the
    // program drive.
    b.ConsDataPath = b.DataDiskFlag != 0 ? b.DataPath : b.ProgramPath;
  }
  // Blank client fields, so that the title lines do not show the user's own client during the
  // dialogue.
  b.ClientExt = ".   ";
  b.ClientName = "  ";
  lib::frame_dates(platform::today_mmddyy(), platform::today_mmddyy(), b);
  frame().SHOWTITLE("");
  // Must come before the dialogue, which looks on this drive for files under the extension typed.
  diskette_prompt("consolidation data", b.ConsDataPath);
  if (!client_dialogue()) return leave();
  // The dialogue leaves its result in ConsName and ConsExt; from here the consolidated client is
  // the current one.
  b.ClientName = b.ConsName;
  b.ClientExt = b.ConsExt;
  create_consolidated_client();
}

// The first-use screen of the diskette configuration. False: Esc left it,
// or the configuration was refused (which goes back to the utilities).
bool Mergeclt::first_use_screen() {
  const lib::ChainBlock& b = block();
  auto& v = platform::video();
  const auto attr = frame().normal_attr();
  v.clear_screen(attr);
  const char* lines[] = {"To consolidate multiple clients, you will need a blank",
                         "formatted diskette for your consolidated data, or a",
                         "diskette with consolidated data on it.", nullptr,
                         "The consolidated data diskette will need to be in",
                         "drive B: and your KOVA/LDG data diskette will go ",
                         "into drive A:.  You will be prompted when to insert", "the diskettes."};
  // The null entry leaves row 8 blank between the two paragraphs, which stand on rows 5 to 12.
  for (int i = 0; i < 8; ++i)
    if (lines[i]) lib::VIDPRINT(lines[i], 5 + i, 15, attr);
  const bool refused = b.ProgramPath.substr(0, 1) != "A" && b.DataPath.substr(0, 1) != "B";
  if (refused) {
    v.beep();
    const std::string shown[] = {"Your KOVA/LDG configuration is:",
                                 "   Program drive: " + b.ProgramPath,
                                 "   Data drive:    " + b.DataPath,
                                 "To consolidate, it MUST be:",
                                 "   Program drive: A:",
                                 "   Data drive:    B:"};
    for (int i = 0; i < 6; ++i) lib::VIDPRINT(shown[i], 14 + i, 15, attr);
    lib::VIDPRINT("You must change your configuration.", 21, 15, attr);
  }
  lib::VIDPRINT("Press any key", 23, 30, attr);
  const platform::Key key = platform::wait_key();
  // Esc is looked at first, so it leaves this screen without the chain below even when the
  // configuration was refused.
  if (key == platform::keys::Esc) return false;
  if (!refused) return true;
  chain("UTILITIES PROGRAM", "TOOLKITS", handover::Consolidation);
  // Reached when the chain comes back; false then sends first_entry() to leave().
  return false;
}

// The extension and name of the consolidated client. False: Esc.
bool Mergeclt::client_dialogue() {
  lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  const std::string edit(1, static_cast<char>(b.KeyinFill));
  frame().SHOWTITLE(kDialogueTitle);
  lib::VIDPRINT("A Consolidated Chart of Accounts will be created.", 6, 10, attr);
  lib::VIDPRINT("A client extension and name are needed.", 7, 10, attr);
  std::string ext, name;
  for (;;) {
    lib::VIDPRINT("Client extension: " + std::string(3, edit[0]), 9, 10, attr);
    lib::VIDPRINT("Client name: " + std::string(40, edit[0]), 11, 10, attr);
    if (!ask_extension(ext)) return false;
    // Emptied on each round so that a revised extension does not keep the name given for the one
    // before. A client record already stored under the extension supplies its name as the text to
    // edit.
    name.clear();
    const ConsFiles typed(b.ConsDataPath, "." + ext);
    if (!ext.empty() && file_exists(typed.open_client_file()))
      name = typed.read_client_record().Name;
    int exit_key = 0, status = 0;
    lib::KEYIN(11, 23, 40, name, "A", "L", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg,
               b.NormalBg, exit_key, status);
    if (status == 27) return false;
    name = std::string(data::trimmed(name));
    // A blank name starts the round again at the extension, which is still filled in.
    if (name.empty()) continue;
    // The chart decides the warning, not the client record: create_consolidated_client() writes a
    // record before any consolidation has run.
    if (file_exists(b.ConsDataPath + "CHART." + ext)) {
      lib::VIDPRINT("Client files (" + ext + ") exist.  If a new consolidation is done", 17, 10,
                    attr);
      lib::VIDPRINT("using this extension, the present data will be overwritten.", 18, 10, attr);
    } else {
      // Wipes the warning that an earlier round may have left for another extension.
      lib::VIDPRINT(std::string(65, ' '), 17, 10, attr);
      lib::VIDPRINT(std::string(65, ' '), 18, 10, attr);
    }
    // Continue is preset. 0 gives up the dialogue, 1 goes round again with the extension kept.
    int choice = 2;
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    if (choice == 0) return false;
    if (choice == 1) continue;
    // ConsExt always has a point and three characters: "AB" is stored as ".AB ". The block is
    // changed only here, so giving up earlier leaves ConsExt and ConsName alone.
    ext.resize(3, ' ');
    b.ConsExt = "." + ext;
    b.ConsName = name;
    return true;
  }
}

// The extension until one is allowed. False: Esc.
bool Mergeclt::ask_extension(std::string& ext) {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  for (;;) {
    int exit_key = 0, status = 0;
    lib::KEYIN(9, 28, 3, ext, "A", "U", 1, b.KeyinFill, b.KeyinStayFlag, b.NormalFg, b.NormalBg,
               exit_key, status);
    if (status == 27) return false;
    ext = std::string(data::trimmed(ext));
    // A blank extension is asked for again without a message.
    if (ext.empty()) continue;
    // Clears the refusal of the last try, so it does not stay on the screen beside an extension
    // that is then accepted.
    lib::VIDPRINT(std::string(80, ' '), 21, 1, attr);
    if (extension_reserved(ext)) {
      lib::VIDPRINT(kReservedExtensionText, 21, 1, attr);
      continue;
    }
    if (!extension_allowed(ext)) {
      lib::VIDPRINT(kExtensionSignsText, 21, 1, attr);
      continue;
    }
    return true;
  }
}

// A new consolidated client gets its client record; the record of one that
// exists stays as it is until a finished consolidation writes it.
void Mergeclt::create_consolidated_client() {
  const lib::ChainBlock& b = block();
  const ConsFiles files = cons_files();
  const std::string clien = files.open_client_file();
  if (file_exists(clien)) return;
  // The scope is committed only when the record was written; a failed write leaves it uncommitted.
  data::RollbackScope scope("consolidated client", {clien});
  data::ClientRecord rec;
  rec.Name = b.ConsName;
  // Today's date stands for both dates until a finished consolidation writes the first client's
  // fiscal year end.
  rec.FiscalYearEnd = platform::today_mmddyy();
  rec.RunDate = rec.FiscalYearEnd;
  if (files.write_client_record(rec, b.ClientCode3)) scope.commit();
}

// The data-diskette prompt: only with diskettes. Returns the key pressed.
platform::Key Mergeclt::diskette_prompt(const std::string& diskette, const std::string& drive) {
  // Without diskettes nothing is asked and an empty key is returned.
  if (!diskette_mode()) return {};
  return consol::diskette_prompt(frame(), diskette, drive);
}

// Until the user's own data diskette holds a chart.
void Mergeclt::leaving_diskette_prompt() {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  for (;;) {
    frame().SHOWTITLE("");
    lib::VIDPRINT("Insert original KOVA/LDG data diskette in drive B:", 12, 15, attr);
    lib::VIDPRINT("Press any key", 23, 30, attr);
    platform::wait_key();
    // A chart of any extension ends the loop; no key does. DataPath must already be the user's
    // own, which leave() sees to.
    if (file_exists(b.DataPath + "CHART.*")) return;
    frame().PRESSANYKEY("No KOVA/LDG data found on drive " + b.DataPath + " for client " +
                        b.ConsSavedExt);
  }
}

// The consolidated client as it stands on its drive, after a change that a
// crash cut short is undone.
void Mergeclt::load_consolidated_client() {
  lib::ChainBlock& b = block();
  // Extension and name are set before the files are read, so the block already points to the
  // consolidated client if a read fails. The name stored in the record then replaces ConsName.
  b.ClientExt = b.ConsExt;
  b.ClientName = b.ConsName;
  // Must precede the reads below, or they could take in a change that was only half written.
  data::recover_client_files(b.ConsDataPath, b.ConsExt);
  const ConsFiles files = cons_files();
  client_ = files.read_client_record();
  b.ClientName = client_.Name;
  lib::frame_dates(client_.FiscalYearEnd, client_.RunDate, b);
  header_ = files.read_header_counters();
  frame().SHOWTITLE("");
}

void Mergeclt::menu() {
  lib::ChainBlock& b = block();
  static const std::vector<std::string> items = menu_items();
  for (;;) {
    if (to_consolidation_) {
      // Cleared before the call, so that a failure inside the consolidation can set it again for
      // the next pass.
      to_consolidation_ = false;
      consolidate_data_files(frame());
    }
    // Read anew on each pass, because the choice just carried out may have changed the client's
    // name, dates or posting state.
    load_consolidated_client();
    int clear = 0, choice = 0;
    lib::POPMENU("CONSOLIDATE MULTIPLE CLIENTS", static_cast<int>(items.size()), items, 4,
                 b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, "0", clear, choice);
    if (choice == 0 || choice == 8) return;
    act(choice);
  }
}

// One menu choice. The choices of the names and the consolidated
// statements come back to the menu after their checks.
void Mergeclt::act(int choice) {
  lib::ChainBlock& b = block();
  // Taken before the checks below, since it is the choice that creates the files they look for.
  if (choice == 1) return consolidate_data_files(frame());
  if (diskette_mode()) {
    const platform::Key key = diskette_prompt("consolidation data", b.ConsDataPath);
    // Esc at the diskette prompt gives up only the posting; the other choices go on whatever key
    // was pressed.
    if (choice == 4 && key == platform::keys::Esc) return;
  }
  // A finished run writes PRAMSA last, so finding it shows that the files before it were written
  // too.
  if (!file_exists(cons_files().file("PRAMSA"))) {
    frame().PRESSANYKEY("You must first Consolidate Data Files");
    return;
  }
  if (choice == 2) elimination_entries(frame(), cons_files());
  if (choice == 3) print_elimination_entries();
  if (choice == 4) post_consolidated_client();
  if (choice == 5) edit_client_names(frame());
  if (choice == 6 || choice == 7)
    statement(choice == 6 ? StatementKind::Balance : StatementKind::Income);
}

// The consolidated statements, after the caution when the chart changed
// since the last posting.
void Mergeclt::statement(StatementKind kind) {
  const lib::ChainBlock& b = block();
  frame().SHOWTITLE(kind == StatementKind::Balance
                        ? "C O N S O L I D A T E D   B A L A N C E   S H E E T"
                        : "C O N S O L I D A T E D   S T A T E M E N T   O F   I N C O M E");
  // The caution appears only when the header marks posting as needed; a refusal returns to the
  // menu with no statement made.
  if (header_[data::headr::PostingNeeded] != 0 && !lib::POSTCAUTION("0", b.MessageFg, b.MessageBg))
    return;
  consolidated_statement(frame(), kind);
}

// The print goes to the printer; a printer check given up goes on at the
// Consolidate Data Files screen.
void Mergeclt::print_elimination_entries() {
  const ConsFiles files = cons_files();
  const auto options = elimination_print_options(frame(), files);
  // No options means the user gave up, which leads to the menu and not to the consolidation
  // screen.
  if (!options) return;
  frame().SHOWTITLE("E L I M I N A T I O N   E N T R I E S");
  if (!consol::print_elimination_entries(frame(), files, *options)) to_consolidation_ = true;
}

// LEADPOST posts the consolidated client on its own drive and comes back
// with "BACK". A chain given up leaves the data path as it was.
void Mergeclt::post_consolidated_client() {
  lib::ChainBlock& b = block();
  const std::string data_path = b.DataPath;
  // The posting program works on DataPath, so the consolidation drive takes its place for the
  // hand-over. ClientExt already names the consolidated client.
  b.DataPath = b.ConsDataPath;
  chain("LEAD SHEET POSTING PROGRAM", "LEADPOST", handover::PostFromConsol);
  b.DataPath = data_path;
  // chain() has overwritten the hand-over string. Without this line a posting that was given up
  // would look like a first entry the next time.
  b.HandOver = handover::Back;
}

void Mergeclt::chain(const char* title, const char* program, const char* handover_string) {
  // Set before the chain, because the program being entered reads it from the block.
  block().HandOver = handover_string;
  frame().KCHAIN(title, program);
}

// Back to the utilities with the user's own client on the title lines.
void Mergeclt::leave() {
  lib::ChainBlock& b = block();
  // Both are restored first: the diskette prompt and the file name below are built from them.
  b.ClientExt = b.ConsSavedExt;
  b.DataPath = b.ConsSavedPath;
  if (b.DataDiskFlag == 0) leaving_diskette_prompt();
  // Read only after the prompt, when the user's own data diskette is in the drive.
  const data::ClientRecord own = data::read_client_record(lib::data_file_name(b, "CLIEN"));
  b.ClientName = own.Name;
  lib::frame_dates(own.FiscalYearEnd, own.RunDate, b);
  frame().SHOWTITLE("");
  chain("UTILITIES PROGRAM", "TOOLKITS", handover::Consolidation);
  b.HandOver = handover::Back;
}

}  // namespace

std::unique_ptr<lib::Program> make_mergeclt() { return std::make_unique<Mergeclt>(); }

}  // namespace kova::consol
