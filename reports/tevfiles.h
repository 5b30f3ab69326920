// The files TEV reads from the program folder, as shipped with the suite:
// PERCENT.SYS (the variance threshold in percent) and ARCOMS.SYS (the
// review comment blocks of report 2).
#pragma once

#include <string>
#include <vector>

namespace kova::reports {

struct TevFile {
  std::string name;
  std::string bytes;
};

std::vector<TevFile> tev_program_files();

}  // namespace kova::reports
