// The suite's settings in HOME/KOVA.CFG: the program and data folders, the
// colours, the field-input settings, the printer code, the backup reminder
// and the disk layout. KOVA4 fills the chain block of a new session from
// them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "lib/chainblock.h"
#include "suite/config.h"

namespace kova::suite {

struct Colour {
  short fg = 7, bg = 0;
};

struct Settings {
  std::string ProgramPath = "C:\\KOVA\\";
  std::string DataPath = "C:\\KOVA\\DATA\\";
  Colour Normal{7, 1}, Emphasis{15, 4}, Title{0, 7}, Menu{15, 3}, MenuTitle{14, 3},
      Message{0, 6}, List{0, 7};
  short KeyinFill = 176;
  short KeyinStayFlag = 0;
  short KeyinExitKey = 59;
  std::string PrinterCode;
  bool Reminder = false;
  short WriteLimit = 500;
  short DiskLayout = 1;
  short HardDriveFlag = 1;
  short DataDiskFlag = 1;
};

// The settings of a configuration; a value that is missing takes its
// default, and a value that cannot be taken also adds the key to `bad`.
Settings settings_from(const Config& config, std::vector<std::string>& bad);

// The text of a new KOVA.CFG: every key with its default.
std::string default_config_text();

// Writes HOME/KOVA.CFG with the defaults when there is none. Returns false
// when it cannot be written.
bool write_default_config(const std::filesystem::path& home);

// LPT1 of the session: the command "printer.command" names (a print
// spooler), else the file "printer.file" names (relative: in the home),
// else LPT1.PRN in the home; each report is appended to the file.
void set_up_printer(const std::filesystem::path& home, const Config& config);

// Fills the block of a new session: the folders, colours, field input,
// printer code, reminder and disk flags from the settings; the reminder
// counters, choices and hand-over start empty.
void fill_block(const Settings& s, lib::ChainBlock& block);

}  // namespace kova::suite
