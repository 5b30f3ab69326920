/*
 * Reorders the chart file by the first 8 bytes of each record without moving records during the
 * sort itself. The counted records are copied to memory, their numbers become integer keys paired
 * with an index, and the shared Shell sort orders those pairs while its callbacks drive the
 * progress screen. The resulting index order builds the new image, which replaces the file in one
 * call before the completion screen waits for a key. Bytes beyond the counted records are carried
 * over at their old offset.
 */
#include "data/sortch.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/chart.h"
#include "data/fields.h"
#include "data/shellsort.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::data {

namespace {

constexpr int kListedDuplicates = 15;

// An account number as a number whose order is the text order of its bytes.
struct Entry {
  std::uint64_t key;
  std::uint32_t index;
};

// Packs the bytes with the first one highest, so integer order equals byte order: "12" gives
// 0x3132. Eight bytes fill the 64 bits; a longer text would lose its first bytes. The cast to
// unsigned char keeps a byte above 127 from sign-extending over the bytes already packed.
std::uint64_t key_of(std::string_view number) {
  std::uint64_t k = 0;
  for (char c : number) k = (k << 8) | static_cast<unsigned char>(c);
  return k;
}

const std::uint64_t kDeletedKey = key_of(kDeletedAccount);

std::string right6(long value) {
  std::string s = std::to_string(value);
  return s.size() < 6 ? std::string(6 - s.size(), ' ') + s : s;
}

class SortDisplay {
 public:
  explicit SortDisplay(int count) : attr_(platform::video().colour()) {
    auto& v = platform::video();
    v.show_cursor(true);
    put(10, 30, "Sorting...Please Wait");
    put(12, 30, "Total accounts:");
    put(13, 30, "Duplicates:");
    put(14, 30, "Completed:");
    show_count(count);
    show_progress();
  }

  void halved(std::size_t gap) {
    // Progress counts halvings, not work done: for 100 records the gaps 50, 25, 12, 6, 3 and 1
    // show 10 to 60, and gap 0 jumps to 100. The cap of 90 keeps 100 for the end.
    percent_ = gap == 0 ? 100 : std::min(percent_ + 10, 90);
    show_progress();
  }

  void duplicate(std::string_view number) {
    ++duplicates_;
    // The counter is raised first, so numbers 1 to 14 go to rows 9 to 22 and the 15th onward
    // writes the row 23 notice.
    if (duplicates_ < kListedDuplicates) {
      put(8, 62, "Duplicates:");
      put(8 + duplicates_, 65, number);
    } else {
      put(23, 62, "Plus more...");
    }
  }

  void show_count(int count) { put(12, 45, right6(count)); }

  void complete(int count) {
    auto& v = platform::video();
    v.beep();
    show_count(count);
    put(20, 17, "The Lead Sheet Posting Procedure needs to done.");
    put(23, 25, "Sort Complete...Press any key");
    v.locate(23, 54);
    platform::wait_key();
  }

 private:
  void put(int row, int col, std::string_view text) { platform::video().put(row, col, text, attr_); }
  void show_progress() {
    put(13, 45, right6(duplicates_));
    put(14, 45, right6(percent_) + "%");
    platform::video().locate(14, 52);
  }

  std::uint8_t attr_;
  int duplicates_ = 0;
  int percent_ = 0;
};

// Records 1..count of the chart image, each made a full record.
std::string counted_records(std::string_view file, int count) {
  std::string out;
  out.reserve(static_cast<std::size_t>(count) * kChartRecordLength);
  for (int r = 0; r < count; ++r) {
    const std::size_t start = static_cast<std::size_t>(r) * kChartRecordLength;
    const std::string_view stored = start < file.size() ? file.substr(start, kChartRecordLength)
                                                        : std::string_view{};
    // Equal lengths matter here: number_of and reordered find a record by multiplying its index by
    // the record length.
    if (stored.size() == kChartRecordLength) {
      out.append(stored);
    } else {
      out.append(completed(stored, empty_chart_record()));
    }
  }
  return out;
}

std::string_view number_of(std::string_view records, std::uint32_t index) {
  return records.substr(static_cast<std::size_t>(index) * kChartRecordLength, 8);
}

// The records' numbers sorted, the display following the sort.
std::vector<Entry> sorted_entries(std::string_view records, SortDisplay& display) {
  std::vector<Entry> entries(records.size() / kChartRecordLength);
  for (std::uint32_t i = 0; i < entries.size(); ++i) entries[i] = {key_of(number_of(records, i)), i};
  diminishing_increment_sort(
      entries,
      [](const Entry& a, const Entry& b) { return a.key < b.key ? -1 : a.key > b.key ? 1 : 0; },
      [&](std::size_t gap) { display.halved(gap); },
      [&](const Entry& e) {
        if (e.key != kDeletedKey) display.duplicate(number_of(records, e.index));
      });
  return entries;
}

}  // namespace

bool SORTCH(std::string_view chart_name, int& count) {
  if (chart_name.empty() || count <= 1) return true;
  SortDisplay display(count);

  // A chart that cannot be opened or read is left alone: sorting what was
  // not read would write blanks over it. Opening creates a missing chart.
  std::string file;
  if (!platform::RecordFile().open(chart_name, kChartRecordLength) ||
      !platform::read_file(chart_name, file))
    return false;
  // A count beyond the records the file holds would sort blank records in
  // front of the accounts and grow the chart; only the records held count.
  const auto held = static_cast<int>((file.size() + kChartRecordLength - 1) / kChartRecordLength);
  count = std::min(count, held);
  const std::string records = counted_records(file, count);
  const std::vector<Entry> entries = sorted_entries(records, display);

  // Only deleted keys at the very end are dropped: with 5 records and the last 2 deleted, kept is
  // 3. The dropped records stay in the file.
  int kept = count;
  while (kept > 0 && entries[static_cast<std::size_t>(kept) - 1].key == kDeletedKey) --kept;

  std::vector<std::uint32_t> order(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) order[k] = entries[k].index;
  std::string sorted = reordered(records, kChartRecordLength, order);
  if (file.size() > sorted.size()) sorted.append(std::string_view(file).substr(sorted.size()));
  if (!platform::replace_file(chart_name, sorted)) return false;

  count = kept;
  display.complete(count);
  return true;
}

}  // namespace kova::data
