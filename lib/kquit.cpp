#include "lib/kquit.h"

#include <cstdint>

#include "data/fields.h"
#include "lib/errormsg.h"
#include "lib/frame.h"
#include "lib/kchain.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

constexpr int kSessionRecordLength = 5;

std::string session_file_name(const ChainBlock& block) { return block.DataPath + "TOVEL.DSK"; }

// The 2-byte little-endian counter behind the 3-character field.
constexpr std::size_t kCounterOffset = 3;

int counter_of(const std::string& rec) { return data::get_int16(rec, kCounterOffset); }

// On a diskette system, the wait for program diskette #1 (the one that
// holds KOVA4). A second Esc ends the program there and then.
void wait_for_first_diskette(ChainBlock& block) {
  show_title(block, "");
  auto& v = platform::video();
  const std::uint8_t attr = platform::attribute(block.NormalFg, block.NormalBg);
  const std::string prompt =
      "Insert program diskette #1 in drive " + block.ProgramPath.substr(0, 1);
  int escapes = 0;
  while (!program_exists(block, "KOVA4")) {
    VIDPRINT(prompt, 12, centred_column(79, prompt.size()), attr);
    VIDPRINT("Press any key", 23, 30, attr);
    v.locate(23, 43);
    v.show_cursor(true);
    if (platform::wait_key() == platform::keys::Esc && ++escapes == 2) {
      v.newline();
      v.print("---> Terminated by user <---");
      v.newline();
      v.newline();
      throw platform::EndRequest{0};
    }
    VIDPRINT(std::string(80, ' '), 12, 1, attr);
    VIDPRINT(std::string(30, ' '), 23, 30, attr);
  }
}

}  // namespace

ElapsedTime session_elapsed(double start_seconds, double now_seconds) {
  if (!(now_seconds > start_seconds)) return {0, 0};
  const double elapsed = now_seconds - start_seconds;
  int hours = 0;
  double rest = elapsed;
  if (elapsed > 3600) {
    hours = static_cast<int>(elapsed / 3600);
    rest = elapsed - 3600.0 * hours;
  }
  const int minutes = rest > 60 ? static_cast<int>(rest / 60) : 1;
  return {hours, minutes};
}

std::string active_for_text(const ElapsedTime& t) {
  return "KOVA/LDG active for" + basic_str(t.hours) + " hours" + basic_str(t.minutes) +
         " minutes";
}

void KQUIT(ChainBlock& block) {
  const std::uint8_t attr = platform::attribute(block.NormalFg, block.NormalBg);
  if (block.DiskLayout != 1) wait_for_first_diskette(block);
  delete_net_file(block);
  // The start-time file belongs to the session's client; without one there
  // is none to write.
  platform::TextFile start;
  if (client_chosen(block) &&
      start.open(data_file_name(block, "START"), platform::TextFile::Mode::Output))
    start.write_line(basic_str(block.SessionStart) + " ");
  start.close();
  const ElapsedTime t = session_elapsed(block.SessionStart, platform::seconds_since_midnight());
  VIDPRINT(active_for_text(t), 16, 22, attr);
}

int session_counter(const ChainBlock& block) {
  const std::string name = session_file_name(block);
  if (!platform::file_exists(name)) return 0;
  platform::RecordFile file;
  if (!file.open(name, kSessionRecordLength)) return 0;
  return counter_of(file.get(1));
}

void add_session(ChainBlock& block) {
  const std::string name = session_file_name(block);
  platform::RecordFile file;
  if (!file.open(name, kSessionRecordLength)) return;
  std::string rec = file.get(1);
  data::put_int16(rec, kCounterOffset, static_cast<std::int16_t>(counter_of(rec) + 1));
  file.put(1, rec);
}

void swap_batch_files(const ChainBlock& block) {
  const std::string old_file =
      block.DataPath + (session_counter(block) % 2 == 0 ? "TOVELX1.BAT" : "TOVELX2.BAT");
  const std::string next_file = block.DataPath + "TOVELX3.BAT";
  if (!platform::file_exists(next_file)) return;
  if (platform::file_exists(old_file)) platform::delete_file(old_file);
  platform::rename_file(next_file, old_file);
}

void end_session(ChainBlock& block, const std::string& title, const FatalReport* fatal,
                 bool ended_first) {
  platform::keyboard_flags() = 0;
  show_title(block, title);
  const std::uint8_t attr = platform::attribute(block.NormalFg, block.NormalBg);
  if (ended_first) VIDPRINT("KOVA/LDG Session ended", 11, 33, attr);
  KQUIT(block);
  VIDPRINT("KOVA/LDG Session ended", 11, 33, attr);
  VIDPRINT("DON'T FORGET TO BACK UP YOUR DATA FILES", 14, 22, attr);
  platform::video().locate(18, 1);
  if (fatal) {
    VIDPRINT("ERROR  " + basic_str(fatal->error) + " " + " error line " +
                 basic_str(fatal->routine),
             23, 35, attr);
    std::string text;
    ERRORMSG(block, block.ProgramPath, fatal->error, text);
    VIDPRINT(text, 24, 35, attr);
  }
  if (block.ReminderMode == -1) swap_batch_files(block);
  throw platform::EndRequest{fatal ? 1 : 0};
}

}  // namespace kova::lib
