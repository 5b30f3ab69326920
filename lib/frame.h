// The program frame that every menu program is built around: the start-up
// sequence, the screen helpers all its screens use, the message lines, the
// "Procedure Interrupted" box, the date field and check, the program switch,
// chaining, the error trap and the end of the session.
//
// A program constructs one Frame on the session's chain block, calls
// startup() first, and reaches the library's session routines through it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/chainblock.h"
#include "lib/colours.h"
#include "platform/doserror.h"
#include "platform/keyboard.h"

namespace kova::data {
struct ClientRecord;
struct HeaderCounters;
}  // namespace kova::data

namespace kova::lib {

class Frame;

// Unwinds the running task back to the program's own menu loop (the printer
// Quit of the error trap). With `to_program_switch` the menu loop goes on to
// the program switch instead of showing its menu again (Quit in the printing
// "Procedure Interrupted" box). Not a std::exception: only menu loops catch
// it, and they never swallow the dispatcher's requests.
struct ReturnToMenu {
  bool to_program_switch = false;
};

// Marks a numbered routine while it runs, so that a fatal error report can
// name the routine in which the error arose. Scopes nest; the innermost
// routine counts.
class Routine {
 public:
  explicit Routine(int number) : previous_(current_) { current_ = number; }
  ~Routine() { current_ = previous_; }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  static int current() { return current_; }

 private:
  inline static int current_ = 0;
  int previous_;
};

// What the error trap of a program handles. Errors not listed are fatal.
struct TrapOptions {
  std::vector<int> handled = {70, 71, 27, 68, 25, 24, 61};
  // " DISK FULL " and " ALL DATA MAY NOT BE WRITTEN TO DISK " with their
  // surrounding blanks (false: without them).
  bool padded_disk_full = true;
  // 0: write protection and an open drive are told on the message line.
  // Otherwise on this row: two blanks, the message and "    Press any key"
  // in 79 characters; Esc there gives up, through the fatal path.
  int retry_row = 0;
  // With retry_row: the row of an open drive's message (0: retry_row too).
  int drive_not_ready_row = 0;
  // The printer screens' "Continue  Quit" bar starts on Continue (false: on
  // Quit).
  bool printer_continue_first = false;
  // The text of a printer that is not on-line (error 24).
  std::string offline_text = "YOUR PRINTER IS NOT ON-LINE";
  // The message of an open drive (error 71).
  std::string drive_not_ready_text = "INSERT DISKETTE OR CLOSE DRIVE DOOR";
  // Where the printer screens' Continue shows " Press <Esc> to Quit
  // Printing " again (row, column 26) before the retry.
  int printing_line_row = 12;
  // The fatal end shows "KOVA/LDG Session ended" before KQUIT runs.
  bool session_ended_first = false;
  // The printer screens' Quit leaves the program (ReturnToMenu to its way
  // out) instead of going back to its menu.
  bool printer_quit_leaves = false;
  // A full disk tells "PUT A DISKETTE IN DRIVE " and the data path on row
  // 16 with "Press any key" on row 23, and then the program leaves by its
  // way out instead of going on with the next statement.
  bool disk_full_diskette_leaves = false;
  // Error 53 (file not found), when listed: the program's own mend; true
  // retries the failed call, false (or none) makes the error fatal.
  std::function<bool(Frame&)> file_not_found;
  // Continue in the printer choice first sends a null character to wake
  // the printer (false: it retries at once).
  bool printer_wake = true;
  // Quit or Esc in the printer choice: empty goes back to the menu;
  // otherwise the screen is cleared, this text shown and the program ends.
  std::string printer_quit_text;
  // After the full-disk message the run is left for the program's way out
  // (ReturnToMenu to the program switch) instead of going on with the next
  // statement.
  bool disk_full_leaves = false;
  // The full-disk message asks "<Enter> to Continue " and reads a line
  // (false: "Press any key" and one key).
  bool disk_full_reads_line = false;
  // After the DISK FULL screen's key: back to the program's menu
  // (ReturnToMenu) instead of skipping the failed statement.
  bool disk_full_to_menu = false;
  // The program's own handling of the listed errors, asked first: an answer
  // ends the trap, nothing leaves the error to the common handling.
  std::function<std::optional<platform::TrapAnswer>(Frame&, int)> own_answer;
};

// Where a program's frame differs from the common one.
struct FrameOptions {
  TrapOptions trap;
  // false: start-up reads the client record and the chart header into the
  // frame only; `HandOver`, `ClientName`, the dates and the printer line
  // width stay as the block brought them.
  bool startup_sets_block = true;
  // With `startup_sets_block` false: the start-up sets the printer line
  // width to 254 all the same.
  bool startup_sets_printer_width = false;
  // With startup_sets_block: the date fields and `HandOver` stay as the
  // block brought them (`DatesKept`), and so does `ClientName` (`NameAndDatesKept`).
  enum class StartupKeeps { Nothing, DatesKept, NameAndDatesKept };
  StartupKeeps startup_keeps = StartupKeeps::Nothing;
  // false: the message line shows its text centred and goes on at once,
  // and the backup reminder shows on it at most once until the program
  // clears `reminder_shown` (at each showing of its menu).
  bool message_line_waits = true;
  // What PRESSANYKEY shows behind its message.
  std::string press_any_key = "          Press any key ";
  // The message line 25: what stands before and after the message.
  std::string message_lead = "  ";
  std::string message_tail = "     Press any key";
  // A program that opens no client at start-up: the trap is installed
  // before the start marker is checked, then only the chart header is read
  // (after a change a crash cut short is undone) and the printer line width
  // set; the cursor, `HandOver`, `ClientName` and the dates stay as the
  // block brought them.
  bool header_only_startup = false;
  // With header_only_startup: the chart header is not read either, so that
  // no file of the block's client is opened (or created) at start-up.
  bool startup_reads_header = true;
  // Shows the backup reminder instead of the message line (the program's
  // own message box).
  std::function<void(const std::string&)> show_reminder;
  // CLREOL blanks up to column 79 (false: up to column 80).
  bool clreol_to_79 = false;
};

// The program switch of a program: the main-menu choice that is the program
// itself (0 for none) and the loading titles of choices 8 and 9.
struct SwitchOptions {
  int own_choice = 0;
  std::string title8 = "MAIN PROGRAM";
  std::string title9 = "MAIN PROGRAM";
};

// How the printing "Procedure Interrupted" box differs by program.
struct PrintingBoxOptions {
  // What Continue blanks: the box's row; rows 22 and 23; or the box alone (45
  // cells at row 22 from column 20 and at row 23 from column 17).
  enum class Blanking { Row22, Rows22And23, Box };

