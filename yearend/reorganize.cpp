/*
 * Rebuilds the counters in HEADR from what the data files hold and repairs the chart and journal
 * on the way. The journal is packed in memory first, so a journal that is too long is refused
 * before the disk is touched. Inside one rollback scope the chart is then checked, the code files
 * are counted, and the new journal and the counters are written. The passes leave their results in
 * header_ and in a PackedJournal, from which the summary screen is filled after the commit.
 */
#include "yearend/reorganize.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/codefile.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/journal.h"
#include "data/rollback.h"
#include "data/sortch.h"
#include "data/write_hook.h"
#include "lib/caution.h"
#include "lib/scrtop.h"
#include "lib/vidprint.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::yearend {

namespace {

constexpr const char* kTitle = " R E O R G A N I Z E   D A T A   F I L E S";
// Counters and journal line numbers are stored as 16-bit signed integers, so no count may pass
// 32,767.
constexpr std::int64_t kMostLines = std::numeric_limits<std::int16_t>::max();

// The journal as the pass leaves it: the new TRANS and JRNAL bytes, the
// entry counts by type and the highest number of each type.
struct PackedJournal {
  std::string trans, jrnal;
  bool has_trans = false, has_jrnal = false;
  std::int64_t lines = 0;
  // Entries whose first-line field is already 0 are left alone and not included, so this can be
  // lower than the number of entries.
  std::int64_t trans_written = 0;  // TRANS records written back
  int count[3] = {0, 0, 0};        // A, R, T
  int highest[3] = {0, 0, 0};
};

// The result indexes count and highest in PackedJournal and the list of last numbers in
// set_counters, so the three must keep the order A, R, T. Any other letter gives -1, and
// pack_journal keeps such an entry's lines without counting the entry.
int type_index(char letter) {
  switch (letter) {
    case 'A': return 0;
    case 'R': return 1;
    case 'T': return 2;
    default: return -1;
  }
}

// A missing file gives an empty string, which the callers treat as a file with no records.
std::string file_bytes(const std::string& name, bool& exists) {
  std::string bytes;
  exists = platform::file_exists(name);
  if (exists) platform::read_file(name, bytes);
  return bytes;
}

class Reorganizer {
 public:
  explicit Reorganizer(ToolkitsRun& run) : f_(run.frame), block_(f_.block()), header_(f_.header()) {}

  void reorganize() {
    f_.SHOWTITLE(kTitle);
    if (!caution()) return;
    f_.SHOWTITLE(kTitle);
    PackedJournal journal;
    if (!pack_journal(journal)) {
      f_.PRESSANYKEY("JOURNAL OVER 32,767 LINES: NOTHING WAS CHANGED");
      return;
    }
    const std::string chart_name = name("CHART"), headr = name("HEADR");
    // Opened before check_chart, because that pass already writes deleted marks into CHART ahead
    // of the journal and the counters.
    data::RollbackScope scope("REORGANIZE", {chart_name, name("TRANS"), name("JRNAL"), headr});
    int accounts = check_chart(chart_name);
    count_codes();
    write_journal(journal);
    set_counters(accounts, journal);
    data::write_header_counters(headr, header_);
    scope.commit();
    summary(journal);
  }

 private:
  std::string name(const char* stem) const { return lib::data_file_name(block_, stem); }
  void show(const std::string& text, int row, int col) {
    lib::VIDPRINT(text, row, col, f_.normal_attr());
  }

  bool caution() {
    const std::vector<std::string> lines = {
        "  This procedure will:",
        "",
        "   -  Examine all of your data files",
        "   -  Count the number of records in each file",
        "   -  Record the proper counts in the 'HEADR' file",
        "   -  Fix corrupted data files",
        "",
        "MAKE SURE YOU HAVE A CURRENT BACKUP BEFORE PROCEEDING."};
    int answer = 0;
    lib::CAUTION(8, lines, "0", block_.MessageFg, block_.MessageBg, answer);
    return answer == 1;
  }

