#include "suite/kova4.h"

#include <optional>

#include "data/client.h"
#include "lib/frame.h"
#include "lib/mainmenu.h"
#include "lib/popmenu.h"
#include "lib/poplist.h"
#include "lib/progswitch.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/video.h"
#include "suite/clients.h"
#include "suite/home.h"
#include "suite/install.h"
#include "suite/newclient.h"
#include "suite/registry.h"
#include "suite/settings.h"

namespace kova::suite {

namespace {

std::string g_start_client;

namespace handover = lib::handover;

// The session batch files, and the record the session file starts with.
const char* const kBatchFiles[] = {"TOVELX1.BAT", "TOVELX2.BAT", "TOVELX3.BAT"};

std::string batch_text(const lib::ChainBlock& b) {
  return "@ECHO OFF\r\nREM Back up the client data files\r\nCOPY " + b.DataPath + "*.* A:\r\n";
}

// The longest message that leaves room on line 23 for "Press any key".
constexpr std::size_t kMessageWidth = 56;

// The settings that kept their defaults, as many as fit on the message
// line, then how many more there are.
std::string defaults_used_text(const std::vector<std::string>& keys) {
  const std::string lead = "KOVA.CFG: DEFAULT USED FOR ";
  std::string named;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string with = named + (named.empty() ? "" : ", ") + keys[i];
    const std::size_t left = keys.size() - i - 1;
    const std::string more = left ? " and " + std::to_string(left) + " more" : "";
    if (!named.empty() && lead.size() + with.size() + more.size() > kMessageWidth)
      return lead + named + " and " + std::to_string(keys.size() - i) + " more";
    named = with;
  }
  return lead + named;
}

class Kova4 : public lib::Program {
 public:
  void run(lib::ChainBlock& block, const std::vector<std::string>&) override {
    const bool new_session = block.StartMarker != handover::Passed;
    if (new_session) start_session(block);
    lib::Frame frame(block);
    frame_ = &frame;
    frame.install_trap();
    platform::video().show_cursor(false);
    platform::set_printer_width(254);
    if (new_session)
      open_session_client();
    else
      act_on_handover();
    deferred_chart_request();
    main_menu();
  }

 private:
  lib::ChainBlock& block() { return frame_->block(); }

  // A new chain block from the settings; the program folder's files and
  // the data folder are made when missing.
  void start_session(lib::ChainBlock& b) {
    const auto& home = suite_home();
    write_default_config(home);
    bad_settings_.clear();
    const Settings s = settings_from(Config::read(home / "KOVA.CFG"), bad_settings_);
    fill_block(s, b);
    b.SessionStart = static_cast<float>(platform::seconds_since_midnight());
    unmade_folders_.clear();
    if (!install_program_folder(b.ProgramPath, suite_registry()))
      unmade_folders_.push_back(b.ProgramPath);
    if (!make_dos_folder(b.DataPath)) unmade_folders_.push_back(b.DataPath);
    if (unmade_folders_.empty() && b.ReminderMode == -1) write_session_files(b);
  }

  static void write_session_files(const lib::ChainBlock& b) {
    if (!platform::file_exists(b.DataPath + "TOVEL.DSK"))
      platform::replace_file(b.DataPath + "TOVEL.DSK", std::string("KOV\0\0", 5));
    for (const char* f : kBatchFiles)
      if (!platform::file_exists(b.DataPath + f)) platform::replace_file(b.DataPath + f, batch_text(b));
  }

  void open_session_client() {
    if (unmade_folders_.size() == 1)
      frame_->PRESSANYKEY("THE FOLDER " + unmade_folders_[0] + " CANNOT BE MADE");
    if (unmade_folders_.size() == 2)
      frame_->PRESSANYKEY("THE FOLDERS " + unmade_folders_[0] + " AND " + unmade_folders_[1] +
                          " CANNOT BE MADE");
    if (!bad_settings_.empty()) frame_->PRESSANYKEY(defaults_used_text(bad_settings_));
    if (!g_start_client.empty()) {
      if (client_exists(block().DataPath, g_start_client)) return select(g_start_client);
      frame_->PRESSANYKEY("CLIENT " + g_start_client + " NOT FOUND");
    }
    while (!client_menu(false)) {
    }
  }

  void act_on_handover() {
    const std::string task = block().HandOver;
    block().HandOver.clear();
    if (client_chosen()) frame_->open_client();
    if (task == handover::Initialize) new_client();
    if (task == handover::ChangeClient) client_menu(true);
    if (task == handover::DosShell) dos_shell();
    if (task == handover::Config) configuration();
  }

  bool client_chosen() { return client_exists(block().DataPath, block().ClientExt); }

  // The chosen client's own name goes on the title lines, whatever its
  // length: the name of the client chosen before must not stay there. Its
  // client code comes with it, so every write of its client record keeps it.
  void select(const std::string& ext) {
    block().ClientExt = ext;
    frame_->open_client();
    block().ClientName = frame_->client().Name;
    block().ClientCode3 = data::read_client_code3(lib::data_file_name(block(), "CLIEN"));
  }

