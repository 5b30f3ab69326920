/*
 * Turns the text of the configuration into checked settings and carries them into the chain block
 * of a new session. Small parsers return an empty optional for text they refuse; Reader applies
 * them key by key, so one bad value costs only its own key. The defaults come from the member
 * initialisers of Settings, which serve both reading and the text of a new file. fill_block()
 * relies on the checks made here, above all on the form of the data folder.
 */
#include "suite/settings.h"

#include <charconv>
#include <fstream>
#include <optional>

#include "platform/dos.h"
#include "platform/hostfile.h"
#include "platform/printer.h"

namespace kova::suite {

namespace {

// The whole text must be the number: from_chars takes no leading blank or plus sign, and the end
// test refuses trailing characters, so "15" passes while " 15", "15x" and an empty text do not. A
// value too big for int comes back as an error code and is refused too.
std::optional<int> whole_number(std::string_view text, int low, int high) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc{} || end != text.data() + text.size() || v < low || v > high)
    return std::nullopt;
  return v;
}

// A DOS folder: a drive letter and a colon alone ("B:"), or followed by a
// backslash and DOS names each ended by a backslash ("C:\KOVA\DATA\").
std::optional<std::string> dos_folder(std::string_view text) {
  // Upper-cased first, so "c:\kova\" is accepted and the result is in capitals.
  const std::string s = platform::hostfile::upper(text);
  if (s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] == ':') return s;
  // The root "C:\" passes: its third character is also its last, and the loop below has nothing to
  // check.
  if (s.size() < 3 || s[0] < 'A' || s[0] > 'Z' || s[1] != ':' || s[2] != '\\' || s.back() != '\\')
    return std::nullopt;
  std::size_t start = 3;
  // The final backslash tested above guarantees that find() succeeds. In "C:\KOVA\DATA\" the names
  // run from 3 to 7 and from 8 to 12, and start then reaches the length, 13.
  while (start < s.size()) {
    const std::size_t end = s.find('\\', start);
    if (!platform::valid_dos_name(s.substr(start, end - start))) return std::nullopt;
    start = end + 1;
  }
  return s;
}

// Splits at the first comma: "7,1" gives foreground 7 and background 1. "7, 1" fails on the blank,
// and "7,1,2" fails because "1,2" is no number.
std::optional<Colour> colour_pair(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto fg = whole_number(text.substr(0, comma), 0, 15);
  auto bg = whole_number(text.substr(comma + 1), 0, 15);
  if (!fg || !bg) return std::nullopt;
  return Colour{static_cast<short>(*fg), static_cast<short>(*bg)};
}

// Exact lower-case words; "ON" or "1" is refused.
std::optional<bool> on_off(std::string_view text) {
  if (text == "on") return true;
  if (text == "off") return false;
  return std::nullopt;
}

// Reads one key into `field` through `parse`; a value that does not parse
// keeps the default and is reported.
class Reader {
 public:
  Reader(const Config& config, std::vector<std::string>& bad) : config_(config), bad_(bad) {}

  // A missing key returns early and is not reported; only a value that is present but refused goes
  // into `bad`. The cast narrows int to short for most numeric fields, so the parser's range must
  // fit the field.
  template <typename T, typename Parse>
  void read(const char* key, T& field, Parse parse) {
    const auto value = config_.get(key);
    if (!value) return;
    if (auto v = parse(*value))
      field = static_cast<T>(*v);
    else
      bad_.push_back(key);
  }

  // Both limits must lie within the range of a short.
  void number(const char* key, short& field, int low, int high) {
    read(key, field, [&](const std::string& v) { return whole_number(v, low, high); });
  }

 private:
  const Config& config_;
  std::vector<std::string>& bad_;
};

struct ColourKey {
  const char* key;
  // A pointer to member, so one table drives both the reading of the colours and the writing of
  // their defaults.
  Colour Settings::*field;
};
constexpr ColourKey kColourKeys[] = {
    {"colour.normal", &Settings::Normal},       {"colour.emphasis", &Settings::Emphasis},
    {"colour.title", &Settings::Title},         {"colour.menu", &Settings::Menu},
    {"colour.menutitle", &Settings::MenuTitle}, {"colour.message", &Settings::Message},
    {"colour.list", &Settings::List},
};

// The reverse of colour_pair(): no blank after the comma, or the text would not read back.
std::string pair_text(const Colour& c) { return std::to_string(c.fg) + "," + std::to_string(c.bg); }

}  // namespace

// Starts from the defaults and overwrites what parses. `bad` is appended to, not cleared, and gets
// the keys in the order of the reads below.
Settings settings_from(const Config& config, std::vector<std::string>& bad) {
  Settings s;
  Reader r(config, bad);
  r.read("program.path", s.ProgramPath, dos_folder);
  r.read("data.path", s.DataPath, dos_folder);
  for (const ColourKey& c : kColourKeys) r.read(c.key, s.*c.field, colour_pair);
  // The range test alone would let 127 through, so it is excluded separately; "127" is reported
  // and the default 176 stays.
  r.read("keyin.fill", s.KeyinFill, [](const std::string& v) -> std::optional<int> {
    auto n = whole_number(v, 32, 254);
    return n && *n != 127 ? n : std::nullopt;
  });
  r.number("keyin.stay", s.KeyinStayFlag, 0, 1);
  r.number("keyin.exitkey", s.KeyinExitKey, 0, 255);
  // Any text is accepted, even an empty one, so this key never lands in `bad`.
  r.read("printer.code", s.PrinterCode, [](const std::string& v) { return std::optional(v); });
  r.read("reminder.mode", s.Reminder, on_off);
  // 32767 is the largest value a short can hold.
  r.number("reminder.limit", s.WriteLimit, 0, 32767);
  // Only 1, 3 and 5 are layouts, hence the test for an odd number; "4" is reported and layout 1
  // stays.
  r.read("disk.layout", s.DiskLayout, [](const std::string& v) -> std::optional<int> {
    auto n = whole_number(v, 1, 5);
    return n && *n % 2 == 1 ? n : std::nullopt;
  });
  r.number("disk.hard", s.HardDriveFlag, 0, 1);
  r.number("disk.data", s.DataDiskFlag, 0, 1);
  return s;
}

