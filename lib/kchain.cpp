#include "lib/kchain.h"

#include <algorithm>
#include <array>
#include <vector>

#include "lib/frame.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/hostfile.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

ProgramCatalogue g_catalogue;

using Diskettes = std::vector<std::vector<std::string_view>>;

// Which program lies on which program diskette, for the layouts of five and
// of nine diskettes. KOVA4 is always on diskette #1.
const Diskettes kFiveDiskettes = {
    {"KOVA4", "REPLAY", "TOOLKITS", "TAGSHIFT", "LOOK", "MANAGER"},
    {"ACCTMAIN", "ACCTLIST", "CLASSLS", "QUICK", "RENUMBER"},
    {"LEADPOST", "LEADPRNT", "LEADDEF"},
    {"REPORTS", "TEV", "SHAREMIX", "KEYMETRX", "STMTPOSN", "EXTRALS"},
    {"GENDF", "GENRN", "MERGECLT", "GROUPMRG", "ITEMIZ", "PASTYEAR", "ROLLOVER"},
};
const Diskettes kNineDiskettes = {
    {"KOVA4", "REPLAY", "LOOK", "MANAGER"},
    {"ACCTMAIN", "QUICK", "RENUMBER"},
    {"ACCTLIST", "CLASSLS", "EXTRALS"},
    {"LEADPOST", "LEADDEF"},
    {"LEADPRNT"},
    {"REPORTS", "TEV", "SHAREMIX"},
    {"KEYMETRX", "STMTPOSN"},
    {"GENDF", "GENRN"},
    {"MERGECLT", "GROUPMRG", "ITEMIZ", "TOOLKITS", "TAGSHIFT", "PASTYEAR", "ROLLOVER"},
};

// The text shown while the program cannot be started.
void show_missing(const ChainBlock& block, const std::string& name, std::uint8_t attr) {
  const int diskette = program_diskette(block.DiskLayout, name);
  if (block.DiskLayout == 1 || diskette == 0) {
    const std::string l10 = "Program file '" + name + ".EXE' not found.";
    const std::string l12 = "Copy this file to the KOVA/LDG directory of your hard drive.";
    VIDPRINT(l10, 10, centred_column(79, l10.size()), attr);
    VIDPRINT(l12, 12, centred_column(79, l12.size()), attr);
    return;
  }
  const std::string text = "Insert program diskette #" + std::to_string(diskette % 10) +
                           " in drive " + block.ProgramPath.substr(0, 1);
  VIDPRINT(text, 12, centred_column(79, text.size()), attr);
}

}  // namespace

void set_program_catalogue(ProgramCatalogue catalogue) { g_catalogue = std::move(catalogue); }

bool program_exists(const ChainBlock& block, std::string_view name) {
  const std::string n(name);
  return g_catalogue && g_catalogue(n) && platform::file_exists(block.ProgramPath + n + ".EXE");
}

std::string chain_program_name(std::string_view program) {
  std::string name(program.substr(0, program.find('.')));
  name.erase(name.find_last_not_of(' ') + 1);
  return platform::hostfile::upper(name);
}

int program_diskette(int disk_layout, std::string_view program) {
  const Diskettes* table = disk_layout == 3 ? &kFiveDiskettes
                           : disk_layout == 5 ? &kNineDiskettes
                                              : nullptr;
  if (!table) return 0;
  for (std::size_t d = 0; d < table->size(); ++d) {
    const auto& names = (*table)[d];
    if (std::find(names.begin(), names.end(), program) != names.end())
      return static_cast<int>(d + 1);
  }
  return 0;
}

void KCHAIN(ChainBlock& block, const std::string& title, const std::string& program) {
  const std::uint8_t attr = platform::attribute(block.NormalFg, block.NormalBg);
  auto& v = platform::video();
  const std::string name = chain_program_name(program);
  show_title(block, "");
  v.show_cursor(false);
  for (;;) {
    if (program_exists(block, name)) {
      v.show_cursor(false);
      const std::string loading = "LOADING ... " + title;
      const int column = centred_column(79, loading.size());
      VIDPRINT(loading, 12, column, attr);
      v.locate(12, column + static_cast<int>(loading.size()));
      throw platform::ChainRequest{name};
    }
    show_missing(block, name, attr);
    int choice = 1;
    POINTOPT("Continue  Quit", 23, block.MenuFg, block.MenuBg, 2, choice);
    VIDPRINT(std::string(80, ' '), 12, 1, attr);
    if (choice != 1) break;
  }
  v.show_cursor(true);
}

}  // namespace kova::lib
