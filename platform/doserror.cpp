/*
 * Turns host failures into DOS error numbers and hands them to one process-wide trap, whose answer
 * steers the retry loop in guarded_call.
 */
#include "platform/doserror.h"

#include <cerrno>
#include <utility>

namespace kova::platform {

namespace {
ErrorTrap g_trap;
}  // namespace

void set_error_trap(ErrorTrap trap) { g_trap = std::move(trap); }

TrapAnswer raise_dos_error(int code, const std::string& what) {
  // The text travels only in the exception; an installed trap gets the bare number.
  if (!g_trap) throw DosError(code, "DOS error " + std::to_string(code) + ": " + what);
  return g_trap(code);
}

int dos_error_from_errno(int err, HostAccess access) {
  switch (err) {
    case 0:
      return 0;
    case EROFS:
      return doserr::WriteProtected;
    case EACCES:
    case EPERM:
      // The access kind matters only here: EACCES gives 70 for a write, 75 for a read.
      return access == HostAccess::Write ? doserr::WriteProtected : doserr::AccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may grow no further: as good as a full disk
      return doserr::DiskFull;
    case ENOENT:
      return doserr::FileNotFound;
    case ENOTDIR:
      return doserr::PathNotFound;
    case ENAMETOOLONG:
      return doserr::BadFileName;
    case EEXIST:
      return doserr::FileExists;
    case EMFILE:
    case ENFILE:
      return doserr::TooManyFiles;
    case EIO:
      return doserr::DeviceIO;
    case EBADF:
      return doserr::BadFileNumber;
    case EXDEV:
      return doserr::RenameAcrossDisks;
    case ENXIO:
    case ENODEV:
      return doserr::DeviceUnavailable;
    default:
      // An unlisted errno must not become 0, which guarded_call would take for success.
      return doserr::AccessError;
  }
}

int g_injected_error = 0;

// Taking the number resets it to 0, so a Retry runs the real operation.
void inject_dos_error(int code) { g_injected_error = code; }

bool guarded(const std::function<int()>& op, const std::string& what) {
  return guarded_call(op, [&] { return what; });
}

}  // namespace kova::platform
