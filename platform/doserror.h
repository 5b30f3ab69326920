// DOS error numbers and the error trap. Every file, printer and process call
// of the platform that fails hands its DOS error number to the trap the
// running program installed; the trap shows its message and answers Retry
// (the call is made again) or Skip (the call gives up and the program goes on
// with its next statement). A trap that wants to leave the failed run
// altogether (back to the menu, or the fatal report) throws its own request
// instead of answering. Without a trap the call throws DosError.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

namespace kova::platform {

namespace doserr {
constexpr int NoMoreFiles = 18;      // find-first/find-next found nothing (more)
constexpr int PrinterTimeout = 24;
constexpr int PrinterFault = 25;
constexpr int OutOfPaper = 27;
constexpr int BadFileNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int FileAlreadyOpen = 55;
constexpr int DeviceIO = 57;
constexpr int FileExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int BadFileName = 64;
constexpr int TooManyFiles = 67;
constexpr int DeviceUnavailable = 68;
constexpr int WriteProtected = 70;
constexpr int DriveNotReady = 71;
constexpr int RenameAcrossDisks = 74;
constexpr int AccessError = 75;
constexpr int PathNotFound = 76;
}  // namespace doserr

class DosError : public std::runtime_error {
 public:
  DosError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

enum class TrapAnswer { Retry, Skip };
using ErrorTrap = std::function<TrapAnswer(int dos_error)>;

// Installs the running program's trap (an empty one removes it).
void set_error_trap(ErrorTrap trap);

// Reports a failure: calls the trap, or throws DosError when none is set.
TrapAnswer raise_dos_error(int code, const std::string& what);

// What a failed host call was doing: a refused write means a write-protected
// disk (70), a refused read an access error (75).
enum class HostAccess { Read, Write };

// The DOS error number of a host errno.
int dos_error_from_errno(int err, HostAccess access = HostAccess::Read);

// Test hook: the next platform call that can fail fails with this number.
void inject_dos_error(int code);
// The error the next call is to fail with; read through take_injected_error.
extern int g_injected_error;
// Takes the injected error, if any (0 when none). Inline: every file and
// printer call asks.
inline int take_injected_error() { return std::exchange(g_injected_error, 0); }

// Runs op (which returns 0 or a DOS error number) under the trap: a failure
// is retried while the trap answers Retry. Returns true when op succeeded,
// false when the trap answered Skip.
bool guarded(const std::function<int()>& op, const std::string& what);

// The same loop without the cost of a std::function and of building the text
// on every call: `what` is only called when op fails.
template <class Op, class What>
bool guarded_call(Op&& op, What&& what) {
  for (;;) {
    int code = take_injected_error();
    if (code == 0) code = op();
    if (code == 0) return true;
    if (raise_dos_error(code, what()) == TrapAnswer::Skip) return false;
  }
}

}  // namespace kova::platform
