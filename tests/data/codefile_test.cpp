/*
 * Checks the files of 30-byte code records: how a record is encoded, how CodeFile inserts, deletes
 * and finds codes in a sorted file, and how a master code list is read. The fixture writes a file
 * from the host side, sets the record count in the header counters and opens the file. CodeFile
 * works on those same counters, so a test sees the posting flag change there, and compares the
 * whole file afterwards to catch any record left in the wrong place.
 */
#include <gtest/gtest.h>

#include "data/codefile.h"
#include "data/write_hook.h"
#include "testkit/errortrap.h"
#include "testkit/hexbytes.h"
#include "testkit/tempdir.h"

using kova::testkit::hex;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;
using namespace kova::data;

namespace {

// One 30-byte record laid out by hand.
std::string rec(std::string_view code, std::string_view title) {
  std::string r(code);
  // Pads or cuts the code to 5 characters. The title follows uncut, so one of more than 20
  // characters would run into the five blanks that should end the record.
  r.resize(5, ' ');
  r += title;
  r.resize(30, ' ');
  return r;
}

// An option code file with the given records and its count in the header.
class CodeFileTest : public ::testing::Test {
 protected:
  // The count is given apart from the records because a file may hold an end record, or leftovers,
  // that the header does not count. A test may call this repeatedly: each call replaces the file
  // and reopens it, but writes keeps adding up.
  void make(const std::vector<std::string>& records, int count) {
    std::string image;
    for (const auto& r : records) image += r;
    write_host_file(drives.host('C', "OPTION1.ABC"), image);
    counters[headr::Option1Codes] = static_cast<std::int16_t>(count);
    ASSERT_TRUE(codes.CODEOPEN(CodeKind::Option1, "C:", ".ABC"));
    // Set after the image is in place, so that the count covers what the test itself does.
    set_write_hook([this] { ++writes; });
  }
  std::string file() const { return read_host_file(drives.host('C', "OPTION1.ABC")); }
  // The hook holds a pointer to this fixture and must not outlive it.
  void TearDown() override { set_write_hook({}); }

  // The order matters: codes is built on counters and so comes after it, and drives comes first so
  // that the temporary drives are the last of these to go.
  kova::testkit::TempDrives drives;
  HeaderCounters counters;
  CodeFile codes{counters};
  int writes = 0;
};

}  // namespace

TEST(CodeDescriptionRecord, HandMadeImagesRoundTrip) {
  const std::string image = "7    Seven               " "     ";
  EXPECT_EQ(decode_code(image), (CodeDescriptionRecord{"7    ", "Seven               "}));
  EXPECT_EQ(encode_code("7", "Seven"), image);
  // The code is cut to 5 characters and the title to 20, and five blanks fill the record to 30.
  EXPECT_EQ(encode_code("ABCDEFG", "A title that is longer than twenty"),
            "ABCDEA title that is long     ");
  EXPECT_EQ(decode_code("AB"), (CodeDescriptionRecord{"AB   ", std::string(20, ' ')}));

  // A lead sheet record has a 2-character code, a 20-character title, a 2-byte link and six
  // blanks. The link is stored low byte first: e9 03 is 3 * 256 + 233 = 1001.
  const std::string lead = "10Cash and equivalents" + hex("e9 03") + "      ";
  EXPECT_EQ(decode_lead_sheet(lead), (LeadSheetRecord{"10", "Cash and equivalents", 1001}));
  EXPECT_EQ(decode_lead_sheet("2"), (LeadSheetRecord{"2 ", std::string(20, ' '), 0}));
}

TEST(CodeDescriptionRecord, KindsByHandOver) {
  EXPECT_EQ(code_kind("OP1"), CodeKind::Option1);
  EXPECT_EQ(code_kind("TAX"), CodeKind::TaxCode);
  EXPECT_EQ(code_kind("SUB"), std::nullopt);
  EXPECT_EQ(code_file_stem(CodeKind::Option2), "OPTION2");
  EXPECT_EQ(code_count_record(CodeKind::TaxCode), headr::TaxCodes);
}

TEST_F(CodeFileTest, InsertingInTheMiddleMovesTheLaterRecordsAndWritesTheEndRecord) {
  make({rec("A", "Alpha"), rec("C", "Charlie"), rec("", "old end")}, 2);
  codes.CODEINSERT("B", "Bravo");
  // Charlie moves from record 2 to 3, and the end record, a blank code with the new title, lands
  // on record 4, past the counted ones. The old end record is gone.
  EXPECT_EQ(file(), rec("A", "Alpha") + rec("B", "Bravo") + rec("C", "Charlie") + rec("", "Bravo"));
  EXPECT_EQ(counters[headr::PostingNeeded], 1);
  EXPECT_EQ(counters[headr::Option1Codes], 2);  // the caller counts
  EXPECT_EQ(writes, 2);                          // the new record and the end record
}

TEST_F(CodeFileTest, InsertingAtEitherEndOrIntoAnEmptyFile) {
  const struct {
    std::vector<std::string> before;
    int count;
    const char* code;
    std::string after;
  } cases[] = {
      {{}, 0, "M", rec("M", "new") + rec("", "new")},
      {{rec("A", "a"), rec("C", "c")}, 2, "D",
       rec("A", "a") + rec("C", "c") + rec("D", "new") + rec("", "new")},
      {{rec("A", "a"), rec("C", "c")}, 2, "1",
       rec("1", "new") + rec("A", "a") + rec("C", "c") + rec("", "new")},
      // A blank sorts before digits, digits before capitals.
      {{rec("1", "a"), rec("2", "b")}, 2, "10", rec("1", "a") + rec("10", "new") + rec("2", "b") + rec("", "new")},
  };
  // CODEINSERT leaves the count alone, so make has to set it afresh for each case.
  for (const auto& c : cases) {
    make(c.before, c.count);
    codes.CODEINSERT(c.code, "new");
    EXPECT_EQ(file(), c.after) << c.code;
  }
}

