/*
 * Asks for a report file's name on a screen drawn once, then loops until a name passes the checks
 * or Esc gives up. The variant picks a row of screen styles, the folder gives the text and column
 * shown on row 16, and the name is typed right after that text. The bare name is returned;
 * prn_file_name joins it to folder and extension here just to look for an existing file and to
 * show it.
 */
#include "reports/output/prnfilename.h"

#include <algorithm>

#include "data/fields.h"
#include "lib/colours.h"
#include "lib/getone.h"
#include "lib/keyin.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/video.h"
#include "reports/output/reportoutput.h"

namespace kova::report_output {

namespace {

constexpr int kNameWidth = 8;
constexpr int kPathRow = 16;
constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789(){}@#$%&!";
// The text fills all 80 columns of row 23; "(Y/N)" ends at column 66, so the answer at column 68
// falls in the trailing blanks.
constexpr const char* kOverwrite =
    "              File Already Exists.  Overwrite existing file? (Y/N)              ";

struct FileNameStyle {
  const char* title;  // the screen title, or none to keep the report's
  bool select_heading;
  const char* allowed_text;
  const char* esc_text;
  int cleared_to;  // the last column of the cleared rows
  bool clears_row_11;
  bool please_wait;
  // When false, Esc at the overwrite question counts as "N" and the name is asked again.
  bool esc_cancels_overwrite;
};

// The rows stand in the order of FileNameVariant, whose value is the index: Toolkits is 3 and
// takes the fourth row. A variant added or moved needs the same change here.
const FileNameStyle& style_of(FileNameVariant variant) {
  static const FileNameStyle styles[] = {
      {nullptr, false, "Only the following characters are allowed in the filename :",
       "<Esc> to exit", 80, true, true, false},
      {"S E L E C T   F I L E   N A M E", false,
       "Only the following characters are allowed in the filename:", "<Esc> to Quit", 80, true,
       false, false},
      {nullptr, true, "Only the following characters are allowed in the filename :",
       "<Esc> to exit", 79, true, false, false},
      {"S E L E C T   F I L E   N A M E", false,
       "Only the following characters are allowed in the filename:", "<Esc> to Quit", 80, true,
       false, true},
      {nullptr, true, "Only the following characters are allowed in the filename :",
       "<Esc> to exit", 80, false, false, false},
  };
  return styles[static_cast<int>(variant)];
}

void show_screen(lib::Frame& frame, const FileNameStyle& style, const ShownPath& path) {
  frame.SHOWTITLE(style.title ? std::string(style.title) : frame.title);
  const std::uint8_t normal = frame.normal_attr();
  if (style.select_heading) lib::VIDPRINT("Select File Name", 5, 32, normal);
  lib::VIDPRINT("Enter the filename under which you wish to save the data.", 8, 13, normal);
  lib::VIDPRINT(style.allowed_text, 9, 13, normal);
  // Row 11 must be blanked before its character list is written, or the blanks would wipe the
  // list.
  for (int row : {11, 14, 20})
    if (row != 11 || style.clears_row_11)
      lib::VIDPRINT(std::string(style.cleared_to, ' '), row, 1, normal);
  lib::VIDPRINT("A through Z,  0 through 9,  or  < > ( ) { } @ # $ % & !", 11, 13, normal);
  lib::VIDPRINT("NOTE: The filename will be given a .PRN extension.", 21, 18, normal);
  lib::VIDPRINT(style.esc_text, 18, 34, normal);
  lib::VIDPRINT("Filename: ", 15, 35, normal);
  lib::VIDPRINT(path.text, kPathRow, path.column, normal);
}

enum class Overwrite { Yes, No, Esc };

// The overwrite question on row 23: "Y", "N" or Esc; the row is cleared
// unless the answer is "Y".
Overwrite overwrite(lib::Frame& frame) {
  const lib::ChainBlock& b = frame.block();
  lib::VIDPRINT(kOverwrite, 23, 1, frame.message_attr());
  std::string answer = "N";
  int exit_key = 0, status = 0;
  lib::GETONE(23, 68, "YN", answer, b.KeyinFill, b.MessageFg, b.MessageBg, exit_key, status);
  // Both conditions are needed: a status other than 0 is not taken as consent to replace a file,
  // whatever the answer holds.
  if (status == 0 && answer == "Y") return Overwrite::Yes;
  lib::VIDPRINT(std::string(80, ' '), 23, 1, frame.normal_attr());
  return status == 27 ? Overwrite::Esc : Overwrite::No;
}

void show_please_wait(lib::Frame& frame, const std::string& file) {
  frame.SHOWTITLE(frame.title);
  const std::uint8_t normal = frame.normal_attr();
  lib::VIDPRINT("Please Wait", 12, 34, normal);
  lib::VIDPRINT(file, 16, lib::centred_column(80, file.size()), normal);
}

}  // namespace

// Lower case letters and blanks fail as well, so a name is trimmed before it comes here.
bool valid_prn_name(const std::string& name) {
  return !name.empty() && name.size() <= kNameWidth &&
         name.find_first_not_of(kNameCharacters) == std::string::npos;
}

// A path of 20 characters starts at column 26 and the name at 46. One of 100 keeps its last 71
// characters in columns 1 to 71, which leaves 72 to 79 for the name.
ShownPath shown_data_path(const std::string& data_path) {
  const int length = static_cast<int>(data_path.size());
  const int column = lib::centre_offset(80 - kNameWidth, length);
  if (column >= 1) return {column, data_path};
  const std::size_t room = 80 - kNameWidth - 1;  // the name's positions end at column 79
  return {1, data_path.substr(data_path.size() - std::min(room, data_path.size()))};
}

std::optional<std::string> PRNFILENAME(lib::Frame& frame, FileNameVariant variant) {
  return PRNFILENAME(frame, variant, frame.block().DataPath);
}

std::optional<std::string> PRNFILENAME(lib::Frame& frame, FileNameVariant variant,
                                       const std::string& folder) {
  const FileNameStyle& style = style_of(variant);
  const lib::ChainBlock& b = frame.block();
  const ShownPath path = shown_data_path(folder);
  show_screen(frame, style, path);
  const int name_column = path.column + static_cast<int>(path.text.size());
  for (;;) {
    // Each pass starts with an empty name, so a refused one is not offered again.
    std::string name;
    int exit_key = 0, status = 0;
    lib::KEYIN(kPathRow, name_column, kNameWidth, name, "A", "U", 0, b.KeyinFill, b.KeyinStayFlag,
               b.NormalFg, b.NormalBg, exit_key, status);
    if (status == 27) return std::nullopt;
    name = std::string(data::trimmed(name));
    // Nothing but blanks is asked again without the beep.
    if (name.empty()) continue;
    if (!valid_prn_name(name)) {
      platform::video().beep();
      continue;
    }
    // The whole folder goes into the file name, even when row 16 shows just the end of it.
    const std::string file = prn_file_name(folder, name);
    int count = 0;
    lib::FILECOUNT(file, count);
    if (count > 0) {
      const Overwrite answer = overwrite(frame);
      if (answer == Overwrite::Esc && style.esc_cancels_overwrite) return std::nullopt;
      // "N" goes back to the name entry, and so does Esc in the styles that do not cancel on it.
      if (answer != Overwrite::Yes) continue;
    }
    if (style.please_wait) show_please_wait(frame, file);
    return name;
  }
}

}  // namespace kova::report_output
