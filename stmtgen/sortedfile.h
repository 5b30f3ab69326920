// Sorted line and description maintenance: the line file and the
// description file of a report are kept sorted on disk, record by record,
// through the data-file layer. Searches halve the live records (1 to the
// setup's count); an insertion moves the records behind its place up one
// slot, a deletion moves them down one and marks the freed last slot "~".
//
// Every routine that changes a count writes both counts of the setup at
// once (and nothing else of it). An insertion or deletion stops at its
// first failed read or write, after its message, and changes the count
// only when all its record writes succeeded. Each insertion or deletion
// with the counts it writes is one change of the files (a rollback scope,
// which joins the caller's when one is open): a crash or a failed step
// leaves the files as they were before it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "stmtgen/datafile.h"
#include "stmtgen/fieldinput.h"
#include "stmtgen/messages.h"

namespace kova::stmtgen {

// The binary search of the statement generator's sorted files over records
// 1 to count: mid = (count + 1) / 2, then halving (lo or hi becomes mid)
// until `stop` or fewer records lie between lo and hi, then a scan of lo to
// hi. `compare(n, scanning)` reads record n and gives its key against the
// one sought (below 0, 0 equal, above 0), or nothing when the read failed.
// Returns the record found, 0 when none is, -1 after a failed read.
int halving_search(int count, int stop,
                   const std::function<std::optional<int>(int n, bool scanning)>& compare);

class SortedFiles {
 public:
  SortedFiles(DataFiles& files, const Messages& messages, FieldInput& input)
      : files_(files), messages_(messages), input_(input) {}

  // 0 found (the layer's found record is its record), 1 not found (found
  // record 0); a failed read shows its message and does not find.
  int search_line(int type, int count, int line);
  // Where a forward scan for a line starts: the line's record when it
  // exists, else a record at or before the first line above it; at least 1.
  int locate_line(int type, int count, int line);
  // Inserts the holding copy of the line area as line `line`: the status of
  // the last write (0 or more), or -1 for a line that exists (message 14) or
  // a failed read or write.
  int add_line(int line);
  // Writes the holding copy over line `line`: 0, 1 not found, -1 failed.
  int cng_line(int line);
  // Removes line `line` (not its descriptions): 0, 1 not found, -1 failed.
  int delete_line(int line);

  int search_desc(int type, int count, int line, char letter);
  // 0 with the description read into the description area, or 1.
  int get_desc(int line, char letter);
  // Inserts the description holding copy as (line, letter); the line's
  // holding copy then counts that many descriptions (A 1, B 2, C 3).
  int add_desc(int line, char letter);
  int cng_desc(int line, char letter);
  // Removes (line, letter); the line's holding copy then counts none.
  int del_desc(int line, char letter);

  // "Delete this record?  (Y/N) ": 1 yes, 0 no, -1 Esc.
  int confirm_delete();

 private:
  struct Key {
    int line;
    char letter;  // descriptions only
  };
  struct Texts;
  enum class Found { Yes, No, Failed };

  // The area's record against the key: below 0, equal 0, above 0.
  int compare(int type, const Key& key) const;
  Found search(int type, int count, const Key& key);
  int insert(int type, const Key& key, const Texts& texts);
  int remove(int type, const Key& key, const Texts& texts);
  int insert_records(int type, const Key& key, const Texts& texts);
  int remove_records(int type, const Key& key, const Texts& texts);
  // Runs an insertion or deletion of a record of `type` as one change; a
  // step that fails or does not commit leaves the count as it was.
  template <class Step>
  int as_one_change(int type, const char* operation, Step&& step);
  // Copies the holding copy into the area and writes it as record n.
  int write_holding(int type, int n, const Key& key);
  std::int16_t& count(int type);
  // The message of a failed step; returns -1.
  int failed(const char* text) const;

  DataFiles& files_;
  const Messages& messages_;
  FieldInput& input_;
};

}  // namespace kova::stmtgen
