// The files the chart programs find in the program folder: the master code
// description file of each tax service, from which a client's TAXCODE file
// is copied, DEFAULT.SYS, the default grouping codes per analytical review
// code, and TAXCONV.SYS, the codes of each tax line in every service. The
// suite's install step writes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova::chart {

struct ProgramFile {
  std::string name;   // DOS file name in the program folder
  std::string bytes;  // the whole file
};

// The master file name of a tax service code ("TLSCORP " -> "TLSCORP.SYS").
std::string tax_master_name(std::string_view service_code);
// The master file of tax service column `column` (0 FORM1120 .. 5 KOVATAX):
// 30-byte code description records in code order.
ProgramFile tax_master_file(int column);
// DEFAULT.SYS built from the review code table: type from the code's group,
// a lead sheet code, and the tax code of each service's master.
ProgramFile default_sys_file();
// TAXCONV.SYS from the same tax lines as the masters: one row per line, the
// code of each service (blank where the service lacks the line), the title.
ProgramFile tax_conversion_file();
// All of them: the six masters, DEFAULT.SYS and TAXCONV.SYS.
std::vector<ProgramFile> chart_program_files();

}  // namespace kova::chart
