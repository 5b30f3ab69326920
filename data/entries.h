// The journal entry operations over TRANS, JRNAL and the chart header held
// in memory: adding an entry, changing its lines, deleting one or all, and
// changing entry types. The journal entry editor and the consolidation's
// elimination entries use them alike.
//
// Each operation is one rollback scope over TRANS, JRNAL and HEADR: it
// writes its records, sets the posting-needed flag, writes the whole header
// and commits, or leaves the files and the counters as they were. Every
// TRANS and JRNAL record it writes and the header write count toward the
// backup reminder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/header.h"
#include "data/journal.h"

namespace kova::data {

// The DOS names of a client's journal files and chart header.
struct JournalFiles {
  std::string trans, jrnal, headr;
};
JournalFiles journal_files(std::string_view data_path, std::string_view client_ext);

enum class EntryStatus {
  Done,
  NumberPastLimit,  // the type's next entry number would pass 999
  CountPastLimit,   // the entry or line count would pass 32,767
  NotFound,         // no such entry (or, deleting all, no journal files)
  WriteFailed,      // the error trap skipped a write; nothing changed
};

inline constexpr int kLastEntryNumber = 999;

// The two remark lines of an entry.
struct EntryRemarks {
  std::string line1, line2;
};

// The record of the first entry among TRANS records 1..count whose number
// is `number` (bytes 1-4), or 0.
std::int64_t find_entry(const JournalFiles& files, const HeaderCounters& counters,
                        std::string_view number);
// Reads TRANS record n (blanks and zeros past the end).
EntryHeader read_entry(const JournalFiles& files, std::int64_t n);
// The non-vacated lines of an entry, in record order (records 1..the line
// count only).
std::vector<EntryLine> read_entry_lines(const JournalFiles& files, const HeaderCounters& counters,
                                        const EntryHeader& entry);

// Adds an entry of type letter `type` ('A', 'R' or 'T') numbered the
// type's last number + 1; its non-zero lines are appended after the line
// count. `record` gets its TRANS record on success.
EntryStatus add_entry(const JournalFiles& files, HeaderCounters& counters, char type,
                      const EntryRemarks& remarks, const std::vector<EntryLine>& lines,
                      std::int64_t* record = nullptr);
// Rewrites the lines and the remarks of the entry of TRANS record n: its
// non-zero lines stay in its old records when they fit there (the records
// left over are vacated), else they move to the end of JRNAL and the whole
// old range is vacated. An entry that had no lines vacates nothing.
EntryStatus change_entry_lines(const JournalFiles& files, HeaderCounters& counters, std::int64_t n,
                               const EntryRemarks& remarks, const std::vector<EntryLine>& lines);
// Vacates the lines of the entry of TRANS record n and blanks its remarks;
// the entry keeps its number and no count changes.
EntryStatus delete_entry(const JournalFiles& files, HeaderCounters& counters, std::int64_t n);
// Deletes TRANS and JRNAL and sets the entry and line counts and the three
// last numbers to 0. NotFound, with nothing changed, when neither exists.
EntryStatus delete_all_entries(const JournalFiles& files, HeaderCounters& counters);
// Gives the entry of TRANS record n the new type and that type's next
// number; the old type's last number stays.
EntryStatus change_entry_type(const JournalFiles& files, HeaderCounters& counters, std::int64_t n,
                              char new_type);
// Gives every entry of the old type, in record order, the new type and its
// next number; the old type's last number becomes 0. NumberPastLimit, with
// nothing changed, when the numbers would pass 999.
EntryStatus change_all_entry_types(const JournalFiles& files, HeaderCounters& counters,
                                   char old_type, char new_type);

// The chart header record of a type's last entry number ('A' 5, 'R' 6,
// 'T' 7), or 0 for another letter.
int last_number_record(char type);

}  // namespace kova::data
