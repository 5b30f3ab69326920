// The files the suite ships in its program folder, written there on the
// first start (and again whenever one is missing): ERROR.TXT, and a small
// marker NAME.EXE for each registered program, by which chaining tells that
// a program is installed. Each kind of shipped file has a producer in the
// list of install.cpp; a new kind is one more producer there.
#pragma once

#include <string>
#include <vector>

#include "suite/registry.h"

namespace kova::suite {

struct ShippedFile {
  std::string name;   // DOS name in the program folder, as "ERROR.TXT"
  std::string bytes;
};

// Makes the files of one kind.
using Producer = std::vector<ShippedFile> (*)(const Registry& registry);

// ERROR.TXT: the texts of the DOS error numbers the error traps can meet.
std::vector<ShippedFile> error_texts(const Registry& registry);
// NAME.EXE for every program of the registry.
std::vector<ShippedFile> program_markers(const Registry& registry);

// The chart programs' files: the tax services' master files and DEFAULT.SYS.
std::vector<ShippedFile> chart_files(const Registry& registry);

// The statement generator's message file errfile.dat.
std::vector<ShippedFile> statement_messages(const Registry& registry);

// TEV's PERCENT.SYS and ARCOMS.SYS.
std::vector<ShippedFile> tev_files(const Registry& registry);

// Creates the DOS folder (as "C:\KOVA\") on its drive's host folder.
// Returns false when its drive is not mapped or not ready (its host folder
// missing, which is never created here) or a part is no DOS name.
bool make_dos_folder(const std::string& dos_folder);

// Writes every shipped file that is missing from `program_path`. A file
// that is there is left as it is. Returns false when the folder cannot be
// made.
bool install_program_folder(const std::string& program_path, const Registry& registry);

}  // namespace kova::suite
