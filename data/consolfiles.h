// The consolidation files that the consolidating programs leave on the
// consolidation data drive and pass between them. Every file but CONSOL.SEQ
// and CONSOL.RAN is named drive + stem + the consolidated client's
// extension.
//
//   PRAMSA      nine lines: clients, "MM/DD/YY", "MM", "DD", "YY", the
//               balance-sheet and income line counts, the key name and the
//               balance name
//   PRAMSB      one quoted client name a line, in processing order
//   PRAMSC/D    one line per grouping code of the balance-sheet / income
//               side: quoted code, account type and description
//   CONSOL.SEQ  per client one line per known grouping code (quoted code,
//               total) in ascending code order, closed by "QQQQ",0
//   CONSOL.RAN  one fixed record of 4048 bytes per client: twenty blocks of
//               200 bytes, block b holding the totals of codes 25(b-1)+1 to
//               25b as 8-byte amounts in code order; bytes 4001-4048 zero
//   CONSOL11-14 / CONSOL21-24
//               per code of the balance-sheet / income side one line in each
//               of the four files, together 45 client columns: quoted code
//               and type and columns 1-9; 10-21; 22-33; 34-45
//   CONSDATA    heading lines and one row per grouping code
//   ALL_BAL / ALL_INC
//               per statement line: quoted code, type and description, then
//               45 amounts
//
// Text lines end in CR LF; fields are separated by commas without blanks.
// A text item stands in double quotes, a double quote inside it written as
// an apostrophe. Amounts are currency units with the cents as two decimals.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

// The number forms of the text files. The write form: the shortest decimal
// digits of the value rounded to 16 significant digits, no exponent, no zero
// before the point of a value between -1 and 1, a "-" in front of a negative
// value and nothing in front of another (12.5, .5, -.25, 0).
std::string number_write_form(double value);
// The print form, for items written one by one: a blank or "-", the digits
// of the write form, then a blank (" 123.45 ", "-.25 ", " 0 ").
std::string number_print_form(double value);
// The standard integer form of counts on screens and in texts: a blank in
// front of a number that is not negative (" 5", "-3").
std::string integer_form(long value);

// A text as the consolidation files carry it: each double quote an
// apostrophe.
std::string with_apostrophes(std::string_view text);
// A text item: in double quotes, each double quote within it an apostrophe.
std::string quoted_item(std::string_view text);
// A field without its first and last characters (the quotes), as the
// programs that split a line by hand take it; a field of fewer than two
// characters gives an empty text.
std::string without_quotes(std::string_view field);
// The value of a number field: its leading number, 0 when there is none.
double number_field(std::string_view field);

// A comma-separated line built item by item.
class ConsolLine {
 public:
  ConsolLine& text(std::string_view item);   // quoted item
  ConsolLine& number(double value);          // write form
  ConsolLine& printed(double value);         // print form
  const std::string& str() const { return line_; }

 private:
  void comma();
  std::string line_;
  bool first_ = true;
};

// Names on the consolidation data drive.
inline constexpr std::string_view kConsolSeq = "CONSOL.SEQ";
inline constexpr std::string_view kConsolRan = "CONSOL.RAN";
std::string consol_file_name(std::string_view drive, std::string_view stem,
                             std::string_view cons_ext);

// A text file anew (an older file of that name is replaced as a whole: a new
// file is written beside it and renamed over it). False when the error trap
// answered Skip.
bool write_consol_lines(std::string_view dos_name, const std::vector<std::string>& lines);
// The lines of a text file (a missing file is the trap's file not found).
std::vector<std::string> read_consol_lines(std::string_view dos_name);

// Names of the consolidation key (1-7 the grouping codes, 8 the account
// number) and of the consolidated balance (1-12), as PRAMSA holds them.
std::string_view key_name(int key);
std::string_view balance_name(int balance);

// PRAMSA, the parameters of the run.
struct ConsolParams {
  int clients = 0;
  std::string fiscal_year_end;  // MMDDYY
  int balance_lines = 0;
  int income_lines = 0;
  std::string key_name;
  std::string balance_name;
  bool operator==(const ConsolParams&) const = default;
};
std::vector<std::string> pramsa_lines(const ConsolParams& params);
// The nine fields in order, as the consolidation program reads them (a
// missing line reads as empty or 0).
ConsolParams read_pramsa_fields(const std::vector<std::string>& lines);
// The lines as the grouping consolidation reads them back: lines 1, 6 and
// 7 as numbers, lines 8 and 9 without their first and last characters; the
// date comes from line 2 without its quotes and slashes.
ConsolParams read_pramsa_lines(const std::vector<std::string>& lines);