  std::string text = "Procedure Interrupted";  // between ten blanks each side
  bool emphasis = false;   // the text in the emphasis colours, else the current ones
  int preselect = 1;       // the word first highlighted: 1 Continue, 2 Quit
  // The program's last word-bar choice: preselected, and set to the word
  // chosen (Esc leaves it).
  int* last_choice = nullptr;
  Blanking blanking = Blanking::Row22;
  int row = 22;                 // the box's row (Row22 blanks this row)
  bool printing_line = true;    // Continue shows " Press <Esc> to Quit Printing "
  bool restore_cursor = false;  // the cursor goes back where it stood
  // Quit or Esc: empty unwinds to the program switch; otherwise this is
  // called, and should it return the report goes on as after Continue.
  std::function<void()> on_quit;
};

// A date typed in the date field: the six digits MMDDYY and the eight cells.
struct DateEntry {
  std::string digits;
  std::string text;
};

// The date rule: sets `FyeMonth`, `FyeDay`, `FyeYear`, `RunMonth`, `RunDay`
// and `RunYear` from a fiscal year end and a run date, each MMDDYY. Each
// two-digit year takes its own century: above 50 is 19yy, otherwise 20yy.
void frame_dates(std::string_view fye, std::string_view run, ChainBlock& block);

// Whether MMDDYY is a date: month 1-12, day 1-31, at most 30 in April, June,
// September and November, in February at most 29 when the two-digit year is
// divisible by 4 and 28 otherwise.
bool date_check(std::string_view mmddyy);

// A date MMDDYY as MM/DD/YY (blanks keep their places).
std::string slashed_date(const std::string& mmddyy);

// Start column of a report title on the printed page of 128 columns, after
// its trailing blanks are removed; 0 becomes 1.
int page_title_column(std::string_view title);

// The title lines through SCRTOP from the block's client and fiscal year
// end in the normal and title colours, and `title` centred on line 4.
void show_title(const ChainBlock& block, const std::string& title);

class Frame {
 public:
  // Constant texts and numbers of the frame.
  static constexpr int kPageWidth = 128;     // printed page width
  static constexpr int kListingLines = 37;   // line limit of the program's own listings
  static constexpr char kCursorLeft = 29;
  static constexpr char kReturn = 13;
  static constexpr char kBackspace = 8;
  static constexpr unsigned char kFill = 176;
  const std::string blanks = std::string(60, ' ');