  // The chart pass: blank and malformed accounts become "~DELETED" in place;
  // the chart is sorted when a valid account follows a higher one or a
  // deleted record; deleted records at the end leave the count.
  int check_chart(const std::string& chart_name) {
    platform::RecordFile chart(chart_name, data::kChartRecordLength);
    std::string bytes = chart.read_all();
    // The division drops an incomplete record at the end: with 240-byte records, 500 bytes count
    // as 2.
    const std::int64_t records =
        std::min<std::int64_t>(bytes.size() / data::kChartRecordLength, kMostLines);
    show("Processing Account Number ", 12, 25);
    bool out_of_order = false, bad = false, deleted_seen = false;
    // Eight blanks sort below every valid number, so the first valid account is never taken as out
    // of order.
    std::string last(8, ' ');
    for (std::int64_t i = 1; i <= records; ++i) {
      const std::size_t at = static_cast<std::size_t>(i - 1) * data::kChartRecordLength;
      const std::string_view number(bytes.data() + at, 8);
      const AccountClass kind = account_class(number);
      if (kind == AccountClass::Valid) {
        // Account numbers compare as text, byte by byte. "1000" after "2000" asks for a sort, an
        // equal number does not, and neither does a deleted record unless a valid one comes after
        // it.
        if (number < std::string_view(last) || deleted_seen) out_of_order = true;
        last.assign(number);
        show(last, 12, 54);
        continue;
      }
      deleted_seen = true;
      if (kind == AccountClass::Deleted) continue;
      // A blank account is marked deleted like a malformed one but does not set bad, so blanks at
      // the end of the chart cause neither a message nor a sort.
      bad = bad || kind == AccountClass::Malformed;
      // The mark is exactly as long as the number it replaces, so the offsets of the later records
      // still hold. The copy in memory is changed too, because the trailing count below reads it.
      bytes.replace(at, 8, data::kDeletedAccount);
      chart.put(i, std::string_view(bytes).substr(at, data::kChartRecordLength));
      data::counted_write();
    }
    // Closed before SORTCH works on the same file by name.
    chart.close();
    int count = static_cast<int>(records);
    if (out_of_order || bad) return sorted(chart_name, count, out_of_order, bad);
    // No valid account follows a deleted one at this point, so cutting from the end removes all
    // the deleted records: five records with the last two deleted give 3. The records stay in the
    // file; only the count shrinks.
    while (count > 0 &&
           std::string_view(bytes).substr(static_cast<std::size_t>(count - 1) * 240, 8) ==
               data::kDeletedAccount)
      --count;
    return count;
  }

  int sorted(const std::string& chart_name, int count, bool out_of_order, bool bad) {
    auto& v = platform::video();
    if (out_of_order) {
      v.beep();
      show("  Accounts Are Out of Order           ", 12, 25);
    }
    if (bad) {
      v.beep();
      show("  Bad Accounts Were Found             ", 13, 25);
    }
    if (out_of_order) show("  Chart of accounts will now be sorted", 14, 20);
    show("     Press any key", 23, 28);
    platform::wait_key();
    f_.SHOWTITLE(kTitle);
    data::SORTCH(chart_name, count);
    header_[data::headr::PostingNeeded] = 1;
    return count;
  }

