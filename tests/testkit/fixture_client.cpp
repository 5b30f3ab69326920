/*
 * Builds a small client in memory and writes it as data files in a temporary drive C:. Tests fill
 * the public members directly or through the add and set methods; nothing reaches the disk until
 * write(), which encodes the files and brings the header counts into line with them. block() then
 * gives a program the chain block that selects this client, and the read methods decode what the
 * program left.
 */
#include "testkit/fixture_client.h"

#include <algorithm>

#include "data/rephd.h"
#include "platform/dos.h"

namespace kova::testkit {

namespace {

// Both tables are indexed by CodeFileKind and must keep the order of that enum.
constexpr std::string_view kStems[] = {"LDSHT", "LDSHTSUB", "OPTION1", "OPTION2", "TAXCODE"};
constexpr data::headr::Record kCounts[] = {data::headr::LeadSheets, data::headr::Subcodes,
                                           data::headr::Option1Codes, data::headr::Option2Codes,
                                           data::headr::TaxCodes};

// Record n (from 0) of a file image; short or empty where the file ends.
std::string_view record_of(const std::string& bytes, int n, int length) {
  // The start is held to the file's size, as substr throws past the end. With records of 10 bytes
  // in a file of 25, record 2 has 5 bytes and record 3 is empty. The view points into `bytes`,
  // which must outlive it.
  return std::string_view(bytes).substr(
      std::min(bytes.size(), std::size_t(n) * static_cast<std::size_t>(length)),
      static_cast<std::size_t>(length));
}

}  // namespace

FixtureClient::FixtureClient(std::string ext) : ext_(std::move(ext)) {
  // Creates the program folder KOVA on the way to its subfolder DATA.
  std::filesystem::create_directories(drives_.host('C', "KOVA/DATA"));
  client.Name = "FIXTURE CLIENT";
  client.FiscalYearEnd = "123199";
  client.RunDate = "011500";
  client.TaxService = "FORM1120";
}

std::string_view FixtureClient::stem(CodeFileKind kind) { return kStems[kind]; }

data::ChartRecord& FixtureClient::add_account(std::string number, std::string title,
                                              std::string type, std::string lead,
                                              std::string review, double book) {
  data::ChartRecord rec;
  rec.AccountNumber = std::move(number);
  rec.Title = std::move(title);
  rec.AccountType = std::move(type);
  rec.LeadSheetCode = std::move(lead);
  rec.ReviewCode = std::move(review);
  rec.Book = book;
  accounts.push_back(rec);
  // The reference points into the vector, so adding another account may invalidate it; finish with
  // one account before adding the next.
  return accounts.back();
}

void FixtureClient::add_code(CodeFileKind kind, std::string code, std::string title) {
  codes[kind].push_back({std::move(code), std::move(title)});
}

void FixtureClient::set_heading(int report, int line, std::string text) {
  const auto n = static_cast<std::size_t>(data::heading_first_record(report) + line - 1);
  if (headings.size() < n) headings.resize(n, data::unset_heading_line());
  headings[n - 1] = std::move(text);
}

void FixtureClient::write() {
  std::string chart;
  for (const auto& rec : accounts) chart += data::encode_chart(rec);
  write_host_file(host("CHART"), chart);
  header[data::headr::Accounts] = static_cast<std::int16_t>(accounts.size());
  for (int k = kLeadSheets; k <= kTaxCodes; ++k) {
    std::string bytes;
    for (const auto& rec : codes[k])
      bytes += k == kLeadSheets ? data::encode_lead_sheet({rec.Code, rec.Title, 0})
                                : data::encode_code(rec.Code, rec.Title);
    write_host_file(host(kStems[k]), bytes);
    header[kCounts[k]] = static_cast<std::int16_t>(codes[k].size());
  }
  // Must come before HEADR is written, as it sets the entry and line counts and the last entry
  // numbers in the header.
  write_entries();
  write_host_file(host("CLIEN"), data::encode_client(client, "   "));
  write_host_file(host("HEADR"), data::encode_header(header));
  std::string rephd;
  for (const auto& line : headings) rephd += data::encode_heading_line(line);
  // Without headings nothing is written, and a REPHD already in the folder is left alone.
  if (!headings.empty()) write_host_file(host("REPHD"), rephd);
}

data::EntryHeader& FixtureClient::add_entry(std::string number,
                                           const std::vector<data::EntryLine>& entry_lines,
                                           std::string remarks) {
  data::EntryHeader h{std::move(number), std::move(remarks), "", 0, 0};
  for (const auto& line : entry_lines) {
    // Lines with a zero amount take no record. After 4 stored lines, an entry of 100, 0 and -100
    // gets records 5 and 6 as First and Last. If all its lines are zero, both stay 0.
    if (line.Amount == 0) continue;
    lines.push_back(line);
    if (h.First == 0) h.First = static_cast<std::int16_t>(lines.size());
    h.Last = static_cast<std::int16_t>(lines.size());
  }
  entries.push_back(h);
  // Valid only until the next entry is added, like the reference from add_account.
  return entries.back();
}

// TRANS and JRNAL when there are entries, with their counts and the last
// number of each type.
void FixtureClient::write_entries() {
  if (entries.empty()) return;
  std::string trans, jrnal;
  for (const auto& h : entries) {
    trans += data::encode_entry_header(h);
    // The first letter chooses the counter: R for reclass, T for tax reclass, anything else for
    // adjusting.
    const data::headr::Record last = h.EntryNumber[0] == 'R'   ? data::headr::LastReclass
                                     : h.EntryNumber[0] == 'T' ? data::headr::LastTaxReclass
                                                               : data::headr::LastAdjusting;
    // "A012" gives 12. An entry number without digits after its first letter makes stoi throw.
    const auto number = static_cast<std::int16_t>(std::stoi(h.EntryNumber.substr(1)));
    // The maximum lets entries come in any order, and a higher number already in the header stays.
    header[last] = std::max(header[last], number);
  }
  for (const auto& line : lines) jrnal += data::encode_entry_line(line);
  write_host_file(host("TRANS"), trans);
  write_host_file(host("JRNAL"), jrnal);
  header[data::headr::Entries] = static_cast<std::int16_t>(entries.size());
  header[data::headr::Lines] = static_cast<std::int16_t>(lines.size());
}

void FixtureClient::write_program_file(const std::string& name, const std::string& bytes) const {
  write_host_file(program_host(name), bytes);
}

lib::ChainBlock FixtureClient::block() const {
  lib::ChainBlock b;
  b.StartMarker = "PASSED";
  b.ProgramPath = kProgramPath;
  b.DataPath = kDataPath;
  b.ClientExt = ext_;
  b.ClientName = client.Name;
  b.ClientCode3 = "FXC";
  // Drops the drive, leaving \KOVA\DATA\.
  b.ClientDir = std::string(kDataPath).substr(2);
  return b;
}

std::string FixtureClient::dos_name(std::string_view s) const {
  return std::string(kDataPath) + std::string(s) + ext_;
}

std::filesystem::path FixtureClient::host(std::string_view s) const {
  return drives_.host('C', "KOVA/DATA/" + std::string(s) + ext_);
}

std::filesystem::path FixtureClient::program_host(std::string_view name) const {
  return drives_.host('C', "KOVA/" + std::string(name));
}

data::ClientRecord FixtureClient::read_client() const {
  return data::decode_client(read_host_file(host("CLIEN")));
}

std::string FixtureClient::read_client_bytes() const { return read_host_file(host("CLIEN")); }

data::HeaderCounters FixtureClient::read_header() const {
  return data::decode_header(read_host_file(host("HEADR")));
}

std::vector<data::ChartRecord> FixtureClient::read_chart(int count) const {
  const std::string bytes = read_host_file(host("CHART"));
  // The caller gives the count, and the header is not consulted. Records past the end of the file
  // are decoded from an empty view.
  std::vector<data::ChartRecord> out(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n)
    data::decode_chart(record_of(bytes, n, data::kChartRecordLength),
                       out[static_cast<std::size_t>(n)]);
  return out;
}

std::vector<data::CodeDescriptionRecord> FixtureClient::read_codes(CodeFileKind kind,
                                                                   int count) const {
  const std::string bytes = read_host_file(host(kStems[kind]));
  std::vector<data::CodeDescriptionRecord> out;
  for (int n = 0; n < count; ++n) {
    const auto rec = record_of(bytes, n, data::kCodeRecordLength);
    // Lead sheets are read at the same record length but have their own decoder; just the code and
    // title are kept.
    if (kind == kLeadSheets) {
      const auto ls = data::decode_lead_sheet(rec);
      out.push_back({ls.Code, ls.Title});
    } else {
      out.push_back(data::decode_code(rec));
    }
  }
  return out;
}

}  // namespace kova::testkit
