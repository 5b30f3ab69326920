// The clients of the data folder, and the empty data files of a new one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova::suite {

struct ClientEntry {
  std::string ext;   // ".ABC"
  std::string name;  // from the client record, trailing blanks removed
  bool operator==(const ClientEntry&) const = default;
};

// The clients in `data_path`: every extension for which both a client record
// CLIEN and a chart CHART lie there, by extension. Other files are passed
// over.
std::vector<ClientEntry> find_clients(const std::string& data_path);
bool client_exists(const std::string& data_path, const std::string& ext);

// Whether three typed characters may name a new client: letters and digits
// only (so that no name can reach outside the data folder), and not one of
// the extensions of program, batch, report and spreadsheet files.
bool valid_new_extension(std::string_view ext);

// The files a new client starts with.
extern const std::vector<std::string> kNewClientFiles;

// Creates the empty data files of a new client and its client record with
// the name, the fiscal year end and the run date (MMDDYY). Returns false
// when a file could not be written.
bool create_client_files(const std::string& data_path, const std::string& ext,
                         const std::string& name, const std::string& fye, const std::string& run);

}  // namespace kova::suite
