// The end of a session: KQUIT (the wait for the program diskette, the NET
// and START files, the time the suite was active), the closing texts, the
// fatal error report, and the session file TOVEL.DSK with the batch files
// that the backup reminder mode swaps.
#pragma once

#include <string>

#include "lib/chainblock.h"

namespace kova::lib {

// Hours and minutes the session was active, by the closing screen's rule:
// nothing when the clock is not later than the start (the session ran past
// midnight); whole hours only past 3600 seconds; minutes of the rest, but
// at least 1 unless the rest is above 60 seconds.
struct ElapsedTime {
  int hours = 0;
  int minutes = 0;
  bool operator==(const ElapsedTime&) const = default;
};
ElapsedTime session_elapsed(double start_seconds, double now_seconds);
// "KOVA/LDG active for 0 hours 1 minutes".
std::string active_for_text(const ElapsedTime& t);

// KQUIT: on a diskette system waits for program diskette #1 (a second Esc
// ends the program at once), deletes the NET file, rewrites the START file
// with `SessionStart` and shows the active time on line 16.
void KQUIT(ChainBlock& block);

// The session counter of TOVEL.DSK in the data folder (0 when the file is
// missing or short), and one more session added to it.
int session_counter(const ChainBlock& block);
void add_session(ChainBlock& block);

// Even counter: TOVELX3.BAT becomes TOVELX1.BAT; odd: TOVELX2.BAT. The old
// file is deleted only when TOVELX3.BAT is there to take its name.
void swap_batch_files(const ChainBlock& block);

// The error and the numbered routine of a fatal error report.
struct FatalReport {
  int error = 0;
  int routine = 0;
};

// The end of a session: clears the keyboard flags, shows the title lines
// with `title`, runs KQUIT, shows "KOVA/LDG Session ended" and the back-up
// reminder (and the fatal report when there is one), swaps the batch files
// while the reminder mode is on, and ends the program. With `ended_first`
// "KOVA/LDG Session ended" stands before KQUIT runs.
[[noreturn]] void end_session(ChainBlock& block, const std::string& title,
                              const FatalReport* fatal, bool ended_first = false);

}  // namespace kova::lib
