// Drive letters, the current directory and the mapping of DOS paths to host
// paths.
#include <dirent.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace fs = std::filesystem;
using hostfile::upper;

namespace {

struct Drive {
  fs::path folder;
  std::string directory = "\\";  // the drive's current directory, as DOS text
};

std::array<Drive, 26> g_drives;
char g_current_drive = 'C';

int drive_index(char letter) {
  char d = upper(std::string_view(&letter, 1))[0];
  return d >= 'A' && d <= 'Z' ? d - 'A' : -1;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool valid_name_char(char c, bool wildcards) {
  if (wildcards && (c == '*' || c == '?')) return true;
  if (c <= ' ' || c > '~') return false;
  for (char bad : std::string_view("\"*+,./:;<=>?[\\]|"))
    if (c == bad) return false;
  return true;
}

bool valid_part(std::string_view part, bool wildcards) {
  std::size_t dot = part.find('.');
  std::string_view base = part.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : part.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  for (std::string_view field : {base, ext})
    for (char c : field)
      if (!valid_name_char(c, wildcards)) return false;
  return true;
}

// A name part as given (a last dot of an empty extension dropped) and in
// upper case, the form it is created in.
struct Part {
  std::string given;
  std::string name;
};

// A DOS path taken apart: its drive and its parts from the drive's root.
struct DosPath {
  int drive = 0;
  std::vector<Part> parts;
};

// Adds the parts of `text` to `path`: "." stays, ".." goes up (not above the
// root), anything else must be a valid 8.3 name. As in DOS, where a name is
// kept padded with blanks, trailing blanks are no part of a name: a client
// extension of two letters, ".AB ", names CHART.AB.
int add_parts(std::string_view text, DosPath& path) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = start;
    while (end < text.size() && !is_separator(text[end])) ++end;
    std::string_view part = text.substr(start, end - start);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    bool last = end >= text.size();
    if (part.empty()) {
      if (!last) return doserr::BadFileName;  // two separators in a row
    } else if (part == "..") {
      if (path.parts.empty()) return doserr::PathNotFound;
      path.parts.pop_back();
    } else if (part != ".") {
      if (!valid_part(part, false)) return doserr::BadFileName;
      if (part.back() == '.') part.remove_suffix(1);
      path.parts.push_back({std::string(part), upper(part)});
    }
    start = end + 1;
  }
  return 0;
}

int parse_dos_path(std::string_view text, DosPath& path) {
  path.drive = g_current_drive - 'A';
  if (text.size() >= 2 && text[1] == ':') {
    path.drive = drive_index(text[0]);
    if (path.drive < 0) return doserr::BadFileName;
    text.remove_prefix(2);
  }
  path.parts.clear();
  if (text.empty() || !is_separator(text[0])) {
    if (int code = add_parts(g_drives[path.drive].directory.substr(1), path)) return code;
  } else {
    text.remove_prefix(1);
  }
  return add_parts(text, path);
}

bool is_host_folder(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Finds the host entry of a part in a folder: the upper-case name, the name
// as given, else any name that is the same but for case (the first in
// order). Returns 0 and the host name, -1 when there is none, or a DOS error.
int find_entry(const fs::path& folder, const Part& part, std::string& host_name, bool& is_link) {
  struct stat st {};
  for (const std::string* candidate : {&part.name, &part.given}) {
    if (candidate == &part.given && part.given == part.name) break;
    if (::lstat((folder / *candidate).c_str(), &st) == 0) {
      host_name = *candidate;
      is_link = S_ISLNK(st.st_mode);
      return 0;
    }
  }
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return dos_error_from_errno(errno);
  host_name.clear();
  while (const dirent* e = ::readdir(dir)) {
    std::string_view n(e->d_name);
    if (upper(n) == part.name && (host_name.empty() || n < host_name)) host_name = n;
  }
  ::closedir(dir);
  if (host_name.empty()) return -1;
  is_link = ::lstat((folder / host_name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  return 0;
}

// Whether a symbolic link leads to a place inside the drive's folder.
bool link_stays_inside(const fs::path& link, const fs::path& root) {
  std::error_code ec;
  fs::path target = fs::canonical(link, ec);
  if (ec) return false;  // a dangling link could create a file anywhere
  fs::path real_root = fs::canonical(root, ec);
  if (ec) return false;
  fs::path rel = target.lexically_relative(real_root);
  return !rel.empty() && *rel.begin() != "..";
}

int map_to_host(const DosPath& path, fs::path& host) {
  const fs::path& root = g_drives[path.drive].folder;
  if (root.empty() || !is_host_folder(root)) return doserr::DriveNotReady;
  fs::path at = root;
  for (std::size_t i = 0; i < path.parts.size(); ++i) {
    bool last = i + 1 == path.parts.size();
    std::string name;
    bool is_link = false;
    int found = find_entry(at, path.parts[i], name, is_link);
    if (found > 0) return found;
    if (found < 0) {
      if (!last) return doserr::PathNotFound;
      at /= path.parts[i].name;
      break;
    }
    at /= name;
    if (is_link && !link_stays_inside(at, root)) return doserr::AccessError;
    if (!last && !is_host_folder(at)) return doserr::PathNotFound;
  }
  host = at;
  return 0;
}

std::string directory_text(const DosPath& path) {
  std::string out;
  for (const Part& p : path.parts) out += "\\" + p.name;
  return out.empty() ? "\\" : out;
}

}  // namespace

void set_drive_folder(char drive, const fs::path& folder) {
  int d = drive_index(drive);
  if (d < 0) return;
  g_drives[d] = Drive{folder};
}

fs::path drive_folder(char drive) {
  int d = drive_index(drive);
  return d < 0 ? fs::path() : g_drives[d].folder;
}

void clear_drive_folders() { g_drives.fill(Drive{}); }

char current_drive() { return g_current_drive; }

void set_current_drive(char drive) {
  int d = drive_index(drive);
  if (d >= 0) g_current_drive = static_cast<char>('A' + d);
}

std::string current_directory() { return g_drives[g_current_drive - 'A'].directory; }

void set_current_directory(std::string_view dos_dir) {
  DosPath path;
  guarded_call(
      [&] {
        fs::path host;
        int code = parse_dos_path(dos_dir, path);
        if (code == 0) code = map_to_host(path, host);
        if (code == 0 && !is_host_folder(host)) code = doserr::PathNotFound;
        if (code == 0) g_drives[path.drive].directory = directory_text(path);
        return code;
      },
      [&] { return hostfile::describe("CHDIR", dos_dir); });
}

int resolve_dos_path(std::string_view dos_path, fs::path& host) {
  if (dos_path.empty()) return doserr::BadFileName;
  DosPath path;
  if (int code = parse_dos_path(dos_path, path)) return code;
  return map_to_host(path, host);
}

bool valid_dos_name(std::string_view part) { return valid_part(part, false); }

bool hostfile::valid_dos_pattern(std::string_view part) { return valid_part(part, true); }

}  // namespace kova::platform
