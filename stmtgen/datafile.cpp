/*
 * Moves fixed-length records between disk and one in-memory area per file type, using a table of
 * name stems, lengths and strides to turn a record number into a byte offset. A read clears the
 * area, checks the number, fetches the bytes that exist and decodes them by type; a write encodes
 * the area and puts it back, for report files only. Order matters: COMMON.SYS supplies the client
 * extension used in file names, the chart header supplies the read bounds of the chart and code
 * files, and the setup supplies the code type with which report lines are decoded.
 */
#include "stmtgen/datafile.h"

#include <algorithm>
#include <cstdlib>

#include "data/codefile.h"
#include "data/fields.h"
#include "stmtgen/filetrap.h"

namespace kova::stmtgen {

namespace {

constexpr int kClientReadLength = 340;
constexpr int kHeaderLength = 2 * data::kHeaderRecords;

// A stride of 0 marks a file that holds a single record at offset 0, for which the record number
// is ignored.
struct TypeInfo {
  int type;
  const char* stem;  // client files; the suffix of report files
  int record_length;  // bytes read of a record
  int stride;         // bytes from one record to the next
};

const TypeInfo kTypes[] = {
    {ftype::Chart, "CHART", data::kChartRecordLength, data::kChartRecordLength},
    {ftype::LeadSheets, "LDSHT", data::kCodeRecordLength, data::kCodeRecordLength},
    {ftype::Header, "HEADR", kHeaderLength, 0},
    {ftype::Subcodes, "LDSHTSUB", data::kCodeRecordLength, data::kCodeRecordLength},
    {ftype::Option1, "OPTION1", data::kCodeRecordLength, data::kCodeRecordLength},
    {ftype::Option2, "OPTION2", data::kCodeRecordLength, data::kCodeRecordLength},
    {ftype::TaxCodes, "TAXCODE", data::kCodeRecordLength, data::kCodeRecordLength},
    {ftype::Setup, "ST", data::kSetupReadLength, 0},
    {ftype::Lines, "LN", data::kLineSlotLength, data::kLineSlotLength},
    {ftype::Descs, "DS", data::kDescRecordLength, data::kDescRecordLength},
};

const TypeInfo* info(int type) {
  for (const TypeInfo& t : kTypes)
    if (t.type == type) return &t;
  return nullptr;
}

// Relies on the report types being numbered above the client types: a client type numbered 17
// would be sent to report_name and throw there.
bool is_report_file(int type) { return type >= ftype::Setup; }

// The chart's balances are whole cents on disk and dollars in the area.
void to_dollars(data::ChartRecord& rec) {
  for (double* amount : {&rec.Book, &rec.Adjusted, &rec.Report, &rec.Tax, &rec.ReportHistory,
                         &rec.TaxHistory})
    *amount /= 100.0;
  for (double& amount : rec.History) amount /= 100.0;
}

const char* const kMonths[] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                               "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

// Clamping the start keeps substr from throwing on short text, and atoi turns blank or missing
// digits into 0.
int two_digits(std::string_view text, std::size_t at) {
  return std::atoi(std::string(text.substr(std::min(at, text.size()), 2)).c_str());
}

}  // namespace

std::string fiscal_year_end_text(std::string_view mmddyy) {
  // 123188 gives "Dec 31, 1988" and 063005 gives "Jun 30, 2005". Empty text makes all three
  // numbers 0 and so gives "0, 2000".
  const int month = two_digits(mmddyy, 0), day = two_digits(mmddyy, 2),
            year = two_digits(mmddyy, 4);
  std::string text = month >= 1 && month <= 12 ? kMonths[month - 1] : "";
  return text + std::to_string(day) + ", " + std::to_string(year <= 50 ? 2000 + year : 1900 + year);
}

const std::string& DataFiles::report_name(int type) const {
  // Types 14 to 16 map to names 0 to 2; at() throws for another type, so callers test
  // is_report_file first or pass a report type.
  return report_names_.at(static_cast<std::size_t>(type - ftype::Setup));
}

std::string DataFiles::file_name(int type) const {
  const TypeInfo* t = info(type);
  if (!t) return {};
  if (is_report_file(type))
    return data::report_file_name(directory, report_name(type), t->stem, report_extension);
  return directory + t->stem + config.ClientExtension;
}

int DataFiles::open_data_file(int type) {
  const std::string name = file_name(type);
  if (name.empty()) return 0;
  platform::RecordFile& file = files_[type];
  // Closing first means that when the existence check below fails, the handle stays closed and
  // later reads and writes return -1 instead of reaching the file opened earlier.
  file.close();
  // The client's files are only read: a missing one is a failed open, never
  // a new empty file.
  if (!is_report_file(type) && !platform::file_exists(name)) return -1;
  return file.open(name, 1) ? 0 : -1;
}

int DataFiles::close_data_file(int type) {
  if (auto it = files_.find(type); it != files_.end()) it->second.close();
  return 0;
}

// Bounds come from whatever `header` holds now, so type 5 has to be read before the chart or a
// code file.
int DataFiles::read_bound(int type) const {
  switch (type) {
    case ftype::Chart:
      return header[data::headr::Accounts];
    case ftype::LeadSheets:
      return header[data::headr::LeadSheets];
    case ftype::Subcodes:
      return header[data::headr::Subcodes];
    case ftype::Option1:
      return header[data::headr::Option1Codes];
    case ftype::Option2:
      return header[data::headr::Option2Codes];
    case ftype::TaxCodes:
      return header[data::headr::TaxCodes];
    default:
      return -1;
  }
}

// Decoding empty bytes leaves an area just as a read beyond the end of its file does.
void DataFiles::clear_area(int type) { unpack(type, {}); }

void DataFiles::unpack(int type, std::string_view stored) {
  switch (type) {
    case ftype::Chart:
      data::decode_chart(stored, chart);
      to_dollars(chart);
      break;
    case ftype::LeadSheets: {
      const data::LeadSheetRecord r = data::decode_lead_sheet(stored);
      code_area(type) = {r.Code, r.Title, "", r.ChainHead};
      break;
    }
    case ftype::Header:
      header = data::decode_header(stored);
      break;
    case ftype::Subcodes:
    case ftype::Option1:
    case ftype::Option2:
    case ftype::TaxCodes: {
      const data::CodeDescriptionRecord r = data::decode_code(stored);
      const bool extra = type == ftype::Subcodes || type == ftype::Option2;
      // The extra text is the five bytes from offset 25; padding to 30 first gives a short record
      // that range too.
      code_area(type) = {r.Code, r.Title,
                         extra ? data::text_at(data::padded(stored, 30), {25, 5}) : "", 0};
      break;
    }
    case ftype::Setup:
      setup = data::decode_setup(stored);
      break;
    case ftype::Lines:
      // The setup must already be read, since its code type steers the decoding.
      line = data::decode_report_line(stored, setup.CodeType);
      break;
    case ftype::Descs:
      desc = data::decode_report_desc(stored);
      break;
  }
}

bool DataFiles::read_at(int type, std::int64_t offset, int length, std::string& stored) const {
  auto it = files_.find(type);
  if (it == files_.end() || !it->second.is_open()) return false;
  const platform::RecordFile& file = it->second;
  std::int64_t size = 0;
  return without_file_error([&] {
    size = file.size_bytes();
    // A record cut off by the end of the file yields its remaining bytes: with 80 bytes on disk,
    // offset 60 and length 30, the clamp gives 20. An offset beyond the end gives an empty string
    // and still counts as success.
    const std::int64_t held = std::clamp<std::int64_t>(size - offset, 0, length);
    stored = held > 0 ? file.get_range(offset + 1, held) : std::string();
  });
}

int DataFiles::read_data_record(int type, int n) {
  const TypeInfo* t = info(type);
  if (!t) return 0;
  // Cleared before any check, so a failed read cannot leave the previous record looking current.
  clear_area(type);
  const int bound = read_bound(type);
  if (t->stride > 0 && (n < 1 || (bound >= 0 && n > bound))) return -1;
  // Record 3 of a file with 240-byte records starts at 2 * 240 = 480. The 64-bit operand keeps the
  // product from overflowing int.
  const std::int64_t offset = t->stride > 0 ? std::int64_t{n - 1} * t->stride : 0;
  std::string stored;
  if (!read_at(type, offset, t->record_length, stored)) return -1;
  unpack(type, stored);
  // Set even when the read returned 0 bytes; a failed read leaves the old number.
  if (type == ftype::Lines) current_line = n;
  return static_cast<int>(stored.size());
}

int DataFiles::write_at(int type, std::int64_t offset, const std::string& bytes) {
  auto it = files_.find(type);
  if (it == files_.end() || !it->second.is_open()) return -1;
  // Offsets here count from 0 and put_range counts from 1, hence the added 1.
  return it->second.put_range(offset + 1, bytes) ? static_cast<int>(bytes.size()) : -1;
}

int DataFiles::write_data_record(int type, int n) {
  switch (type) {
    case ftype::Setup:
      return write_at(type, 0, data::encode_setup(setup));
    case ftype::Lines: {
      if (n < 1) return -1;
      const int written =
          write_at(type, std::int64_t{n - 1} * data::kLineSlotLength, data::encode_report_line(line));
      if (written >= 0) current_line = n;
      return written;
    }
    case ftype::Descs:
      if (n < 1) return -1;
      return write_at(type, std::int64_t{n - 1} * data::kDescRecordLength,
                      data::encode_report_desc(desc));
    default:
      return -1;
  }
}

int DataFiles::write_setup_counts() {
  constexpr std::size_t kCounts = 1024, kCountBytes = 4;
  // The whole setup is encoded but just these four bytes are written, so other changes held in
  // `setup` do not reach the disk.
  return write_at(ftype::Setup, kCounts, data::encode_setup(setup).substr(kCounts, kCountBytes));
}

int DataFiles::read_common_sys() {
  config = {};
  std::string bytes;
  if (!platform::file_exists("COMMON.SYS") || !platform::read_file("COMMON.SYS", bytes)) return -1;
  config = data::decode_common_sys(bytes);
  return 0;
}

int DataFiles::read_client_file() {
  client = data::decode_client("");
  fiscal_year_end.clear();
  // The name needs the client extension, so read_common_sys has to run first.
  const std::string name = directory + "CLIEN" + config.ClientExtension;
  platform::RecordFile file;
  std::string bytes;
  if (!platform::file_exists(name) || !file.open(name, 1) ||
      !without_file_error([&] {
        bytes = file.get_range(1, std::min<std::int64_t>(file.size_bytes(), kClientReadLength));
      }))
    return -1;
  client = data::decode_client(bytes);
  fiscal_year_end = fiscal_year_end_text(client.FiscalYearEnd);
  return 0;
}

}  // namespace kova::stmtgen