  // The session menu: choose a client, create one, or end the session.
  // Returns true when a client was chosen; with `may_leave` Esc returns to
  // the main menu on the current client.
  bool client_menu(bool may_leave) {
    static const std::vector<std::string> items = {
        " 1. Select a Client                     ",
        " 2. Create Data Files For a New Client  ",
        " 0. End Session                         ",
    };
    for (;;) {
      frame_->SHOWTITLE("K O V A / L D G   C L I E N T S");
      int choice = 1, clear = 0;
      const lib::ChainBlock& b = block();
      lib::POPMENU("S E L E C T   C L I E N T", 3, items, 4, b.MenuFg, b.MenuBg, b.MenuTitleFg,
                   b.MenuTitleBg, "0", clear, choice);
      if (choice == 0 && may_leave) return false;
      if (choice == 1 && pick_client()) return true;
      if (choice == 2 && new_client()) return true;
      if (choice == 3) frame_->end_session();
    }
  }

  bool pick_client() {
    const std::vector<ClientEntry> clients = find_clients(block().DataPath);
    if (clients.empty()) {
      frame_->PRESSANYKEY("NO CLIENTS FOUND IN " + block().DataPath);
      return false;
    }
    std::vector<std::string> entries;
    for (const ClientEntry& c : clients) {
      std::string e = " " + c.ext;
      e.resize(5, ' ');  // a shorter extension keeps the names in one column
      e += "  " + c.name;
      e.resize(48, ' ');
      entries.push_back(e);
    }
    int choice = 1, opening = 0;
    const lib::ChainBlock& b = block();
    lib::POPLIST(" Clients ", std::min<int>(15, static_cast<int>(entries.size())),
                 static_cast<int>(entries.size()), entries, b.ListFg, b.ListBg, b.MenuTitleFg,
                 b.MenuTitleBg, "0", opening, choice);
    if (choice == 0) return false;
    select(clients[static_cast<std::size_t>(choice - 1)].ext);
    return true;
  }

  bool new_client() {
    const auto created = create_new_client(*frame_);
    if (!created) return false;
    select(created->ext);
    if (created->from_existing) {
      block().StartMarker = handover::Passed;
      block().HandOver = handover::Exist;
      frame_->KCHAIN("CLIENT SET-UP PROGRAM", "TAGSHIFT");
      block().HandOver.clear();
    }
    return true;
  }

  void dos_shell() {
    if (platform::run_shell() == platform::kShellNotStarted)
      frame_->PRESSANYKEY("CANNOT START THE SHELL " + platform::shell_program());
  }

  // What the configuration is and where it is kept; then back to the
  // utilities program that asked for it.
  void configuration() {
    const lib::ChainBlock& b = block();
    frame_->SHOWTITLE("C O N F I G U R A T I O N");
    const std::uint8_t attr = frame_->normal_attr();
    const std::string settings[] = {
        "Program folder      " + b.ProgramPath,
        "Data folder         " + b.DataPath,
        "Program diskettes   " + std::to_string(b.DiskLayout),
        "Backup reminder     " +
            (b.ReminderMode == -1 ? "on, after " + std::to_string(b.WriteLimit) + " writes"
                                  : std::string("off")),
        "Printer codes       " + b.PrinterCode,
    };
    int row = 7;
    for (const std::string& l : settings) lib::VIDPRINT(l, row++, 12, attr);
    lib::VIDPRINT("These settings are kept in KOVA.CFG in the suite's home folder;", 14, 12, attr);
    lib::VIDPRINT("a change there takes effect at the next session.", 15, 12, attr);
    frame_->PRESSANYKEY("");
    block().HandOver = handover::Config;
    frame_->KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
    block().HandOver.clear();
  }

  // A sort or compress of the chart that the utilities program deferred in
  // a RAM drive (TOVELG holds "COMPRESS" or "COLLECT") runs when the
  // client's main menu opens: TOOLKITS is started to run it.
  void deferred_chart_request() {
    const lib::ChainBlock& b = block();
    if (b.ReminderMode != -1 || !client_chosen()) return;
    const std::string name = b.DataPath + "TOVELG";
    std::string text;
    if (!platform::file_exists(name) || !platform::read_file(name, text)) return;
    const std::string request = text.substr(0, text.find_first_of("\r\n"));
    const char* task = request == "\"COMPRESS\"" ? handover::Compress
                       : request == "\"COLLECT\"" ? handover::Garbage
                                                 : nullptr;
    if (!task) return;
    block().HandOver = task;
    frame_->KCHAIN("UTILITIES PROGRAM", "TOOLKITS");
    block().HandOver.clear();
  }

  // The suite main menu: KOVA4 itself runs choices 6, 8 and 9.
  [[noreturn]] void main_menu() {
    for (;;) {
      frame_->SHOWTITLE("");
      lib::ChainBlock& b = block();
      int choice = b.MainChoice;
      lib::MAINMENU(b.MenuFg, b.MenuBg, b.MenuTitleFg, b.MenuTitleBg, choice);
      b.MainChoice = static_cast<short>(choice);
      if (choice == 10) frame_->end_session();
      if (choice == 6) new_client();
      if (choice == 8) client_menu(true);
      if (choice == 9) dos_shell();
      if (choice == 6 || choice == 8 || choice == 9) continue;
      const lib::SwitchEntry e = lib::switch_entry(choice, {});
      frame_->KCHAIN(e.title, e.program);
    }
  }

  lib::Frame* frame_ = nullptr;
  std::vector<std::string> bad_settings_;
  std::vector<std::string> unmade_folders_;  // the folders of the block that cannot be made
};

}  // namespace

std::unique_ptr<lib::Program> make_kova4() { return std::make_unique<Kova4>(); }

void set_start_client(std::string ext) { g_start_client = std::move(ext); }

}  // namespace kova::suite
