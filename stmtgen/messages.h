// The statement generator's messages, on the bottom line of the screen: a
// message box with a text the program holds, and numbered messages whose
// texts come from errfile.dat in the program directory (message n is line
// n). Both wait for a key.
#pragma once

#include <string>
#include <string_view>

namespace kova::stmtgen {

class Messages {
 public:
  explicit Messages(int message_window) : window_(message_window) {}

  // Shows the text at the start of the message window followed by
  // "     Press any key to continue", waits for a key and takes the window
  // down: -1 when the key was Esc, else 0.
  int message_box(std::string_view text) const;
  // Message n of errfile.dat centred in 50 columns, through message_box;
  // "ERROR FILE NOT FOUND" when there is no message file. A file of fewer
  // than n lines gives its last line. Returns 0.
  int show_message(int n) const;

  // Where errfile.dat lies (COMMON.SYS's program directory).
  std::string program_directory;

 private:
  int window_;
};

// The numbered messages the programs use.
namespace msg {
constexpr int ItemOutOfRange = 5, PercentMixed = 6, PercentTwice = 7, LastLine = 9,
              FirstLine = 10, LineNotFound = 11, FileNotFound = 13, AlreadyExists = 14,
              NothingEntered = 15, AccessDenied = 16, PathNotFound = 17, InvalidDrive = 18,
              CurrentReport = 20, RangeReversed = 21, BlankInside = 22, ReplayMissing = 23,
              PercentInColumn1 = 24;
}  // namespace msg

// The text of errfile.dat as the suite ships it: a line for every number
// up to the highest in use, empty where no message is used.
std::string errfile_text();

}  // namespace kova::stmtgen
