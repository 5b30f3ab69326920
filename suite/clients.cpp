/*
 * Finds clients by their files in the data folder and creates the files of a new one. The searches
 * and the creation take an extension with its dot, as in ".ABC", while the check of a typed
 * extension takes the three characters alone. Creation stops at the first failed write and leaves
 * the files already written.
 */
#include "suite/clients.h"

#include <algorithm>
#include <cctype>

#include "data/client.h"
#include "data/header.h"
#include "platform/dos.h"

namespace kova::suite {

namespace {

bool letters_and_digits(std::string_view s) {
  // The cast matters because isalnum is undefined for a negative char. An empty string passes, so
  // both callers test the length themselves.
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

// CHART has to be in this list, since a client without it is neither listed nor found to exist.
const std::vector<std::string> kNewClientFiles = {"CHART",   "LDSHT",   "LDSHTSUB",
                                                  "OPTION1", "OPTION2", "TAXCODE"};

std::vector<ClientEntry> find_clients(const std::string& data_path) {
  std::vector<std::string> names;
  std::vector<ClientEntry> clients;
  if (platform::find_files(data_path + "CLIEN.*", platform::attr::Normal, names) != 0)
    return clients;
  for (const std::string& n : names) {
    const auto dot = n.find('.');
    if (dot == std::string::npos) continue;  // the pattern also matches a bare CLIEN
    const std::string ext = n.substr(dot);
    // The dot counts in the size, so under 2 means a dot with nothing after it.
    if (ext.size() < 2 || !letters_and_digits(ext.substr(1))) continue;
    if (!platform::file_exists(data_path + "CHART" + ext)) continue;
    clients.push_back({ext, data::read_client_record(data_path + "CLIEN" + ext).Name});
  }
  return clients;
}

bool client_exists(const std::string& data_path, const std::string& ext) {
  return platform::file_exists(data_path + "CLIEN" + ext) &&
         platform::file_exists(data_path + "CHART" + ext);
}

bool valid_new_extension(std::string_view ext) {
  static const char* const kRefused[] = {"EXE", "COM", "BAT", "BAC", "SYS", "PRN", "WKS", "WK1"};
  if (ext.size() != 3 || !letters_and_digits(ext)) return false;
  return std::none_of(std::begin(kRefused), std::end(kRefused),
                      [&](const char* r) { return ext == r; });
}

bool create_client_files(const std::string& data_path, const std::string& ext,
                         const std::string& name, const std::string& fye, const std::string& run) {
  for (const std::string& f : kNewClientFiles)
    if (!platform::replace_file(data_path + f + ext, "")) return false;
  if (!data::write_header_counters(data_path + "HEADR" + ext, data::HeaderCounters{}))
    return false;
  data::ClientRecord rec;
  rec.Name = name;
  rec.FiscalYearEnd = fye;
  rec.RunDate = run;
  for (auto& h : rec.HistoryYearEnd) h = "      ";
  // The client record comes last: the search for clients starts from CLIEN files, so a creation
  // that fails earlier has not added one to be found.
  return data::write_client_record(data_path + "CLIEN" + ext, rec, "   ");
}

}  // namespace kova::suite
