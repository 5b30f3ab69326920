// Whole files: existence, delete, rename, read, replace, date and time.
#include "platform/dos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/changewatch.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace fs = std::filesystem;

namespace {

// Call it straight after the failed call, before anything else can change errno.
int errno_code(HostAccess access) { return dos_error_from_errno(errno, access); }

// Resolves a name that must be an existing file (53 otherwise).
int existing_file(std::string_view dos_name, fs::path& host) {
  if (int code = resolve_dos_path(dos_name, host)) return code;
  struct stat st {};
  if (::stat(host.c_str(), &st) != 0) return errno_code(HostAccess::Read);
  // A name that exists but is no regular file, such as a folder, gets AccessError instead.
  return S_ISREG(st.st_mode) ? 0 : doserr::AccessError;
}

// The drive letter in upper case: "c:data.txt" gives C, and a name without a drive gives the
// current one.
char drive_of(std::string_view dos_name) {
  if (dos_name.size() >= 2 && dos_name[1] == ':') return hostfile::upper(dos_name.substr(0, 1))[0];
  return current_drive();
}

// Makes a new file beside `target` that no DOS name can reach (its name
// begins with a dot), for the bytes that will replace the target.
int create_temp_beside(const fs::path& target, fs::path& temp, int& fd) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // For DATA.TXT, process 412 and counter 1 the name is .DATA.TXT.412.1.tmp, in the target's own
    // folder so that the later rename stays within it.
    temp = target.parent_path() /
           ("." + target.filename().string() + "." + std::to_string(::getpid()) + "." +
            std::to_string(++counter) + ".tmp");
    hostfile::crash_point();
    // O_EXCL refuses a name that is already there, so no existing file is overwritten; only that
    // refusal (EEXIST) leads to another try with the next counter.
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return 0;
    if (errno != EEXIST) return errno_code(HostAccess::Write);
  }
  return doserr::AccessError;
}

// Write, sync, close and rename run in this order, and the rename only if the others succeeded, so
// the target's name is not given to a half-written file. The close runs in any case. On failure
// the first error is returned and the new file is unlinked.
int write_and_rename(const fs::path& target, std::string_view bytes) {
  fs::path temp;
  int fd = -1;
  if (int code = create_temp_beside(target, temp, fd)) return code;
  int code = hostfile::write_all(fd, bytes);
  if (code == 0) code = hostfile::sync_fd(fd);
  if (::close(fd) != 0 && code == 0) code = errno_code(HostAccess::Write);
  if (code == 0) code = hostfile::rename_path(temp, target);
  if (code != 0) {
    ::unlink(temp.c_str());
    return code;
  }
  hostfile::sync_folder(target.parent_path());
  return 0;
}

// DOS date and time words of a host time, and back (local time; DOS dates
// run from 1980 to 2107).
DosFileTime dos_time_of(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  int year = tm.tm_year + 1900;
  // Earlier years would make the year field negative, so such times become the first DOS date at
  // 00:00.
  if (year < 1980) return DosFileTime{(1 << 5) | 1, 0};  // 1-1-1980
  if (year > 2107) year = 2107;
  DosFileTime out;
  // 14 March 1995 gives (15 << 9) + (3 << 5) + 14 = 7790.
  out.date = static_cast<std::uint16_t>(((year - 1980) << 9) | ((tm.tm_mon + 1) << 5) | tm.tm_mday);
  // Five bits are left for the seconds, so they are halved: 13:45:31 gives 26624 + 1440 + 15 =
  // 28079 and comes back as 13:45:30.
  out.time = static_cast<std::uint16_t>((tm.tm_hour << 11) | (tm.tm_min << 5) | (tm.tm_sec / 2));
  return out;
}

std::time_t host_time_of(const DosFileTime& t) {
  std::tm tm{};
  // DOS counts years from 1980, tm from 1900: 7790 >> 9 is 15, plus 80 is 95, for 1995.
  tm.tm_year = (t.date >> 9) + 80;
  tm.tm_mon = ((t.date >> 5) & 15) - 1;
  tm.tm_mday = t.date & 31;
  tm.tm_hour = t.time >> 11;
  tm.tm_min = (t.time >> 5) & 63;
  tm.tm_sec = (t.time & 31) * 2;
  // -1 lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

bool file_exists(std::string_view dos_name) {
  // The lambda returns 0 for a missing file as well as for a found one, so the answer travels in
  // `exists`.
  bool exists = false;
  guarded_call(
      [&] {
        fs::path host;
        int code = existing_file(dos_name, host);
        exists = code == 0;
        // Only a drive that is not ready is a failure; any other answer
        // means that there is no such file.
        return code == doserr::DriveNotReady ? code : 0;
      },
      [&] { return hostfile::describe("find", dos_name); });
  return exists;
}

bool delete_file(std::string_view dos_name) {
  return guarded_call(
      [&] {
        fs::path host;
        if (int code = existing_file(dos_name, host)) return code;
        return hostfile::remove_path(host);
      },
      [&] { return hostfile::describe("KILL", dos_name); });
}

bool rename_file(std::string_view from, std::string_view to) {
  return guarded_call(
      [&] {
        fs::path old_host, new_host;
        if (int code = existing_file(from, old_host)) return code;
        if (int code = resolve_dos_path(to, new_host)) return code;
        // Checked after both names resolve, so a missing source or a bad new name is reported
        // first.
        if (drive_of(from) != drive_of(to)) return doserr::RenameAcrossDisks;
        std::error_code ec;
        // symlink_status does not follow links, so a link whose target is gone still counts as an
        // existing name.
        if (fs::exists(fs::symlink_status(new_host, ec))) return doserr::FileExists;
        return hostfile::rename_path(old_host, new_host);
      },
      [&] { return hostfile::describe("NAME", std::string(from) + " AS " + std::string(to)); });
}

bool read_file(std::string_view dos_name, std::string& bytes) {
  return guarded_call(
      [&] {
        int fd = -1;
        if (int code = hostfile::open_dos(dos_name, O_RDONLY, fd)) return code;
        int code = hostfile::read_whole(fd, bytes);
        ::close(fd);
        return code;
      },
      [&] { return hostfile::describe("read", dos_name); });
}

bool replace_file(std::string_view dos_name, std::string_view bytes) {
  return guarded_call(
      [&] {
        fs::path host;
        // There is no existing_file check here, so a missing file is created.
        if (int code = resolve_dos_path(dos_name, host)) return code;
        return write_and_rename(host, bytes);
      },
      [&] { return hostfile::describe("write", dos_name); });
}

bool get_file_time(std::string_view dos_name, DosFileTime& t) {
  return guarded_call(
      [&] {
        fs::path host;
        if (int code = existing_file(dos_name, host)) return code;
        struct stat st {};
        if (::stat(host.c_str(), &st) != 0) return errno_code(HostAccess::Read);
        t = dos_time_of(st.st_mtime);
        return 0;
      },
      [&] { return hostfile::describe("file date of", dos_name); });
}

bool set_file_time(std::string_view dos_name, const DosFileTime& t) {
  return guarded_call(
      [&] {
        fs::path host;
        if (int code = existing_file(dos_name, host)) return code;
        // Access and modification time both get the DOS time, in whole seconds.
        struct timespec times[2] = {{host_time_of(t), 0}, {host_time_of(t), 0}};
        return ::utimensat(AT_FDCWD, host.c_str(), times, 0) == 0 ? 0
                                                                  : errno_code(HostAccess::Write);
      },
      [&] { return hostfile::describe("file date of", dos_name); });
}

}  // namespace kova::platform
