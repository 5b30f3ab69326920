// Find-first and find-next: the 8.3 names of a folder that match a DOS
// wildcard pattern.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dos.h"
#include "platform/doserror.h"
#include "platform/hostfile.h"

namespace kova::platform {

namespace fs = std::filesystem;

namespace {

// One field of a name in the form DOS compares it: upper case, blank-padded
// to its width, a "*" standing for "?" to the end of the field.
std::string fcb_field(std::string_view text, std::size_t width) {
  std::string out;
  for (char c : text) {
    if (out.size() == width) break;
    if (c == '*') {
      out.resize(width, '?');
      break;
    }
    out += c;
  }
  out.resize(width, ' ');
  return hostfile::upper(out);
}

// The name and extension of an 8.3 name as 11 characters.
std::string fcb_name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  return fcb_field(name.substr(0, dot), 8) + fcb_field(ext, 3);
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Whether a folder entry is listed for the search attributes: files always,
// folders only when asked for, and no link that leads out of the drive.
bool listed(const fs::path& host, const std::string& dos_name, int attributes) {
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return false;
  if (S_ISLNK(st.st_mode)) {
    fs::path inside;
    if (resolve_dos_path(dos_name, inside) != 0 || ::stat(host.c_str(), &st) != 0) return false;
  }
  if (S_ISDIR(st.st_mode)) return (attributes & attr::Directory) != 0;
  return S_ISREG(st.st_mode);
}

}  // namespace

bool wildcard_match(std::string_view pattern, std::string_view name) {
  std::string p = fcb_name(pattern), n = fcb_name(name);
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

int find_files(std::string_view dos_pattern, int attributes, std::vector<std::string>& names) {
  if (int code = take_injected_error()) return code;
  std::size_t cut = dos_pattern.size();
  while (cut > 0 && !is_separator(dos_pattern[cut - 1]) && dos_pattern[cut - 1] != ':') --cut;
  std::string folder(dos_pattern.substr(0, cut));
  std::string_view pattern = dos_pattern.substr(cut);
  if (!hostfile::valid_dos_pattern(pattern)) return doserr::BadFileName;
  fs::path host;
  // The folder part ends in a separator or a drive, or is empty: "." is
  // the folder itself, the current one for no folder at all.
  if (int code = resolve_dos_path(folder + ".", host)) return code;
  DIR* dir = ::opendir(host.c_str());
  if (!dir)
    return errno == ENOENT || errno == ENOTDIR ? doserr::PathNotFound : dos_error_from_errno(errno);
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (!valid_dos_name(name) || !wildcard_match(pattern, name)) continue;
    if (listed(host / name, folder + name, attributes)) found.push_back(hostfile::upper(name));
  }
  ::closedir(dir);
  if (found.empty()) return doserr::NoMoreFiles;
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  names = std::move(found);
  return 0;
}

}  // namespace kova::platform
