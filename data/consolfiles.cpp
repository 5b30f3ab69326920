/*
 * Turns consolidation data into the comma-separated lines and binary records of the CONSOL files
 * and reads them back. Writers build each line from quoted texts and number_write_form; readers
 * split it into fields and pass the numeric ones through number_field, where a missing field
 * counts as 0. Whole text files travel as vectors of lines, with replacing and reading the file
 * kept apart from the formats. The functions keep no state between calls; only ConsolLine and
 * FieldCursor carry a position, and they do so within one line.
 */
#include "data/consolfiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/fields.h"
#include "platform/dos.h"

namespace kova::data {

namespace {

// A block is 25 amounts of 8 bytes, which is 200 bytes, so blocks follow each other without a gap;
// the three values must keep that relation.
constexpr std::size_t kRanBlockBytes = 200;
constexpr int kRanBlockCodes = 25;
constexpr std::size_t kAmountBytes = 8;
// The line of each CONSOL file a column starts: 10, 22 and 34 begin lines
// 2, 3 and 4.
constexpr std::array<int, 4> kFirstColumn = {1, 10, 22, 34};

// The value rounded to 16 significant digits, the most the files carry.
double to_16_digits(double value) {
  // One digit before the point and 15 after it make 16, which removes binary noise:
  // 0.30000000000000004 comes back as 0.3.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15e", value);
  return std::strtod(buf, nullptr);
}

std::string without_slashes(std::string_view text) {
  std::string out;
  for (const char c : text)
    if (c != '/') out += c;
  return out;
}

std::string line_at(const std::vector<std::string>& lines, std::size_t n) {
  // n counts from 1 and must not be 0. A line that is not there reads as empty, so a short file
  // gives empty texts and zeros instead of failing.
  return n <= lines.size() ? lines[n - 1] : std::string();
}

std::string field_at(const std::vector<std::string>& fields, std::size_t n) {
  return n <= fields.size() ? fields[n - 1] : std::string();
}

// A field that is only a "-" or not, then at most 15 digits with at most
// one point among them ("1234.56", "-.25"): its digits as a whole number
// and the power of ten of its decimals are both exact in a double, so that
// their quotient is the correctly rounded value strtod reads. False for any
// other field.
bool short_decimal(std::string_view field, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = !field.empty() && field[0] == '-';
  std::uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (std::size_t i = negative ? 1 : 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c >= '0' && c <= '9') {
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      ++digits;
      decimals += point;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // This test has to come before the division: it keeps decimals within the 16 powers, and it
  // rejects long fields whose digits may have wrapped around in `whole`. For "-12.50" whole is
  // 1250 and decimals is 2, giving -12.5.
  if (digits == 0 || digits > 15) return false;
  value = static_cast<double>(whole) / kPowers[decimals];
  if (negative) value = -value;
  return true;
}

// The fields of a line one at a time, each as split_fields gives it (blanks
// in front dropped, a quoted field up to its closing quote and nothing
// after it, blanks after an unquoted one dropped), read in place: a
// statement line holds 48 of them. Past the line's last field, empty.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view line) : line_(line) {}

  std::string_view next() {
    // A position equal to the length is still a field: the empty one after a closing comma, or
    // that of an empty line.
    if (at_ > line_.size()) return {};
    std::size_t i = at_;
    while (i < line_.size() && line_[i] == ' ') ++i;
    std::string_view field;
    if (i < line_.size() && line_[i] == '"') {
      // Commas inside the quotes belong to the field, so the search for the next one starts at the
      // closing quote. Without a closing quote the field runs to the end of the line, which is
      // then used up.
      const std::size_t close = std::min(line_.find('"', i + 1), line_.size());
      field = line_.substr(i + 1, close - i - 1);
      i = std::min(line_.find(',', close), line_.size());
    } else {
      const std::size_t comma = std::min(line_.find(',', i), line_.size());
      field = line_.substr(i, comma - i);
      while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
      i = comma;
    }
    at_ = i + 1;  // past the comma; past the end when the line ends here
    return field;
  }

 private:
  std::string_view line_;
  std::size_t at_ = 0;
};

}  // namespace

std::string number_write_form(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // Whole hundredths (amounts in cents / 100) below 10^11 are written from
  // their integer: no other decimal of that size reads back as the value.
  const double hundredths = std::round(value * 100);
  if (std::fabs(hundredths) < 1e13 && hundredths / 100 == value) {
    // The digits are written from the back of the buffer, without a trailing zero in the decimals
    // and without a zero before the point: 1234.5 gives cents 50 and "1234.5", while -0.05 gives
    // cents 5 and "-.05". Zero never gets here, so at least one digit is written.
    auto n = static_cast<long long>(std::fabs(hundredths));
    char buf[24];
    char* p = buf + sizeof buf;
    const int cents = static_cast<int>(n % 100);
    if (cents % 10 != 0) *--p = static_cast<char>('0' + cents % 10);
    if (cents != 0) *--p = static_cast<char>('0' + cents / 10), *--p = '.';
    for (n /= 100; n > 0; n /= 10) *--p = static_cast<char>('0' + n % 10);
    if (hundredths < 0) *--p = '-';
    return std::string(p, buf + sizeof buf);
  }
  // The fixed form has no exponent, so a very large or very small value needs over 300 characters.
  // The zero before the point is dropped as above: a third becomes ".3333333333333333".
  char buf[400];
  const auto end =
      std::to_chars(buf, buf + sizeof buf, to_16_digits(value), std::chars_format::fixed).ptr;
  std::string s(buf, end);
  const bool negative = !s.empty() && s[0] == '-';
  std::string digits = negative ? s.substr(1) : s;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  if (digits == "0" || digits.empty()) return "0";
  return negative ? "-" + digits : digits;
}

std::string number_print_form(double value) {
  const std::string digits = number_write_form(value);
  // The place of the sign is kept by a blank when the number is not negative, and one blank
  // follows: 12.5 gives " 12.5 " and -3 gives "-3 ".
  return (digits[0] == '-' ? "" : " ") + digits + " ";
}

std::string integer_form(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string with_apostrophes(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '"', '\'');
  return out;
}

// A quote inside the text would end the field early when the line is read back, so it becomes an
// apostrophe.
std::string quoted_item(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (const char c : text) out += c == '"' ? '\'' : c;
  out += '"';
  return out;
}

std::string without_quotes(std::string_view field) {
  // The first and last characters are cut whatever they are, so the field must come with its
  // quotes and without blanks around it. One too short to hold both gives an empty text.
  if (field.size() < 2) return {};
  return std::string(field.substr(1, field.size() - 2));
}

double number_field(std::string_view field) {
  // The files' own numbers (digits, a point, a leading "-") are read in
  // place; whatever from_chars leaves to strtod (blanks or "+" in front, a
  // hexadecimal form, a value out of range, no number) goes to strtod,
  // which gives the same correctly rounded value for what both read.
  double value = 0;
  if (short_decimal(field, value)) return value;
  const char* const end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // from_chars reads "0x1A" as 0 and stops at the x, where strtod reads 26. Other text behind a
  // number is ignored by both: "12abc" is 12.
  if (error != std::errc() || (stop != end && (*stop == 'x' || *stop == 'X'))) {
    const std::string text(field);
    value = std::strtod(text.c_str(), nullptr);
  }
  return std::isfinite(value) ? value : 0;
}

void ConsolLine::comma() {
  // Goes before the item, not after it, so that the finished line has no comma at its end; each
  // method that adds an item calls this first.
  if (!first_) line_ += ',';
  first_ = false;
}

ConsolLine& ConsolLine::text(std::string_view item) {
  comma();
  line_ += quoted_item(item);
  return *this;
}

ConsolLine& ConsolLine::number(double value) {
  comma();
  line_ += number_write_form(value);
  return *this;
}

ConsolLine& ConsolLine::printed(double value) {
  comma();
  line_ += number_print_form(value);
  return *this;
}

std::string consol_file_name(std::string_view drive, std::string_view stem,
                             std::string_view cons_ext) {
  return std::string(drive) + std::string(stem) + std::string(name_extension(cons_ext));
}

bool write_consol_lines(std::string_view dos_name, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return platform::replace_file(dos_name, bytes);
}

std::vector<std::string> read_consol_lines(std::string_view dos_name) {
  std::vector<std::string> lines;
  platform::TextFile file;
  // A file that cannot be opened gives the same result as one without lines.
  if (!file.open(dos_name, platform::TextFile::Mode::Input)) return lines;
  while (!file.eof()) lines.push_back(file.read_line());
  return lines;
}

std::vector<std::string> pramsa_lines(const ConsolParams& p) {
  // Filling up to 6 characters keeps the cuts below within the text even when the date is short or
  // empty. "123199" is written as "12/31/99", then as "12", "31" and "99".
  const std::string fye = padded(p.fiscal_year_end, 6);
  return {number_write_form(p.clients),
          quoted_item(fye.substr(0, 2) + "/" + fye.substr(2, 2) + "/" + fye.substr(4, 2)),
          quoted_item(fye.substr(0, 2)),
          quoted_item(fye.substr(2, 2)),
          quoted_item(fye.substr(4, 2)),
          number_write_form(p.balance_lines),
          number_write_form(p.income_lines),
          quoted_item(p.key_name),
          quoted_item(p.balance_name)};
}

ConsolParams read_pramsa_fields(const std::vector<std::string>& lines) {
  std::vector<std::string> fields;
  for (const std::string& line : lines)
    for (std::string& f : platform::split_fields(line)) fields.push_back(std::move(f));
  ConsolParams p;
  p.clients = static_cast<int>(number_field(field_at(fields, 1)));
  // Field 2 holds the same date with slashes and is passed over; its three parts are joined to
  // MMDDYY. Fields are numbered across all lines, so the values need not stand one to a line.
  p.fiscal_year_end = field_at(fields, 3) + field_at(fields, 4) + field_at(fields, 5);
  p.balance_lines = static_cast<int>(number_field(field_at(fields, 6)));
  p.income_lines = static_cast<int>(number_field(field_at(fields, 7)));
  p.key_name = field_at(fields, 8);
  p.balance_name = field_at(fields, 9);
  return p;
}

ConsolParams read_pramsa_lines(const std::vector<std::string>& lines) {
  ConsolParams p;
  p.clients = static_cast<int>(number_field(line_at(lines, 1)));
  p.fiscal_year_end = without_slashes(without_quotes(line_at(lines, 2)));
  p.balance_lines = static_cast<int>(number_field(line_at(lines, 6)));
  p.income_lines = static_cast<int>(number_field(line_at(lines, 7)));
  p.key_name = without_quotes(line_at(lines, 8));
  p.balance_name = without_quotes(line_at(lines, 9));
  return p;
}

std::vector<std::string> pramsb_lines(const std::vector<std::string>& names) {
  std::vector<std::string> lines;
  for (const std::string& name : names) lines.push_back(quoted_item(name));
  return lines;
}

std::vector<std::string> read_pramsb(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines)
    for (std::string& f : platform::split_fields(line)) names.push_back(std::move(f));
  return names;
}