// Values taken from `s` follow the initialisers of Settings by themselves. The drive folders,
// printer.file and reminder.mode are written out literally, so a new default for Reminder has to
// be changed here too.
std::string default_config_text() {
  const Settings s;
  std::string t =
      "# The settings of the KOVA/LDG suite, one key and value a line.\n"
      "# Host folders of the drives A, B and C (relative ones lie in this folder).\n"
      "drive.A=A\ndrive.B=B\ndrive.C=C\n"
      "# Where the programs and the clients' data files lie, as DOS folders.\n"
      "program.path=" + s.ProgramPath + "\ndata.path=" + s.DataPath + "\n"
      "# Colours as foreground,background (0 to 15).\n";
  for (const ColourKey& c : kColourKeys) t += std::string(c.key) + "=" + pair_text(s.*c.field) + "\n";
  t += "# Field input: fill character code, stay in a full field (0 or 1), extra exit key code.\n"
       "keyin.fill=" + std::to_string(s.KeyinFill) + "\nkeyin.stay=" +
       std::to_string(s.KeyinStayFlag) + "\nkeyin.exitkey=" + std::to_string(s.KeyinExitKey) +
       "\n"
       "# Printer set-up codes sent before each report (\\27 is the character of code 27).\n"
       "printer.code=" + s.PrinterCode + "\n"
       "# Where printed reports go: a file (relative: in this folder), or a command.\n"
       "printer.file=LPT1.PRN\n"
       "# Backup reminder (on or off) and the record writes allowed before it.\n"
       "reminder.mode=off\nreminder.limit=" + std::to_string(s.WriteLimit) + "\n"
       "# Program diskettes (1 hard disk, 3 five diskettes, 5 nine diskettes),\n"
       "# hard disk present and data on a fixed disk (0 or 1).\n"
       "disk.layout=" + std::to_string(s.DiskLayout) + "\ndisk.hard=" +
       std::to_string(s.HardDriveFlag) + "\ndisk.data=" + std::to_string(s.DataDiskFlag) + "\n";
  return t;
}

bool write_default_config(const std::filesystem::path& home) {
  const auto file = home / "KOVA.CFG";
  // An existing file is left untouched, whatever it holds, so the user's settings survive each
  // start.
  if (std::filesystem::exists(file)) return true;
  // If the file cannot be opened, the stream is in a failed state, the write does nothing and the
  // result is false.
  std::ofstream out(file, std::ios::binary);
  out << default_config_text();
  return static_cast<bool>(out);
}

void set_up_printer(const std::filesystem::path& home, const Config& config) {
  const auto command = config.get("printer.command");
  // An empty value counts as missing, here and for the file name below.
  if (command && !command->empty())
    return platform::set_printer(
        platform::make_command_printer(*command, (home / "PRINTER.LOG").string()));
  const auto file = config.get("printer.file");
  // With an absolute file name the path operator drops `home`, so both kinds of name work in one
  // expression.
  const std::filesystem::path path = home / (file && !file->empty() ? *file : "LPT1.PRN");
  platform::set_printer(platform::make_file_printer(path.string()));
}

void fill_block(const Settings& s, lib::ChainBlock& b) {
  // Must come first: it clears whatever an earlier session left, and would wipe the fields set
  // below if it came later.
  b = lib::ChainBlock{};
  b.StartMarker = lib::handover::Passed;
  // REPLAY takes a non-empty ProgramPath as the sign of a running session.
  b.ProgramPath = s.ProgramPath;
  b.DataPath = s.DataPath;
  // The data folder without its drive: "C:\KOVA\DATA\" gives "\KOVA\DATA\", and "B:" gives an
  // empty string. substr(2) throws on a path shorter than two characters, which dos_folder() never
  // returns.
  b.ClientDir = s.DataPath.substr(2);
  b.NormalFg = s.Normal.fg, b.NormalBg = s.Normal.bg;
  b.EmphasisFg = s.Emphasis.fg, b.EmphasisBg = s.Emphasis.bg;
  b.TitleFg = s.Title.fg, b.TitleBg = s.Title.bg;
  b.MenuFg = s.Menu.fg, b.MenuBg = s.Menu.bg;
  b.MenuTitleFg = s.MenuTitle.fg, b.MenuTitleBg = s.MenuTitle.bg;
  b.MessageFg = s.Message.fg, b.MessageBg = s.Message.bg;
  b.ListFg = s.List.fg, b.ListBg = s.List.bg;
  b.KeyinFill = s.KeyinFill;
  b.KeyinStayFlag = s.KeyinStayFlag;
  b.KeyinExitKey = s.KeyinExitKey;
  b.PrinterCode = s.PrinterCode;
  // On is -1 in the block, not the 1 that a plain conversion from bool would give.
  b.ReminderMode = s.Reminder ? -1 : 0;
  b.WriteLimit = s.WriteLimit;
  b.DiskLayout = s.DiskLayout;
  b.HardDriveFlag = s.HardDriveFlag;
  b.DataDiskFlag = s.DataDiskFlag;
}

}  // namespace kova::suite
