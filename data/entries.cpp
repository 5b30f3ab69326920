/*
 * Adds, changes, deletes and retypes journal entries kept in two record files: a header record per
 * entry names the first and last record of its run in the line file. Each change goes through an
 * Operation, which holds a rollback scope and a copy of the header counters, and ends in finish. A
 * return before that leaves the caller's counters as they were. Dropped lines are vacated in place
 * rather than closed up, so the runs of other entries stay valid, and a run that needs new room
 * goes after the line count.
 */
#include "data/entries.h"

#include <algorithm>

#include "data/fields.h"
#include "data/rollback.h"
#include "data/write_hook.h"
#include "platform/dos.h"

namespace kova::data {

namespace {

// The greatest value of the 16-bit counters and of a header's first and last record; checking
// against it beforehand keeps the narrowing casts below exact.
constexpr std::int64_t kCountLimit = 32767;

// A negative counter is taken as no records, so the loops and sums built on it never start below
// 0.
std::int64_t count_of(const HeaderCounters& c, headr::Record r) {
  return std::max<std::int64_t>(0, c[r]);
}

std::vector<EntryLine> non_zero(const std::vector<EntryLine>& lines) {
  std::vector<EntryLine> out;
  for (const auto& line : lines)
    if (line.Amount != 0) out.push_back(line);
  return out;
}

// One operation: its rollback scope, the two files and a working copy of
// the counters that becomes the caller's only when everything is written.
class Operation {
 public:
  Operation(std::string_view name, const JournalFiles& files, HeaderCounters& counters)
      : scope_(name, {files.trans, files.jrnal, files.headr}),
        files_(files),
        counters_(counters),
        work(counters) {}

  bool open() {
    return trans.open(files_.trans, kEntryHeaderLength) &&
           jrnal.open(files_.jrnal, kEntryLineLength);
  }

  // Vacates the records of first..last that lie in 1..the line count; a
  // range starting at 0 names no record.
  bool vacate(std::int64_t first, std::int64_t last) {
    // Besides 0, a negative start is passed over as well. The upper end is cut to the line count:
    // with 10 lines, the range 8 to 12 vacates 8, 9 and 10.
    if (first <= 0) return true;
    static const std::string vacated = encode_entry_line({});
    for (std::int64_t r = first; r <= std::min(last, count_of(work, headr::Lines)); ++r)
      if (!put_entry_line(jrnal, r, vacated)) return false;
    return true;
  }

  // Writes the lines from record r on; the header's first and last name
  // them (0 and 0 for none).
  bool write_lines(std::int64_t r, const std::vector<EntryLine>& lines, EntryHeader& h) {
    // The old run in h is lost here, so a caller that still needs it must copy it first. Three
    // lines from record 10 on leave First 10 and Last 12.
    h.First = h.Last = 0;
    for (const auto& line : lines) {
      if (!write_entry_line(jrnal, r, line)) return false;
      if (h.First == 0) h.First = static_cast<std::int16_t>(r);
      h.Last = static_cast<std::int16_t>(r++);
    }
    return true;
  }

  // Appends the lines after the line count, which rises.
  bool append(const std::vector<EntryLine>& lines, EntryHeader& h) {
    // The caller must have checked that count plus the new lines stays within kCountLimit. With no
    // lines the count stays and the header names no run.
    const std::int64_t count = count_of(work, headr::Lines);
    if (!write_lines(count + 1, lines, h)) return false;
    work[headr::Lines] = static_cast<std::int16_t>(count + static_cast<std::int64_t>(lines.size()));
    return true;
  }

  // Sets the posting-needed flag, writes the header and commits.
  EntryStatus finish() {
    work[headr::PostingNeeded] = 1;
    // Both files are closed before the counters are written and the scope is committed. The
    // caller's counters change only after both have succeeded, so they never run ahead of the
    // files.
    trans.close();
    jrnal.close();
    if (!write_header_counters(files_.headr, work) || !scope_.commit())
      return EntryStatus::WriteFailed;
    counters_ = work;
    return EntryStatus::Done;
  }

 private:
  RollbackScope scope_;  // first made, last gone: the files close before a rollback
  const JournalFiles& files_;
  HeaderCounters& counters_;

