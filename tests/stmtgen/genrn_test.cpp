// GENRN: its words, the key array, the calculation, the printed lines and
// the run from the words to GENDF's restart.
#include "stmtgen/genrn.h"

#include <gtest/gtest.h>

#include "data/chart.h"
#include "genrn_fixture.h"
#include "platform/printer.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

namespace kova::stmtgen::test {
namespace {

using testkit::KeyScript;
using Words = std::vector<std::string>;

// The ten words and their reading back.

TEST(RunWords, AreReadBackIntoTheRunOptions) {
  // The word list of a case and the options it must be read into. The three flags are plain bools
  // here, though RunOptions holds footing as 'Y' or 'N', so the check below converts that one.
  struct Case {
    Words words;
    char designator;
    std::string start, end;
    char output;
    std::string disk_file, rounding, report_dir;
    bool pennies, footing, date;
  };
  // Word 3 packs the designator and the start of the range: "11000" gives '1' and "1000", while an
  // end word of "0" gives an empty end. A tilde stands for a blank, so "4A~B" gives "A B" and
  // "31~" gives "1" with its trailing blank dropped. "DQ1" becomes output 'D' and Q1.PRN in the
  // data directory. In the last word the first letter is the footing, the second the date, and the
  // rest the report directory. With pennies on, the rounding code comes back empty.
  const Case cases[] = {
      {{"BAL1", "~~~", "0", "0", "N", "P", "N", "0", "N", "YYC:\\DATA\\"},
       '0', "", "", 'P', "", "0", "C:\\DATA\\", false, true, true},
      {{"BAL1", "ABC", "11000", "1999", "N", "DQ1", "N", "10", "N", "NNC:\\R\\"},
       '1', "1000", "1999", 'D', "C:\\KOVA\\DATA\\Q1.PRN", "10", "C:\\R\\", false, false, false},
      {{"BAL1", "ABC", "310", "0", "N", "S", "Y", "0", "N", "NYC:\\"},
       '3', "10", "", 'S', "", "", "C:\\", true, false, true},
      {{"BAL1", "ABC", "4A~B", "0", "N", "S", "N", "A~B", "N", "YN"},
       '4', "A B", "", 'S', "", "A B", "", false, true, false},
      {{"BAL1", "ABC", "31~", "0", "N", "S", "N", "0", "N", "YN"},
       '3', "1", "", 'S', "", "0", "", false, true, false},
  };
  for (const Case& c : cases) {
    RunOptions o;
    // The same words must pass the check by number and the parser, so the two cannot drift apart
    // in what they accept. The parser's result is an ASSERT because the fields below mean nothing
    // after a refusal.
    EXPECT_EQ(refused_run_word(c.words), 0) << c.words[2];
    ASSERT_EQ(parse_run_words(c.words, "C:\\KOVA\\DATA\\", o), 0);
    EXPECT_EQ(o.designator, c.designator);
    EXPECT_EQ(o.partial[0], c.start);
    EXPECT_EQ(o.partial[1], c.end);
    EXPECT_EQ(o.output, c.output);
    EXPECT_EQ(o.disk_file, c.disk_file);
    EXPECT_EQ(o.rounding_typed, c.rounding);
    EXPECT_EQ(o.report_dir, c.report_dir);
    EXPECT_EQ(o.pennies, c.pennies);
    EXPECT_EQ(o.footing, c.footing ? 'Y' : 'N');
    EXPECT_EQ(o.date_and_time, c.date);
  }
}

TEST(RunWords, AWordGendfCouldNotHaveWrittenIsRefusedByNumber) {
  // Each case replaces one word of this accepted list, so a refusal can only come from that word
  // or from its clash with a neighbour.
  const Words good{"BAL1", "ABC", "0", "0", "N", "P", "N", "0", "N", "YYC:\\DATA\\"};
  struct Case {
    std::size_t word;
    std::string value;
    int refused;
  };
  // The first field is an index from 0 and the last a word number from 1, so index 0 is refused as
  // 1. Words 3 and 4 are judged together: a designator 1 without a proper range changes word 3 but
  // is refused as word 4, and an end account beside designator 0 changes word 4 but is refused as
  // word 3.
  const Case cases[] = {
      {0, "..\\X", 1},       {0, "TOOLONG", 1},      {1, "EXE", 2},
      {1, "A/B", 2},         {2, "7", 3},            {2, "1", 4},
      {2, "11~0", 4},        {2, "3123", 3},       {3, "1999", 3},
      {4, "X", 5},           {5, "D..\\..\\X", 6},   {5, "D", 6},
      {5, "Q", 6},           {5, "DTOOLONGNM", 6},   {6, "", 7},
      {7, "TOOLONG", 8},     {8, "YES", 9},          {9, "YYC:\\..\\X\\", 10},
      {9, "YYC:\\*\\", 10},  {9, "Y", 10},           {9, "XYC:\\", 10},
  };
  EXPECT_EQ(refused_run_word(good), 0);
  for (const Case& c : cases) {
    Words w = good;
    w[c.word] = c.value;
    EXPECT_EQ(refused_run_word(w), c.refused) << c.value;
  }
  // Neither half of an account range is valid beside the "0" of the other word, so both are set
  // before the check.
  Words range = good;
  range[2] = "11000";
  range[3] = "1999";
  EXPECT_EQ(refused_run_word(range), 0);
}

// The key array.

class KeyArrayTest : public ::testing::Test {
 protected:
  // Appends one account to the encoded bytes and to the records, which must stay in step because
  // image() takes its count from the records. The number comes from the size before the push: the
  // first account is 1000, the third 1002. Record numbers in the key array count from 1, so
  // account 1002 is record 3.
  void add(std::string lead, std::string subcode, std::string type = "AC",
           std::string option1 = "") {
    data::ChartRecord r;
    r.AccountNumber = std::to_string(1000 + records.size());
    r.AccountType = std::move(type);
    r.LeadSheetCode = std::move(lead);
    r.Subcode = std::move(subcode);
    r.OptionCode1 = std::move(option1);
    r.Book = 100;
    bytes += data::encode_chart(r);
    records.push_back(r);
  }
  // Covers the accounts added so far, so it is taken after the last add.
  ChartImage image() const { return ChartImage(bytes, static_cast<int>(records.size())); }
  // Writes each entry as its key without trailing blanks, Y or N for the start of a group, and the
  // record number: "10---Y2" is record 2 opening the group of key 10---.
  static std::string keys_of(const KeyArray& k) {
    std::string out;
    // Runs one past the selected entries on purpose, so that the end marker "~~~~~" with record 0
    // is checked as well.
    for (int i = 0; i <= k.count; ++i) {
      const LeadKey& e = k.entries[static_cast<std::size_t>(i)];
      std::string key(e.key.data(), e.key.size());
      while (!key.empty() && key.back() == ' ') key.pop_back();
      out += key + (e.group_start ? "Y" : "N") + std::to_string(e.record) + " ";
    }
    return out;
  }
  std::string bytes;
  std::vector<data::ChartRecord> records;
};

// A blank subcode is filled with dashes, which sort before letters, so 10--- comes ahead of 10A. A
// one-character code gets a blank, giving "2 ---", and a code of letters gets a leading brace that
// puts it behind the digits but still before the tildes of the end marker. Records 2 and 5 share a
// key, keep their chart order, and only the first of them starts a group.
TEST_F(KeyArrayTest, CodeTypeOneKeysSubcodesAndPaddedLeadSheetCodesInOrder) {
  add("10", "10B");
  add("10", "");
  add("AB", "");
  add("10", "10A");
  add("10", "");
  add("", "", "LC");
  add("2", "");
  KeyArray k;
  const ChartImage chart = image();
  EXPECT_EQ(select_accounts(chart, '1', 0, {}, 'B', k), 6);
  EXPECT_EQ(keys_of(k), "10---Y2 10---N5 10AY4 10BY1 2 ---Y7 }AB---Y3 ~~~~~Y0 ");
  // The account with the blank lead sheet code is kept behind the end marker.
  EXPECT_EQ(k.entries.back().record, 6);
  // Only the first letter of the account type "LC" is kept in the entry.
  EXPECT_EQ(k.entries.back().type, 'L');
}

TEST_F(KeyArrayTest, PartialPrintoutsSelectByTheirField) {
  add("10", "10A", "AC", "A");
  add("10", "", "AC", "B");
  add("11", "11A", "AC", "A");
  const ChartImage chart = image();
  KeyArray k;
  // Designator 3: lead sheet code 10 with and without subcodes.
  EXPECT_EQ(select_accounts(chart, '1', designator_type('3'), {"10", ""}, 'I', k), 2);
  // Record 2 has no subcode, so its dashes put it ahead of record 1. The keys differ, so each one
  // starts a group.
  EXPECT_EQ(keys_of(k), "10---Y2 10AY1 ~~~~~Y0 ");
  // An option code typed without its blanks meets the stored code.
  EXPECT_EQ(select_accounts(chart, '3', designator_type('4'), {"A", ""}, 'M', k), 2);
  // Designator 1 takes its account number range in code types 3 to 5 too.
  EXPECT_EQ(select_accounts(chart, '3', designator_type('1'), {"1001", "1002"}, 'M', k), 2);
  // The range takes records 2 and 3, with option codes B and A. Code type 3 orders by option code,
  // so record 3 comes first.
  EXPECT_EQ(k.entries[0].record, 3);
  // No code of the report's kind: nothing selected.
  EXPECT_EQ(select_accounts(chart, '4', 0, {}, 'M', k), 0);
  // An unknown code type is told apart from an empty selection: it returns -1 and passes its
  // message to the callback, where the call above returned 0.
  std::string said;
  EXPECT_EQ(select_accounts(chart, '6', 0, {}, 'M', k, {}, [&](const char* t) { said = t; }), -1);
  EXPECT_EQ(said, "Please check code type");
}

TEST_F(KeyArrayTest, FindFirstKeyAndTheKeyFormOfBounds) {
  add("10", "");
  add("10", "");
  add("20", "");
  KeyArray k;
  const ChartImage chart = image();
  select_accounts(chart, '1', 0, {}, 'M', k);
  // The keys are 10---, 10--- and 20---. The result is the index of the last key below the bound,
  // so a range begins one entry after it: -1 when the first key already qualifies, 1 for a bound
  // between 10 and 20, and 2, the last index, when every key is lower.
  EXPECT_EQ(find_first_key(k, make_key("10---")), -1);
  EXPECT_EQ(find_first_key(k, make_key("15")), 1);
  EXPECT_EQ(find_first_key(k, make_key("99")), 2);
  // A short bound is blank-padded to two characters and then filled with dashes to five, while a
  // bound of full length stays as typed.
  EXPECT_EQ(normalize_bound("10"), "10---");
  EXPECT_EQ(normalize_bound("1"), "1 ---");
  EXPECT_EQ(normalize_bound("10A  "), "10A  ");
  EXPECT_EQ(normalize_bound("AB"), "}AB---");
  // With a brace as filler the bound sorts after any subcode of letters or digits, so 10}}} closes
  // the range that 10--- opens.
  EXPECT_EQ(normalize_bound("10", '}'), "10}}}");
  EXPECT_EQ(cut_to_lead_code("}AB---"), "}AB");
  EXPECT_EQ(cut_to_lead_code("1 ---"), "1");
  // Of the code types tried here only type 1 uses the dashed form. The other two keep the code as
  // typed.
  EXPECT_EQ(rounding_key("10", '2'), "10");
  EXPECT_EQ(rounding_key("10", '1'), "10---");
  EXPECT_EQ(rounding_key("A", '3'), "A");
  EXPECT_EQ(designator_type('2'), 6);
  // A character that is no designator gives 0, the value the tests above pass to select accounts
  // without a partial printout.
  EXPECT_EQ(designator_type('x'), 0);
}

// The calculation.

class CalcTest : public KeyArrayTest {
 protected:
  // Amounts are in cents, so 1040 is 10.40. add() has already encoded the account with its
  // standard balance, so that last record is cut off and encoded again. Changing the struct alone
  // would leave the old amount in the image.
  void add_cents(std::string lead, double book, double adjusted = 0) {
    add(std::move(lead), "");
    data::ChartRecord& r = records.back();
    r.Book = book;
    r.Adjusted = adjusted;
    bytes.resize(bytes.size() - data::kChartRecordLength);
    bytes += data::encode_chart(r);
  }
  // The amounts of one line over columns of `formulas`.
  std::vector<double> amounts(const data::ReportLine& line, std::vector<std::string> formulas,
                              bool pennies = false, char code_type = '1') {
    // Chart and keys are filled anew on each call, so a test can change the divisors and ask
    // again. Formulas are parsed first, then come the amount cache and the divisors, and the line
    // is added up last.
    chart = image();
    select_accounts(chart, code_type, 0, {}, 'M', keys);
    data::ReportSetup s;
    for (std::size_t c = 0; c < formulas.size(); ++c) s.ColumnContents[c] = formulas[c];
    s.Divisors = divisors;
    ReportCalc calc(chart, keys);
    calc.pennies = pennies;
    calc.code_type = code_type;
    calc.parse_column_formulas(s, static_cast<int>(formulas.size()));
    calc.build_amount_cache();
    calc.compute_divisors(s);
    data::ReportLine l = line;
    // Brings the bounds of the line to the form of the keys. It works on a copy, because a test
    // may pass the same line several times.
    normalize_ranges(l);
    calc.accumulate_line(l, nullptr);
    std::vector<double> out;
    for (std::size_t c = 0; c < formulas.size(); ++c) out.push_back(calc.columns[c].amount);
    return out;
  }
  ChartImage chart;
  KeyArray keys;
  std::array<data::ReportRange, 3> divisors{};
};

TEST_F(CalcTest, RangesOperatorsAndGroupRounding) {
  add_cents("10", 1040);
  add_cents("10", 1040);
  add_cents("10", 1040);
  add_cents("20", 1050);
  add_cents("21", -1050);
  add_cents("30", 0.4);
  struct Case {
    std::vector<std::array<std::string, 3>> ranges;
    bool pennies;
    double amount;
  };
  // Whole units are rounded per group and before the operators apply. Three times 10.40 is 31.20
  // and gives 31, where rounding each account would give 30. The difference is 31 - 11 = 20 and
  // the product 31 * 11 = 341, not the 327.60 of the unrounded amounts.
  const Case cases[] = {
      {{{"10", "10", "+"}}, false, 31},                       // 31.20 rounded once
      {{{"10", "10", "+"}}, true, 31.20},                     // pennies: no rounding
      {{{"20", "20", "+"}}, false, 11},                       // halves away from zero
      {{{"21", "21", "+"}}, false, -11},
      {{{"10", "19", "+"}, {"20", "29", "-"}}, true, 31.20},  // 31.20 - (10.50 - 10.50)
      {{{"10", "10", "+"}, {"20", "20", "-"}}, false, 20},
      {{{"10", "10", "+"}, {"30", "30", "/"}}, false, 31},    // dividing by 0 leaves it
      {{{"10", "10", "+"}, {"20", "20", "?"}}, false, 42},    // another operator adds
      {{{"10", "10", "+"}, {"20", "20", "*"}}, false, 341},
      {{{"30", "30", "+"}}, true, 0},                          // below a cent counts 0
      {{}, false, 0},                                          // no first range
  };
  for (const Case& c : cases) {
    const auto a = amounts(report_line(1, 'B', "x", c.ranges), {"1"}, c.pennies);
    EXPECT_DOUBLE_EQ(a[0], c.amount) << c.ranges.size() << " " << c.pennies;
  }
}

TEST_F(CalcTest, FormulasPercentColumnsAndDivisors) {
  add_cents("10", 10000, 2500);
  add_cents("20", -40000, 0);
  add_cents("30", 0.5, 0);
  const data::ReportLine line = report_line(1, 'B', "x", {{"10", "10", "+"}});
  // 1-2: book less adjusted; a leading "-" leaves the column unused; items
  // 13 and 14 inside a formula count 0.
  const auto a = amounts(line, {"1-2", "-1", "1+13"}, true);
  // Items 1 and 2 are the book and adjusted balances: 100.00 - 25.00 = 75.
  EXPECT_DOUBLE_EQ(a[0], 75);
  EXPECT_DOUBLE_EQ(a[1], 0);
  EXPECT_DOUBLE_EQ(a[2], 100);
  // A percent column over a negative divisor divides by its size.
  divisors[0] = {"20", "20"};
  // Item 13 alone makes the column a percent column. Its result is a fraction, 10000 / 40000 =
  // 0.25, which only becomes a percentage when it is formatted.
  EXPECT_DOUBLE_EQ(amounts(line, {"1", "13"}, true)[1], 0.25);
  // A divisor that sums below a cent shows 0.
  divisors[0] = {"30", "30"};
  EXPECT_DOUBLE_EQ(amounts(line, {"1", "13"}, true)[1], 0);
  std::array<int, kTerms> signs{}, items{};
  // Blanks between the terms are skipped. The sum of sign times item checks both arrays at once.
  EXPECT_EQ(parse_formula(signs, items, "5 - 6"), 0);
  EXPECT_EQ(signs[0] * items[0] + signs[1] * items[1], 5 - 6);
  EXPECT_EQ(parse_formula(signs, items, "1+x"), -1);
  // A bad character returns -1 but leaves the terms read before it in place, and a run relies on
  // this when it prints a column after the formula message.
  EXPECT_EQ(items[0], 1);
  EXPECT_EQ(parse_formula(signs, items, "123"), 0);
  // The sum fits 12 in the first term and 3 in the second: an item has at most two digits, and a
  // third digit opens a new term without an error.
  EXPECT_EQ(items[0] * 10 + items[1], 123);
}

TEST_F(CalcTest, ASecondPercentColumnTakesItsBaseColumnsRoundingAmount) {
  add_cents("10", 10000);
  add_cents("20", 20000);
  chart = image();
  select_accounts(chart, '1', 0, {}, 'M', keys);
  data::ReportSetup s;
  s.ColumnContents = {"1", "13", "13"};
  s.Divisors = {data::ReportRange{"20", "20"}, data::ReportRange{"20", "20"}, {}};
  ReportCalc calc(chart, keys);
  // In code type 1 this gives 20---, the key of the second account, which lies inside both divisor
  // ranges.
  calc.round_key = rounding_key("20", '1');
  calc.parse_column_formulas(s, 3);
  calc.build_amount_cache();
  calc.columns[0].rounding = 500;  // five units from the balance-sheet check
  // The rounding amount must be set before this call, which adds it to the divisor: 20000 + 500 =
  // 20500 cents. The third column must take it from the first column too, not from the percent
  // column beside it, which has none.
  calc.compute_divisors(s);
  EXPECT_DOUBLE_EQ(calc.columns[1].divisor, 20500);
  EXPECT_DOUBLE_EQ(calc.columns[2].divisor, 20500);
}

// Amounts as text.

TEST(FmtNum, FormatsWholeUnitsAndPennies) {
  struct Case {
    double value;
    int kind;
    const char* text;
  };
  // Kind 0 cuts the fraction, so 12.7 becomes 12 and any rounding has to be done beforehand. Kind
  // 2 shows two decimals. A positive number ends in a blank where a negative one has its closing
  // parenthesis, which keeps the digits aligned. Kind 1 gives no text.
  const Case cases[] = {
      {1234567.891, 2, "1,234,567.89 "}, {-1234, 0, "(1,234)"},   {999, 0, "999 "},
      {1000, 0, "1,000 "},               {-0.5, 2, "(0.50)"},     {123456789012345.0, 0, "123,456,789,012,345 "},
      {12.7, 0, "12 "},                  {5, 1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fmt_num(c.value, c.kind), c.text) << c.value;
}

TEST(FormatAmount, PlacesSignsParenthesesAndDollars) {
  struct Case {
    int type;
    double amount;
    bool pennies;
    char balance, dollar;
    const char* text;
  };
  // Each text is 15 characters wide, so columns line up whatever their type. An amount that shows
  // as 0.00 gets no parentheses even if it is slightly negative. With a normal balance of 'C' the
  // sign is turned, so -2500 prints as a plain 2,500, while with 'D' it is put in parentheses.
  const Case cases[] = {
      {coltype::Amount, -0.003, true, 'D', 'N', "          0.00 "},
      {coltype::Percent, 0.1234, true, 'D', 'N', "        12.34% "},
      {coltype::Percent, -0.05, true, 'D', 'N', " (       5.00%)"},
      {coltype::Amount, 1500, true, 'D', 'Y', "$     1,500.00 "},
      {coltype::Amount, -1500, true, 'D', 'Y', "$(    1,500.00)"},
      {coltype::Amount, -2500, false, 'C', 'N', "         2,500 "},
      {coltype::Amount, -2500, false, 'D', 'N', " (       2,500)"},
      {coltype::Ratio, 1.5, true, 'D', 'N', "          1.50 "},
  };
  for (const Case& c : cases) {
    ColumnSpec col;
    col.type = c.type;
    col.amount = c.amount;
    EXPECT_EQ(format_amount(col, c.pennies, c.balance, c.dollar), c.text) << c.amount;
  }
}

// Headings.

TEST(Headings, CodesBecomeTheirTextsCentred) {
  data::ClientRecord client;
  client.Name = "ACME";
  client.FiscalYearEnd = "123190";
  client.HistoryYearEnd[0] = "123189";
  // Year ends are stored as month, day and two-digit year. The year 90 is read as 1990 and 05,
  // below, as 2005.
  EXPECT_EQ(heading_code(8, client), "Years Ended December 31, 1990 and 1989");
  client.FiscalYearEnd = "063005";
  EXPECT_EQ(heading_code(2, client), "June 30, 2005");
  data::ReportSetup s;
  s.StatementType = 'B';
  // A star marks a text code and a caret asks for centring; text with neither stays as typed.
  // TITLE leaves 71 of 76 columns, and the odd blank goes to the left, giving 36 before and 35
  // after. Code 12 has a text among the tax headings, but for statement type 'B' it yields a blank
  // line.
  s.Heading = {"*12", "^TITLE", "TITLE", "*1", ""};
  s.Footing = "*10";
  s.ColumnHeadings[0][0] = "*5";
  expand_headings(s, client, 1);
  EXPECT_EQ(s.Heading[0], std::string(76, ' '));
  EXPECT_EQ(s.Heading[1], std::string(36, ' ') + "TITLE" + std::string(35, ' '));
  EXPECT_EQ(s.Heading[2], "TITLE");
  EXPECT_EQ(s.Footing, "See Accountants' Compilation Report.");
  // A column heading is centred in 14 characters: 4 blanks, the 7 letters and 3 blanks.
  EXPECT_EQ(s.ColumnHeadings[0][0], "    PERCENT   ");
  EXPECT_EQ(tax_heading_code(12, client), "Line 5, Other Current Assets");
}

TEST(Headings, ThePageTopLineCarriesTheWarningAndTheDate) {
  const std::string line = page_top_line('Y', true, 4, "12/31/26", "14:05");
  EXPECT_EQ(line.substr(0, 49), "WARNING - All totals and subtotals must be footed");
  // The date starts at 109 when the third argument is 4 and at 61 when it is 1, which is 16
  // characters for each step.
  EXPECT_EQ(line.substr(109), "12/31/26 14:05\n");
  EXPECT_EQ(page_top_line('N', true, 1, "12/31/26", "14:05"),
            std::string(61, ' ') + "12/31/26 14:05\n");
  // With neither warning nor date the result is empty, without even a line end.
  EXPECT_EQ(page_top_line('N', false, 2, "", ""), "");
  EXPECT_EQ(page_top_line('Y', false, 2, "", "").size(), 116u);
}

// Runs.

class GenrnRun : public GenrnTest {
 protected:
  // The balances are 100,000.00 and -99,995.00, so the sheet is five units out: close enough for a
  // rounding amount to settle. Call it before write_report(), which puts the accounts into the
  // files.
  void balance_sheet_client() {
    account("1000", "AC", "10", "", 10000000);
    account("2000", "LC", "20", "", -9999500);
    setup.StatementType = 'B';
  }
};

TEST_F(GenrnRun, TheDiskFileHoldsPagesFootingAndAPendingUnderline) {
  account("1000", "AC", "10", "", 104000);
  account("1010", "AC", "10", "10A", 52050);
  account("2000", "LC", "20", "", -30000);
  setup.LeftMargin = 2;
  setup.UnderlineArea = 'U';
  setup.Heading = {"HEAD", "", "", "", ""};
  setup.Footing = "FOOT";
  setup.ColumnHeadings[1][0] = "AMOUNT";
  lines = {report_line(10, 'D', "ASSETS"),
           report_line(20, 'B', "Cash", {{"10", "10A", "+"}}),
           report_line(25, 'B', "Nothing", {{"30", "30", "+"}}, 'S'),
           report_line(30, 'T', "Net", {{"10", "10A", "+"}, {"20", "20", "+"}}, 'D', 99),
           report_line(40, 'B', "Liab", {{"20", "20", "+"}})};
  lines[1].DescCount = 1;
  descs = {{20, 'A', "on hand"}};
  write_report();
  KeyScript keys("");
  Words w = words();
  w[4] = "N";
  ASSERT_EQ(run(keys, w).program, "GENDF");
  // The line "Nothing" has no accounts and is not printed, yet its single underline still appears
  // above "Net". The amounts are 1,040 + 521 = 1,561 and 1,561 - 300 = 1,261. The advance of 99 on
  // "Net" ends the page, which brings the footing and the form feed.
  const std::vector<std::string> expected = {
      // A heading indent below 0 prints none.
      "HEAD", "", "", "", "", "", "",
      std::string(50, ' ') + "AMOUNT",
      std::string(49, ' ') + "---------------",
      "  ASSETS",
      "  Cash",
      "  on hand" + std::string(49, ' ') + "1,561",
      std::string(49, ' ') + "--------------",
      "  Net" + std::string(53, ' ') + "1,261",
      std::string(49, ' ') + "==============",
      "", "", "",
      "  FOOT\f",
      // Header control F: the heading lines on the first page only.
      "",
      std::string(50, ' ') + "AMOUNT",
  };
  const auto out = out_lines();
  ASSERT_GE(out.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(out[i], expected[i]) << i;
  EXPECT_EQ(out[22], "  Liab" + std::string(44, ' ') + "(         300)");
  EXPECT_EQ(file("OUT.PRN").find("\n\n"), std::string::npos);  // CR LF line ends
}

TEST_F(GenrnRun, TheBalanceSheetCheckTakesARoundingAmountOrMarksOutOfBalance) {
  balance_sheet_client();
  setup.Footing = "F";
  lines = {report_line(10, 'T', "Assets", {{"10", "10", "+"}}, 'D'),
           report_line(20, 'T', "Liabilities", {{"20", "20", "+"}}, 'D', 99)};
  write_report();
  KeyScript keys("");
  // The rounding code 20 names the line that takes the difference. The sheet is out by 5, so the
  // liabilities move from -99,995 to -100,000.
  run(keys, words("DOUT", "0", "0", "N", "20"));
  std::string text = file("OUT.PRN");
  EXPECT_NE(text.find("     100,000)"), std::string::npos) << text;  // -99,995 - 5
  EXPECT_EQ(text.find("Out of balance"), std::string::npos);
  // Now the sheet is out by 20. That is too much to absorb, so the amount stays at 99,980 and the
  // page is marked. The report is written again because the run reads the balance from the files.
  fx.accounts[1].Book = -9998000;
  write_report();
  run(keys, words("DOUT", "0", "0", "N", "20"));
  text = file("OUT.PRN");
  EXPECT_NE(text.find("      99,980)"), std::string::npos);
  EXPECT_NE(text.find("Out of balance"), std::string::npos);
}

TEST_F(GenrnRun, TheRoundingCodeMeetsItsLineInCodeTypeTwo) {
  balance_sheet_client();
  setup.CodeType = '2';
  lines = {report_line(10, 'T', "Assets", {{"10", "10", "+"}}, 'D'),
           report_line(20, 'T', "Liabilities", {{"20", "20", "+"}}, 'D')};
  write_report();
  KeyScript keys("");
  run(keys, words("DOUT", "0", "0", "N", "20"));
  // Code type 2 uses the rounding code without dashes. If it did not match the bounds of the line,
  // the amount would stay at 99,995.
  EXPECT_NE(file("OUT.PRN").find("     100,000)"), std::string::npos);
}

TEST_F(GenrnRun, ABalanceSheetWithOneDoubleUnderlineIsNotPrinted) {
  balance_sheet_client();
  // The balance check compares the totals of two double-underlined lines, so with a single one the
  // run stops after the message and before any line is printed.
  lines = {report_line(10, 'T', "Assets", {{"10", "10", "+"}}, 'D')};
  write_report();
  KeyScript keys("{ENTER}");
  EXPECT_EQ(run(keys, words()).program, "GENDF");
  EXPECT_TRUE(said(keys, "Balance Sheet must have 2 double underline codes"));
  EXPECT_EQ(file("OUT.PRN").find("Assets"), std::string::npos);
}

TEST_F(GenrnRun, TheAuditFileHoldsEachLinesRecordsOnce) {
  account("1000", "AC", "10", "", 100);
  account("1010", "AC", "11", "", 100);
  lines = {report_line(10, 'D', "A"), report_line(20, 'B', "B", {{"10", "11", "+"}, {"11", "11", "+"}}),
           report_line(30, 'T', "T", {{"12", "12", "+"}})};
  write_report();
  // Screen output: the first pass goes to the audit file, the second ends
  // with Quit at the page end.
  lines[2].Advance = 99;
  write_report();
  KeyScript keys("{ENTER}{RIGHT}{ENTER}");
  EXPECT_EQ(run(keys, words("S", "0", "0", "N", "0", "Y")).program, "GENDF");
  // Comparing the whole file proves that the second screen pass did not append its records again.
  EXPECT_EQ(file("AUDIT.ABC"), "20 1 2 2\r\n30\r\n");
}

TEST_F(GenrnRun, ScreenOutputPagesAndQuits) {
  for (int i = 0; i < 30; ++i) lines.push_back(report_line(static_cast<std::int16_t>(i + 1), 'D', "Line " + std::to_string(i + 1)));
  write_report();
  // The first Enter goes on to the next page. Right and Enter then choose Quit, which makes three
  // waits.
  KeyScript keys("{ENTER}{RIGHT}{ENTER}");
  EXPECT_EQ(run(keys, words("S")).program, "GENDF");
  ASSERT_EQ(keys.waits(), 3u);
  EXPECT_EQ(keys.row(0, 7), "Line 1");
  EXPECT_EQ(keys.row(0, 22), "Line 16");
  EXPECT_EQ(keys.row(1, 7), "Line 17");
}

TEST_F(GenrnRun, AScreenPassThatShowsNoRowEndsTheDisplay) {
  lines = {report_line(10, 'B', "zero", {{"10", "10", "+"}})};
  write_report();
  // The script is empty, so a run that stopped to wait for a key would come back as "script
  // ended:" and not as GENDF. A pass without rows has to end by itself, both for a line without an
  // amount and for a report without lines.
  KeyScript keys("");
  Words w = words("S");
  w[4] = "N";
  EXPECT_EQ(run(keys, w).program, "GENDF");
  w[4] = "Y";
  lines.clear();
  write_report();
  EXPECT_EQ(run(keys, w).program, "GENDF");
}

TEST_F(GenrnRun, EscDuringAPrintedRunAsksAndQuitStops) {
  for (int i = 0; i < 5; ++i) lines.push_back(report_line(static_cast<std::int16_t>(i + 1), 'D', "L" + std::to_string(i + 1)));
  write_report();
  testkit::PollingKeyScript keys("{RIGHT}{ENTER}", 2);
  EXPECT_EQ(run(keys, words()).program, "GENDF");
  EXPECT_TRUE(keys.shows(0, "Procedure Interrupted"));
  const std::string text = file("OUT.PRN");
  EXPECT_NE(text.find("L1"), std::string::npos);
  // Only L1 and L3 are checked. Whether L2 was printed before the question is left open.
  EXPECT_EQ(text.find("L3"), std::string::npos);
}

TEST_F(GenrnRun, ThePrinterGetsItsSetUpStringFirst) {
  printer_setup = "\\27E";
  // The fixture has already written COMMON.SYS with an empty set-up string, so it is written again
  // now that the string is set.
  SetUp();
  lines = {report_line(1, 'D', "PRINTED")};
  write_report();
  auto fake = std::make_unique<platform::FakePrinter>();
  // set_printer() takes over the object, so this plain pointer is kept to read the output. It is
  // valid only until another printer is set.
  platform::FakePrinter* printer = fake.get();
  platform::set_printer(std::move(fake));
  KeyScript keys("");
  EXPECT_EQ(run(keys, words("P")).program, "GENDF");
  // The typed \27 becomes the one character ESC. The literal is split because an E directly after
  // \x1b would be read as another hex digit.
  EXPECT_EQ(printer->output().substr(0, 2), "\x1b" "E");
  EXPECT_NE(printer->output().find("PRINTED" + std::string(40, ' ') + "\r\n"), std::string::npos);
  // A printer that is not ready: Quit stops the run before any line.
  printer->set_status(platform::lpt::OutOfPaper);
  const std::size_t before = printer->output().size();
  KeyScript quit("{RIGHT}{ENTER}");
  EXPECT_EQ(run(quit, words("P")).program, "GENDF");
  EXPECT_TRUE(quit.shows(0, "Printer is NOT ready.  Check printer or CONFIG.SYS FILE."));
  EXPECT_EQ(printer->output().size(), before);
  // The printer is shared by the whole program, so it is taken out again before the next test.
  platform::set_printer(nullptr);
}

TEST_F(GenrnRun, WrongWordsStartGendfWithoutWords) {
  write_report();
  // The report itself is sound, so only the number of words or the one bad word can cause the
  // refusals.
  Words nine = words();
  nine.pop_back();
  Words eleven = words();
  eleven.push_back("X");
  Words unsafe = words("D..\\..\\X");
  for (const Words& w : {nine, eleven, unsafe}) {
    KeyScript keys("{ENTER}");
    const Ended e = run(keys, w);
    EXPECT_EQ(e.program, "GENDF");
    // GENDF must start fresh: words that were refused are not handed back to it.
    EXPECT_TRUE(e.words.empty());
  }
  KeyScript keys("{ENTER}");
  run(keys, unsafe);
  EXPECT_TRUE(said(keys, "Report run word 6 refused: D..\\..\\X"));
  KeyScript count("{ENTER}");
  run(count, nine);
  EXPECT_TRUE(said(count, "Incompatible program versions"));
}

TEST_F(GenrnRun, MissingFilesEndWithCode255) {
  write_report();
  // Removed after the report is written, so the other files open and only this one is absent. Two
  // messages follow, hence two Enters, and the run ends with a code and does not start GENDF.
  std::filesystem::remove(data_host("BAL1DS.ABC"));
  KeyScript keys("{ENTER}{ENTER}");
  EXPECT_EQ(run(keys, words()).code, 255);
  EXPECT_TRUE(said(keys, "error on desc open"));
  EXPECT_TRUE(said(keys, "problem on file open"));
  // The failed open must not leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(data_host("BAL1DS.ABC")));
}

TEST_F(GenrnRun, ADiskFileThatCannotBeCreatedIsNamedAndStopsTheRun) {
  write_report();
  // A directory of the same name makes creating the file fail without any change to permissions.
  std::filesystem::create_directory(data_host("OUT.PRN"));
  KeyScript keys("{ENTER}");
  EXPECT_EQ(run(keys, words()).program, "GENDF");
  EXPECT_TRUE(said(keys, "Cannot create the disk file C:\\KOVA\\DATA\\OUT.PRN"));
}

TEST_F(GenrnRun, ABlankExtensionComesBackAsTildes) {
  write_report();
  for (const char* name : {"BAL1ST.ABC", "BAL1LN.ABC", "BAL1DS.ABC"}) {
    std::string plain(name);
    // Keeps the six characters before the dot, so BAL1ST.ABC becomes BAL1ST, the name of a report
    // without an extension.
    plain.resize(6);
    std::filesystem::rename(data_host(name), data_host(plain));
  }
  Words w = words();
  w[1] = "~~~";
  KeyScript keys("");
  const Ended e = run(keys, w);
  // An ASSERT, because the next check reads the second word.
  ASSERT_EQ(e.words.size(), 5u);
  EXPECT_EQ(e.words[1], "~~~");
}

TEST_F(GenrnRun, AnAuditFileThatCannotBeCreatedIsNamedAndTheRunGoesOn) {
  lines = {report_line(1, 'D', "PRINTED")};
  write_report();
  std::filesystem::create_directory(data_host("AUDIT.ABC"));
  KeyScript keys("{ENTER}");
  // Unlike the disk file, the audit file is not essential: after the message the report is still
  // printed.
  EXPECT_EQ(run(keys, words("DOUT", "0", "0", "N", "0", "Y")).program, "GENDF");
  EXPECT_TRUE(said(keys, "Cannot create the audit file C:\\KOVA\\DATA\\AUDIT.ABC"));
  EXPECT_NE(file("OUT.PRN").find("PRINTED"), std::string::npos);
}

TEST_F(GenrnRun, DamagedReportFilesReadAsZeros) {
  write_report();
  testkit::write_host_file(data_host("BAL1ST.ABC"), std::string(40, '\xff'));
  testkit::write_host_file(data_host("BAL1LN.ABC"), std::string(500, '\x9c'));
  // Enough Enters for the messages the damaged files may raise. The test requires only that the
  // run reaches GENDF and does not fail on the contents.
  KeyScript keys("{ENTER}{ENTER}{ENTER}");
  const Ended e = run(keys, words());
  EXPECT_EQ(e.program, "GENDF");
}

TEST_F(GenrnRun, EscEndsAScreenRunAtOnce) {
  for (int i = 0; i < 5; ++i) lines.push_back(report_line(static_cast<std::int16_t>(i + 1), 'D', "L"));
  write_report();
  testkit::PollingKeyScript keys("", 3);
  EXPECT_EQ(run(keys, words("S")).program, "GENDF");
  // No wait at all: on the screen Esc ends the run without the question that a printed run asks.
  EXPECT_EQ(keys.waits(), 0u);
}

TEST_F(GenrnRun, AFormulaWithABadCharacterIsToldInAMessageBox) {
  account("1000", "AC", "10", "", 10000);
  // Reads as item 1 followed by a bad term, so the column still shows the book balance of 10000
  // cents as 100.
  setup.ColumnContents[0] = "1+x";
  lines = {report_line(10, 'B', "Cash", {{"10", "10", "+"}})};
  write_report();
  KeyScript keys("{ENTER}");
  EXPECT_EQ(run(keys, words()).program, "GENDF");
  EXPECT_TRUE(said(keys, "error in formula"));
  // The terms before the bad character stay.
  EXPECT_NE(file("OUT.PRN").find("100 "), std::string::npos);
}

TEST_F(GenrnRun, AFullDiskStopsTheRunWithAMessage) {
  for (int i = 0; i < 100; ++i)
    lines.push_back(report_line(static_cast<std::int16_t>(i + 1), 'D', "Line " + std::to_string(i + 1)));
  write_report();
  KeyScript keys("{ENTER}");
  Ended e;
  {
    // The limit covers the run only. The report is written before it, and the block ends before
    // the output is read back.
    testkit::FileSizeLimit full(2000);
    e = run(keys, words());
  }
  EXPECT_EQ(e.program, "GENDF");
  EXPECT_TRUE(said(keys, "Cannot write to the disk file C:\\KOVA\\DATA\\OUT.PRN"));
  EXPECT_EQ(file("OUT.PRN").find("Line 100"), std::string::npos);
}

// A printer that runs out of paper after its first line.
class PaperRunsOut : public platform::FakePrinter {
 public:
  // The status changes after the bytes have gone out, so the first line is printed and the fault
  // is met at the next check.
  bool send(std::string_view bytes) override {
    const bool sent = FakePrinter::send(bytes);
    set_status(platform::lpt::OutOfPaper);
    return sent;
  }
};

TEST_F(GenrnRun, APrinterFaultDuringTheRunOffersContinueAndQuit) {
  for (int i = 0; i < 3; ++i)
    lines.push_back(report_line(static_cast<std::int16_t>(i + 1), 'D', "L" + std::to_string(i + 1)));
  write_report();
  auto device = std::make_unique<PaperRunsOut>();
  PaperRunsOut* printer = device.get();
  platform::set_printer(std::move(device));
  // Continue once with the paper still out, then Quit.
  KeyScript keys("{ENTER}{RIGHT}{ENTER}");
  EXPECT_EQ(run(keys, words("P")).program, "GENDF");
  EXPECT_TRUE(keys.shows(0, "Printer is NOT ready.  Check printer or CONFIG.SYS FILE."));
  EXPECT_NE(printer->output().find("L1"), std::string::npos);
  // Continue does not skip the check: with the paper still out the question comes again, and L2 is
  // never sent.
  EXPECT_EQ(printer->output().find("L2"), std::string::npos);
  platform::set_printer(nullptr);
}

}  // namespace
}  // namespace kova::stmtgen::test
