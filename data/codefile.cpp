/*
 * Packs and unpacks the 30-byte code records and keeps a file of them sorted while codes are
 * added, rewritten and removed. Two layouts share the work: the code width given to open picks
 * between them, and decode and put translate, so that the search and the sorting see 5-character
 * codes either way. An open must come first, since it also sets which header counter is the record
 * count. Insertion and deletion change the file but leave that counter to the caller. The open
 * file and the in-memory table both look codes up through find_code, which relies on the sorted
 * order.
 */
#include "data/codefile.h"

#include <algorithm>

#include "data/fields.h"
#include "data/write_hook.h"

namespace kova::data {

namespace {

constexpr std::size_t kLeadCodeWidth = kLeadSheetCodeWidth;
constexpr std::size_t kLeadTitleOffset = 2;
constexpr std::size_t kLeadChainOffset = 22;

const std::string& blank_code_record() {
  static const std::string blank(kCodeRecordLength, ' ');
  return blank;
}

const std::string& empty_lead_sheet_record() {
  // An all-blank record will not do as the filler here: two blanks read as a 16-bit number are
  // 8224, while this record gives a short one the chain head 0.
  static const std::string empty = encode_lead_sheet({});
  return empty;
}

bool empty_code(std::string_view code) {
  // The length 2 is spelled out because the literal would otherwise end at its zero byte and only
  // blanks would count as empty.
  return code.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

}  // namespace

CodeDescriptionRecord decode_code(std::string_view stored) {
  const std::string full = completed(stored, blank_code_record());
  return {full.substr(0, kCodeWidth), full.substr(kCodeWidth, kCodeTitleWidth)};
}

std::string encode_code(std::string_view code, std::string_view title) {
  return padded(padded(code, kCodeWidth) + padded(title, kCodeTitleWidth), kCodeRecordLength);
}

LeadSheetRecord decode_lead_sheet(std::string_view stored) {
  // A whole record, the common case of a file read whole, needs no copy.
  const auto decode = [](std::string_view full) -> LeadSheetRecord {
    return {std::string(full.substr(0, kLeadCodeWidth)),
            std::string(full.substr(kLeadTitleOffset, kCodeTitleWidth)),
            get_int16(full, kLeadChainOffset)};
  };
  if (stored.size() >= kCodeRecordLength) return decode(stored);
  return decode(completed(stored, empty_lead_sheet_record()));
}

std::string encode_lead_sheet(const LeadSheetRecord& rec) {
  std::string r(kCodeRecordLength, ' ');
  put_text(r, {0, kLeadCodeWidth}, rec.Code);
  put_text(r, {kLeadTitleOffset, kCodeTitleWidth}, rec.Title);
  put_int16(r, kLeadChainOffset, rec.ChainHead);
  return r;
}

std::vector<CodeDescriptionRecord> read_master_codes(std::string_view dos_name) {
  std::vector<CodeDescriptionRecord> codes;
  std::string bytes;
  if (!platform::file_exists(dos_name) || !platform::read_file(dos_name, bytes)) return codes;
  // The division drops a partial record at the end: 95 bytes give 3 records.
  const std::size_t records = bytes.size() / kCodeRecordLength;
  for (std::size_t i = 0; i < records; ++i) {
    const std::string_view record = std::string_view(bytes).substr(i * kCodeRecordLength, kCodeRecordLength);
    if (empty_code(record.substr(0, kCodeWidth))) break;
    codes.push_back(decode_code(record));
  }
  return codes;
}

std::optional<CodeKind> code_kind(std::string_view hand_over) {
  if (hand_over == "OP1") return CodeKind::Option1;
  if (hand_over == "OP2") return CodeKind::Option2;
  if (hand_over == "TAX") return CodeKind::TaxCode;
  return std::nullopt;
}

std::string_view code_file_stem(CodeKind kind) {
  switch (kind) {
    case CodeKind::Option1: return "OPTION1";
    case CodeKind::Option2: return "OPTION2";
    case CodeKind::TaxCode: return "TAXCODE";
  }
  return {};
}

headr::Record code_count_record(CodeKind kind) {
  switch (kind) {
    case CodeKind::Option1: return headr::Option1Codes;
    case CodeKind::Option2: return headr::Option2Codes;
    case CodeKind::TaxCode: return headr::TaxCodes;
  }
  return headr::Option1Codes;
}

bool CodeFile::CODEOPEN(CodeKind kind, std::string_view data_path, std::string_view client_ext) {
  return open(code_file_stem(kind), code_count_record(kind), data_path, client_ext);
}

bool CodeFile::open(std::string_view stem, headr::Record count_record, std::string_view data_path,
                    std::string_view client_ext, std::size_t code_width) {
  count_record_ = count_record;
  code_width_ = code_width;
  file_.close();
  std::string name(data_path);
  name += stem;
  name += name_extension(client_ext);
  return file_.open(name, kCodeRecordLength);
}

CodeDescriptionRecord CodeFile::decode(std::string_view stored) const {
  if (!lead_sheets()) return decode_code(stored);
  const LeadSheetRecord r = decode_lead_sheet(stored);
  // Padding to 5 lets a 2-character code equal the key, which find_code pads to the same width.
  return {padded(r.Code, kCodeWidth), r.Title};
}

void CodeFile::CODEREAD(std::int64_t n) {
  CodeDescriptionRecord r = decode(file_.stored(n));
  Code = std::move(r.Code);
  Title = std::move(r.Title);
}

bool CodeFile::put(std::int64_t n, std::string_view code, std::string_view title,
                   std::int16_t head) {
  const std::string bytes = lead_sheets() ? encode_lead_sheet({std::string(code), std::string(title), head})
                                          : encode_code(code, title);
  if (!file_.put(n, bytes)) return false;
  // Counted only once the write has succeeded. The block moves of write_bytes are not counted, so
  // an insertion counts at most two writes however many records shift.
  counted_write();
  return true;
}

bool CodeFile::CODEWRITE(std::int64_t n, std::string_view code, std::string_view title) {
  // A rewrite replaces all 30 bytes, so the chain head has to be fetched from the stored record
  // first or it would be lost.
  const std::int16_t head = lead_sheets() ? decode_lead_sheet(file_.stored(n)).ChainHead : 0;
  return put(n, code, title, head);
}

std::string CodeFile::records(std::int64_t first, std::int64_t n) const {
  // The result is filled up to n * 30 bytes whatever the file holds, so that callers can cut it at
  // multiples of 30.
  const auto size = static_cast<std::size_t>(n) * kCodeRecordLength;
  return completed(file_.get_range(first, n), std::string(size, ' '));
}

bool CodeFile::write_bytes(std::int64_t first, std::string_view bytes) {
  return bytes.empty() || file_.put_range(first, bytes);
}

std::int64_t find_code(std::int64_t count, std::string_view key,
                       const std::function<const std::string&(std::int64_t)>& code_of) {
  const std::string k = padded(key, kCodeWidth);
  std::int64_t low = 1, high = count;
  std::int64_t probe = (high + low) / 2;
  // With no records the probe is (0 + 1) / 2 = 0, and no record may be read.
  if (probe == 0) return 0;
  for (;;) {
    const std::string& code = code_of(probe);
    if (code == k) return probe;
    (code > k ? high : low) = probe;
    // The ends move onto the probe, not past it, so a gap of 1 could leave the probe on low for
    // ever; stopping at a gap of 2 leaves at most three records to scan. With 10 records and the
    // key in record 9, records 5, 7 and 8 are probed, then the scan starts at 8 and ends at 9.
    if (high - low <= 2) break;
    probe = (high + low) / 2;
  }
  for (std::int64_t r = low; r <= high; ++r)
    if (code_of(r) == k) return r;
  return 0;
}

std::int64_t CodeFile::CODEFIND(std::string_view key) {
  // The reference is to Code, which the next CODEREAD overwrites; find_code is done with it before
  // asking for another. A failed search leaves the last record read in Code and Title.
  return find_code(count(), key, [this](std::int64_t n) -> const std::string& {
    CODEREAD(n);
    return Code;
  });
}

CodeTable::CodeTable(std::string_view dos_name, std::int64_t count) {
  platform::RecordFile file;
  const auto n = std::max<std::int64_t>(0, count);
  std::string bytes;
  if (n > 0 && file.open(dos_name, kCodeRecordLength)) bytes = file.get_range(1, n);
  for (std::int64_t i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i) * kCodeRecordLength;
    // Records the file does not hold become blank ones, so that the table has `count` entries and
    // record r is at index r - 1.
    records_.push_back(decode_code(at < bytes.size() ? std::string_view(bytes).substr(at, kCodeRecordLength)
                                                     : std::string_view()));
  }
}

std::string CodeTable::title_of(std::string_view code) const {
  const std::int64_t n =
      find_code(static_cast<std::int64_t>(records_.size()), code,
                [this](std::int64_t r) -> const std::string& { return records_[static_cast<std::size_t>(r - 1)].Code; });
  return n == 0 ? std::string(kCodeTitleWidth, ' ') : records_[static_cast<std::size_t>(n - 1)].Title;
}

void CodeFile::CODEINSERT(std::string_view code, std::string_view title) {
  counters_[headr::PostingNeeded] = 1;
  const std::int64_t n = count();
  if (n == 0) {
    put(1, code, title, 0);
    put(2, "", title, 0);
    return;
  }
  const std::string c = padded(code, kCodeWidth);
  const std::string all = records(1, n);
  // Appending is the default. Only a greater code stops the scan, so 25 put into 10, 20, 30 gets
  // place 3, and a code already present goes behind its equal.
  std::int64_t place = n + 1;
  if (decode(std::string_view(all).substr((n - 1) * kCodeRecordLength)).Code >= c) {
    for (std::int64_t i = 1; i <= n; ++i) {
      if (decode(std::string_view(all).substr((i - 1) * kCodeRecordLength)).Code > c) {
        place = i;
        break;
      }
    }
  }
  // The later records move up one place, byte for byte, before the new one
  // takes its place, so that no record is ever held only in memory.
  if (place <= n) write_bytes(place + 1, std::string_view(all).substr((place - 1) * kCodeRecordLength));
  put(place, code, title, 0);
  // n is still the old count: the last code is now record n + 1 and the end record follows it.
  put(n + 2, "", title, 0);
}

void CodeFile::CODEDELETE(std::int64_t n) {
  counters_[headr::PostingNeeded] = 1;
  const std::int64_t last = count();
  Code.clear();
  Title.clear();
  if (last == 0) return;
  if (n < last) write_bytes(n, records(n + 1, last - n));
  put(last, "", "", 0);
  // Of five records, deleting 2 moves 3 to 5 down to 2 to 4, blanks 5 and gives Position 2;
  // deleting 5 gives Position 4. Deleting the only record gives 0.
  Position = std::min(n, last - 1);
}

}  // namespace kova::data
