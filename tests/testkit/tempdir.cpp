#include "testkit/tempdir.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/dos.h"

namespace kova::testkit {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  for (int i = 0; i < 100; ++i) {
    fs::path p = fs::temp_directory_path() / ("kova-test-" + std::to_string(rd()));
    if (fs::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

TempDrives::TempDrives() {
  for (char d : {'A', 'B', 'C'}) {
    fs::create_directories(host(d));
    platform::set_drive_folder(d, host(d));
  }
  platform::set_current_drive('C');
  platform::set_current_directory("\\");
}

TempDrives::~TempDrives() { platform::clear_drive_folders(); }

fs::path TempDrives::host(char drive, const std::string& rel) const {
  fs::path p = dir_.path() / std::string(1, drive);
  return rel.empty() ? p : p / rel;
}

void write_host_file(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_host_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace kova::testkit
