// Host file calls shared by the DOS file services. Each returns 0 or the DOS
// error number of the host's failure; none calls the error trap itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kova::platform::hostfile {

// An ASCII text in upper case (DOS names know no other letters).
std::string upper(std::string_view text);

// Whether a single path part is a valid 8.3 name in which * and ? may stand.
bool valid_dos_pattern(std::string_view part);

// Resolves a DOS name and opens its host file with open(2) flags; an entry
// that is no regular file (a folder, a pipe) is refused with 75.
int open_dos(std::string_view dos_name, int flags, int& fd);
// Size of an open file.
int size_of(int fd, std::int64_t& size);
// Reads `count` bytes at `offset`; bytes past the end of the file are zeros.
int read_at(int fd, std::int64_t offset, std::size_t count, std::string& out);
// The whole file.
int read_whole(int fd, std::string& out);
// The calls that change a file: each tells the change watcher first and is
// a crash point of the crash tests.
int write_at(int fd, std::int64_t offset, std::string_view bytes);
int write_all(int fd, std::string_view bytes);
int truncate_to(int fd, std::int64_t length);
int rename_path(const std::filesystem::path& from, const std::filesystem::path& to);
int remove_path(const std::filesystem::path& host);
// A second name for a file (a hard link); the watcher is not told.
int link_path(const std::filesystem::path& from, const std::filesystem::path& to);
// Flushes an open file (its data alone with sync_data), or a folder's
// entries, to the disk.
int sync_fd(int fd);
int sync_data(int fd);
void sync_folder(const std::filesystem::path& folder);

// The text a failure report names a call by: "open C:CHART.ABC".
std::string describe(std::string_view action, std::string_view dos_name);

}  // namespace kova::platform::hostfile
