// A small client made for a test: its chart, client record, chart header
// and code description files written through the data codecs into a
// temporary home, with a chain block that selects it.
//
//   FixtureClient fx;                        // drives A:, B:, C: mapped
//   fx.add_account("1000", "Cash", "AC", "A", "04");
//   fx.add_code(FixtureClient::kLeadSheets, "A", "Cash and equivalents");
//   fx.write();
//   lib::ChainBlock block = fx.block();
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/header.h"
#include "data/journal.h"
#include "lib/chainblock.h"
#include "testkit/tempdir.h"

namespace kova::testkit {

class FixtureClient {
 public:
  // The client's code description files.
  enum CodeFileKind { kLeadSheets, kSubcodes, kOption1, kOption2, kTaxCodes };

  static constexpr const char* kProgramPath = "C:\\KOVA\\";
  static constexpr const char* kDataPath = "C:\\KOVA\\DATA\\";

  // A client "FIXTURE CLIENT" with the given extension, fiscal year end
  // 12/31/99 and run date 01/15/00, tax service FORM1120, no accounts. The
  // program and data folders exist; nothing is written yet.
  explicit FixtureClient(std::string ext = ".ABC");

  data::ClientRecord client;
  data::HeaderCounters header;  // the counts are set by write()
  std::vector<data::ChartRecord> accounts;
  std::vector<data::CodeDescriptionRecord> codes[5];
  std::vector<data::EntryHeader> entries;  // TRANS records in order
  std::vector<data::EntryLine> lines;      // JRNAL records in order
  // REPHD's records from record 1, as stored: heading texts, placeholder
  // codes or the unset pattern. The file holds no more records than these
  // (none: no REPHD is written).
  std::vector<std::string> headings;

  // Adds an account in the order given (keep them sorted for a sorted chart).
  data::ChartRecord& add_account(std::string number, std::string title, std::string type = "",
                                 std::string lead = "", std::string review = "", double book = 0);
  // Adds a code (keep them in code order).
  void add_code(CodeFileKind kind, std::string code, std::string title);
  // Sets line 1-6 of report r's REPHD block; records before it that are not
  // there yet hold the unset pattern.
  void set_heading(int report, int line, std::string text);

  // Adds a journal entry ("A001", ...): its non-zero lines follow those of
  // the entries added before, and its first and last record name them.
  data::EntryHeader& add_entry(std::string number, const std::vector<data::EntryLine>& lines,
                               std::string remarks = "");

  // Writes CHART, CLIEN, HEADR, the five code files, REPHD when it has
  // records and TRANS and JRNAL when there are entries; the header's
  // account, code, entry and line counts become the numbers of records
  // written, its last entry numbers the highest of each type.
  void write();
  // A file of the program folder, written as given.
  void write_program_file(const std::string& name, const std::string& bytes) const;

  // The chain block of a session on this client, as the main menu sets it.
  lib::ChainBlock block() const;

  // DOS and host names of a data file ("CHART" -> C:\KOVA\DATA\CHART.ABC).
  std::string dos_name(std::string_view stem) const;
  std::filesystem::path host(std::string_view stem) const;
  std::filesystem::path program_host(std::string_view name) const;

  // Read back what a program left in the files.
  data::ClientRecord read_client() const;
  std::string read_client_bytes() const;
  data::HeaderCounters read_header() const;
  std::vector<data::ChartRecord> read_chart(int count) const;
  std::vector<data::CodeDescriptionRecord> read_codes(CodeFileKind kind, int count) const;

  static std::string_view stem(CodeFileKind kind);
  const std::string& ext() const { return ext_; }
  const TempDrives& drives() const { return drives_; }

 private:
  void write_entries();

  TempDrives drives_;
  std::string ext_;
};

}  // namespace kova::testkit
