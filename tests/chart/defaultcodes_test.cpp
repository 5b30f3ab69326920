// The default grouping codes screen on DEFAULT.SYS: Revise, Find and the
// printer listing.
#include <gtest/gtest.h>

#include "chart/defaultcodes.h"
#include "lib/reviewcodes.h"
#include "chart_session.h"
#include "data/fields.h"
#include "platform/printer.h"

using namespace kova;
using testkit::ChartSession;
using testkit::FixtureClient;

namespace {

// Ten bytes, which with the 73 that default_sys keeps of each encoded record make up the full 83
// of a record.
const std::string kReserved = "RESERVED-X";

// DEFAULT.SYS of the review code table; record 1 has every code set and
// each record keeps something in its reserved bytes.
std::string default_sys() {
  std::string bytes;
  for (const auto& rc : lib::review_codes()) {
    data::DefaultGroupingRecord r;
    r.ReviewCode = std::string(rc.code);
    r.Name = std::string(rc.name);
    r.AccountType = std::string(rc.group);
    // Code "02" heads the table, so only record 1 gets these codes; the others leave the fields
    // blank, which lets the tests tell a filled field from an empty one.
    if (rc.code == "02") {
      r.LeadSheetCode = "B";
      r.Subcode = "B1";
      r.OptionCode1 = "op1";
      r.TaxCodes = {"101", "102", "103", "104", "105", "106"};
    }
    // The 73 bytes kept are code 2, name 22, type 2, lead sheet code 2, subcode 5, two option
    // codes of 5 and six tax codes of 5. The marker takes the place of whatever the encoder puts
    // after them, so a rewrite that loses the reserved bytes shows up.
    bytes += data::encode_default(r).substr(0, 73) + kReserved;
  }
  return bytes;
}

class DefaultCodes : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.add_account("1000", "Cash", "AC");
    fx.add_code(FixtureClient::kLeadSheets, "B", "Receivables");
    fx.write();
    fx.write_program_file("DEFAULT.SYS", default_sys());
  }
  // True when the screen was left, as by Quit; false when the keys ran out first.
  bool run(const std::string& keys) {
    return session.run(keys, [&] { chart::change_default_grouping(*session.frame); });
  }
  // Counts from 1 and reads the file again on each call, so it sees what a run has written:
  // record(2) starts at byte 83.
  std::string record(int n) {
    return testkit::read_host_file(fx.program_host("DEFAULT.SYS"))
        .substr(static_cast<std::size_t>(n - 1) * data::kDefaultRecordLength,
                data::kDefaultRecordLength);
  }
  // The session is built from fx, so fx has to stay declared before it.
  FixtureClient fx;
  ChartSession session{fx};
};

TEST_F(DefaultCodes, TheFirstRecordShowsWithItsNamesAndTitles) {
  run("");
  EXPECT_EQ(testkit::screen_at(8, 25, 8), "AR Code:");
  EXPECT_EQ(testkit::screen_at(8, 45, 2), "02");
  EXPECT_EQ(testkit::screen_at(8, 53, 19), "Accounts Receivable");
  EXPECT_EQ(testkit::screen_at(10, 53, 16), "Assets - Current");
  EXPECT_EQ(testkit::screen_at(11, 53, 11), "Receivables");
  // Option code 2 is the code record 1 lacks; an empty field shows character 176 over its whole
  // width, five here.
  EXPECT_EQ(testkit::screen_at(14, 45, 5), std::string(5, char(176)));
}

TEST_F(DefaultCodes, FindShowsTheRecordOfACode) {
  run("F04");
  EXPECT_EQ(testkit::screen_at(8, 45, 2), "04");
  EXPECT_EQ(testkit::screen_at(8, 53, 19), "Quick Assets (Cash)");
}

TEST_F(DefaultCodes, FindRefusesACodeNotInTheTable) {
  run("F57");
  EXPECT_NE(testkit::screen_row(23).find("INVLAID CODE"), std::string::npos);
}

