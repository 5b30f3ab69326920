/*
 * Selects the chart accounts for a report, sorts them by code and adds their balances into the
 * columns of each report line. select_accounts turns a ChartImage into a KeyArray, over which
 * ReportCalc works with binary searches on normalized bounds. Bounds and keys must go through the
 * same marking and padding, or they do not meet. parse_column_formulas comes first, then the
 * optional build_amount_cache, then compute_divisors, whose results accumulate_line needs for
 * percent and ratio columns. Sums are kept in hundredths until the last step of accumulate_line.
 */
#include "stmtgen/reportcalc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "data/mbf.h"

namespace kova::stmtgen {

namespace {

constexpr std::size_t kRecord = 240;
// Record offsets of balance items 1 to 12. Items 11 and 12 lie apart from the first ten, so an
// offset cannot be worked out from the item number alone.
constexpr std::size_t kBalanceOffsets[12] = {50, 58, 66, 74, 82, 90, 98, 106, 114, 122, 194, 202};
constexpr int kColumns = 4;

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool usable_field(std::string_view f) { return !f.empty() && !is_white(f.front()); }
bool has_subcode(std::string_view subcode) { return usable_field(subcode); }

// Texts compared as if both were blank-padded to the longer one.
int compare_padded(std::string_view a, std::string_view b) {
  // "12" and "12   " compare equal. Bytes are compared unsigned, so characters above 127 come
  // after the plain letters.
  const std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(i < a.size() ? a[i] : ' ');
    const auto y = static_cast<unsigned char>(i < b.size() ? b[i] : ' ');
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// Gives a lead sheet code the five-character shape of a subcode key: "7" becomes "7 ---" and "12"
// becomes "12---".
std::string padded_lead(std::string_view lead) {
  std::string key(lead.substr(0, 2));
  if (key.size() < 2) key.resize(2, ' ');
  return key + "---";
}

// The account's field compared with the partial texts by selection type.
std::string_view compared_field(const ChartImage& chart, int n, int selection_type,
                                char code_type) {
  switch (selection_type) {
    case 1:
      return chart.number(n);
    case 4:
      return chart.lead(n);
    case 6:
      // An account without a subcode is compared by its lead sheet code, but only under code types
      // 1 and 2.
      if ((code_type == '1' || code_type == '2') && !has_subcode(chart.subcode(n)))
        return chart.lead(n);
      return chart.subcode(n);
    case 7:
      return chart.option1(n);
    case 8:
      return chart.option2(n);
    case 9:
      return chart.tax_code(n);
    default:
      return {};
  }
}

// The key field of an account, empty when it has none; `lead_key` tells
// that a code type "1" account is keyed by its lead sheet code.
std::string_view key_field(const ChartImage& chart, int n, char code_type, bool& lead_key) {
  lead_key = false;
  switch (code_type) {
    case '1':
      if (has_subcode(chart.subcode(n))) return chart.subcode(n);
      lead_key = true;
      return chart.lead(n);
    case '2':
      return chart.lead(n);
    case '3':
      return chart.option1(n);
    case '4':
      return chart.option2(n);
    default:
      return chart.tax_code(n);
  }
}

}  // namespace

// Longer texts are cut to the key width and shorter ones filled with blanks, so keys can be
// compared byte by byte.
Key make_key(std::string_view text) {
  Key key;
  key.fill(' ');
  std::memcpy(key.data(), text.data(), std::min(text.size(), kKeyWidth));
  return key;
}

int compare_keys(const Key& a, const Key& b) { return std::memcmp(a.data(), b.data(), kKeyWidth); }

// count is trusted only as far as the bytes reach. 500 bytes hold three records, the third
// incomplete; it is filled up with blanks, and bytes after the last counted record are dropped.
// The accessors therefore stay inside the buffer for n from 1 to count().
ChartImage::ChartImage(std::string bytes, int count) : bytes_(std::move(bytes)) {
  const auto held = static_cast<int>((bytes_.size() + kRecord - 1) / kRecord);
  count_ = std::clamp(count, 0, held);
  bytes_.resize(static_cast<std::size_t>(count_) * kRecord, ' ');
}

std::string_view ChartImage::text(int n, std::size_t offset, std::size_t length) const {
  return std::string_view(bytes_).substr(static_cast<std::size_t>(n - 1) * kRecord + offset,
                                         length);
}

// A one-character code comes back without its trailing blank: "7 " gives "7".
std::string_view ChartImage::lead(int n) const {
  const std::string_view code = text(n, 30, 2);
  return code[1] == ' ' ? code.substr(0, 1) : code;
}

// Unlike key_field, this gives a blank subcode as it is and does not fall back on the lead sheet
// code.
std::string_view ChartImage::code(int n, char code_type) const {
  switch (code_type) {
    case '1':
      return subcode(n);
    case '2':
      return lead(n);
    case '3':
      return option1(n);
    case '4':
      return option2(n);
    default:
      return tax_code(n);
  }
}

// An item outside 1 to 12 counts as 0, but n is not checked here and must be 1 to count().
double ChartImage::balance(int n, int item) const {
  if (item < 1 || item > 12) return 0;
  const std::size_t at = static_cast<std::size_t>(n - 1) * kRecord +
                         kBalanceOffsets[static_cast<std::size_t>(item - 1)];
  return data::mbf_to_double(reinterpret_cast<const unsigned char*>(bytes_.data() + at));
}

// Turns the designator typed on the print screen into a selection type; any unknown character
// selects the whole chart.
int designator_type(char designator) {
  switch (designator) {
    case '0':
      return 0;
    case '1':
      return 1;
    case '2':
      return 6;
    case '3':
      return 4;
    case '4':
      return 7;
    case '5':
      return 8;
    case '6':
      return 9;
    default:
      return 0;
  }
}

// Returns 0 when the field is inside and 1 when it is not. With an empty second text the field
// must match the first one, apart from trailing blanks.
int in_partial_range(std::string_view field, const std::array<std::string, 2>& partial) {
  if (partial[1].empty()) return compare_padded(field, partial[0]) == 0 ? 0 : 1;
  return compare_padded(field, partial[0]) >= 0 && compare_padded(field, partial[1]) <= 0 ? 0
                                                                                         : 1;
}

// A code with a letter in second place gets '}' in front, which sorts after digits and letters, so
// such codes follow all unmarked ones: "1A" becomes "}1A", while "10" stays.
std::string mark_alpha_code(std::string code) {
  if (code.size() >= 2 && is_letter(code[1])) code.insert(code.begin(), '}');
  return code;
}

// A bound of a lead sheet code alone is stretched by the fill character: with '}', "12" becomes
// "12}}}", while "12100" stays. Call it once per bound: "AB" filled with '-' becomes "}AB---", and
// a second pass would put another '}' in front.
std::string normalize_bound(std::string bound, char fill) {
  if (bound.size() < 3 || (is_white(bound[2]) && (bound.size() < 4 || is_white(bound[3])))) {
    bound.resize(2, ' ');
    bound += std::string(3, fill);
  }
  return mark_alpha_code(std::move(bound));
}

// Changes the line in place, so it must run only once for a line. A range with a blank start is
// emptied, and accumulate_line stops at the first such range.
void normalize_ranges(data::ReportLine& line) {
  for (data::ReportRange& r : line.Ranges) {
    if (r.Start.empty() || r.Start.front() == ' ') {
      r = {};
      continue;
    }
    r.Start = normalize_bound(r.Start);
    r.End = normalize_bound(r.End);
  }
}

// Takes a normalized bound back to its lead sheet code, the form that code type 2 keys have: "7
// ---" gives "7", "12---" gives "12" and "}AB---" gives "}AB".
std::string cut_to_lead_code(std::string bound) {
  if (bound.size() >= 2 && bound[1] == ' ')
    bound.resize(1);
  else if (!bound.empty() && bound.front() == '}')
    bound.resize(std::min<std::size_t>(bound.size(), 3));
  else
    bound.resize(std::min<std::size_t>(bound.size(), 2));
  return bound;
}

// Puts the typed code in the same form as the bounds, so takes_rounding can compare them. Codes of
// types 3 to 5 are used as typed.
std::string rounding_key(std::string_view typed, char code_type) {
  if (typed.empty()) return {};
  if (code_type != '1' && code_type != '2') return std::string(typed);
  std::string key = normalize_bound(std::string(typed));
  return code_type == '2' ? cut_to_lead_code(key) : key;
}

// Returns the number of selected accounts, or -1 for a bad code type or selection type or when
// interrupted. After an interruption the keys read so far are still sorted and counted.
int select_accounts(const ChartImage& chart, char code_type, int selection_type,
                    const std::array<std::string, 2>& partial, char statement_type,
                    KeyArray& keys, const std::function<bool()>& interrupted,
                    const std::function<void(const char*)>& message) {
  if (code_type < '1' || code_type > '5') {
    if (message) message("Please check code type");
    return -1;
  }
  static constexpr int kTypes[] = {0, 1, 4, 6, 7, 8, 9};
  if (std::find(std::begin(kTypes), std::end(kTypes), selection_type) == std::end(kTypes)) {
    if (message) message("Please check partial designator");
    return -1;
  }
  const int records = chart.count();
  // One slot more than there are records leaves room for the end marker. Selected accounts fill
  // the array from the front, the others from the back: of 5 records with 3 selected, slots 0 to 2
  // and 5 to 4 are used and the marker goes into slot 3.
  keys.entries.assign(static_cast<std::size_t>(records) + 1, LeadKey{});
  const bool keep_others = statement_type == 'B' || statement_type == 'I';
  const bool braces = code_type == '1' || code_type == '2';
  std::size_t front = 0, back = static_cast<std::size_t>(records);
  bool quit = false;
  for (int n = 1; n <= records && !quit; ++n) {
    bool lead_key = false;
    const std::string_view field = key_field(chart, n, code_type, lead_key);
    const bool candidate =
        selection_type == 0 ||
        in_partial_range(compared_field(chart, n, selection_type, code_type), partial) == 0;
    LeadKey entry;
    entry.record = n;
    entry.type = chart.type(n).front();
    if (candidate && usable_field(field)) {
      std::string key = lead_key ? padded_lead(field) : std::string(field);
      entry.key = make_key(braces ? mark_alpha_code(std::move(key)) : key);
      // Accounts outside the selection, or without a usable code, are kept only for statement
      // types B and I, and keys.count leaves them out.
      keys.entries[front++] = entry;
    } else if (keep_others) {
      entry.key = make_key(field);
      keys.entries[back--] = entry;
    }
    if (interrupted && interrupted()) quit = true;
  }
  LeadKey end;
  end.key = make_key(kEndMarker);
  // The summing loops look one entry ahead for group_start, so the last selected account needs
  // this marker behind it.
  keys.entries[front] = end;
  const auto first = keys.entries.begin();
  // A stable sort keeps accounts with the same key in chart order.
  std::stable_sort(first, first + static_cast<std::ptrdiff_t>(front),
                   [](const LeadKey& a, const LeadKey& b) { return compare_keys(a.key, b.key) < 0; });
  // A group is a run of equal keys; without pennies, rounding is done once per group and not per
  // account.
  for (std::size_t i = 1; i < front; ++i)
    keys.entries[i].group_start = compare_keys(keys.entries[i].key, keys.entries[i - 1].key) != 0;
  keys.count = static_cast<int>(front);
  return quit ? -1 : keys.count;
}

// Returns the index just before the first key not below start, so -1 when that key is the very
// first. Callers add 1 to begin there.
int find_first_key(const KeyArray& keys, const Key& start) {
  const auto first = keys.entries.begin();
  const auto found = std::lower_bound(
      first, first + keys.count, start,
      [](const LeadKey& e, const Key& k) { return compare_keys(e.key, k) < 0; });
  return static_cast<int>(found - first) - 1;
}

// "1+2-3" gives signs 1, 1, -1 and items 1, 2, 3. Terms beyond kTerms are counted but not stored.
// A character other than a digit, sign or blank returns -1, with the terms before it already
// filled in.
int parse_formula(std::array<int, kTerms>& signs, std::array<int, kTerms>& items,
                  std::string_view formula) {
  signs.fill(0);
  items.fill(0);
  std::size_t next_sign = 0, next_item = 0;
  if (!formula.empty() && is_digit(formula.front())) signs[next_sign++] = 1;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const char c = formula[i];
    if (c == '+' || c == '-') {
      if (next_sign < kTerms) signs[next_sign] = c == '+' ? 1 : -1;
      ++next_sign;
    } else if (is_digit(c)) {
      int item = c - '0';
      // At most two digits make an item, so "12" is item 12.
      if (i + 1 < formula.size() && is_digit(formula[i + 1])) item = item * 10 + (formula[++i] - '0');
      if (next_item < kTerms) items[next_item] = item;
      ++next_item;
    } else if (c != ' ') {
      return -1;
    }
  }
  return 0;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double round_whole(double value) { return std::trunc(value >= 0 ? value + 0.5 : value - 0.5); }

// The leading number decides the column's type. A percent or ratio column works on the nearest
// amount column before it: with contents 1, 13, 2, 14 the second column is based on the first and
// the fourth on the third. A bad formula makes the result false, but the remaining columns are
// still parsed.
bool ReportCalc::parse_column_formulas(const data::ReportSetup& setup, int in_use) {
  bool ok = true;
  int base = 0;
  column_count = std::clamp(in_use, 0, kColumns);
  for (int c = 0; c < column_count; ++c) {
    ColumnSpec& col = columns_at(c);
    const std::string& formula = setup.ColumnContents[static_cast<std::size_t>(c)];
    col.lead = std::atoi(formula.c_str());
    const std::size_t first = formula.find_first_not_of(' ');
    const bool leading_minus = first != std::string::npos && formula[first] == '-';
    if (!leading_minus && col.lead >= 1 && col.lead <= 12) {
      col.type = coltype::Amount;
      if (parse_formula(col.signs, col.items, formula) != 0) ok = false;
      base = c;
    } else if (!leading_minus && (col.lead == 13 || col.lead == 14)) {
      col.type = col.lead == 13 ? coltype::Percent : coltype::Ratio;
      col.base = base;
    } else {
      col.type = coltype::Unused;
    }
  }
  return ok;
}

double ReportCalc::account_column_value(int record, const ColumnSpec& column) const {
  double value = 0;
  for (int t = 0; t < kTerms; ++t) {
    const int sign = column.signs[static_cast<std::size_t>(t)];
    if (sign == 0) continue;
    const double b = chart_.balance(record, column.items[static_cast<std::size_t>(t)]);
    // A balance of less than one hundredth either way counts as zero.
    if (b > -1 && b < 1) continue;
    value += sign * b;
  }
  return value;
}

// Runs after the accounts are sorted and the formulas parsed, since a slot follows the entry's
// place in the array: entry 3 has slot 12, and its column 2 lies at 14. Changing columns or keys
// afterwards makes the cache stale.
void ReportCalc::build_amount_cache() {
  cache_.assign(static_cast<std::size_t>(keys_.count) * kColumns, 0.0);
  for (int e = 0; e < keys_.count; ++e) {
    LeadKey& entry = keys_.entries[static_cast<std::size_t>(e)];
    entry.slot = e * kColumns;
    for (int c = 0; c < column_count; ++c)
      if (columns[static_cast<std::size_t>(c)].type == coltype::Amount)
        cache_[static_cast<std::size_t>(entry.slot + c)] =
            account_column_value(entry.record, columns[static_cast<std::size_t>(c)]);
  }
}

double ReportCalc::entry_value(const LeadKey& entry, int c) const {
  // Without a cache slot the value is worked out from the chart record each time.
  if (entry.slot < 0) return account_column_value(entry.record, columns[static_cast<std::size_t>(c)]);
  return cache_[static_cast<std::size_t>(entry.slot + c)];
}

// Both bounds count as inside. Nothing is taken when pennies are printed, as no rounding error
// arises then.
bool ReportCalc::takes_rounding(const std::string& start, const std::string& end) const {
  if (pennies || round_key.empty()) return false;
  return compare_padded(start, round_key) <= 0 && compare_padded(round_key, end) <= 0;
}

// The first column has no divisor, so column c reads Divisors[c - 1]. The columns' rounding
// amounts must be set before this runs.
void ReportCalc::compute_divisors(const data::ReportSetup& setup) {
  for (int c = 1; c < column_count; ++c) {
    ColumnSpec& col = columns_at(c);
    if (col.type != coltype::Percent && col.type != coltype::Ratio) continue;
    // A percent or ratio column just before this one holds a divisor: the
    // rounding amount is then its base column's.
    const ColumnSpec& before = columns[static_cast<std::size_t>(c - 1)];
    const double rounding = before.type == coltype::Percent || before.type == coltype::Ratio
                                ? columns[static_cast<std::size_t>(col.base)].rounding
                                : before.rounding;
    col.divisor =
        divisor_value(col.base, setup.Divisors[static_cast<std::size_t>(c - 1)], rounding);
  }
}

double ReportCalc::divisor_value(int base, data::ReportRange range, double rounding) const {
  if (code_type == '1' || code_type == '2') {
    range.Start = normalize_bound(range.Start);
    // The end bound is filled with '}', which sorts after letters and digits, so an end of "12"
    // takes in every subcode under lead sheet code 12.
    range.End = normalize_bound(range.End, '}');
    if (code_type == '2') {
      range.Start = cut_to_lead_code(range.Start);
      range.End = cut_to_lead_code(range.End);
    }
  }
  const Key start = make_key(range.Start), end = make_key(range.End);
  double divisor = 0;
  for (int i = find_first_key(keys_, start) + 1; i < keys_.count; ++i) {
    const LeadKey& entry = keys_.entries[static_cast<std::size_t>(i)];
    if (compare_keys(entry.key, start) < 0) continue;
    if (compare_keys(entry.key, end) > 0) break;
    divisor += entry_value(entry, base);
    // Rounding the running total at each group end equals rounding each group, since the total
    // before it is already whole. Groups of 12345 and 6789 give 12300, then 19089, rounded to
    // 19100.
    if (!pennies && keys_.entries[static_cast<std::size_t>(i) + 1].group_start)
      divisor = round_whole(divisor / 100) * 100;
  }
  divisor = std::fabs(divisor);
  if (takes_rounding(range.Start, range.End)) divisor += rounding;
  return divisor;
}

// Works through the ranges strictly from left to right, each operator applying to the amount so
// far, with no precedence. The amounts start at 0, so a leading '*' or '/' leaves 0. audit, when
// given, gets the record number of each account taken, once for every range that takes it.
void ReportCalc::accumulate_line(const data::ReportLine& line, std::string* audit) {
  std::array<double, kColumns> range_sum{}, group_sum{};
  for (ColumnSpec& col : columns) col.amount = 0;
  bool take_rounding = false;
  for (std::size_t r = 0; r < line.Ranges.size() && !line.Ranges[r].Start.empty(); ++r) {
    std::string start = line.Ranges[r].Start, end = line.Ranges[r].End;
    if (code_type == '2') {
      start = cut_to_lead_code(start);
      end = cut_to_lead_code(end);
    }
    // Noted once for the whole line, so the rounding amount is added a single time even when
    // several ranges hold the code.
    if (takes_rounding(start, end)) take_rounding = true;
    const Key ks = make_key(start), ke = make_key(end);
    for (int i = find_first_key(keys_, ks) + 1; i < keys_.count; ++i) {
      LeadKey& entry = keys_.entries[static_cast<std::size_t>(i)];
      if (compare_keys(entry.key, ks) < 0) continue;
      if (compare_keys(entry.key, ke) > 0) break;
      if (audit) *audit += " " + std::to_string(entry.record);
      const bool group_ends = keys_.entries[static_cast<std::size_t>(i) + 1].group_start;
      for (int c = 0; c < column_count; ++c) {
        if (columns[static_cast<std::size_t>(c)].type != coltype::Amount) continue;
        entry.used = true;
        const double v = entry_value(entry, c);
        const auto k = static_cast<std::size_t>(c);
        if (pennies) {
          range_sum[k] += v;
        } else {
          group_sum[k] += v;
          // Bounds are compared by key and a group shares one key, so a range takes a group whole
          // or not at all.
          if (group_ends) {
            range_sum[k] += round_whole(group_sum[k] / 100) * 100;
            group_sum[k] = 0;
          }
        }
      }
    }
    for (int c = 0; c < column_count; ++c) {
      ColumnSpec& col = columns_at(c);
      if (col.type != coltype::Amount) continue;
      const double sum = range_sum[static_cast<std::size_t>(c)];
      switch (line.Operators[r]) {
        case '*':
          // Both factors are in hundredths, so one 100 is taken out again: 50000 times 2000 gives
          // 1000000, that is 500.00 times 20.00 is 10000.00. Division puts it back: 50000 by 2000
          // gives 2500, or 25.00.
          col.amount = col.amount * sum / 100;
          break;
        case '-':
          col.amount -= sum;
          break;
        case '/':
          // A sum of almost zero leaves the amount undivided.
          if (sum > 0.1 || sum < -0.1) col.amount = col.amount / sum * 100;
          break;
        default:
          col.amount += sum;
      }
    }
    range_sum.fill(0);
  }
  // Comes before the final division by 100, while the base amount and the divisor are both in
  // hundredths: 2500 over 10000 gives 0.25. A divisor under about one hundredth gives 0.
  for (int c = 0; c < column_count; ++c) {
    ColumnSpec& col = columns_at(c);
    if (col.type != coltype::Percent && col.type != coltype::Ratio) continue;
    const bool divides = col.divisor > 0.9 || col.divisor < -0.9;
    col.amount = divides ? columns[static_cast<std::size_t>(col.base)].amount / col.divisor : 0;
  }
  for (int c = 0; c < column_count; ++c) {
    ColumnSpec& col = columns_at(c);
    if (col.type != coltype::Amount) continue;
    // The rounding amount is in hundredths too, so it is added before the division.
    if (take_rounding) col.amount += col.rounding;
    col.amount /= 100;
  }
}

}  // namespace kova::stmtgen