TEST_F(CodeFileTest, DeletingMovesTheLaterRecordsDownAndBlanksTheOldLast) {
  make({rec("A", "a"), rec("B", "b"), rec("C", "c"), rec("", "end")}, 3);
  codes.CODEDELETE(3);
  EXPECT_EQ(file(), rec("A", "a") + rec("B", "b") + rec("", "") + rec("", "end"));
  // Record 3 was the last, so the position steps back to 2; after the delete of record 1 below it
  // stays at 1, where the next record has moved in.
  EXPECT_EQ(codes.Position, 2);
  EXPECT_EQ(codes.Code, "");
  EXPECT_EQ(counters[headr::PostingNeeded], 1);

  make({rec("A", "a"), rec("B", "b"), rec("C", "c")}, 3);
  codes.CODEDELETE(1);
  EXPECT_EQ(file(), rec("B", "b") + rec("C", "c") + rec("", ""));
  EXPECT_EQ(codes.Position, 1);

  // The file holds a record but the header counts none, and the count decides.
  make({rec("A", "a")}, 0);
  codes.CODEDELETE(1);
  EXPECT_EQ(file(), rec("A", "a"));  // nothing written
}

TEST_F(CodeFileTest, FindingCodes) {
  std::vector<std::string> records;
  const char* sorted[] = {"1", "10", "2", "7", "A", "AB", "B", "Z"};
  for (const char* c : sorted) records.push_back(rec(c, std::string("title ") + c));
  make(records, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(codes.CODEFIND(sorted[i]), i + 1) << sorted[i];
    // rec pads the title to its stored width, and substr takes out those 20 characters to compare
    // with what CODEFIND left in Title.
    EXPECT_EQ(codes.Title, rec("", std::string("title ") + sorted[i]).substr(5, 20));
  }
  EXPECT_EQ(codes.CODEFIND("7"), 4);  // the key is padded: "7    "
  EXPECT_EQ(codes.CODEFIND("7 "), 4);
  EXPECT_EQ(codes.CODEFIND("7    X"), 4);  // and cut to 5
  // These fall before the first code, between neighbours and after the last. Lower-case a sorts
  // after the capitals and does not match A.
  for (const char* missing : {"0", "11", "3", "AA", "ZZ", "a", ""})
    EXPECT_EQ(codes.CODEFIND(missing), 0) << missing;

  // Every table size, every code found, none between them.
  for (int n = 1; n <= 12; ++n) {
    records.clear();
    // Codes are two letters apart, B, D, F and so on up to X for 12 records, which leaves a
    // missing letter on either side of each one.
    for (int i = 0; i < n; ++i) records.push_back(rec(std::string(1, static_cast<char>('B' + 2 * i)), "t"));
    make(records, n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(codes.CODEFIND(std::string(1, static_cast<char>('B' + 2 * i))), i + 1) << n;
      EXPECT_EQ(codes.CODEFIND(std::string(1, static_cast<char>('A' + 2 * i))), 0) << n;
    }
    EXPECT_EQ(codes.CODEFIND("z"), 0) << n;
  }
}

// With a count of 0 the file is not read at all: a closed file would fail.
TEST(CodeFile, SearchingAnEmptyTableReadsNothing) {
  kova::testkit::RecordingTrap trap;
  HeaderCounters counters;
  CodeFile codes(counters);
  EXPECT_EQ(codes.CODEFIND("7"), 0);
  EXPECT_TRUE(trap.codes().empty());
}

TEST(MasterCodes, EndAtTheFirstBlankCodeOrTheEndOfTheFile) {
  kova::testkit::TempDrives drives;
  // The blank third record ends the list, so code 300 behind it is not returned.
  write_host_file(drives.host('C', "FORM1120.SYS"),
                  rec("100", "Sales") + rec("200", "Cost") + rec("", "") + rec("300", "after"));
  EXPECT_EQ(read_master_codes("FORM1120.SYS"),
            (std::vector<CodeDescriptionRecord>{{"100  ", rec("", "Sales").substr(5, 20)},
                                                {"200  ", rec("", "Cost").substr(5, 20)}}));
  // A record of zero bytes ends the list just as a blank one does.
  write_host_file(drives.host('C', "TLSCORP.SYS"),
                  rec("100", "Sales") + std::string(30, '\0') + rec("300", "x"));
  EXPECT_EQ(read_master_codes("TLSCORP.SYS").size(), 1u);
  write_host_file(drives.host('C', "TLSPART.SYS"), rec("100", "Sales") + rec("200", "x").substr(0, 29));
  EXPECT_EQ(read_master_codes("TLSPART.SYS").size(), 1u);  // a record cut short is not counted
  EXPECT_TRUE(read_master_codes("COMPUTAX.SYS").empty());
  // Reading a missing master file gives an empty list and does not create the file.
  EXPECT_FALSE(kova::platform::file_exists("COMPUTAX.SYS"));
}