 public:
  HeaderCounters work;
  platform::RecordFile trans;
  platform::RecordFile jrnal;
};

constexpr EntryStatus kFailed = EntryStatus::WriteFailed;

bool valid_record(const HeaderCounters& c, std::int64_t n) {
  return n >= 1 && n <= count_of(c, headr::Entries);
}

bool next_number_fits(const HeaderCounters& c, char type, std::int64_t more = 1) {
  return c[last_number_record(type)] + more <= kLastEntryNumber;
}

// Gives an entry the new type's next number and raises that count.
void renumber(HeaderCounters& c, EntryHeader& h, char new_type) {
  // The type must be one that last_number_record knows, and next_number_fits must have been asked
  // before. A last number of 7 becomes 8, and the entry carries 8.
  const int rec = last_number_record(new_type);
  c[rec] = static_cast<std::int16_t>(c[rec] + 1);
  h.EntryNumber = entry_number(new_type, c[rec]);
}

}  // namespace

JournalFiles journal_files(std::string_view data_path, std::string_view client_ext) {
  auto name = [&](std::string_view stem) {
    return std::string(data_path) + std::string(stem) + std::string(name_extension(client_ext));
  };
  return {name("TRANS"), name("JRNAL"), name("HEADR")};
}

int last_number_record(char type) {
  switch (type) {
    case 'A':
      return headr::LastAdjusting;
    case 'R':
      return headr::LastReclass;
    case 'T':
      return headr::LastTaxReclass;
    default:
      // 0 marks an unknown type; callers test for it before they use the result as a counter
      // index.
      return 0;
  }
}

EntryHeader read_entry(const JournalFiles& files, std::int64_t n) {
  platform::RecordFile trans(files.trans, kEntryHeaderLength);
  return decode_entry_header(trans.stored(n));
}

std::int64_t find_entry(const JournalFiles& files, const HeaderCounters& counters,
                        std::string_view number) {
  platform::RecordFile trans(files.trans, kEntryHeaderLength);
  const std::int64_t count = count_of(counters, headr::Entries);
  const std::string all = count > 0 ? trans.get_range(1, count) : std::string();
  for (std::int64_t n = 1; n <= count; ++n)
    if (std::string_view(all).substr(static_cast<std::size_t>(n - 1) * kEntryHeaderLength,
                                     kEntryNumberWidth) == number)
      return n;
  return 0;
}

std::vector<EntryLine> read_entry_lines(const JournalFiles& files, const HeaderCounters& counters,
                                        const EntryHeader& entry) {
  std::vector<EntryLine> lines;
  platform::RecordFile jrnal(files.jrnal, kEntryLineLength);
  const std::int64_t first = std::max<std::int64_t>(entry.First, 1);
  const std::int64_t last = std::min<std::int64_t>(entry.Last, count_of(counters, headr::Lines));
  // First is tested by itself because the raised start would turn 0 into record 1. A run of 5 to 9
  // with a line count of 7 is read as 5 to 7.
  if (entry.First == 0 || last < first) return lines;
  for (std::int64_t r = first; r <= last; ++r) {
    // A record the file lacks reads as a vacated one.
    const EntryLine line = decode_entry_line(jrnal.stored(r));
    if (line.AccountNumber != std::string(kLineAccountWidth, ' ')) lines.push_back(line);
  }
  return lines;
}

EntryStatus add_entry(const JournalFiles& files, HeaderCounters& counters, char type,
                      const EntryRemarks& remarks, const std::vector<EntryLine>& lines,
                      std::int64_t* record) {
  const int rec = last_number_record(type);
  if (rec == 0) return EntryStatus::NotFound;
  // Lines with a zero amount are not stored, and an entry left without lines is still added, with
  // a run of 0 and 0. The limits are checked before the Operation exists, so a refusal touches no
  // file.
  const std::vector<EntryLine> written = non_zero(lines);
  if (!next_number_fits(counters, type)) return EntryStatus::NumberPastLimit;
  const std::int64_t n = count_of(counters, headr::Entries) + 1;
  if (n > kCountLimit ||
      count_of(counters, headr::Lines) + static_cast<std::int64_t>(written.size()) > kCountLimit)
    return EntryStatus::CountPastLimit;
  Operation op("ADD ENTRY", files, counters);
  if (!op.open()) return kFailed;
  EntryHeader h{"", remarks.line1, remarks.line2, 0, 0};
  if (!op.append(written, h)) return kFailed;
  renumber(op.work, h, type);
  op.work[headr::Entries] = static_cast<std::int16_t>(n);
  if (!write_entry_header(op.trans, n, h)) return kFailed;
  // Filled before the commit, so the caller may rely on it only when the result is Done.
  if (record) *record = n;
  return op.finish();
}

EntryStatus change_entry_lines(const JournalFiles& files, HeaderCounters& counters, std::int64_t n,
                               const EntryRemarks& remarks, const std::vector<EntryLine>& lines) {
  if (!valid_record(counters, n)) return EntryStatus::NotFound;
  const std::vector<EntryLine> written = non_zero(lines);
  const auto k = static_cast<std::int64_t>(written.size());
  Operation op("CHANGE ENTRY", files, counters);
  if (!op.open()) return kFailed;
  EntryHeader h = decode_entry_header(op.trans.stored(n));
  // Kept aside because writing the new lines overwrites the run in h.
  const std::int64_t first = h.First, last = h.Last;
  const bool in_file = first >= 1 && last >= first && last <= count_of(counters, headr::Lines);
  // A run that lies within the line count is reused if the new lines fit. For records 10 to 14,
  // three lines go to 10 to 12 and 13 and 14 are vacated; seven lines vacate all five and are
  // appended, raising the line count by seven.
  if (!in_file || k > last - first + 1) {
    if (count_of(counters, headr::Lines) + k > kCountLimit) return EntryStatus::CountPastLimit;
    if (!op.vacate(first, last) || !op.append(written, h)) return kFailed;
  } else {
    if (!op.write_lines(first, written, h)) return kFailed;
    // With no lines written Last is 0, and the whole old run is vacated from its first record.
    if (!op.vacate(h.Last == 0 ? first : h.Last + 1, last)) return kFailed;
  }
  h.Remarks1 = remarks.line1;
  h.Remarks2 = remarks.line2;
  if (!write_entry_header(op.trans, n, h)) return kFailed;
  return op.finish();
}

EntryStatus delete_entry(const JournalFiles& files, HeaderCounters& counters, std::int64_t n) {
  if (!valid_record(counters, n)) return EntryStatus::NotFound;
  Operation op("DELETE ENTRY", files, counters);
  if (!op.open()) return kFailed;
  EntryHeader h = decode_entry_header(op.trans.stored(n));
  if (!op.vacate(h.First, h.Last)) return kFailed;
  // The header record stays with its entry number, and the entry count is not lowered, so later
  // entries keep their record numbers and the number is not given out again.
  h = EntryHeader{h.EntryNumber, "", "", 0, 0};
  if (!write_entry_header(op.trans, n, h)) return kFailed;
  return op.finish();
}

EntryStatus delete_all_entries(const JournalFiles& files, HeaderCounters& counters) {
  Operation op("DELETE ALL ENTRIES", files, counters);
  bool deleted = false;
  for (const std::string* name : {&files.trans, &files.jrnal}) {
    if (!platform::file_exists(*name)) continue;
    if (!platform::delete_file(*name)) return kFailed;
    deleted = true;
  }
  if (!deleted) return EntryStatus::NotFound;
  // Numbering starts again at 1 for each type; the other counters keep their values, apart from
  // the posting flag that finish sets.
  for (int r : {headr::Entries, headr::Lines, headr::LastAdjusting, headr::LastReclass,
                headr::LastTaxReclass})
    op.work[r] = 0;
  return op.finish();
}

EntryStatus change_entry_type(const JournalFiles& files, HeaderCounters& counters, std::int64_t n,
                              char new_type) {
  if (!valid_record(counters, n) || last_number_record(new_type) == 0) return EntryStatus::NotFound;
  if (!next_number_fits(counters, new_type)) return EntryStatus::NumberPastLimit;
  Operation op("CHANGE ENTRY TYPE", files, counters);
  if (!op.open()) return kFailed;
  EntryHeader h = decode_entry_header(op.trans.stored(n));
  // The old type's last number is not lowered, which leaves a gap in its numbering.
  renumber(op.work, h, new_type);
  if (!write_entry_header(op.trans, n, h)) return kFailed;
  return op.finish();
}

EntryStatus change_all_entry_types(const JournalFiles& files, HeaderCounters& counters,
                                   char old_type, char new_type) {
  if (old_type == new_type || last_number_record(old_type) == 0 ||
      last_number_record(new_type) == 0)
    return EntryStatus::NotFound;
  Operation op("CHANGE ENTRY TYPES", files, counters);
  if (!op.open()) return kFailed;
  // Records 1..count read in one call and written back in one; a record
  // the file lacks reads as blanks and comes back whole.
  const std::int64_t count = count_of(counters, headr::Entries);
  std::string all = count > 0 ? op.trans.get_range(1, count) : std::string();
  all.resize(static_cast<std::size_t>(count) * kEntryHeaderLength, ' ');
  std::int64_t moved = 0;
  // Counted first, so that the limit is checked for all of them before anything is written. A
  // deleted entry counts too, since its header keeps its number.
  for (std::size_t at = 0; at < all.size(); at += kEntryHeaderLength)
    if (all[at] == old_type) ++moved;
  if (!next_number_fits(counters, new_type, moved)) return EntryStatus::NumberPastLimit;
  for (std::size_t at = 0; at < all.size(); at += kEntryHeaderLength) {
    if (all[at] != old_type) continue;
    EntryHeader h = decode_entry_header(std::string_view(all).substr(at, kEntryHeaderLength));
    // Numbers are given in record order: three entries moved to a type whose last number is 4
    // become 5, 6 and 7.
    renumber(op.work, h, new_type);
    all.replace(at, kEntryHeaderLength, encode_entry_header(h));
  }
  if (moved > 0 && !op.trans.put_range(1, all)) return kFailed;
  // Each rewritten header counts as the write it replaces.
  for (std::int64_t w = 0; w < moved; ++w) counted_write();
  // No entry of the old type is left among the records, so its numbering can start again at 1.
  // This happens even when none was found to move.
  op.work[last_number_record(old_type)] = 0;
  return op.finish();
}

}  // namespace kova::data