  explicit Frame(ChainBlock& block, FrameOptions options = {});
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;

  ChainBlock& block() { return block_; }
  const FrameOptions& options() const { return options_; }

  // The start-up sequence. Ends the program at once and silently (an
  // EndRequest) when `StartMarker` is not "PASSED". Then installs the error
  // trap and the backup reminder, reads the client record and the chart
  // header (sets `ClientName` and the date fields), switches the cursor off,
  // sets the printer line width to 254, and returns `HandOver` as it came
  // (which the program acts on), leaving it cleared; FrameOptions can keep
  // the block as it came, or make it the start-up of a program that opens
  // no client (it then returns an empty text).
  std::string startup();
  // The error trap alone, for a program that fills the block itself (the
  // suite's start-up). Removed again with the frame.
  void install_trap();

  // Opens the block's client (done by startup()): a change that a crash cut
  // short is undone first, then the client record and the chart header are
  // read (setting `ClientName` and the date fields), and the header's account
  // count is checked against the chart, which is sorted when a Batch Add
  // left it out of order.
  void open_client();
  // The client record and chart header read at start-up, kept in memory
  // while the program runs.
  data::ClientRecord& client();
  data::HeaderCounters& header();
  // The date fields again from the client record in memory.
  void refresh_dates();

  // Frame state.
  int row = 1;           // cursor row and column for the positioning helper
  int col = 1;
  std::string message;   // current message text
  std::string title;     // current screen title
  int error_flag = 0;    // -1 once the error trap found the error fatal
  bool reminder_shown = false;  // the backup reminder was shown (see FrameOptions)

  // Colours of the chain block as screen attributes.
  std::uint8_t normal_attr() const;
  std::uint8_t message_attr() const;
  std::uint8_t emphasis_attr() const;

  // Screen helpers.
  void CLREOL();                                // blanks from the cursor to column 80 (or 79)
  void RESTORECURSOR(bool cursor_on = false);   // cursor to row, col (and on)
  void PRESSANYKEY(const std::string& text);    // line 23, beep, one key
  void CENTREMSG(const std::string& text);      // centred on the frame's row
  void highlighted_message(const std::string& text);
  void SHOWTITLE(const std::string& text);      // title lines and the title
  // Line 25: the message and "Press any key", one key, then line 25 as it
  // was. Returns the key. Without the wait (FrameOptions) the message
  // stands centred and no key is read.
  platform::Key message_line(const std::string& text);

  // Esc during a long run. Returns true for Continue, false for Quit or Esc.
  bool procedure_interrupted();
  // Esc while printing: Continue shows " Press <Esc> to Quit Printing "
  // again and returns; Quit or Esc unwinds to the program switch
  // (ReturnToMenu with to_program_switch). The options give a program's
  // own form of the box.
  void procedure_interrupted_printing(const PrintingBoxOptions& options = {});

  // The date field at the frame's row and column.
  DateEntry date_field();

  // The program switch: shows the suite main menu and chains to the chosen
  // program, or ends the session. Returns only when the user picks the
  // program's own choice (or gives up a chain): the program then shows its
  // own menu again. With the backup reminder raised it ends the session at
  // once, adding 1 to the session counter.
  void PROGSWITCH(const SwitchOptions& options);

  // Chains to a program of the suite (name cut at ".", upper-cased) with
  // the loading title. Returns only when the user gives up (Quit or Esc).
  void KCHAIN(const std::string& title, const std::string& program);

  // End of the session: title lines, KQUIT, "KOVA/LDG Session ended" and the
  // back-up reminder, the batch-file swap; then the program ends.
  [[noreturn]] void end_session();
  // The fatal path of the error trap: error flag -1 and the end of the
  // session with the "ERROR  " report of the error and the routine.
  [[noreturn]] void fatal_error(int dos_error);
  // Whether the session is ending (the trap then skips what it cannot fix).
  bool ending() const { return ending_; }

  // The printer set-up before a report: 0 go on, 1 the user gave up.
  int PRNCODE(const std::string& code);

 private:
  void set_client_name();
  void check_chart();
  void install_reminder();
  void header_only_startup();
  void remind(const std::string& text);
  void centred_message_line(const std::string& text);

  ChainBlock& block_;
  FrameOptions options_;
  std::unique_ptr<data::ClientRecord> client_;
  std::unique_ptr<data::HeaderCounters> header_;
  bool ending_ = false;
};

}  // namespace kova::lib
