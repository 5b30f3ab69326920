// The data-file layer of GENDF and GENRN: every file they read or write,
// addressed by a file-type number, one handle and one current-record area
// per type, one fixed-length record read or written at a time. Its routines
// return a status and show nothing; they expect the programs' file-error
// trap (stmtgen/filetrap.h), under which a failed call returns -1.
//
//   type  file                                   record          read bound
//    3    chart of accounts CHART                240 bytes       accounts
//    4    lead sheet codes LDSHT                 30              lead sheets
//    5    chart header HEADR                     26 at 0         none
//    6    lead sheet subcodes LDSHTSUB           30              subcodes
//    7    option code 1 descriptions OPTION1     30              option 1 codes
//    8    option code 2 descriptions OPTION2     30              option 2 codes
//    9    tax code descriptions TAXCODE          30              tax codes
//   14    report setup NAME + "ST"               1058 at 0       none
//   15    report lines NAME + "LN"               153 in 192      1 or more
//   16    report descriptions NAME + "DS"        64              1 or more
//
// Types 3 to 9 are the client's files (directory + stem + the COMMON.SYS
// client extension) and open only when they exist; the report files
// (directory + report name + suffix + "." + report extension) are created
// when missing. The directory is the one text the program sets before it
// opens files: the data directory for client files, the report directory
// for report files.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/chart.h"
#include "data/client.h"
#include "data/commonsys.h"
#include "data/header.h"
#include "data/reportfile.h"
#include "platform/dos.h"

namespace kova::stmtgen {

namespace ftype {
constexpr int Chart = 3, LeadSheets = 4, Header = 5, Subcodes = 6, Option1 = 7, Option2 = 8,
              TaxCodes = 9, Setup = 14, Lines = 15, Descs = 16;
}  // namespace ftype

// The current record of a code file: the code and title as stored, the
// bytes 26-30 of subcodes and option code 2, the chain head of a lead
// sheet code.
struct CodeArea {
  std::string Code;
  std::string Title;
  std::string Extra;
  std::int16_t ChainHead = 0;
  bool operator==(const CodeArea&) const = default;
};

// The text of a fiscal year end MMDDYY in screen titles: "Dec 31, 1988";
// no month name for a month outside 1 to 12, a two-digit year of 50 or
// less in the 2000s.
std::string fiscal_year_end_text(std::string_view mmddyy);

class DataFiles {
 public:
  // Opens a type's file; 0, or -1 when the open failed (the type's reads
  // and writes then fail). A type outside the table does nothing.
  int open_data_file(int type);
  int close_data_file(int type);
  // Reads record n into the type's area: the bytes read (0 or more), or -1
  // when n is out of range or the file cannot be read (the area is then
  // cleared). Types 5 and 14 ignore n; other types return 0.
  int read_data_record(int type, int n);
  // Writes the area of type 14 (n ignored), 15 or 16 as record n: the bytes
  // written, or -1 when n is below 1, the write failed or the type is
  // another.
  int write_data_record(int type, int n);
  // Writes the setup's line count and description count alone (bytes
  // 1024-1027 of the setup file): 4, or -1.
  int write_setup_counts();

  // Clears and fills `config` from COMMON.SYS in the current directory; 0,
  // or -1 when it cannot be read (the fields stay empty).
  int read_common_sys();
  // Clears and fills `client` and `fiscal_year_end` from the first 340
  // bytes of the client file in the data directory; 0, or -1.
  int read_client_file();

  // Sets the report name of the three report file types together.
  void set_report_name(std::string_view name) { report_names_.fill(std::string(name)); }
  const std::string& report_name(int type) const;

  // The text joined in front of every file name.
  std::string directory;
  // The report extension (three characters, blanks allowed).
  std::string report_extension;

  data::CommonSys config;
  data::ClientRecord client;
  std::string fiscal_year_end;

  // The current-record areas. The chart record's balances hold dollars.
  data::ChartRecord chart;
  std::array<CodeArea, 6> codes;  // types 4 to 9; [1] (type 5) is unused
  data::HeaderCounters header;
  data::ReportSetup setup;
  data::ReportLine line;
  data::ReportLine line_hold;  // the line the editor adds or changes
  data::ReportDescription desc;
  data::ReportDescription desc_hold;
  // The line record last read or written.
  int current_line = 0;
  // The record last found by a line, description or code search; 0 after
  // a search that did not find.
  int found_record = 0;

  CodeArea& code_area(int type) { return codes.at(static_cast<std::size_t>(type - ftype::LeadSheets)); }

  // The file name of a type, empty for a type outside the table.
  std::string file_name(int type) const;

 private:
  // The record count that bounds reads of a type, or -1 for none.
  int read_bound(int type) const;
  void clear_area(int type);
  void unpack(int type, std::string_view stored);
  // Reads up to `length` bytes at `offset`: the bytes held there, or
  // false when the file cannot be read.
  bool read_at(int type, std::int64_t offset, int length, std::string& stored) const;
  int write_at(int type, std::int64_t offset, const std::string& bytes);

  std::array<std::string, 3> report_names_;
  std::map<int, platform::RecordFile> files_;  // byte-addressed: records of 1 byte
};

}  // namespace kova::stmtgen