// PRAMSB, the client names.
std::vector<std::string> pramsb_lines(const std::vector<std::string>& names);
// The quoted names, as many as the file holds.
std::vector<std::string> read_pramsb(const std::vector<std::string>& lines);

// PRAMSC and PRAMSD, one line per grouping code of a side.
struct CodeLine {
  std::string code;  // as the output files write it (output_code)
  std::string type;  // 2 characters
  std::string description;
  bool operator==(const CodeLine&) const = default;
};
std::string code_line(const CodeLine& line);
// Split by hand: the code up to the first comma, the type up to the next,
// the description the rest of the line, each without its first and last
// character, so that a comma inside the description survives.
CodeLine code_line_by_hand(std::string_view line);
// Field by field as quoted strings.
CodeLine code_line_fields(std::string_view line);

// A grouping code as the output files write it: each double quote an
// apostrophe and each blank within it an underscore ("A B" gives "A_B").
std::string output_code(std::string_view code);

// CONSOL.SEQ, one block per client.
struct CodeTotal {
  std::string code;
  double total = 0;
  bool operator==(const CodeTotal&) const = default;
};
inline constexpr std::string_view kBlockEnd = "QQQQ";
// One client's block as the file holds it, the closing line included, each
// line ended by CR LF.
std::string seq_block_text(const std::vector<CodeTotal>& totals);
// The blocks of the file's lines; a last block without its closing line is
// kept as far as it goes.
std::vector<std::vector<CodeTotal>> read_seq_blocks(const std::vector<std::string>& lines);

// CONSOL.RAN, one record per client by code number.
inline constexpr int kMaxGroupingCodes = 500;
inline constexpr int kRanRecordLength = 4048;
// The record of a client: totals[k - 1] of code k at its place, every block
// written, the places beyond the totals and bytes 4001-4048 zero.
std::string ran_record(const std::vector<double>& totals);
// The total of code k (1 to 500) of a record.
double ran_total(std::string_view record, int code_number);

// CONSOL11-14 and CONSOL21-24: the four lines of one code.
inline constexpr int kClientColumns = 45;
using ClientColumns = std::array<double, kClientColumns>;
// Columns 1 to 45 - n hold 0, column 45 - n + c client c's total.
ClientColumns client_columns(const std::vector<double>& client_totals);
std::array<std::string, 4> column_lines(std::string_view code, std::string_view type,
                                        const ClientColumns& columns);
struct ColumnRow {
  std::string code;
  std::string type;
  ClientColumns columns{};
};
ColumnRow read_column_lines(const std::array<std::string, 4>& lines);

// CONSDATA of the grouping consolidation.
struct ConsdataRow {
  std::string code;
  std::string type;
  std::string description;
  std::vector<double> amounts;  // clients 1 to m
};
// Line 1: " Grouping Code Consolidation based on " + key short name + " and"
// + balance short name + " Balance"; line 2 an empty quoted text; line 3 the
// column headings and the first 10 characters of each client name.
std::vector<std::string> consdata_heading(std::string_view key_short, std::string_view balance_short,
                                          const std::vector<std::string>& client_names);
std::string consdata_row(const ConsdataRow& row);
// Short names of the key (1-7) and the balance (1-12).
std::string_view key_short_name(int key);
std::string_view balance_short_name(int balance);

// ALL_BAL and ALL_INC. The grouping consolidation writes the code padded
// and cut to 5 characters, the account-number consolidation the account
// number; the caller gives the field as it is to stand.
struct StatementLine {
  std::string code;
  std::string type;
  std::string description;
  ClientColumns amounts{};
  bool operator==(const StatementLine&) const = default;
};
// Amounts 1 to 45 - n are 0, amount 46 - c client c's total.
ClientColumns statement_amounts(const std::vector<double>& client_totals);
std::string statement_line(const StatementLine& line);
StatementLine read_statement_line(std::string_view line);

}  // namespace kova::data