std::string code_line(const CodeLine& line) {
  return ConsolLine().text(line.code).text(line.type).text(line.description).str();
}

CodeLine code_line_by_hand(std::string_view line) {
  CodeLine out;
  // Cuts at the first two commas without regard to quotes, so code and type must not contain one,
  // while the description may: "A1","B","Cash, bank" keeps its comma. The min calls hold the cuts
  // within the line when a comma is missing, and the parts after it are then empty.
  const std::size_t first = std::min(line.find(','), line.size());
  out.code = without_quotes(line.substr(0, first));
  const std::string_view rest = line.substr(std::min(first + 1, line.size()));
  const std::size_t second = std::min(rest.find(','), rest.size());
  out.type = without_quotes(rest.substr(0, second));
  out.description = without_quotes(rest.substr(std::min(second + 1, rest.size())));
  return out;
}

CodeLine code_line_fields(std::string_view line) {
  const std::vector<std::string> fields = platform::split_fields(line);
  return {field_at(fields, 1), field_at(fields, 2), field_at(fields, 3)};
}

std::string output_code(std::string_view code) {
  std::string out(code);
  // Only blanks before the trailing ones become underscores, so the code keeps its width: "A B  "
  // turns into "A_B  ".
  const std::size_t length = trimmed(out).size();
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '"') out[i] = '\'';
    if (i < length && out[i] == ' ') out[i] = '_';
  }
  return out;
}

