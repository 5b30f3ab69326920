// The calculation of a report run: the chart held in memory, the key array
// of the accounts the report can use (sorted by their code of the report's
// code type), the key form of codes and ranges, the column descriptions,
// the value cache, the divisors of percent and ratio columns and the
// amounts of one report line.
//
// Amounts are summed in whole cents, as the chart holds them; a line's
// amount columns are turned into whole currency units once, at the end of
// the line, so that rounding a key group to a whole unit sees exact sums.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/reportfile.h"

namespace kova::stmtgen {

// A code in key form, blank-padded to its width: codes compare as if both
// were padded, so a typed "A" meets the stored option code "A    ".
constexpr std::size_t kKeyWidth = 6;
using Key = std::array<char, kKeyWidth>;
Key make_key(std::string_view text);
int compare_keys(const Key& a, const Key& b);
inline constexpr std::string_view kEndMarker = "~~~~~";

// The chart of accounts read whole: record n (from 1) as stored.
class ChartImage {
 public:
  ChartImage() = default;
  // The stored bytes; `count` records are used (cut to what the bytes hold).
  ChartImage(std::string bytes, int count);
  int count() const { return count_; }
  std::string_view text(int n, std::size_t offset, std::size_t length) const;
  std::string_view number(int n) const { return text(n, 0, 8); }
  std::string_view title(int n) const { return text(n, 8, 18); }
  std::string_view type(int n) const { return text(n, 28, 2); }
  // The lead sheet code, ending after its first character when the second
  // is a blank.
  std::string_view lead(int n) const;
  std::string_view option1(int n) const { return text(n, 34, 5); }
  std::string_view option2(int n) const { return text(n, 39, 5); }
  std::string_view subcode(int n) const { return text(n, 210, 5); }
  std::string_view tax_code(int n) const { return text(n, 215, 5); }
  // The code of the code type: "1" subcode, "2" lead sheet code, "3" and
  // "4" option codes 1 and 2, another the tax code.
  std::string_view code(int n, char code_type) const;
  // Balance item 1 to 12 in cents; 0 for another item.
  double balance(int n, int item) const;

 private:
  std::string bytes_;
  int count_ = 0;
};

// One entry of the key array.
struct LeadKey {
  Key key{};
  bool group_start = true;
  char type = ' ';   // the first letter of the account type
  bool used = false;
  int record = 0;    // chart record number, 0 for the end marker
  int slot = -1;     // first cached value, -1 when not cached
};

// The key array: the selected accounts sorted by key (accounts of equal
// keys in chart order), the end marker behind them, and for balance-sheet
// and income-statement reports the chart's other accounts behind that.
struct KeyArray {
  std::vector<LeadKey> entries;
  int count = 0;  // selected accounts
};

// The selection type of a partial printout designator, 0 for another.
int designator_type(char designator);
// 0 when the field lies in the partial selection: equal to the first text
// when the second is empty, else from the first to the second; 1 otherwise.
int in_partial_range(std::string_view field, const std::array<std::string, 2>& partial);
// A leading "}" for a code whose second character is a letter.
std::string mark_alpha_code(std::string code);
// A range bound of code types "1" and "2" in key form: "10" becomes "10---"
// (or "10}}}" with `fill` "}" for a divisor's end bound), a lettered code
// gets its brace.
std::string normalize_bound(std::string bound, char fill = '-');
// The five ranges of a line record, for code types "1" and "2".
void normalize_ranges(data::ReportLine& line);
// A bound of code type "2" cut to the lead sheet code.
std::string cut_to_lead_code(std::string bound);
// The rounding code in the form of the bounds it is compared with.
std::string rounding_key(std::string_view typed, char code_type);

// Fills the key array. Returns the selection count, -1 for a bad code type
// or designator (after `message`) or when `interrupted` says the user quit.
int select_accounts(const ChartImage& chart, char code_type, int selection_type,
                    const std::array<std::string, 2>& partial, char statement_type,
                    KeyArray& keys, const std::function<bool()>& interrupted = {},
                    const std::function<void(const char*)>& message = {});
// Position from which a forward scan finds the first key not below
// `start`: one below it, -1 when it is the first entry.
int find_first_key(const KeyArray& keys, const Key& start);

constexpr int kTerms = 10;
namespace coltype {
constexpr int Amount = 0, Percent = 1, Ratio = 2, Unused = 3;
}

struct ColumnSpec {
  int type = coltype::Amount;
  std::array<int, kTerms> signs{};
  std::array<int, kTerms> items{};
  int base = 0;
  int lead = 0;          // the formula's leading number
  double amount = 0;     // the line's amount (whole currency units after a line)
  double divisor = 0;    // percent and ratio columns, in cents
  double rounding = 0;   // amount columns of a balance sheet, in cents
};

// Fills up to ten signs and items; -1 at a character other than digits,
// "+", "-" and blanks (the terms read before it stay), else 0.
int parse_formula(std::array<int, kTerms>& signs, std::array<int, kTerms>& items,
                  std::string_view formula);
// Rounds to a whole number, halves away from zero.
double round_whole(double value);

// A report run's calculation over the key array.
class ReportCalc {
 public:
  ReportCalc(const ChartImage& chart, KeyArray& keys) : chart_(chart), keys_(keys) {}

  // Returns false when a formula holds a bad character (its column keeps
  // the terms read before it).
  bool parse_column_formulas(const data::ReportSetup& setup, int in_use);
  void build_amount_cache();
  void compute_divisors(const data::ReportSetup& setup);
  // The amounts of a line record whose ranges are in key form; with
  // `audit` the chart record numbers summed are appended (" %d").
  void accumulate_line(const data::ReportLine& line, std::string* audit);
  // The value of a key entry for column c (from 0), in cents.
  double entry_value(const LeadKey& entry, int c) const;

  std::array<ColumnSpec, 4> columns{};
  int column_count = 0;
  bool pennies = false;
  char code_type = '1';
  std::string round_key;  // empty: none

 private:
  ColumnSpec& columns_at(int c) { return columns[static_cast<std::size_t>(c)]; }
  double account_column_value(int record, const ColumnSpec& column) const;
  double divisor_value(int base, data::ReportRange range, double rounding) const;
  bool takes_rounding(const std::string& start, const std::string& end) const;

  const ChartImage& chart_;
  KeyArray& keys_;
  std::vector<double> cache_;
};

}  // namespace kova::stmtgen
