/*
 * Keeps the line and description records of a report sorted in files that are read and written by
 * record number. A halving search reads records into the shared areas of files_ and leaves a match
 * there, with its number in found_record. Inserting and deleting shift the records behind the
 * place by one. The counts in the setup tell how many records from 1 up are in use, so an insert
 * or delete changes the data file and the setup file together in one rollback scope. New contents
 * come from line_hold and desc_hold, which must be filled before a record is added or changed.
 */
#include "stmtgen/sortedfile.h"

#include <algorithm>

#include "data/reportfile.h"
#include "data/rollback.h"

namespace kova::stmtgen {

// The messages of a routine's failed steps (nullptr: none shown).
struct SortedFiles::Texts {
  const char* read;
  const char* write;
  const char* setup;
};

namespace {

// The two texts differ by one blank, which tells a failure in the halving from one in the scan
// after it.
const char* const kSearchRead = "SEARCH ERROR:  reading file";
const char* const kScanRead = "SEARCH ERROR:  reading  file";

// Descriptions count their letters A 1, B 2, C 3.
std::int16_t letter_number(char letter) { return static_cast<std::int16_t>(letter - 'A' + 1); }

}  // namespace

int SortedFiles::failed(const char* text) const {
  if (text) messages_.message_box(text);
  return -1;
}

// A reference into the setup area: changing it alters the count in memory, and write_setup_counts
// then stores it.
std::int16_t& SortedFiles::count(int type) {
  return type == ftype::Lines ? files_.setup.LineCount : files_.setup.DescCount;
}

// Judges the record last read into the area: a negative result means it stands before the key, a
// positive one after it.
int SortedFiles::compare(int type, const Key& key) const {
  if (type == ftype::Lines) return files_.line.Number - key.line;
  return data::desc_key(files_.desc.Line, files_.desc.Letter)
      .compare(data::desc_key(static_cast<std::int16_t>(key.line), key.letter));
}

// Returns the record number, 0 for no match and -1 if compare gave no result. With count 10, stop
// 1 and the match at 10, the halving tries 5, 7, 8 and 9, then the scan tries 9 and 10; without
// the scan an end could go uncompared. stop must be at least 1, since ends one apart no longer
// move.
int halving_search(int count, int stop,
                   const std::function<std::optional<int>(int n, bool scanning)>& compare) {
  int mid = (count + 1) / 2;
  // An empty file ends here, before any read.
  if (mid == 0 || mid > count) return 0;
  int lo = 1, hi = count;
  for (;;) {
    const std::optional<int> c = compare(mid, false);
    if (!c) return -1;
    if (*c == 0) return mid;
    (*c > 0 ? hi : lo) = mid;
    if (hi - lo <= stop) break;
    mid = (lo + hi) / 2;
  }
  for (int i = lo; i <= hi; ++i) {
    const std::optional<int> c = compare(i, true);
    if (!c) return -1;
    if (*c == 0) return i;
  }
  return 0;
}

SortedFiles::Found SortedFiles::search(int type, int count, const Key& key) {
  // The halving stops when 2 (lines) or 1 (descriptions) records are left
  // between its ends.
  const int found = halving_search(count, type == ftype::Lines ? 2 : 1,
                                   [&](int n, bool scanning) -> std::optional<int> {
                                     if (files_.read_data_record(type, n) < 0) {
                                       failed(scanning ? kScanRead : kSearchRead);
                                       return std::nullopt;
                                     }
                                     return compare(type, key);
                                   });
  files_.found_record = std::max(found, 0);
  return found > 0 ? Found::Yes : found == 0 ? Found::No : Found::Failed;
}

// 1 stands for a missing record as well as for a failed read, which has already shown its message.
int SortedFiles::search_line(int type, int count, int line) {
  return search(type, count, {line, 0}) == Found::Yes ? 0 : 1;
}

int SortedFiles::search_desc(int type, int count, int line, char letter) {
  return search(type, count, {line, letter}) == Found::Yes ? 0 : 1;
}

int SortedFiles::locate_line(int type, int count, int line) {
  int lo = 1, hi = count;
  while (hi - lo > 2) {
    const int mid = (lo + hi) / 2;
    if (files_.read_data_record(type, mid) < 0) {
      failed(kSearchRead);
      return 1;
    }
    const int c = files_.line.Number - line;
    if (c == 0) return mid;
    (c > 0 ? hi : lo) = mid;
  }
  // Forward from the lower end to the line or the first one above it.
  int i = lo;
  for (; i <= count; ++i) {
    if (files_.read_data_record(type, i) < 0) {
      failed(kScanRead);
      break;
    }
    if (files_.line.Number == line) return i;
    if (files_.line.Number > line) break;
  }
  return std::max(i - 1, 1);
}

// A description takes its key from the arguments. A line does not, so line_hold must already carry
// the number that fits its place.
int SortedFiles::write_holding(int type, int n, const Key& key) {
  if (type == ftype::Lines) {
    files_.line = files_.line_hold;
  } else {
    files_.desc_hold.Line = static_cast<std::int16_t>(key.line);
    files_.desc_hold.Letter = key.letter;
    files_.desc = files_.desc_hold;
  }
  return files_.write_data_record(type, n);
}

// Commits unless the step returned a negative status. The scope is given only the files, so the
// count in memory is put back here if the step or the commit fails.
template <class Step>
int SortedFiles::as_one_change(int type, const char* operation, Step&& step) {
  data::RollbackScope scope(operation, {files_.file_name(type), files_.file_name(ftype::Setup)});
  const std::int16_t before = count(type);
  const int status = step();
  if (status >= 0 && scope.commit()) return status;
  count(type) = before;
  return status < 0 ? status : -1;
}

int SortedFiles::insert(int type, const Key& key, const Texts& texts) {
  return as_one_change(type, "INSERT", [&] { return insert_records(type, key, texts); });
}

int SortedFiles::remove(int type, const Key& key, const Texts& texts) {
  return as_one_change(type, "DELETE", [&] { return remove_records(type, key, texts); });
}

int SortedFiles::insert_records(int type, const Key& key, const Texts& texts) {
  const int n = count(type);
  switch (search(type, n, key)) {
    case Found::Yes:
      messages_.show_message(msg::AlreadyExists);
      return -1;
    case Found::Failed:
      return -1;
    case Found::No:
      break;
  }
  int status = 0;
  int place = 1;  // where the new record goes
  // Runs from the last record down, so each one is copied up before its slot is overwritten. With
  // keys 10, 20 and 30 and 25 to insert, 30 goes to slot 4, 20 stops the loop and place becomes 3.
  // If no key is smaller, place stays 1.
  for (int i = n; i >= 1; --i) {
    if (files_.read_data_record(type, i) < 0) return failed(texts.read);
    const int c = compare(type, key);
    if (c == 0) {
      // Only an unsorted file gets here: nothing more is moved.
      messages_.show_message(msg::AlreadyExists);
      return -1;
    }
    if (c < 0) {
      place = i + 1;
      break;
    }
    if ((status = files_.write_data_record(type, i + 1)) < 0) return failed(texts.write);
  }
  if ((status = write_holding(type, place, key)) < 0) return failed(texts.write);
  ++count(type);
  if (files_.write_setup_counts() < 0) return failed(texts.setup);
  return status;
}

int SortedFiles::remove_records(int type, const Key& key, const Texts& texts) {
  const int n = count(type);
  switch (search(type, n, key)) {
    case Found::No:
      return 1;
    case Found::Failed:
      return -1;
    case Found::Yes:
      break;
  }
  // Deleting record 2 of 4 copies 3 to 2 and 4 to 3. If the last record goes, the loop does not
  // run and the area still holds it from the search.
  for (int j = files_.found_record + 1; j <= n; ++j) {
    if (files_.read_data_record(type, j) < 0) return failed(texts.read);
    if (files_.write_data_record(type, j - 1) < 0) return failed(texts.write);
  }
  // The area holds the last record: its copy in the freed slot is marked.
  (type == ftype::Lines ? files_.line.Type : files_.desc.Letter) = data::kDeletionMark;
  if (files_.write_data_record(type, n) < 0) return failed(texts.write);
  --count(type);
  if (files_.write_setup_counts() < 0) return failed(texts.setup);
  return 0;
}

int SortedFiles::add_line(int line) {
  static const Texts texts{"ADD_LINE ERROR:  reading LINE file",
                           "ADD_LINE ERROR:  writing LINE file",
                           "ADD_LINE ERROR:  writing SETUP file"};
  return insert(ftype::Lines, {line, 0}, texts);
}

int SortedFiles::delete_line(int line) {
  static const Texts texts{"CNG_LINE ERROR:  reading LINE file",
                           "CNG_LINE ERROR:  writing LINE file", nullptr};
  return remove(ftype::Lines, {line, 0}, texts);
}

// The held line takes the letter's number as its count: 'C' gives 3. Only line_hold changes here;
// cng_line writes it to the file.
int SortedFiles::add_desc(int line, char letter) {
  static const Texts texts{"ADD_DESC ERROR:  reading DESC file",
                           "ADD_DESC ERROR:  writing DESC file",
                           "ADD_DESC ERROR:  writing SETUP file"};
  const int status = insert(ftype::Descs, {line, letter}, texts);
  if (status >= 0) files_.line_hold.DescCount = letter_number(letter);
  return status;
}

int SortedFiles::del_desc(int line, char letter) {
  static const Texts texts{"CNG_DESC ERROR:  reading DESC file",
                           "CNG_DESC ERROR:  writing DESC file",
                           "DEL_DESC ERROR:  writing SETUP file"};
  const int status = remove(ftype::Descs, {line, letter}, texts);
  if (status == 0) files_.line_hold.DescCount = 0;
  return status;
}

// Overwrites the record where it stands, so line_hold must carry the same line number or the file
// loses its order.
int SortedFiles::cng_line(int line) {
  if (search_line(ftype::Lines, files_.setup.LineCount, line) != 0) return 1;
  if (write_holding(ftype::Lines, files_.found_record, {line, 0}) < 0)
    return failed("CNG_LINE ERROR:  writing LINE file\n");
  return 0;
}

int SortedFiles::get_desc(int line, char letter) {
  // The search leaves the record it found in the area.
  return search_desc(ftype::Descs, files_.setup.DescCount, line, letter);
}

int SortedFiles::cng_desc(int line, char letter) {
  if (search_desc(ftype::Descs, files_.setup.DescCount, line, letter) != 0) return 1;
  if (write_holding(ftype::Descs, files_.found_record, {line, letter}) < 0)
    return failed("CNG_DESC ERROR:  writing DESC file\n");
  return 0;
}

// Returns 1 for yes, 0 for no and -1 if the field gave -1. The 40 cells cleared from column 22
// include the answer at column 50.
int SortedFiles::confirm_delete() {
  constexpr int kRow = 23, kPromptCol = 22, kAnswerCol = 50, kPromptWidth = 40;
  input_.write_text("Delete this record?  (Y/N) ", kRow, kPromptCol);
  FieldValue answer = 'N';
  const int r = input_.qwgets_letters(answer, kRow, kAnswerCol, 1, true, 'C', 'O', "YN", 'N');
  input_.clear_area(kRow, kPromptCol, kPromptWidth);
  if (r == -1) return -1;
  return answer == FieldValue{'Y'} ? 1 : 0;
}

}  // namespace kova::stmtgen
