/*
 * Shows one-line messages in the message window and holds the texts of the numbered ones. Each
 * message goes out through message_box, which shows the window, waits for a key and releases it;
 * show_message first fetches and centres a text by its number. errfile_text lays kMessages out in
 * the line order that show_message counts on, so number and line must stay in step.
 */
#include "stmtgen/messages.h"

#include <map>

#include "platform/dos.h"
#include "platform/windowkit.h"

namespace kova::stmtgen {

namespace {

constexpr std::size_t kLineRoom = 79;  // a message line is read with room for 79 characters
constexpr std::size_t kCentreWidth = 50;

const std::map<int, const char*> kMessages = {
    {msg::ItemOutOfRange, "Column items must be numbered 1 through 14"},
    {msg::PercentMixed, "Item 13 or 14 cannot be mixed with other items"},
    {msg::PercentTwice, "Item 13 or 14 may appear only once"},
    {msg::LastLine, "This is the last line of the report"},
    {msg::FirstLine, "This is the first line of the report"},
    {msg::LineNotFound, "That line number is not in the report"},
    {msg::FileNotFound, "Report file not found"},
    {msg::AlreadyExists, "That line or description already exists"},
    {msg::NothingEntered, "Nothing was entered - nothing to do"},
    {msg::AccessDenied, "Cannot delete the file: access denied"},
    {msg::PathNotFound, "Cannot delete the file: path not found"},
    {msg::InvalidDrive, "Cannot delete the file: invalid drive"},
    {msg::CurrentReport, "Cannot delete the report in use"},
    {msg::RangeReversed, "The range start is above the range end"},
    {msg::BlankInside, "No blanks are allowed inside this entry"},
    {msg::ReplayMissing, "REPLAY.EXE is not on this diskette"},
    {msg::PercentInColumn1, "Item 13 or 14 cannot be used in column 1"},
};

}  // namespace

// The window is released only after the key is read, so the text stays up until then.
int Messages::message_box(std::string_view text) const {
  platform::WindowKit& kit = platform::window_kit();
  kit.show_window(window_);
  kit.clear_window(window_);
  // A line end in the text would leave the one-row window: it is not shown.
  std::string shown(text);
  std::erase(shown, '\n');
  kit.write_at(0, 0, shown + "     Press any key to continue");
  kit.place_cursor(0, 79);
  const int key = kit.ki();
  kit.release_window(window_);
  return key == platform::kikey::Esc ? -1 : 0;
}

int Messages::show_message(int n) const {
  const std::string name = program_directory + "errfile.dat";
  std::string text = "ERROR FILE NOT FOUND";
  platform::TextFile file;
  if (platform::file_exists(name) && file.open(name, platform::TextFile::Mode::Input)) {
    text.clear();
    // Each line read replaces the one before, so the text left at the end is line n.
    for (int i = 1; i <= n && !file.eof(); ++i) text = file.read_line().substr(0, kLineRoom);
  }
  // A text of 30 characters gets 10 blanks in front; one of 50 or more is left as it is.
  if (text.size() < kCentreWidth) text.insert(0, (kCentreWidth - text.size()) / 2, ' ');
  message_box(text);
  return 0;
}

std::string errfile_text() {
  std::string text;
  // The map is ordered, so its last key is the highest number. Unused numbers such as 8 and 12
  // still get an empty line, without which each later message would move up.
  for (int n = 1; n <= kMessages.rbegin()->first; ++n) {
    auto it = kMessages.find(n);
    text += std::string(it == kMessages.end() ? "" : it->second) + "\r\n";
  }
  return text;
}

}  // namespace kova::stmtgen
