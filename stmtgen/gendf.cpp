/*
 * Runs the report definition program from its command words to the program it starts next. The
 * report comes from the words or is asked for, the menu loop then works on it until the user
 * leaves or prints, and the session is closed before a StartRequest is thrown. The screens share
 * one data-file layer whose current directory, report name and extension decide which files are
 * reached, so these are set before a session opens. A file error trap is held around the whole
 * run.
 */
#include "stmtgen/gendf.h"

#include <cstdio>

#include "data/fields.h"
#include "data/rollback.h"
#include "platform/dos.h"
#include "platform/process.h"
#include "platform/windowkit.h"
#include "stmtgen/filetrap.h"

namespace kova::stmtgen {

namespace {

constexpr std::size_t kNameWidth = 6, kExtensionWidth = 3;
constexpr const char* kBlankExtensionWord = "~~~";
constexpr unsigned char kDoubleRule = 205;
// Both the menu's number for printing and the result by which the menu loop tells main to start
// GENRN.
constexpr int kPrintChoice = 3;

// The logical attributes as pairs of COMMON.SYS colour words (foreground,
// background).
struct WordPair {
  int fg, bg;
};
// One pair for each logical attribute, in the kit's order. The numbers are positions of colour
// words, not colours; entry 11 is entry 9 with its words swapped.
constexpr WordPair kAttributeWords[platform::WindowKit::kLogicalAttributes] = {
    {6, 7}, {2, 3}, {2, 3}, {2, 3}, {2, 3}, {12, 13}, {12, 13},
    {4, 5}, {14, 15}, {8, 9}, {10, 11}, {9, 8}, {4, 5},
};
constexpr int kReversedAttribute = 11;

std::array<std::uint8_t, platform::WindowKit::kLogicalAttributes> attribute_table(
    const data::CommonSys& config) {
  std::array<std::uint8_t, platform::WindowKit::kLogicalAttributes> table{};
  for (int i = 0; i < platform::WindowKit::kLogicalAttributes; ++i) {
    const int fg = data::screen_word(config, kAttributeWords[i].fg);
    int bg = data::screen_word(config, kAttributeWords[i].bg);
    // The swapped pair puts a foreground colour behind the text, where 8 to 15 would set the top
    // bit of the attribute byte. Taking off 8 keeps it in 0 to 7: 14 becomes 6.
    if (i == kReversedAttribute && bg > 7) bg -= 8;
    // The background goes into the high four bits: background 1 with foreground 14 gives 30
    // (0x1E).
    table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((bg * 16 + fg) & 0xFF);
  }
  return table;
}

bool refused_extension(std::string_view ext) {
  for (const char* refused : {"EXE", "COM", "BAT", "BAC", "PRN", "WKS", "WK1"})
    if (ext == refused) return true;
  return false;
}

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace

// Small letters, blanks and the full stop are refused as well, so callers pass capitals. An empty
// text gives 0.
char refused_file_name_character(std::string_view text) {
  static constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789(){}@#$%&!";
  for (char c : text)
    if (kAllowed.find(c) == std::string_view::npos) return c;
  return '\0';
}

bool plain_directory(std::string_view directory) {
  std::string_view rest = directory;
  if (rest.size() >= 2 && rest[1] == ':') {
    // Clearing bit 0x20 turns a small letter into its capital, so c: and C: are taken alike.
    const char drive = static_cast<char>(rest[0] & ~0x20);
    if (drive < 'A' || drive > 'Z') return false;
    rest.remove_prefix(2);
  }
  while (!rest.empty()) {
    // The last part may have no backslash after it; find then gives npos, which is cut to the
    // length here. The step past the part is limited likewise, as remove_prefix must not exceed
    // the text.
    const std::size_t end = std::min(rest.find('\\'), rest.size());
    const std::string_view part = rest.substr(0, end);
    if (!part.empty() && (part == "." || part == ".." || !platform::valid_dos_name(part)))
      return false;
    if (part.find_first_of("*?") != std::string_view::npos) return false;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return true;
}

bool report_words_accepted(const std::vector<std::string>& words) {
  if (words.size() < 2 || words.size() > 5) return false;
  const std::string name = upper(words[0]), ext = upper(words[1]);
  if (name.size() > kNameWidth || refused_file_name_character(name) != '\0') return false;
  // The blank-extension word is tested first because ~ is not an allowed character and would be
  // refused below.
  if (ext != kBlankExtensionWord &&
      (ext.size() > kExtensionWidth || refused_file_name_character(ext) != '\0' ||
       refused_extension(ext)))
    return false;
  if (words.size() > 2 && (words[2].size() != 1 || words[2][0] < '1' || words[2][0] > '5'))
    return false;
  if (words.size() > 3 && words[3] != "0" && words[3] != "1") return false;
  return words.size() < 5 || plain_directory(words[4]);
}

// The trap is declared first, so it is in place while Gendf is built and goes only after Gendf is
// destroyed.
void gendf_main(const std::vector<std::string>& words) {
  SkipFileErrors trap;
  Gendf gendf;
  gendf.main(words);
}

// Members are built in the order the class declares them, not the order written here. The windows
// must stay first, since the messages take a window from them and the input keeps references to
// both.
Gendf::Gendf()
    : windows_(define_windows()),
      messages_(windows_.message),
      input_(windows_, messages_),
      sorted_(files_, messages_, input_) {}

// COMMON.SYS is read first because the directories and the client's extension come from it. The
// journal is played back before the client file and header are read, so that they are read in
// their recovered state.
void start_statement_generator(DataFiles& files, Messages& messages) {
  platform::WindowKit& kit = platform::window_kit();
  kit.rd_mode();
  // A missing COMMON.SYS leaves the kit's own attributes, so that the
  // screens can still be read.
  if (files.read_common_sys() == 0) kit.s_latt(attribute_table(files.config));
  messages.program_directory = files.config.ProgramDirectory;
  files.set_report_name("");
  files.directory = files.config.DataDirectory;
  data::recover_client_files(files.directory, files.config.ClientExtension);
  files.read_client_file();
  files.open_data_file(ftype::Header);
  files.read_data_record(ftype::Header, 0);
  files.close_data_file(ftype::Header);
}

int Gendf::init_program() {
  start_statement_generator(files_, messages_);
  data_dir_ = files_.config.DataDirectory;
  report_name_.clear();
  code_type_name_.clear();
  return 0;
}

void Gendf::recover_report_files(const std::string& report_dir) {
  // A blank extension is held as three blanks; trimmed it is empty, and no point is put before it.
  const std::string ext(data::trimmed(files_.report_extension));
  data::recover_client_files(report_dir, ext.empty() ? "" : "." + ext);
  // Reports copied into the report directory take the client's extension.
  if ("." + ext != files_.config.ClientExtension)
    data::recover_client_files(report_dir, files_.config.ClientExtension);
}

// The layer's directory is switched between the two groups: code files come from the data
// directory, the report's own three from the report directory, where the layer then stays.
// Recovery must come before those three are opened.
void Gendf::open_report_session(const std::string& report_dir, const std::string& data_dir) {
  files_.directory = data_dir;
  for (int type : {ftype::LeadSheets, ftype::Subcodes, ftype::Option1, ftype::Option2,
                   ftype::TaxCodes})
    files_.open_data_file(type);
  files_.directory = report_dir;
  recover_report_files(report_dir);
  for (int type : {ftype::Setup, ftype::Lines, ftype::Descs}) files_.open_data_file(type);
  files_.read_data_record(ftype::Setup, 0);
  session_open_ = true;
}

void Gendf::close_report_session() {
  if (!session_open_) return;
  // The setup is written while its file is still open, and only if the save mark has not been
  // cleared.
  if (save_mark_) files_.write_data_record(ftype::Setup, 0);
  for (int type : {ftype::Setup, ftype::Lines, ftype::Descs, ftype::LeadSheets, ftype::Subcodes,
                   ftype::Option1, ftype::Option2, ftype::TaxCodes})
    files_.close_data_file(type);
  session_open_ = false;
}

void Gendf::reopen_report_session() {
  const bool mark = save_mark_;
  // The mark is down during the closing, so the setup in memory does not overwrite a record that a
  // utility has changed on disk. The caller's mark is put back afterwards.
  save_mark_ = false;
  close_report_session();
  save_mark_ = mark;
  files_.set_report_name(report_name_);
  report_exists_ = count_report_files(1, report_dir_) < 37 ? 1 : 0;
  if (report_exists_) open_report_session(report_dir_, data_dir_);
}

// Needs the data directory from init_program, which serves as the report directory when no fifth
// word is given. The exists flag is checked for its form only; whether the report exists is found
// by counting its files.
bool Gendf::take_report_words(const std::vector<std::string>& words) {
  if (!report_words_accepted(words)) return false;
  report_name_ = upper(words[0]);
  const std::string ext = upper(words[1]);
  files_.report_extension = ext == kBlankExtensionWord ? "   " : ext;
  files_.setup.CodeType = words.size() > 2 ? words[2][0] : '\0';
  report_dir_ = words.size() > 4 ? upper(words[4]) : data_dir_;
  // File names are added directly to the directory: C:\REP becomes C:\REP\, while C: stays as it
  // is.
  if (!report_dir_.empty() && report_dir_.back() != '\\' && report_dir_.back() != ':')
    report_dir_ += '\\';
  files_.set_report_name(report_name_);
  if (count_report_files(1, report_dir_) < 37) {
    report_exists_ = 1;
    open_report_session(report_dir_, data_dir_);
  } else {
    report_exists_ = 0;
  }
  return true;
}

void Gendf::main(const std::vector<std::string>& words) {
  init_program();
  session_open_ = false;
  save_mark_ = true;
  command_text_.clear();
  int result = 0;
  if (take_report_words(words)) {
    result = run_fsg_menu(2);
  } else {
    report_dir_ = data_dir_;
    // The client's extension is stored with its point, the report's without: .DAT gives DAT, and a
    // point alone gives an empty extension.
    files_.report_extension = files_.config.ClientExtension.size() > 1
                                  ? files_.config.ClientExtension.substr(1)
                                  : std::string();
    if (select_report_step(0) != -1) result = run_fsg_menu(0);
  }
  // Must come before the starts below, which leave by an exception, so that the setup is saved and
  // the files are closed.
  close_report_session();
  if (result == kPrintChoice) return start_genrn();
  // The tests stop at the first that holds, so the diskette is asked for only when the start flag
  // is not 1 and REPLAY.EXE is not in the current directory. Quitting there ends GENDF without
  // REPLAY.
  if (data::screen_word(files_.config, data::kStartFlagWord) == 1 ||
      platform::file_exists("REPLAY.EXE") || insert_program_diskette() == 0)
    start_replay();
}

void Gendf::start_replay() {
  screen_top_lines();
  // A REPLAY that cannot be started ends GENDF.
  if (!platform::file_exists(files_.config.ProgramDirectory + "REPLAY.EXE")) return;
  throw platform::StartRequest{"REPLAY", {}};
}

void Gendf::start_genrn() {
  const std::string path = files_.config.ProgramDirectory + "GENRN.EXE";
  if (!platform::file_exists(path)) {
    char text[400];
    std::snprintf(text, sizeof text, "cmd = %s, prg_path = %s ret from exec = %d",
                  command_text_.c_str(), path.c_str(), 2);
    messages_.message_box(text);
    return;
  }
  // The words pass whole, however long the report directory is.
  std::vector<std::string> words;
  std::size_t at = 0;
  // Runs of blanks separate words without making empty ones: two blanks between REP1 and DAT still
  // give two words.
  while ((at = command_text_.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(command_text_.find(' ', at), command_text_.size());
    words.push_back(command_text_.substr(at, end - at));
    at = end;
  }
  throw platform::StartRequest{"GENRN", words};
}

// Only the first showing of the menu gets `entry`; later ones get 0. Leaving the menu returns the
// result of the last choice carried out.
int Gendf::run_fsg_menu(int entry) {
  int result = 0;
  for (bool first = true;; first = false) {
    const int choice = fsg_menu(first ? entry : 0);
    if (choice == 0) return result;
    if (choice >= 2 && choice <= 4 && files_.setup.CodeType == 0) {
      messages_.message_box("Setup Report not created");
      continue;
    }
    switch (choice) {
      case 1:
      case 2:
        // A report named by the command line whose files are not there yet
        // gets them now, so that what is entered is kept.
        if (!session_open_) {
          // Opening the session reads the setup record, so the setup made from the command words
          // is copied first and put back afterwards.
          const data::ReportSetup named = files_.setup;
          open_report_session(report_dir_, data_dir_);
          files_.setup = named;
        }
        result = choice == 1 ? setup_report() : maintain_main();
        break;
      case kPrintChoice:
        if (print_report_options() == kPrintChoice) return kPrintChoice;
        result = -1;
        break;
      case 4:
        result = list_rept_info_menu();
        break;
      case 5:
        // Set before the utilities and again after them, since their work on other folders can
        // move the layer's directory.
        files_.directory = report_dir_;
        result = util_disp_menu();
        if (result == 2) reopen_report_session();
        files_.directory = report_dir_;
        break;
      case 6: {
        // An abandoned selection keeps the report that was open.
        const std::string name = report_name_, ext = files_.report_extension, dir = report_dir_;
        const bool was_open = session_open_;
        const int exists = report_exists_;
        result = select_report_step(1);
        // A session that was open and is now closed means no new report was opened. Name,
        // extension and directory are put back before opening, which depends on them.
        if (!session_open_ && was_open) {
          report_name_ = name;
          files_.report_extension = ext;
          report_dir_ = dir;
          report_exists_ = exists;
          files_.set_report_name(name);
          open_report_session(report_dir_, data_dir_);
        }
        break;
      }
    }
  }
}

void draw_top_lines(const Windows& windows, const DataFiles& files) {
  platform::WindowKit& kit = platform::window_kit();
  kit.set_wn(windows.top_lines);
  kit.clear_window(windows.top_lines);
  const std::string ext = files.config.ClientExtension.size() > 1
                              ? std::string(data::trimmed(files.config.ClientExtension.substr(1)))
                              : std::string();
  char line[160];
  // The texts and widths fill 79 columns: 25 + 54 here, 22 + 4 + 53 in the next line. The widths
  // are minimums, so a longer name lengthens the line up to the buffer's end.
  std::snprintf(line, sizeof line, "PELMO/LDG Software Series%54s\n",
                std::string(data::trimmed(files.client.Name)).c_str());
  kit.v_st(line);
  std::snprintf(line, sizeof line, "KOVA/LDG         Ext: %-4s%53s\n",
                ext.empty() ? "None" : ext.c_str(), files.fiscal_year_end.c_str());
  kit.v_st(line);
  kit.write_at(2, 0, std::string(80, static_cast<char>(kDoubleRule)));
  kit.set_wn(windows.work);
  kit.clear_window(windows.work);
}

void Gendf::screen_top_lines() { draw_top_lines(windows_, files_); }

// Asks again until REPLAY.EXE is found in the current directory (0) or the user does not choose
// Continue (-1).
int Gendf::insert_program_diskette() {
  screen_top_lines();
  input_.write_text("PLEASE INSERT DISKETTE #1 INTO DRIVE", 12, 18);
  input_.write_text(files_.config.ProgramDirectory, 12, 55);
  for (;;) {
    if (option_bar(4, 0) != 1) return -1;
    if (platform::file_exists("REPLAY.EXE")) {
      screen_top_lines();
      input_.write_text("LOADING .... MAIN MENU", 12, 27);
      return 0;
    }
    messages_.show_message(msg::ReplayMissing);
  }
}

}  // namespace kova::stmtgen