// Next and Previous step through the records and stop at either end; the
// bar starts on the word chosen last, so Enter repeats it.
TEST_F(DefaultCodes, NextAndPreviousStepThroughTheRecordsAndStopAtTheEnds) {
  // "NNP{ENTER}" goes 1, 2, 3, 2, and Enter repeats Previous to reach 1. Forty Nexts stop at 37,
  // and the P after them gives 36, so the surplus presses are not stored up.
  struct Case {
    std::string keys;
    int record;
  } cases[] = {
      {"N", 2},  {"{ENTER}", 2}, {"NP", 1}, {"P", 1}, {"NNP{ENTER}", 1},
      {std::string(36, 'N'), 37}, {std::string(40, 'N'), 37}, {std::string(40, 'N') + "P", 36},
  };
  for (const Case& c : cases) {
    // A client and session of its own starts each case at record 1.
    FixtureClient client;
    client.add_code(FixtureClient::kLeadSheets, "B", "Receivables");
    client.write();
    client.write_program_file("DEFAULT.SYS", default_sys());
    ChartSession s(client);
    EXPECT_FALSE(s.run(c.keys, [&] { chart::change_default_grouping(*s.frame); })) << c.keys;
    const auto& rc = lib::review_codes()[static_cast<std::size_t>(c.record - 1)];
    EXPECT_EQ(testkit::screen_at(8, 45, 2), rc.code) << c.keys;
    // The name is compared at its full 22 columns, so the tail of a longer name shown before it
    // would fail.
    EXPECT_EQ(testkit::screen_at(8, 53, 22), data::padded(rc.name, 22)) << c.keys;
    // The codes of the record shown: only record 1 has a lead sheet code.
    EXPECT_EQ(testkit::screen_at(11, 45, 2), c.record == 1 ? "B " : std::string(2, char(176)))
        << c.keys;
    EXPECT_EQ(testkit::screen_at(11, 53, 11), c.record == 1 ? "Receivables" : std::string(11, ' '))
        << c.keys;
  }
}

TEST_F(DefaultCodes, ReviseWritesTheCodesAndKeepsTheRest) {
  // Type AN; the lead sheet code blanked (its subcode goes with it); option
  // code 1 left; option code 2 "x"; the tax codes left; then Quit.
  EXPECT_TRUE(run("RAN  {ENTER}x{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}Q"));
  const std::string r = record(1);
  EXPECT_EQ(r.substr(0, 24), "02Accounts Receivable   ");
  EXPECT_EQ(r.substr(24, 2), "AN");
  // Two blanks of the lead sheet code and five of the subcode.
  EXPECT_EQ(r.substr(26, 7), std::string(7, ' '));
  EXPECT_EQ(r.substr(33, 10), "op1  x    ");
  EXPECT_EQ(r.substr(43, 30), "101  102  103  104  105  106  ");
  EXPECT_EQ(r.substr(73), kReserved);
  EXPECT_EQ(record(2).substr(24, 2), "AC");
}

TEST_F(DefaultCodes, AnInvalidTypeIsAskedAgain) {
  // The type is checked as soon as its second character is typed; no Enter is needed.
  run("RXY");
  EXPECT_NE(testkit::screen_row(23).find("Valid types: AC AN LC LN RN IN EN MN"),
            std::string::npos);
}

TEST_F(DefaultCodes, TheScreenListingPagesThreeRecordsAtATime) {
  struct Case {
    std::string keys;
    std::string first, third;  // codes of the page's first and third blocks
  };
  // "SNNP" turns to page 3 and back to page 2, so it must show the same codes as "SN".
  for (const Case& c : {Case{"S", "02", "06"}, Case{"SN", "08", "12"}, Case{"SNNP", "08", "12"},
                        Case{"SNP", "02", "06"}}) {
    FixtureClient client;
    client.write();
    client.write_program_file("DEFAULT.SYS", default_sys());
    ChartSession s(client);
    s.run(c.keys, [&] { chart::change_default_grouping(*s.frame); });
    EXPECT_EQ(testkit::screen_at(1, 1, 22), "   ARC and Description") << c.keys;
    EXPECT_EQ(testkit::screen_at(3, 4, 2), c.first) << c.keys;
    EXPECT_EQ(testkit::screen_at(17, 4, 2), c.third) << c.keys;
  }
}

TEST_F(DefaultCodes, ThePrinterListingHasALinePerCode) {
  auto printer = std::make_unique<platform::FakePrinter>();
  // set_printer takes over the ownership, so this plain pointer is the way to the output; the text
  // is copied out before the printer is replaced.
  platform::FakePrinter* fake = printer.get();
  platform::set_printer(std::move(printer));
  EXPECT_TRUE(run("LQ"));
  const std::string out = fake->output();
  platform::set_printer(nullptr);
  EXPECT_NE(out.find(std::string(49, ' ') + "GROUPING CODE DEFAULTS\r\n"), std::string::npos);
  const std::size_t rule = out.find(std::string(130, '-') + "\r\n\r\n");
  ASSERT_NE(rule, std::string::npos);
  std::size_t lines = 0;
  // Starts 134 characters on, past the 130 dashes and two line ends, and counts each CR LF to the
  // end. Exactly 37 also means that no total or other line follows the codes.
  for (std::size_t p = rule + 134; (p = out.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 37u);
  EXPECT_NE(out.find("   02  Accounts Receivable       AC    B     B1     op1           "
                     "     101       102       103       104       105       106  \r\n"),
            std::string::npos);
  EXPECT_EQ(out.back(), '\f');
}

}  // namespace
