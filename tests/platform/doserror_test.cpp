/*
 * Follows a failure from the host's error to a DOS number and on to the error trap.
 * inject_dos_error makes the next call fail with a chosen number, and the trap's answer decides
 * whether that call is repeated or returns false. Without a trap the failure is thrown as
 * DosError, and a trap may also throw an exception of its own.
 */
#include "platform/doserror.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/dos.h"
#include "testkit/errortrap.h"
#include "testkit/tempdir.h"

using namespace kova::platform;
using kova::testkit::read_host_file;
using kova::testkit::RecordingTrap;
using kova::testkit::TempDrives;

namespace {

TEST(DosError, HostErrorsBecomeDosErrorNumbers) {
  struct Case {
    int err;
    HostAccess access;
    int code;
  } cases[] = {
      {EROFS, HostAccess::Read, 70},   {EACCES, HostAccess::Write, 70},
      {EPERM, HostAccess::Write, 70},  {EACCES, HostAccess::Read, 75},
      {ENOSPC, HostAccess::Write, 61}, {EDQUOT, HostAccess::Write, 61},
      {EFBIG, HostAccess::Write, 61},  {ENOENT, HostAccess::Read, 53},
      {ENOTDIR, HostAccess::Read, 76}, {ENAMETOOLONG, HostAccess::Read, 64},
      {EEXIST, HostAccess::Write, 58}, {EMFILE, HostAccess::Read, 67},
      {EIO, HostAccess::Read, 57},     {EISDIR, HostAccess::Write, 75},
      {EXDEV, HostAccess::Write, 74},
  };
  // The same host error can give two numbers: EACCES is 70 on a write but 75 on a read, so the
  // kind of access must be passed along with it.
  for (const auto& c : cases) EXPECT_EQ(dos_error_from_errno(c.err, c.access), c.code) << c.err;
}

TEST(DosError, WithoutATrapAFailureThrows) {
  TempDrives drives;
  RecordFile f("DATA.DAT", 4);
  inject_dos_error(doserr::DiskFull);
  try {
    f.put(1, "x");
    FAIL() << "no DosError";
  } catch (const DosError& e) {
    EXPECT_EQ(e.code(), doserr::DiskFull);
  }
  EXPECT_TRUE(f.put(1, "y"));  // the injected error was taken by the failed call only
}

// Every DOS error number the traps know reaches the trap from each kind of
// call; Retry makes the call again (and it then succeeds), Skip gives up.
TEST(DosError, InjectedErrorsReachTheTrapRetryThenSucceedsSkipSkips) {
  TempDrives drives;
  kova::testkit::write_host_file(drives.host('C', "OLD.TXT"), "old");
  RecordFile records("DATA.DAT", 4);
  // The order of the calls matters. A call takes effect only in its Retry round, so rename_file
  // still finds OLD.TXT after replace_file, and delete_file finds the MOVED.TXT that the rename
  // left.
  struct Call {
    const char* name;
    std::function<bool()> run;
    std::function<bool()> done;  // whether the call took effect
  } calls[] = {
      {"put", [&] { return records.put(1, "abcd"); }, [&] { return records.get(1) == "abcd"; }},
      {"open", [&] { return RecordFile().open("NEW.DAT", 4); },
       [&] { return file_exists("NEW.DAT"); }},
      {"replace_file", [&] { return replace_file("OLD.TXT", "new"); },
       [&] { return read_host_file(drives.host('C', "OLD.TXT")) == "new"; }},
      {"rename_file", [&] { return rename_file("OLD.TXT", "MOVED.TXT"); },
       [&] { return file_exists("MOVED.TXT"); }},
      {"delete_file", [&] { return delete_file("MOVED.TXT"); },
       [&] { return !file_exists("MOVED.TXT"); }},
  };
  const int codes[] = {70, 71, 61, 53, 76, 64, 75, 67, 57};
  for (auto& call : calls) {
    for (int code : codes) {
      {
        // The trap lives only in this block, so each code, and the Retry round after them, starts
        // with its own answers and its own list of codes.
        RecordingTrap skip({TrapAnswer::Skip});
        inject_dos_error(code);
        EXPECT_FALSE(call.run()) << call.name << " " << code;
        EXPECT_EQ(skip.codes(), std::vector<int>{code}) << call.name;
        EXPECT_FALSE(call.done()) << call.name << " took effect after Skip";
      }
    }
    RecordingTrap retry({TrapAnswer::Retry});
    inject_dos_error(codes[0]);
    EXPECT_TRUE(call.run()) << call.name;
    EXPECT_EQ(retry.codes(), std::vector<int>{codes[0]}) << call.name;
    EXPECT_TRUE(call.done()) << call.name << " had no effect after Retry";
  }
}

TEST(DosError, ATrapMayEndTheCallByThrowing) {
  TempDrives drives;
  struct BackToMenu {};
  set_error_trap([](int) -> TrapAnswer { throw BackToMenu{}; });
  inject_dos_error(doserr::WriteProtected);
  // The exception passes out through the constructor, and the file must not have been created by
  // then.
  EXPECT_THROW(RecordFile("DATA.DAT", 4), BackToMenu);
  set_error_trap({});
  EXPECT_FALSE(file_exists("DATA.DAT"));
}

TEST(DosError, GuardedRetriesWhileTheTrapSaysRetry) {
  RecordingTrap trap({TrapAnswer::Retry, TrapAnswer::Retry, TrapAnswer::Skip});
  int calls = 0;
  EXPECT_FALSE(guarded(
      [&] {
        ++calls;
        return doserr::DriveNotReady;
      },
      "test"));
  // Each failure uses up one answer: the two Retry answers lead to the second and third call, and
  // Skip ends the loop.
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(trap.codes(), (std::vector<int>{71, 71, 71}));
}

}  // namespace
