// The error trap of a menu program: disk and printer troubles the user can
// fix are shown in plain words and the failed call is retried (or, for a
// full disk, skipped); Esc at a disk's message gives up, and the error is
// then fatal; the printer's Quit leaves the failed run for the program's
// menu; any other error ends the session with the fatal report.
#pragma once

#include "platform/doserror.h"

namespace kova::lib {

class Frame;

// The trap's answer to one failed platform call. Unwinds with ReturnToMenu
// (printer Quit) or ends the program (fatal error) instead of answering.
platform::TrapAnswer error_trap(Frame& frame, int dos_error);

}  // namespace kova::lib