  // The records of each code file up to its end mark.
  void count_codes() {
    struct CodeCount {
      const char* stem;
      const char* label;
      data::headr::Record record;
      int column;
    };
    static const CodeCount files[] = {
        {"LDSHT", "Processing Lead Sheet ", data::headr::LeadSheets, 54},
        {"LDSHTSUB", "Processing Lead Sheet Subcodes", data::headr::Subcodes, 56},
        {"OPTION1", "Processing Option Code 1", data::headr::Option1Codes, 54},
        {"OPTION2", "Processing Option Code 2", data::headr::Option2Codes, 54},
        {"TAXCODE", "Processing Tax Codes", data::headr::TaxCodes, 54},
    };
    for (const CodeCount& c : files) {
      show(std::string(80, ' '), 12, 1);
      show(c.label, 12, 25);
      bool exists = false;
      const std::string bytes = file_bytes(name(c.stem), exists);
      const bool lead = c.record == data::headr::LeadSheets;
      const std::size_t width = lead ? 2 : data::kCodeWidth;
      std::int64_t n = 0;
      // The bound keeps n within the 16-bit counter. An incomplete last record is still looked at
      // and counts if its code does not end the file.
      for (std::size_t at = 0; at < bytes.size() && n < kMostLines; at += data::kCodeRecordLength) {
        std::string code = bytes.substr(at, width);
        // A code cut short by the end of the file is filled with zero bytes, which the test below
        // reads as ending characters.
        code.resize(width, '\0');
        // The cast matters where char is signed: a character above 127 would be negative and look
        // like an end mark.
        const auto ends = [](char ch) { return static_cast<unsigned char>(ch) <= ' '; };
        // A lead sheet file ends only where both characters are blank or lower, so the code " A"
        // still counts; the other files end on the first character alone.
        if (lead ? std::all_of(code.begin(), code.end(), ends) : ends(code[0])) break;
        ++n;
        show(code, 12, c.column);
      }
      header_[c.record] = static_cast<std::int16_t>(n);
    }
  }

  // The journal pass in memory: every entry's lines, in TRANS order, in one
  // run from JRNAL record 1. False when the lines would pass 32,767.
  bool pack_journal(PackedJournal& j) {
    const std::string old_jrnal = file_bytes(name("JRNAL"), j.has_jrnal);
    j.trans = file_bytes(name("TRANS"), j.has_trans);
    // Only whole lines count, and no entry may refer past this number.
    const std::int64_t held = static_cast<std::int64_t>(old_jrnal.size()) / data::kEntryLineLength;
    const std::int64_t entries =
        static_cast<std::int64_t>(j.trans.size()) / data::kEntryHeaderLength;
    // Built apart from the old bytes, because TRANS order may need old lines from any position and
    // packing in place could overwrite lines not yet copied.
    std::string packed;
    for (std::int64_t e = 1; e <= entries; ++e) {
      const std::size_t at = static_cast<std::size_t>(e - 1) * data::kEntryHeaderLength;
      // A control character in the first position ends the entries; the TRANS bytes from there on
      // are kept unchanged.
      if (static_cast<unsigned char>(j.trans[at]) < ' ') break;
      if (e > kMostLines) return false;
      const std::string number = j.trans.substr(at, 4);
      show("Processing  " + data::entry_label(number), 12, 32);
      const int type = type_index(number[0]);
      // A number such as A012 adds 1 to the first count and raises its highest to 12; digits that
      // do not parse give 0.
      if (type >= 0) {
        ++j.count[type];
        j.highest[type] = std::max(j.highest[type], std::atoi(number.substr(1).c_str()));
      }
      // Bytes 124 and 126 of an entry hold its first and last JRNAL record, counted from 1. A
      // first of 0 means the entry has no lines, and its record stays as it is.
      const std::int64_t first = data::get_int16(j.trans, at + 124);
      if (first == 0) continue;
      // A range running past the file is cut: 8 to 12 with 10 lines held becomes 8 to 10.
      const std::int64_t last = std::min<std::int64_t>(data::get_int16(j.trans, at + 126), held);
      std::int16_t new_first = 0, new_last = 0;
      // A negative, reversed or wholly out-of-file range fails this test; the entry is kept, but
      // both its line numbers become 0.
      if (first >= 1 && first <= last) {
        if (j.lines + (last - first + 1) > kMostLines) return false;
        new_first = static_cast<std::int16_t>(j.lines + 1);
        for (std::int64_t r = first; r <= last; ++r) {
          std::string line = old_jrnal.substr(static_cast<std::size_t>(r - 1) * 20, 20);
          // The four blanks replace four bytes, so the line keeps its 20-byte length.
          line.replace(16, 4, "    ");
          packed += line;
        }
        j.lines += last - first + 1;
        new_last = static_cast<std::int16_t>(j.lines);
      }
      std::string record = j.trans.substr(at, data::kEntryHeaderLength);
      data::put_int16(record, 124, new_first);
      data::put_int16(record, 126, new_last);
      j.trans.replace(at, data::kEntryHeaderLength, record);
      ++j.trans_written;
    }
    if (packed.size() < old_jrnal.size()) packed += old_jrnal.substr(packed.size());
    j.jrnal = std::move(packed);
    return true;
  }

