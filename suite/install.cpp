/*
 * Builds the shipped files in memory and writes the absent ones to the program folder.
 * install_program_folder makes the folder first, then runs the producers of kProducers in turn.
 * Producers return just names and bytes; the test for an existing file and the writing are done in
 * one place.
 */
#include "suite/install.h"

#include <filesystem>
#include <system_error>

#include "chart/programfiles.h"
#include "platform/dos.h"
#include "platform/hostfile.h"
#include "reports/tevfiles.h"
#include "stmtgen/messages.h"

namespace kova::suite {

namespace {

// The producers of the shipped files, one per kind.
const Producer kProducers[] = {
    error_texts,
    program_markers,
    chart_files,
    statement_messages,
    tev_files,
};

struct ErrorText {
  int number;
  const char* text;
};

const ErrorText kErrorTexts[] = {
    {24, "The printer did not answer in time"},
    {25, "The printer reports a fault"},
    {27, "The printer is out of paper"},
    {52, "Bad file name or number"},
    {53, "The file was not found"},
    {54, "The file is open in the wrong mode"},
    {55, "The file is already open"},
    {57, "Input or output error on the device"},
    {58, "A file of that name already exists"},
    {61, "The disk is full"},
    {62, "Read past the end of the file"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files, or the folder is full"},
    {68, "The device is not available"},
    {70, "Write-protected disk, or access refused"},
    {71, "The disk drive is not ready"},
    {74, "Files cannot be renamed across disks"},
    {75, "Path or file access error"},
    {76, "The path was not found"},
};

}  // namespace

std::vector<ShippedFile> error_texts(const Registry&) {
  std::string text;
  for (const ErrorText& e : kErrorTexts) {
    const std::string t = e.text;
    text += std::to_string(e.number) + "," +
            (t.find(',') == std::string::npos ? t : platform::quoted(t)) + "\r\n";
  }
  return {{"ERROR.TXT", text}};
}

std::vector<ShippedFile> chart_files(const Registry&) {
  std::vector<ShippedFile> files;
  for (const auto& f : chart::chart_program_files()) files.push_back({f.name, f.bytes});
  return files;
}

std::vector<ShippedFile> statement_messages(const Registry&) {
  return {{"ERRFILE.DAT", stmtgen::errfile_text()}};
}

std::vector<ShippedFile> tev_files(const Registry&) {
  std::vector<ShippedFile> files;
  for (const auto& f : reports::tev_program_files()) files.push_back({f.name, f.bytes});
  return files;
}

std::vector<ShippedFile> program_markers(const Registry& registry) {
  std::vector<ShippedFile> files;
  for (const std::string& name : registry.names())
    files.push_back({name + ".EXE", "KOVA program " + name + "\r\n"});
  return files;
}

bool make_dos_folder(const std::string& dos_folder) {
  std::string rest = dos_folder;
  char drive = platform::current_drive();
  if (rest.size() >= 2 && rest[1] == ':') {
    drive = platform::hostfile::upper(rest.substr(0, 1))[0];
    rest = rest.substr(2);
  }
  std::filesystem::path host = platform::drive_folder(drive);
  std::error_code ec;
  // This test must come before create_directories, which would otherwise make the drive's own
  // folder as well.
  if (host.empty() || !std::filesystem::is_directory(host, ec)) return false;
  std::size_t start = 0;
  while (start < rest.size()) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string::npos) end = rest.size();
    const std::string part = platform::hostfile::upper(rest.substr(start, end - start));
    start = end + 1;
    if (part.empty()) continue;
    if (!platform::valid_dos_name(part)) return false;
    host /= part;
  }
  std::filesystem::create_directories(host, ec);
  // The error code decides, not the return value, which is false for a folder that already exists.
  return !ec;
}

// File names are appended to program_path as it stands, so it must end in a backslash.
bool install_program_folder(const std::string& program_path, const Registry& registry) {
  if (!make_dos_folder(program_path)) return false;
  for (Producer produce : kProducers)
    for (const ShippedFile& f : produce(registry))
      if (!platform::file_exists(program_path + f.name))
        platform::replace_file(program_path + f.name, f.bytes);
  return true;
}

}  // namespace kova::suite