std::string seq_block_text(const std::vector<CodeTotal>& totals) {
  std::string text;
  text.reserve(totals.size() * 16 + 12);
  const auto line = [&text](std::string_view code, double total) {
    text += quoted_item(code);
    text += ',';
    text += number_write_form(total);
    text += "\r\n";
  };
  for (const CodeTotal& t : totals) line(t.code, t.total);
  // The end mark is written even when there are no totals, so that an empty block still takes its
  // place among the blocks of a file.
  line(kBlockEnd, 0);
  return text;
}

std::vector<std::vector<CodeTotal>> read_seq_blocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<CodeTotal>> blocks;
  std::vector<CodeTotal> block;
  bool open = false;
  for (const std::string& line : lines) {
    const std::vector<std::string> fields = platform::split_fields(line);
    const std::string code = field_at(fields, 1);
    open = true;
    if (code == kBlockEnd) {
      blocks.push_back(std::move(block));
      // A vector that has been moved from has no guaranteed content, so it is cleared before the
      // next block fills it.
      block.clear();
      open = false;
      continue;
    }
    block.push_back({code, number_field(field_at(fields, 2))});
  }
  // Lines behind the last end mark form a block of their own; `open` tells them from a file that
  // ends exactly at a mark.
  if (open) blocks.push_back(std::move(block));
  return blocks;
}

