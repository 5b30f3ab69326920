// The consolidation files: the number and text forms, the lines of each
// file as written and read back, and the places of the totals in CONSOL.RAN.
#include "data/consolfiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "data/mbf.h"
#include "platform/dos.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

using namespace kova;
using namespace kova::data;

namespace {

TEST(ConsolNumbers, WriteFormIsTheShortestDigitsWithoutAZeroBeforeThePoint) {
  // The quotients by 100 stand for amounts held in cents, up to 16 digits, which must come out
  // without stray digits from the division. Negative zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"}, {0.05, ".05"}, {-0.05, "-.05"}, {0, "0"},     {-0.0, "0"},
      {1234, "1234"}, {0.5, ".5"},   {-12.34, "-12.34"}, {0.125, ".125"},
      {1e15, "1000000000000000"}, {1.0 / 3, ".3333333333333333"},
      {12345 / 100.0, "123.45"}, {50 / 100.0, ".5"}, {-25 / 100.0, "-.25"},
      {1234567890123456 / 100.0, "12345678901234.56"},
      {0.1 + 0.2, ".3"},  // 17 significant digits are cut to 16
      {-(0.1 + 0.2), "-.3"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_write_form(value), text) << value;
}

TEST(ConsolNumbers, PrintFormHasTheSignPlaceAndATrailingBlank) {
  // A number that is not negative gets a blank where the minus would stand. integer_form keeps
  // that place but adds no trailing blank.
  const std::pair<double, const char*> cases[] = {
      {123.45, " 123.45 "}, {0.5, " .5 "}, {-0.25, "-.25 "}, {0, " 0 "},
      {1234567890123456 / 100.0, " 12345678901234.56 "},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(number_print_form(value), text) << value;
  EXPECT_EQ(integer_form(5), " 5");
  EXPECT_EQ(integer_form(0), " 0");
  EXPECT_EQ(integer_form(-3), "-3");
  EXPECT_EQ(integer_form(2000), " 2000");
}

TEST(ConsolNumbers, NumberFieldsReadBackWhatTheWriteFormWrites) {
  for (const double v : {123.45, 0.5, -0.25, 0.0, 12345678901234.56, -7.0})
    EXPECT_EQ(number_field(number_write_form(v)), v) << v;
  EXPECT_EQ(number_field(" 12.5 "), 12.5);
  EXPECT_EQ(number_field("abc"), 0);
  EXPECT_EQ(number_field(""), 0);
}

TEST(ConsolNumbers, NumberFieldsTakeTheLeadingNumberAndZeroWhenThereIsNone) {
  // The longest leading number counts and the rest is dropped, so 12,5 gives 12. Hexadecimal forms
  // are accepted, but only straight after a single zero: 0x10 is 16 and 00x1 is 0. A value too
  // large for a double gives 0 and not infinity, and the words inf and nan give 0 as well. The
  // smallest positive double, 4.9e-324, is still kept.
  const std::pair<const char*, double> cases[] = {
      {"123.45", 123.45},    {"-.25", -0.25},       {".5", 0.5},          {"5.", 5},
      {"-7", -7},            {"0", 0},              {"1e3", 1000},        {"1.5E2", 150},
      {"2e-2", 0.02},        {"12X", 12},           {"12,5", 12},         {"3 4", 3},
      {" 12.5", 12.5},       {"  -3", -3},          {"+7", 7},            {"0x10", 16},
      {"-0x1p3", -8},        {"00x1", 0},           {"1e400", 0},         {"-1e400", 0},
      {"1e-400", 0},         {"4.9e-324", 4.9e-324}, {"inf", 0},           {"-infinity", 0},
      {"nan", 0},            {"", 0},               {"-", 0},             {".", 0},
      {"abc", 0},            {"\"3\"", 0},          {"12345678901234.56", 12345678901234.56},
      {"0.30000000000000004", 0.1 + 0.2},           {"1234567890123456789012", 1.234567890123456789012e21},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(number_field(text), value) << text;
  // Only the field's own characters are read, not what stands after it.
  EXPECT_EQ(number_field(std::string_view("125", 2)), 12);
  // Negative zero compares equal to zero, so the sign has to be tested by itself.
  EXPECT_TRUE(std::signbit(number_field("-0")));
}

TEST(ConsolNumbers, NumberFieldsOfUpTo17DigitsGiveWhatStrtodGives) {
  // Digits of every length, the point at every place, with and without a
  // sign: the value read must be the very double strtod reads.
  std::uint64_t seed = 12345;
  for (int length = 1; length <= 17; ++length)
    for (int point = 0; point <= length; ++point)
      for (int round = 0; round < 40; ++round) {
        // Odd rounds are negative, so each length and place of the point gets 20 texts of either
        // sign.
        std::string text = round % 2 ? "-" : "";
        for (int d = 0; d < length; ++d) {
          if (d == point) text += '.';
          // The generator wraps modulo 2^64, which is well defined for unsigned values, and starts
          // from a fixed seed, so a failure repeats on the next run. The digit is taken from the
          // upper bits because the low bits of such a generator repeat after a short cycle.
          seed = seed * 6364136223846793005ull + 1442695040888963407ull;
          text += static_cast<char>('0' + (seed >> 33) % 10);
        }
        EXPECT_EQ(number_field(text), std::strtod(text.c_str(), nullptr)) << text;
      }
}

TEST(ConsolText, QuotedItemsTurnDoubleQuotesIntoApostrophes) {
  const std::pair<const char*, const char*> cases[] = {
      {"ACME", "\"ACME\""},      {"", "\"\""},
      {"SAY \"HI\"", "\"SAY 'HI'\""}, {"AB   ", "\"AB   \""},
      {"A, B", "\"A, B\""},
  };
  for (const auto& [text, item] : cases) EXPECT_EQ(quoted_item(text), item) << text;
  EXPECT_EQ(without_quotes("\"AB\""), "AB");
  // A lone quote has no partner to remove and gives an empty text.
  EXPECT_EQ(without_quotes("\""), "");
  // Items are joined by commas in the order of the calls. The printed item keeps its trailing
  // blank but, being negative, has no blank in front.
  EXPECT_EQ(ConsolLine().text("A B").number(123.45).printed(-0.25).str(), "\"A B\",123.45,-.25 ");
}

// Blanks at the end are padding and stay as they are; just those with text after them become
// underscores.
TEST(ConsolText, OutputCodesCarryUnderscoresForInnerBlanksAndApostrophes) {
  const std::pair<const char*, const char*> cases[] = {
      {"A B", "A_B"}, {"AB", "AB"}, {"A\"B", "A'B"}, {"A B  ", "A_B  "}, {"BLANK", "BLANK"},
  };
  for (const auto& [code, out] : cases) EXPECT_EQ(output_code(code), out) << code;
}

TEST(Pramsa, NineLinesReadBackBothWays) {
  const ConsolParams p{3, "123199", 12, 7, "Option Code 1", "Adj. History Balance 2"};
  const std::vector<std::string> lines = pramsa_lines(p);
  const std::vector<std::string> expected = {
      "3", "\"12/31/99\"", "\"12\"", "\"31\"", "\"99\"", "12", "7", "\"Option Code 1\"",
      "\"Adj. History Balance 2\""};
  EXPECT_EQ(lines, expected);
  // Both readers must rebuild the six-digit date and the same parameters from the nine lines.
  EXPECT_EQ(read_pramsa_fields(lines), p);
  EXPECT_EQ(read_pramsa_lines(lines), p);
}

TEST(Pramsb, QuotedNamesOneALine) {
  const std::vector<std::string> names = {"ACME CORP", "SAY \"HI\" INC", ""};
  const std::vector<std::string> lines = pramsb_lines(names);
  EXPECT_EQ(lines[1], "\"SAY 'HI' INC\"");
  // Double quotes are not restored on reading, so the second name comes back with apostrophes. The
  // empty name still takes a line, which keeps the later names in their places.
  const std::vector<std::string> back = {"ACME CORP", "SAY 'HI' INC", ""};
  EXPECT_EQ(read_pramsb(lines), back);
}

TEST(PramscPramsd, ACommaInADescriptionSurvivesTheReadingByHand) {
  const CodeLine line{"A_B", "AC", "Cash, banks and \"petty\""};
  const std::string text = code_line(line);
  EXPECT_EQ(text, "\"A_B\",\"AC\",\"Cash, banks and 'petty'\"");
  const CodeLine read{"A_B", "AC", "Cash, banks and 'petty'"};
  EXPECT_EQ(code_line_by_hand(text), read);
  // Field by field the comma inside the quotes is kept as well.
  EXPECT_EQ(code_line_fields(text), read);
  const CodeLine empty{"BLANK", "  ", ""};
  // BLANK goes through as an ordinary code, and the type of two blanks is not trimmed.
  EXPECT_EQ(code_line_by_hand(code_line(empty)), empty);
  EXPECT_EQ(code_line_fields(code_line(empty)), empty);
}

TEST(ConsolSeq, BlocksOfThreeClientsEndInQqqq) {
  const std::vector<CodeTotal> first = {{"A B", 123.45}, {"C", -0.05}};
  const std::vector<CodeTotal> later = {{"A B", 0}, {"C", 0.5}, {"D", 7}};
  // Each block lists its codes and totals and closes with a QQQQ line, the mark by which
  // read_seq_blocks separates the blocks.
  std::string text = seq_block_text(first);
  EXPECT_EQ(text, "\"A B\",123.45\r\n\"C\",-.05\r\n\"QQQQ\",0\r\n");
  text += seq_block_text(later) + seq_block_text(later);
  std::vector<std::string> lines;
  // Splits at each CR LF and steps over both characters; text without a line end behind it would
  // be dropped.
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  const auto blocks = read_seq_blocks(lines);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0], first);
  EXPECT_EQ(blocks[2], later);
  // A block cut short is kept as far as it goes.
  lines.resize(lines.size() - 2);
  // Removing two lines takes away the closing QQQQ and the total for D, so the last block keeps
  // its first two codes.
  EXPECT_EQ(read_seq_blocks(lines).back(), std::vector<CodeTotal>(later.begin(), later.begin() + 2));
}

TEST(ConsolRan, EveryCodeUpTo500HasItsPlaceInTheRecord) {
  std::vector<double> totals(500);
  // Every total differs and is exact in binary, so a value read from the wrong place cannot pass
  // by rounding or by chance.
  for (std::size_t k = 0; k < totals.size(); ++k) totals[k] = static_cast<double>(k + 1) + 0.25;
  const std::string record = ran_record(totals);
  // 500 totals of 8 bytes take 4000, and 48 zero bytes follow them.
  ASSERT_EQ(record.size(), 4048u);
  const std::pair<int, std::size_t> places[] = {{1, 0}, {25, 192}, {26, 200}, {250, 1992},
                                                {251, 2000}, {500, 3992}};
  // Code k starts at offset (k - 1) * 8. The pairs 25 and 26, and 250 and 251, check that the
  // places run on without a gap.
  for (const auto& [k, at] : places) {
    EXPECT_EQ(ran_total(record, k), k + 0.25) << k;
    EXPECT_EQ(record.substr(at, 8), mbf_bytes(k + 0.25)) << k;
  }
  EXPECT_EQ(record.substr(4000), std::string(48, '\0'));
  // With fewer codes the other places hold zero amounts.
  const std::string short_record = ran_record({1.5, -2});
  EXPECT_EQ(ran_total(short_record, 2), -2);
  EXPECT_EQ(ran_total(short_record, 251), 0);
  // Two totals take 16 bytes, and the remaining 4032 of the 4048 are zero.
  EXPECT_EQ(short_record.substr(16), std::string(4032, '\0'));
}

TEST(ConsolColumns, ClientsFillTheLastColumnsOverFourLines) {
  // With three clients the first stands in column 43, index 42, and the last in column 45; the
  // columns before them are zero.
  const ClientColumns columns = client_columns({1.5, -2, 0.05});
  EXPECT_EQ(columns[41], 0);
  EXPECT_EQ(columns[42], 1.5);
  EXPECT_EQ(columns[44], 0.05);
  const auto lines = column_lines("A_B", "AC", columns);
  // The first line holds the code, the type and 9 columns, and the other three hold 12 each, which
  // makes 45. The clients therefore show up at the end of the fourth line.
  EXPECT_EQ(lines[0], "\"A_B\",\"AC\",0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lines[1], "0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lines[3], "0,0,0,0,0,0,0,0,0,1.5,-2,.05");
  const ColumnRow row = read_column_lines(lines);
  EXPECT_EQ(row.code, "A_B");
  EXPECT_EQ(row.type, "AC");
  EXPECT_EQ(row.columns, columns);
  std::vector<double> all(45);
  for (std::size_t c = 0; c < all.size(); ++c) all[c] = static_cast<double>(c + 1);
  EXPECT_EQ(client_columns(all)[0], 1);  // 45 clients: client 1 is column 1
}

TEST(Consdata, HeadingNamesTheKeyTheBalanceAndTheClients) {
  // The short names begin with a blank of their own, which accounts for the two blanks before
  // Option 1 in the title line. Client names are cut to 10 characters.
  const auto heading =
      consdata_heading(key_short_name(5), balance_short_name(11), {"ACME CORPORATION", "B"});
  const std::vector<std::string> expected = {
      "\" Grouping Code Consolidation based on  Option 1 and Rep Hist Balance\"", "\"\"",
      "\" Option 1\",\" Acct Type\",\" Desc\",\"ACME CORPO\",\"B\""};
  EXPECT_EQ(heading, expected);
  EXPECT_EQ(consdata_row({"A_B", "AC", "Cash", {123.45, 0}}), "\"A_B\",\"AC\",\"Cash\",123.45,0");
  EXPECT_EQ(key_short_name(1), " Lead Sheet");
  EXPECT_EQ(key_name(4), "Analytical Review Code");
  EXPECT_EQ(key_name(8), "Account Number");
  EXPECT_EQ(balance_name(5), "Adj. History Balance 1");
  EXPECT_EQ(balance_name(12), "Tax History Balance");
  EXPECT_EQ(balance_short_name(12), " Tax Hist");
}

TEST(StatementFiles, AmountsRunFromTheLastClientToTheFirst) {
  // The order is the reverse of client_columns: client 1 goes to index 44 and client 3 to index
  // 42.
  StatementLine line{"A    ", "AN", "Cash \"on hand\"", statement_amounts({1, 2, 3})};
  EXPECT_EQ(line.amounts[41], 0);
  EXPECT_EQ(line.amounts[42], 3);
  EXPECT_EQ(line.amounts[44], 1);
  const std::string text = statement_line(line);
  EXPECT_EQ(text, "\"A    \",\"AN\",\"Cash 'on hand'\"," + [] {
    std::string zeros;
    for (int i = 0; i < 42; ++i) zeros += "0,";
    return zeros;
  }() + "3,2,1");
  // The line is written with apostrophes, so the expected description has to change before the
  // comparison.
  line.description = "Cash 'on hand'";
  EXPECT_EQ(read_statement_line(text), line);
}

TEST(StatementFiles, LinesAreReadFieldByFieldAsInputReadsThem) {
  // What reading the line's fields through split_fields gives.
  const auto by_fields = [](std::string_view text) {
    // This is the slow but plain way to read a line, kept as the standard for read_statement_line.
    // Fields count from 1, and one that is absent reads as empty text, which number_field turns
    // into 0.
    const std::vector<std::string> fields = platform::split_fields(text);
    const auto field = [&fields](std::size_t n) { return n <= fields.size() ? fields[n - 1] : ""; };
    StatementLine line;
    line.code = field(1);
    line.type = field(2);
    line.description = field(3);
    for (std::size_t j = 0; j < line.amounts.size(); ++j) line.amounts[j] = number_field(field(j + 4));
    return line;
  };
  std::string all_amounts = "\"B\",\"AN\",\"Bank\"";
  // 47 amounts are two more than a line can hold. The extra ones must be ignored, leaving the
  // 45th, 45.25, in the last place.
  for (int j = 1; j <= 47; ++j) all_amounts += "," + std::to_string(j) + ".25";
  const std::string cases[] = {
      "",
      ",",
      "\"A    \",\"AN\"",
      "\"A    \",\"AN\",\"Cash\",1,2,3,",
      "  \"A\" , \"AN\",  \"Due, within a year\"  ,  12.5  , -3 ,,7",
      "\"A\"xyz,\"B\"q,\"C\" 4,1",
      "\"A,B",
      "\"A\",\"AN\",\"Open",
      "A B ,CD,  EF  ,1X,.5,-.25,abc,+2",
      all_amounts,
  };
  for (const std::string& text : cases) EXPECT_EQ(read_statement_line(text), by_fields(text)) << text;
  EXPECT_EQ(read_statement_line(all_amounts).amounts[44], 45.25);
}

TEST(ConsolFiles, LinesAreWrittenWithCrLfAndReadBack) {
  testkit::FixtureClient fx;
  const std::string name = consol_file_name(testkit::FixtureClient::kDataPath, "PRAMSB", ".CON");
  EXPECT_EQ(name, std::string(testkit::FixtureClient::kDataPath) + "PRAMSB.CON");
  ASSERT_TRUE(write_consol_lines(name, {"\"A\"", "\"B\""}));
  // The file is read on the host side as raw bytes, because read_consol_lines takes the line ends
  // off.
  EXPECT_EQ(testkit::read_host_file(fx.host("PRAMSB").replace_extension(".CON")),
            "\"A\"\r\n\"B\"\r\n");
  EXPECT_EQ(read_consol_lines(name), (std::vector<std::string>{"\"A\"", "\"B\""}));
  // One line replaces two, so anything left over from the longer file would show up as a second
  // name.
  ASSERT_TRUE(write_consol_lines(name, {"\"C\""}));  // replaced as a whole
  EXPECT_EQ(read_pramsb(read_consol_lines(name)), std::vector<std::string>{"C"});
}

}  // namespace