  // The new TRANS and JRNAL, each written whole beside the old one and
  // renamed over it; the rollback scope makes the pair one change.
  void write_journal(const PackedJournal& j) {
    show(std::string(80, ' '), 12, 1);
    show("Rewriting Journal Entries", 12, 28);
    if (j.trans_written > 0) platform::replace_file(name("TRANS"), j.trans);
    // With no lines packed, j.jrnal equals the old bytes, so skipping the write loses nothing.
    if (j.lines > 0) platform::replace_file(name("JRNAL"), j.jrnal);
    for (std::int64_t i = 0; i < j.trans_written + j.lines; ++i) data::counted_write();
  }

  void set_counters(int accounts, const PackedJournal& j) {
    using namespace data::headr;
    header_[Accounts] = static_cast<std::int16_t>(accounts);
    header_[Entries] = static_cast<std::int16_t>(j.count[0] + j.count[1] + j.count[2]);
    header_[Lines] = static_cast<std::int16_t>(j.lines);
    const Record last[] = {LastAdjusting, LastReclass, LastTaxReclass};
    // The larger of count and highest number is kept: three entries reaching A007 give 7, while
    // four entries whose highest is 2 give 4.
    for (int t = 0; t < 3; ++t)
      header_[last[t]] = static_cast<std::int16_t>(std::max(j.count[t], j.highest[t]));
    // Set on every run, even when nothing was repaired; the summary asks the user for the posting
    // run.
    header_[PostingNeeded] = 1;
  }

  void summary(const PackedJournal& j) {
    using namespace data::headr;
    f_.SHOWTITLE("");
    show("Your Files have been reorganized and the system information updated.", 6, 8);
    show("Remember to run the POSTING Procedure on the LEAD SHEET MENU", 8, 13);
    show("before running any reports.", 9, 13);
    const std::pair<const char*, int> rows[] = {
        {"Number of Accounts...........................", header_[Accounts]},
        {"Number of Lead Sheets........................", header_[LeadSheets]},
        {"Number of Lead Sheet Subcodes Descriptions...", header_[Subcodes]},
        {"Number of Option Code 1 Descriptions.........", header_[Option1Codes]},
        {"Number of Option Code 2 Descriptions.........", header_[Option2Codes]},
        {"Number of Tax Code Descriptions..............", header_[TaxCodes]},
        {"Number of Debits & Credits...................", static_cast<int>(j.lines)},
        {"Last AJE number used.........................", header_[LastAdjusting]},
        {"Last RJE number used.........................", header_[LastReclass]},
        {"Last TJE number used.........................", header_[LastTaxReclass]},
    };
    int row = 11;
    for (const auto& [label, count] : rows) show(label + lib::basic_str(count), row++, 16);
    show("     Press any key", 24, 27);
    platform::wait_key();
  }

  lib::Frame& f_;
  lib::ChainBlock& block_;
  data::HeaderCounters& header_;
};

}  // namespace

// Expects the full 8 characters. The deleted mark and the blank number consist of printable
// characters, so they must be tested before the scan, which would call both of them valid.
AccountClass account_class(std::string_view number) {
  if (number == data::kDeletedAccount) return AccountClass::Deleted;
  if (number == std::string_view("        ")) return AccountClass::Blank;
  for (char c : number) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) return AccountClass::Malformed;
  }
  return AccountClass::Valid;
}

// The sign's blank is written as text, so n is expected to be zero or more: 3 and 120 give " 3 of
// 120".
std::string progress_text(std::int64_t n, std::int64_t count) {
  // STR$ of a count: its digits after the blank of its sign.
  return " " + std::to_string(n) + " of " + std::to_string(count);
}

void reorganize_data_files(ToolkitsRun& run) { Reorganizer(run).reorganize(); }

}  // namespace kova::yearend