std::string ran_record(const std::vector<double>& totals) {
  std::string record(kRanRecordLength, '\0');
  for (int k = 1; k <= kMaxGroupingCodes; ++k) {
    // Codes without a total are stored as 0, and totals past kMaxGroupingCodes are left out, so
    // the record length stays fixed.
    const double total = static_cast<std::size_t>(k) <= totals.size()
                             ? totals[static_cast<std::size_t>(k - 1)]
                             : 0.0;
    const std::size_t block = static_cast<std::size_t>((k - 1) / kRanBlockCodes);
    const std::size_t place = static_cast<std::size_t>((k - 1) % kRanBlockCodes);
    put_amount(record, kRanBlockBytes * block + kAmountBytes * place, total);
  }
  return record;
}

double ran_total(std::string_view record, int code_number) {
  const std::size_t block = static_cast<std::size_t>((code_number - 1) / kRanBlockCodes);
  const std::size_t place = static_cast<std::size_t>((code_number - 1) % kRanBlockCodes);
  const std::size_t at = kRanBlockBytes * block + kAmountBytes * place;
  // Checked after the arithmetic but before any byte is read: a code number below 1 may give a
  // wrapped offset, and an offset past a short record has no amount. Both give 0. Code 27 is in
  // block 1 at place 1, bytes 208 to 215.
  if (code_number < 1 || at + kAmountBytes > record.size()) return 0;
  return get_amount(record, at);
}

ClientColumns client_columns(const std::vector<double>& client_totals) {
  ClientColumns columns{};
  const std::size_t n = std::min(client_totals.size(), columns.size());
  // Aligned to the right in client order: with three clients the last three columns hold clients
  // 1, 2, 3 and those before them stay 0. Totals beyond the number of columns are dropped.
  for (std::size_t c = 0; c < n; ++c) columns[columns.size() - n + c] = client_totals[c];
  return columns;
}

std::array<std::string, 4> column_lines(std::string_view code, std::string_view type,
                                        const ClientColumns& columns) {
  std::array<std::string, 4> lines;
  ConsolLine first;
  first.text(code).text(type);
  for (int j = 1; j < kFirstColumn[1]; ++j) first.number(columns[static_cast<std::size_t>(j - 1)]);
  lines[0] = first.str();
  for (std::size_t f = 1; f < 4; ++f) {
    const int last = f + 1 < 4 ? kFirstColumn[f + 1] - 1 : kClientColumns;
    ConsolLine line;
    for (int j = kFirstColumn[f]; j <= last; ++j)
      line.number(columns[static_cast<std::size_t>(j - 1)]);
    lines[f] = line.str();
  }
  return lines;
}

ColumnRow read_column_lines(const std::array<std::string, 4>& lines) {
  ColumnRow row;
  for (std::size_t f = 0; f < 4; ++f) {
    const std::vector<std::string> fields = platform::split_fields(lines[f]);
    std::size_t at = 0;
    if (f == 0) {
      row.code = field_at(fields, 1);
      row.type = field_at(fields, 2);
      // The first line has the code and type in front, so its column 1 is field 3. On the other
      // lines the amounts start at field 1.
      at = 2;
    }
    const int last = f + 1 < 4 ? kFirstColumn[f + 1] - 1 : kClientColumns;
    for (int j = kFirstColumn[f]; j <= last; ++j, ++at)
      row.columns[static_cast<std::size_t>(j - 1)] = number_field(field_at(fields, at + 1));
  }
  return row;
}

