/*
 * Checks how statement codes are looked up, compared and named. The lookup tests fill the fixture
 * client's code files, open them with open_codes() and then search, so the codes have to be added
 * before the files are opened. The comparison and the statement type names need no files and run
 * as plain tables.
 */
#include <gtest/gtest.h>

#include "stmtgen/codes.h"
#include "stmtgen_fixture.h"

using namespace kova;
using namespace kova::stmtgen;
using Kind = kova::testkit::FixtureClient::CodeFileKind;

namespace {

class CodesTest : public test::StmtgenTest {
 protected:
  void open_codes() {
    start();
    // A failed ASSERT_EQ leaves only this helper; the calling test would go on.
    for (int type : {ftype::LeadSheets, ftype::Subcodes, ftype::Option1, ftype::Option2, ftype::TaxCodes})
      ASSERT_EQ(files.open_data_file(type), 0) << type;
  }
  void add_codes(Kind kind, std::initializer_list<const char*> codes) {
    for (const char* c : codes) fx.add_code(kind, c, std::string("Title of ") + c);
  }
};

}  // namespace

TEST_F(CodesTest, DescriptionLooksInTheFileOfTheCodeType) {
  add_codes(Kind::kLeadSheets, {"05", "10", "A"});
  add_codes(Kind::kSubcodes, {"10A1", "10A2", "20"});
  add_codes(Kind::kOption1, {"A", "B100"});
  add_codes(Kind::kOption2, {"X"});
  add_codes(Kind::kTaxCodes, {"T1"});
  open_codes();
  // The padding shows which width was used: lead sheet codes are filled to 2 characters, the other
  // kinds to 5. Type 1 takes its file from the length of the code, so "10" is a lead sheet and
  // "10A1" a subcode, while three characters fit neither. Type 6 has no file and gives 99 instead
  // of the 1 for not found.
  struct Case {
    const char* code;
    char type;
    int result;
    const char* padded;  // the code as the search left it
    const char* title;
  } cases[] = {
      {"10", '1', 0, "10", "Title of 10         "},
      {"10A1", '1', 0, "10A1 ", "Title of 10A1       "},
      {"A", '1', 0, "A ", "Title of A          "},
      {"10A", '1', 1, "10A", "                   "},   // 3 characters: not padded, not found
      {"A", '2', 0, "A ", "Title of A          "},
      {"99", '2', 1, "99", "                   "},
      {"A", '3', 0, "A    ", "Title of A          "},
      {"B100", '3', 0, "B100 ", "Title of B100       "},
      {"X", '4', 0, "X    ", "Title of X          "},
      {"T1", '5', 0, "T1   ", "Title of T1         "},
      {"T1", '6', 99, "T1", "                   "},
      {"", '3', 1, "", "                   "},
  };
  for (const Case& c : cases) {
    // Both strings are changed by the call and so are made anew for each case. The "old" shows
    // that a failed lookup still replaces the title with blanks.
    std::string code = c.code, out = "old";
    EXPECT_EQ(code_description(files, code, out, c.type), c.result) << c.code << c.type;
    EXPECT_EQ(code, c.padded) << c.code << c.type;
    EXPECT_EQ(out, c.title) << c.code << c.type;
  }
}

TEST_F(CodesTest, SearchFindsEveryCodeInFilesOfEverySize) {
  const char* all[] = {"A01", "A02", "A03", "A04", "A05", "A06", "A07", "A08", "A09", "A10", "A11"};
  // Each size from the empty file to eleven codes is searched for every code, so first, last and
  // middle records are all met at odd and even counts.
  for (int size = 0; size <= 11; ++size) {
    fx.codes[Kind::kTaxCodes].clear();
    for (int i = 0; i < size; ++i) fx.add_code(Kind::kTaxCodes, all[i], "t");
    open_codes();
    for (int i = 0; i < 11; ++i) {
      std::string code = all[i];
      EXPECT_EQ(search_code(files, code, size, ftype::TaxCodes, code_kind::TaxCode), i < size ? 0 : 1)
          << size << " " << all[i];
      // Record numbers start at 1; a failed search leaves 0 and not the record of the search
      // before.
      EXPECT_EQ(files.found_record, i < size ? i + 1 : 0);
    }
    // Falls between A05 and A06, so the search has to end inside the file without a match.
    std::string between = "A05X";
    EXPECT_EQ(search_code(files, between, size, ftype::TaxCodes, code_kind::TaxCode), 1);
  }
}

TEST_F(CodesTest, AnUnsortedFileAnswersNotFoundAndAFailedReadToo) {
  add_codes(Kind::kOption1, {"Z", "Y", "X", "W", "V", "U", "T"});
  open_codes();
  // Y is record 2, but the codes run downwards, and a search that relies on rising order turns
  // away from it.
  std::string code = "Y";
  EXPECT_EQ(search_code(files, code, 7, ftype::Option1, code_kind::Option1), 1);
  std::string beyond = "T";
  EXPECT_EQ(search_code(files, beyond, 9, ftype::Option1, code_kind::Option1), 1);  // past the count
  files.close_data_file(ftype::Option1);
  // The first code of a closed file: the read fails and the answer is again 1, as for a code that
  // is not there.
  std::string first = "Z";
  EXPECT_EQ(search_code(files, first, 7, ftype::Option1, code_kind::Option1), 1);
}

TEST(CompareCodes, RangeCheckOrder) {
  // The result is -1 when the start sorts below the end, 1 when above, and 0 when they are equal
  // or have no order. For type 1 the characters behind the first two count as well: 10001 to 20000
  // gives 1, because 001 is above 000 although 10 is below 20.
  struct Case {
    const char* start;
    const char* end;
    char type;
    int result;
  } cases[] = {
      {"12", "1A", '2', -1},     // digit 2 below letter A in second place
      {"A1", "AA", '2', -1},     // the letter in second place is the higher
      {"AA", "A1", '2', 1},
      {"B1", "A9", '2', 1},
      {"A", "A1", '2', -1},      // a missing second character counts as a blank
      {"10", "10", '2', 0},
      {"20", "10", '2', 1},
      {"AB", "ZA", '2', 1},      // both letters in second place: only those count
      {"1", "A", '2', -1},
      {"A", "1", '2', 1},
      {"-1", "10", '2', 0},      // other characters: no order
      {"10001", "20000", '1', 1},  // the part behind two characters turns it
      {"10A", "10B", '1', 0},
      {"10B", "10A", '1', 1},
      {"10A", "10A", '1', 0},
      {"AB500", "AB100", '3', 1},
      {"AB100", "AB500", '4', -1},
      {"T1", "T1", '5', -1},
      {"1", "2", '9', 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compare_codes(c.start, c.end, c.type), c.result) << c.start << " " << c.end << " " << c.type;
}

TEST(StatementTypeName, NamesOfTheFourTypes) {
  data::ReportSetup s;
  // The names are filled to 16 characters, the length of Income Statement; an unknown type gives
  // an empty name. The first pair is written out to fix the element type for the braces after it.
  for (auto [type, name] : {std::pair{'B', "Balance Sheet   "}, {'I', "Income Statement"},
                            {'M', "Management      "}, {'T', "Tax             "}, {' ', ""}, {'\0', ""}}) {
    s.StatementType = type;
    EXPECT_EQ(statement_type_name(s), name) << type;
  }
}
