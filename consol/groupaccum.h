// The accumulation of the grouping consolidation: each client's accounts
// added into the totals of their grouping codes under the chosen key, and
// the table of grouping codes that grows over all clients of a run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/consolfiles.h"
#include "data/header.h"
#include "lib/chainblock.h"

namespace kova::platform {
class TextFile;
}
namespace kova::lib {
class Frame;
}

namespace kova::consol {

struct WordBarMemory;

inline constexpr std::string_view kBlankCode = "BLANK";
inline constexpr int kKeptExclusions = 50;

// One grouping code: its side ('C' balance sheet, 'D' income), the type and
// description of the account that brought it in, and the current client's
// total in currency units.
struct GroupingCode {
  std::string code;
  char side = 'C';
  std::string type;
  std::string description;
  double total = 0;
};

// The table of grouping codes in ascending code order (compared by
// character codes; a code that begins a longer one sorts first). Each code
// keeps the entry it was given when it came in, so that the accounts find
// their code through an index without a search; positions count in code
// order.
class GroupingTable {
 public:
  int size() const { return static_cast<int>(entries_.size()); }
  // The code at position k, 1 to size().
  const GroupingCode& at(int k) const { return entries_[order_[static_cast<std::size_t>(k - 1)]]; }
  // The position of a code, 0 when the table does not hold it.
  int lookup_code(std::string_view code) const;
  // The entry of a code for the additions, -1 when the table does not
  // hold it.
  int entry_of(std::string_view code) const;
  // Puts a code the table does not hold at its place, with the side and
  // type by `account_type` ("BLANK": balance sheet, blank type) and its
  // description; returns its entry.
  int add_code(std::string_view code, std::string_view account_type, std::string description);
  // Adds an amount to an entry's total, rounded to whole cents.
  void add(int entry, double amount);
  // The client's block: every code with its total, in code order; the
  // totals go back to 0.
  std::vector<data::CodeTotal> take_totals();

  int balance_codes = 0;
  int income_codes = 0;

 private:
  // The index: open addressing over twice the codes the table may hold,
  // each slot a packed code (0: free) and its entry.
  static constexpr std::size_t kSlots = 1024;
  std::size_t slot_of(std::uint64_t key) const;

  std::vector<GroupingCode> entries_;  // in the order the codes came in
  std::vector<std::size_t> order_;     // entries in code order
  std::vector<std::uint64_t> slot_keys_ = std::vector<std::uint64_t>(kSlots, 0);
  std::vector<int> slot_entries_ = std::vector<int>(kSlots, -1);
};

// The side of an account type: the type's first place in
// "INEN  ACANLCLNRNRC" above 4 is the balance sheet.
char side_of_type(std::string_view type);
// The total after an addition: rounded to whole cents.
double rounded_sum(double total, double amount);

// The grouping code of a stored chart record under key 1-7, its trailing
// blanks removed (empty for a blank code).
std::string_view code_of_record(std::string_view record, int key);
// The chosen balance (1-12) of a stored chart record in currency units.
double account_balance(std::string_view record, int balance);

// Descriptions without a code file: key 3 by the account type, key 4 by
// the analytical review code's value.
std::string account_type_description(std::string_view type);
std::string review_code_description(std::string_view review_code);

// A source client as the consolidation reads it: its files by the block's
// data path and extension, read whole and only read. A missing file is none
// (no file is ever created in a source folder).
class SourceClient {
 public:
  explicit SourceClient(const lib::ChainBlock& block);
  // Whether the data path names a folder that exists.
  bool folder_exists() const { return folder_exists_; }
  // The chart header; zeros when there is none.
  data::HeaderCounters header() const;
  // The client record's bytes, read once; none when there is no client
  // record.
  const std::optional<std::string>& client_record();
  // The chart's bytes (empty when there is none).
  std::string chart() const;
  // The description of a new code (`describe_code`) under key 1-7, from the
  // code file read on first use; `record` is the account that brings it in.
  std::string describe_code(int key, std::string_view code, std::string_view record);

 private:
  std::optional<std::string> read(std::string_view stem) const;
  const std::string& code_file(std::string_view stem);

  lib::ChainBlock block_;
  bool folder_exists_ = false;
  data::HeaderCounters header_;
  std::optional<std::optional<std::string>> client_record_;
  std::vector<std::pair<std::string, std::string>> code_files_;
};

// What the client loop gathers over a run.
struct GroupingRun {
  int key = 1;
  int balance = 1;
  bool exclude = true;
  GroupingTable table;
  // Each processed client's block of totals by code, in processing order.
  std::vector<std::vector<data::CodeTotal>> client_totals;
  std::vector<std::string> client_names;
  std::string last_fiscal_year_end;
  // Called for each account with a blank code, with its chosen balance
  // (the blank-code listing).
  std::function<void(std::string_view record, double balance)> on_blank_code;
  // The current client's excluded accounts: their count and the record
  // numbers of the first 50.
  int excluded = 0;
  std::vector<std::int64_t> excluded_records;
};

// The chart's accounts one by one into the table, with the progress on the
// screen and the Esc check; then the client's block to CONSOL.SEQ and to
// `run.client_totals`. False when the user stopped. More than 500 codes end
// the program with the too-many-codes screen.
bool accumulate_client(lib::Frame& frame, GroupingRun& run, SourceClient& client,
                       const data::HeaderCounters& header, WordBarMemory& bars,
                       platform::TextFile& seq);

// The client's block as CONSOL.SEQ holds it: one write.
bool write_client_block(const std::vector<data::CodeTotal>& totals, platform::TextFile& seq);

}  // namespace kova::consol