std::vector<std::string> consdata_heading(std::string_view key_short, std::string_view balance_short,
                                          const std::vector<std::string>& client_names) {
  ConsolLine columns;
  columns.text(key_short).text(" Acct Type").text(" Desc");
  for (const std::string& name : client_names) columns.text(name.substr(0, 10));
  // " and" has no blank after it because the names from balance_short_name bring their own in
  // front.
  return {quoted_item(" Grouping Code Consolidation based on " + std::string(key_short) + " and" +
                      std::string(balance_short) + " Balance"),
          quoted_item(""), columns.str()};
}

std::string consdata_row(const ConsdataRow& row) {
  ConsolLine line;
  line.text(row.code).text(row.type).text(row.description);
  for (const double a : row.amounts) line.number(a);
  return line.str();
}

std::string_view key_name(int key) {
  static constexpr std::array<std::string_view, 8> names = {
      "Lead Sheet Code", "Lead Sheet Subcode", "Account Type Code", "Analytical Review Code",
      "Option Code 1",   "Option Code 2",      "Tax Code",          "Account Number"};
  // Keys count from 1; a number outside the list gives an empty name. key_short_name stops at 7,
  // so key 8 has a name here but no short one.
  return key >= 1 && key <= 8 ? names[static_cast<std::size_t>(key - 1)] : std::string_view();
}

std::string_view balance_name(int balance) {
  static constexpr std::array<std::string_view, 12> names = {
      "Book Balance",           "Adjusted Balance",       "Report Balance",
      "Tax Balance",            "Adj. History Balance 1", "Adj. History Balance 2",
      "Adj. History Balance 3", "Adj. History Balance 4", "Adj. History Balance 5",
      "Adj. History Balance 6", "Report History Balance", "Tax History Balance"};
  return balance >= 1 && balance <= 12 ? names[static_cast<std::size_t>(balance - 1)]
                                       : std::string_view();
}

std::string_view key_short_name(int key) {
  static constexpr std::array<std::string_view, 7> names = {
      " Lead Sheet", " Subcode", " Acct Type", " A-R Code", " Option 1", " Option 2", " Tax Code"};
  return key >= 1 && key <= 7 ? names[static_cast<std::size_t>(key - 1)] : std::string_view();
}

std::string_view balance_short_name(int balance) {
  // The same order as in balance_name, so that one balance number picks matching names from both
  // lists.
  static constexpr std::array<std::string_view, 12> names = {
      " Book",       " Adjusted",   " Report",     " Tax",        " Adj Hist 1", " Adj Hist 2",
      " Adj Hist 3", " Adj Hist 4", " Adj Hist 5", " Adj Hist 6", " Rep Hist",   " Tax Hist"};
  return balance >= 1 && balance <= 12 ? names[static_cast<std::size_t>(balance - 1)]
                                       : std::string_view();
}

ClientColumns statement_amounts(const std::vector<double>& client_totals) {
  ClientColumns amounts{};
  const std::size_t n = std::min(client_totals.size(), amounts.size());
  // Aligned to the right as in client_columns but in reverse: with three clients the last three
  // columns hold clients 3, 2, 1.
  for (std::size_t c = 0; c < n; ++c) amounts[amounts.size() - 1 - c] = client_totals[c];
  return amounts;
}

std::string statement_line(const StatementLine& line) {
  ConsolLine out;
  out.text(line.code).text(line.type).text(line.description);
  for (const double a : line.amounts) out.number(a);
  return out.str();
}

StatementLine read_statement_line(std::string_view line) {
  FieldCursor fields(line);
  StatementLine out;
  // Each call to next moves on by one field, so these reads must stay in the order statement_line
  // writes them. On a short line the remaining amounts become 0.
  out.code = fields.next();
  out.type = fields.next();
  out.description = fields.next();
  for (double& amount : out.amounts) amount = number_field(fields.next());
  return out;
}

}  // namespace kova::data
