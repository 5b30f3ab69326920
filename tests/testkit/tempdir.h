// A temporary folder that is removed with everything in it at the end of a
// test, and a home folder with the drive folders A, B and C mapped.
#pragma once

#include <filesystem>
#include <string>

namespace kova::testkit {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A temporary home with drives A:, B: and C: mapped to its folders A, B, C
// and C: current. The mapping is cleared again at the end.
class TempDrives {
 public:
  TempDrives();
  ~TempDrives();
  const std::filesystem::path& home() const { return dir_.path(); }
  std::filesystem::path host(char drive, const std::string& rel = {}) const;

 private:
  TempDir dir_;
};

// Writes bytes to a host file, creating its folders.
void write_host_file(const std::filesystem::path& p, const std::string& bytes);
std::string read_host_file(const std::filesystem::path& p);

}  // namespace kova::testkit
