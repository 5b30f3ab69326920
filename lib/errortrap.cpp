#include "lib/errortrap.h"

#include <algorithm>

#include "lib/frame.h"
#include "lib/pointopt.h"
#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

using platform::TrapAnswer;
namespace doserr = platform::doserr;

void centred(Frame& frame, int row, const std::string& text) {
  frame.row = row;
  frame.CENTREMSG(text);
}

// Continue: " Press <Esc> to Quit Printing ", a null character to wake the
// printer (unless the program's trap leaves it out), and the failed call
// again. Quit or Esc: back to the menu (or the program's way out), or the
// program's own end.
TrapAnswer printer_choice(Frame& frame) {
  ChainBlock& b = frame.block();
  const TrapOptions& trap = frame.options().trap;
  int choice = trap.printer_continue_first ? 1 : 2;
  POINTOPT("Continue  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
  if (choice != 1) {
    if (trap.printer_quit_text.empty()) throw ReturnToMenu{trap.printer_quit_leaves};
    CLEER(1, 1, 25, 80, b.NormalFg, b.NormalBg);
    VIDPRINT(trap.printer_quit_text, 1, 1, frame.normal_attr());
    throw platform::EndRequest{0};
  }
  frame.SHOWTITLE(frame.title);
  VIDPRINT(" Press <Esc> to Quit Printing ", trap.printing_line_row, 26, frame.message_attr());
  if (trap.printer_wake) platform::printer().send(std::string(1, '\0'));
  return TrapAnswer::Retry;
}

TrapAnswer printer_screen(Frame& frame, const std::string& text, bool jammed) {
  frame.SHOWTITLE(frame.title);
  centred(frame, 6, text);
  if (jammed) {
    const std::uint8_t attr = platform::video().colour();
    VIDPRINT("1.  If paper is jammed", 9, 30, attr);
    VIDPRINT("- Turn printer OFF", 11, 34, attr);
    VIDPRINT("- Align paper", 13, 34, attr);
    VIDPRINT("- Turn printer ON", 15, 34, attr);
    VIDPRINT("2.  Make sure printer is on-line", 18, 30, attr);
  }
  return printer_choice(frame);
}

TrapAnswer disk_full(Frame& frame) {
  const bool padded = frame.options().trap.padded_disk_full;
  frame.SHOWTITLE(frame.title);
  frame.row = 12;
  frame.highlighted_message(padded ? " DISK FULL " : "DISK FULL");
  frame.row = 14;
  frame.highlighted_message(padded ? " ALL DATA MAY NOT BE WRITTEN TO DISK "
                                   : "ALL DATA MAY NOT BE WRITTEN TO DISK");
  const TrapOptions& trap = frame.options().trap;
  if (trap.disk_full_diskette_leaves) {
    centred(frame, 16, "PUT A DISKETTE IN DRIVE " + frame.block().DataPath);
    centred(frame, 23, "Press any key");
  } else {
    centred(frame, 16, trap.disk_full_reads_line ? "<Enter> to Continue " : "Press any key");
  }
  auto& v = platform::video();
  v.locate(16, 50);
  v.show_cursor(true);
  if (trap.disk_full_reads_line) {
    while (platform::key_code(platform::wait_key()) != Frame::kReturn) {
    }
  } else {
    platform::wait_key();
  }
  v.show_cursor(false);
  if (trap.disk_full_leaves || trap.disk_full_diskette_leaves) throw ReturnToMenu{true};
  if (trap.disk_full_to_menu) throw ReturnToMenu{};
  return TrapAnswer::Skip;
}

// Any other error is fatal. One that arises while the session is already
// ending is passed over, so that the closing steps run to their end.
TrapAnswer fatal(Frame& frame, int dos_error) {
  if (frame.ending()) return TrapAnswer::Skip;
  frame.fatal_error(dos_error);
}

// The message of a disk the user can mend on a row of its own (TrapOptions):
// two blanks, the message and "    Press any key" in 79 characters, and the
// row as it was after the key. Returns the key.
platform::Key retry_row_message(Frame& frame, const std::string& text, int row) {
  auto& v = platform::video();
  const platform::SavedRect saved = v.save(row, 1, row, 79);
  std::string line = "  " + text + "    Press any key";
  line.resize(std::max<std::size_t>(line.size(), 79), ' ');
  VIDPRINT(line.substr(0, 79), row, 1, frame.message_attr());
  v.beep();
  const platform::Key key = platform::wait_key();
  v.restore(saved);
  return key;
}

// A disk the user can mend: the message, then the failed call again. Esc
// gives up: the error goes on as a fatal one, so that no one is held in a
// loop by a disk that cannot be mended.
TrapAnswer disk_retry(Frame& frame, int dos_error, const std::string& text) {
  const TrapOptions& trap = frame.options().trap;
  const int row = dos_error == doserr::DriveNotReady && trap.retry_row != 0 &&
                          trap.drive_not_ready_row != 0
                      ? trap.drive_not_ready_row
                      : trap.retry_row;
  const platform::Key key =
      row == 0 ? frame.message_line(text) : retry_row_message(frame, text, row);
  if (key == platform::keys::Esc) return fatal(frame, dos_error);
  return TrapAnswer::Retry;
}

}  // namespace

TrapAnswer error_trap(Frame& frame, int dos_error) {
  const auto& handled = frame.options().trap.handled;
  if (std::find(handled.begin(), handled.end(), dos_error) == handled.end())
    return fatal(frame, dos_error);
  if (const auto& own = frame.options().trap.own_answer)
    if (const auto answer = own(frame, dos_error)) return *answer;
  switch (dos_error) {
    case doserr::WriteProtected:
      return disk_retry(frame, dos_error, "REMOVE WRITE-PROTECT TAB FROM DATA DISKETTE");
    case doserr::DriveNotReady:
      return disk_retry(frame, dos_error, frame.options().trap.drive_not_ready_text);
    case doserr::OutOfPaper:
      return printer_screen(frame, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD", false);
    case doserr::DeviceUnavailable:
    case doserr::PrinterFault:
      return printer_screen(frame, "PAPER IS JAMMED OR PRINTER IS OFF-LINE", true);
    case doserr::PrinterTimeout:
      frame.SHOWTITLE(frame.title);
      centred(frame, 12, frame.options().trap.offline_text);
      return printer_choice(frame);
    case doserr::DiskFull:
      return disk_full(frame);
    case doserr::FileNotFound: {
      const auto& mend = frame.options().trap.file_not_found;
      return mend && mend(frame) ? TrapAnswer::Retry : fatal(frame, dos_error);
    }
    default:
      return fatal(frame, dos_error);
  }
}

}  // namespace kova::lib
