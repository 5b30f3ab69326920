#include "data/taxconv.h"

#include <gtest/gtest.h>

using namespace kova::data;

namespace {

TaxConversionRow row(std::array<std::string, kTaxConversionFields> fields) { return {fields}; }

}  // namespace

TEST(TaxConversionFile, FieldsRunAcrossLinesSevenARow) {
  struct Case {
    const char* text;
    std::vector<TaxConversionRow> rows;
  } cases[] = {
      {"", {}},
      {"\r\n   \r\n", {}},
      {"1,C1,S1,P1,10,K1,Cash\r\n", {row({"1", "C1", "S1", "P1", "10", "K1", "Cash"})}},
      // Quoted fields keep their commas; leading blanks are dropped.
      {"2,  C2,\"S,2\",P2,20,K2,\"Trade, net\"\n",
       {row({"2", "C2", "S,2", "P2", "20", "K2", "Trade, net"})}},
      // A row may go on over the next line; the line end ends a field.
      {"3,C3,S3\r\nP3,30,K3,Stock\r\n4,C4",
       {row({"3", "C3", "S3", "P3", "30", "K3", "Stock"}), row({"4", "C4", "", "", "", "", ""})}},
      // Blank fields where a service lacks the line; a short last row.
      {"5,,,P5,50,,Land\r\n6,C6", {row({"5", "", "", "P5", "50", "", "Land"}),
                                    row({"6", "C6", "", "", "", "", ""})}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_tax_conversion(c.text), c.rows) << c.text;
}

TEST(TaxConversionFile, EveryRowIsRead) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += "F" + std::to_string(i) + ",,,,,,t\r\n";
  const auto rows = parse_tax_conversion(text);
  ASSERT_EQ(rows.size(), 600u);
  EXPECT_EQ(rows.back().fields[0], "F599");
}

TEST(TaxConversionFile, ConvertedCodes) {
  const std::vector<TaxConversionRow> rows = {
      row({"x", "A-1", "y", "P-1", "", "", "first"}),
      row({"x", "A-1", "y", "P-9", "", "", "second"}),
      row({"x", "b-2", "y", "p-2", "", "", "lower"}),
      row({"x", "LONGCODE", "y", "P-3", "", "", "cut to 5"}),
  };
  struct Case {
    int from, to;
    const char* code;
    const char* expected;
  } cases[] = {
      {2, 4, "A-1  ", "P-1"},      // the first row wins
      {2, 4, "a-1", "P-1"},        // capitals on both sides
      {2, 4, "B-2  ", "p-2"},      // the new code as the row holds it
      {2, 4, "LONGC", "P-3"},      // the row's code cut to 5
      {2, 4, "Q-7  ", "     "},    // no row
      {2, 7, "A-1  ", "     "},    // no tax service
      {7, 4, "A-1  ", "     "},    // from no tax service: no column
      {4, 2, "P-9  ", "A-1"},
      {2, 1, "A-1  ", "x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(converted_tax_code(rows, c.from, c.to, c.code), c.expected)
        << c.from << " " << c.to << " " << c.code;
}
