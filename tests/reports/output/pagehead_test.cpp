/*
 * Checks what a report's page heading and page bottom print, by running them for a fixture client
 * and reading back the bytes of the ".PRN" file. Four tests go through page_head(), which loads
 * the stored heading lines, fills the unset ones with defaults, prints one heading and returns its
 * lines with the second footer. READHEAD has to come before HEADDEFAULTS, since the defaults take
 * the place of lines that are still unset. The other three tests call PageHeadings directly, for
 * damaged records, the codes and centring, and the line count at the bottom of a page.
 */
#include "reports/output/pagehead.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/rephd.h"
#include "output_fixture.h"
#include "testkit/tempdir.h"

namespace {

using kova::data::ClientRecord;
using kova::report_output::AmountType;
using kova::report_output::HEADCENTRE;
using kova::report_output::HeadingRange;
using kova::report_output::HeadingVariant;
using kova::report_output::PageEnd;
using kova::report_output::PageHeadings;
using kova::report_output::ReportOutput;
using kova::testing_output::at;
using kova::testing_output::OutputClient;
using kova::testing_output::prn_lines;
using Lines = std::vector<std::string>;

constexpr int kRatios = kova::data::kRatios;

// The amount-type lines of the fixture client (run date 01/15/00, fiscal
// year end December 31, 1999).
const std::string kRunDate = "RUN DATE :  01/15/00           Dec   31,  1999";
// SHAREMIX's spelling: mixed case and no blank before the colon, with the date spaced as in
// kRunDate.
const std::string kRunDateMixed = "Run Date:  01/15/00           Dec   31,  1999";
// EXTRALS' spelling: one blank fewer after the month and one fewer after the comma, so 43
// characters against the 45 of kRunDateMixed.
const std::string kRunDateCodes = "Run Date:  01/15/00           Dec  31, 1999";

// The second footer is kept apart from the lines because the heading leaves it unprinted in
// PageHeadings; page_bottom() prints it at the end of the page.
struct Heading {
  Lines lines;          // what PAGEHEAD printed, line by line
  std::string footer;   // the second footer
  // Counted from 1, as HEADCENTRE gives it: the 7 characters of "PAGE  1" start at 60, from (128 -
  // 7) / 2 = 60.5.
  int footer_column;
};

// PAGEHEAD of the ratios block as a variant prints it, on a fresh ".PRN" file.
Heading page_head(OutputClient& c, HeadingVariant variant, AmountType type,
                  const std::function<void(PageHeadings&)>& setup = {}) {
  kova::lib::ChainBlock block = c.session();
  // The block and the client record now hold different names, so the printed name tells which of
  // them a variant reads: KEYMETRX takes this one, STMTPOSN the record's FIXTURE CLIENT.
  block.ClientName = "NAME FROM THE CHAIN BLOCK";
  PageHeadings h(variant, block, c.fx.client);
  h.READHEAD(kova::data::heading_first_record(kRatios));
  h.HEADDEFAULTS("THE TITLE");
  // Runs after the defaults and before the printing, so what a case sets here holds for PAGEHEAD.
  // An empty function tests false and is skipped; calling it would throw.
  if (setup) setup(h);
  ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\HEAD.PRN");
  h.PAGEHEAD(out, type);
  // Closed before prn() reads the file, or lines still held for writing could be missing from it.
  out.close();
  Lines lines = prn_lines(c.prn("HEAD"));
  lines.pop_back();  // nothing follows the last line end
  return {lines, h.second_footer, h.second_footer_column};
}

TEST(PageHead, AnUnsetBlockPrintsTheDefaults) {
  OutputClient c;  // no REPHD at all: it is created empty, every line unset
  const Heading h = page_head(c, HeadingVariant::Stmtposn, AmountType::Adjusted);
  // The heading's own blank line, then an empty line, the client name, the
  // amount-type line, an empty line, the title and two empty lines.
  EXPECT_EQ(h.lines, (Lines{"", "", at(57, "FIXTURE CLIENT"), at(25, kRunDate + "           ADJUSTED BOOK AMOUNTS"),
                            "", at(60, "THE TITLE"), "", ""}));
  EXPECT_EQ(h.footer, "PAGE  1");
  EXPECT_EQ(h.footer_column, 60);
  EXPECT_TRUE(std::filesystem::exists(c.fx.host("REPHD")));
}

TEST(PageHead, LinesByVariant) {
  // As long as the 128 columns used for centring, so it is printed from column 1 with nothing cut
  // off.
  const std::string long_line(128, 'L');
  struct Case {
    const char* what;
    HeadingVariant variant;
    std::vector<std::pair<int, std::string>> stored;  // line of the ratios block, text
    Lines expected;
    std::string footer;
  } cases[] = {
      {"*6 on top and a plain footer", HeadingVariant::Stmtposn,
       {{1, "*6"}, {6, "Prepared without audit   "}},
       {"", at(60, "PAGE  1"), at(57, "FIXTURE CLIENT")},
       "Prepared without audit"},
      {"lower case and trailing blanks", HeadingVariant::Stmtposn,
       {{1, "smith & jones, cpas      "}, {2, "  indented"}},
       {"", at(54, "smith & jones, cpas"), at(59, "  indented")},
       "PAGE  1"},
      {"a 128-character line", HeadingVariant::Stmtposn, {{1, long_line}}, {"", long_line}, "PAGE  1"},
      {"each placeholder", HeadingVariant::Stmtposn,
       {{1, "*2 ignored"}, {2, "*3"}, {3, "*4"}, {4, "*5"}, {5, "*7"}, {6, "*X"}},
       {"", at(57, "12 HIGH STREET"), at(60, "SUITE 4")},
       ""},
      {"the chain block's name", HeadingVariant::Keymetrx, {}, {"", "", at(52, "NAME FROM THE CHAIN BLOCK")},
       "PAGE  1"},
      {"an all-blank line prints one blank", HeadingVariant::Extrals, {{1, "   "}}, {" ", " "}, "PAGE  1"},
      {"one blank after the amount-type line", HeadingVariant::Extrals, {},
       {" ", " ", at(57, "FIXTURE CLIENT"), at(26, kRunDateCodes + "           ADJUSTED BOOK AMOUNTS"), " "},
       "PAGE  1"},
  };
  for (const Case& k : cases) {
    // A new client per case, so heading lines stored for one case do not reach the next.
    OutputClient c;
    for (const auto& [line, text] : k.stored) c.fx.set_heading(kRatios, line, text);
    const Heading h = page_head(c, k.variant, AmountType::Adjusted);
    // The copy below takes that many lines from the start, so a shorter heading has to stop the
    // test here.
    ASSERT_GE(h.lines.size(), k.expected.size()) << k.what;
    EXPECT_EQ(Lines(h.lines.begin(), h.lines.begin() + static_cast<long>(k.expected.size())), k.expected)
        << k.what;
    EXPECT_EQ(h.footer, k.footer) << k.what;
  }
  // Lines 3 to 5 of the placeholder case: the client number, then blanks.
  OutputClient c;
  for (int line = 3; line <= 5; ++line) c.fx.set_heading(kRatios, line, line == 3 ? "*4" : line == 4 ? "*5" : "*9");
  const Heading h = page_head(c, HeadingVariant::Stmtposn, AmountType::Adjusted);
  EXPECT_EQ(Lines(h.lines.begin() + 5, h.lines.end()), (Lines{at(58, "SPRINGFIELD"), at(60, "CL-000042"), ""}));
}

// KEYMETRX pads the shorter labels so that the three end in the same column: 11 blanks and 21
// characters, 18 and 14, or 21 and 11, which is 32 each time. The other variants keep 11 blanks
// before the label.
TEST(PageHead, EachAmountTypeAtItsColumn) {
  struct Case {
    HeadingVariant variant;
    AmountType type;
    std::string line;
  } cases[] = {
      {HeadingVariant::Stmtposn, AmountType::Adjusted, at(25, kRunDate + "           ADJUSTED BOOK AMOUNTS")},
      {HeadingVariant::Stmtposn, AmountType::Report, at(24, kRunDate + "           REPORT AMOUNTS")},
      {HeadingVariant::Stmtposn, AmountType::Tax, at(25, kRunDate + "           TAX AMOUNTS")},
      {HeadingVariant::Keymetrx, AmountType::Adjusted, at(25, kRunDate + "           ADJUSTED BOOK AMOUNTS")},
      {HeadingVariant::Keymetrx, AmountType::Report, at(25, kRunDate + "                  REPORT AMOUNTS")},
      {HeadingVariant::Keymetrx, AmountType::Tax, at(25, kRunDate + "                     TAX AMOUNTS")},
      {HeadingVariant::Sharemix, AmountType::Report, at(25, kRunDateMixed + "           REPORT AMOUNTS")},
      {HeadingVariant::Extrals, AmountType::Tax, at(27, kRunDateCodes + "           TAX AMOUNTS")},
  };
  for (const Case& k : cases) {
    OutputClient c;
    const Heading h = page_head(c, k.variant, k.type);
    EXPECT_EQ(h.lines.at(3), k.line) << static_cast<int>(k.variant) << " " << static_cast<int>(k.type);
  }
}

// An upper bound made up of z's is printed as "End of File", and the blanks that pad a bound are
// dropped. The bounds are 8 characters wide for SHAREMIX and 5 for EXTRALS.
TEST(PageHead, TheRangeLineOfAPartialPrintout) {
  struct Case {
    HeadingVariant variant;
    HeadingRange range;
    std::string line;
  } cases[] = {
      {HeadingVariant::Sharemix, {"1000    ", "2999    "}, "Include: 1000 to 2999"},
      {HeadingVariant::Sharemix, {"1000    ", "zzzzzzzz"}, "Include: 1000 to End of File"},
      {HeadingVariant::Extrals, {"A1   ", "zzzzz"}, "Codes: A1 to End of File"},
      {HeadingVariant::Extrals, {"A1   ", "B2   "}, "Codes: A1 to B2"},
  };
  for (const Case& k : cases) {
    OutputClient c;
    const Heading h = page_head(c, k.variant, AmountType::Adjusted,
                                [&](PageHeadings& p) { p.range = k.range; });
    // HEADCENTRE takes its text by reference and trims it in place, so it is given a copy.
    std::string expected = k.line;
    EXPECT_EQ(h.lines.back(), at(HEADCENTRE(expected), expected)) << k.line;
    // The eight lines of a heading without a range, and the range line after them.
    EXPECT_EQ(h.lines.size(), 9u) << k.line;
  }
  // STMTPOSN and KEYMETRX have no range line.
  OutputClient c;
  const Heading h = page_head(c, HeadingVariant::Stmtposn, AmountType::Adjusted,
                              [](PageHeadings& p) { p.range = HeadingRange{"1000", "2000"}; });
  EXPECT_EQ(h.lines.size(), 8u);
}

TEST(PageHead, ShortAndNulRecordsAndRecordsPastTheEndTakeTheirDefaults) {
  OutputClient c;
  c.fx.set_heading(kRatios, 1, "FIRM NAME");
  c.session();
  // Line 1 is whole; line 2 is NUL bytes; line 3 is cut short by the end
  // of the file; lines 4 to 6 lie past it.
  std::string bytes = kova::testkit::read_host_file(c.fx.host("REPHD"));
  bytes += std::string(128, '\0') + "SHORT";
  kova::testkit::write_host_file(c.fx.host("REPHD"), bytes);
  // Taken from the fixture and not from session(), which would write the client again after the
  // edit above.
  const kova::lib::ChainBlock block = c.fx.block();
  PageHeadings h(HeadingVariant::Stmtposn, block, c.fx.client);
  h.READHEAD(kova::data::heading_first_record(kRatios));
  h.HEADDEFAULTS("TITLE");
  // The stored line stays in its encoded form, while the defaults are plain text. The five bytes
  // of "SHORT" are dropped as a whole in favour of the title.
  EXPECT_EQ(h.block().lines, (std::array<std::string, 6>{kova::data::encode_heading_line("FIRM NAME"), "*1",
                                                         "TITLE", "", "", "*6"}));
}

TEST(PageHead, HeadSubstAndHeadCentre) {
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  PageHeadings stmt(HeadingVariant::Stmtposn, block, c.fx.client);
  PageHeadings ratios(HeadingVariant::Keymetrx, block, c.fx.client);
  stmt.page = 12;
  EXPECT_EQ(stmt.HEADSUBST("*6"), "PAGE  12");
  EXPECT_EQ(stmt.HEADSUBST("*8"), " ");
  EXPECT_EQ(ratios.HEADSUBST("*8"), "  ");
  EXPECT_EQ(ratios.HEADSUBST(kova::data::unset_heading_line()), " ");
  // A code counts at the start of a line; further on it is ordinary text.
  EXPECT_EQ(stmt.HEADSUBST("TEXT *1"), "TEXT *1");
  // The column is (128 - length) / 2 with a half going to the even number: 3 characters give 62.5
  // and 5 give 61.5, and both start at 62. The result is at least 1, as for the empty text and for
  // 127 characters.
  struct Case {
    std::string text;
    int column;
    std::string trimmed;
  } cases[] = {{"", 1, ""}, {"     ", 1, ""}, {"AB  ", 63, "AB"}, {"ABC", 62, "ABC"},
               {"ABCDE", 62, "ABCDE"}, {std::string(127, 'x'), 1, std::string(127, 'x')}};
  for (Case& k : cases) {
    std::string text = k.text;
    EXPECT_EQ(HEADCENTRE(text), k.column) << "'" << k.text << "'";
    EXPECT_EQ(text, k.trimmed);
  }
}

TEST(PageHead, ThePageBottomWithItsFooters) {
  OutputClient c;
  kova::lib::ChainBlock block = c.session();
  PageHeadings h(HeadingVariant::Stmtposn, block, c.fx.client);
  h.HEADDEFAULTS("T");
  h.first_footer = "Preliminary Draft";
  ReportOutput out = ReportOutput::file("C:\\KOVA\\DATA\\BOTTOM.PRN");
  h.PAGEHEAD(out, AmountType::Adjusted);
  // The caller's line count, set by hand: from 60, two blank lines reach 62, then two footers and
  // three blank lines make 67.
  int count = 60;
  h.page_bottom(out, count, 62, PageEnd::ThreeBlankLines);
  EXPECT_EQ(count, 67);
  h.PAGEHEAD(out, AmountType::Adjusted);
  count = 62;
  h.page_bottom(out, count, 62, PageEnd::FormFeed);
  out.close();
  const Lines lines = prn_lines(c.prn("BOTTOM"));
  // Eight heading lines come first, and the seven after them are the page bottom.
  const Lines first_bottom(lines.begin() + 8, lines.begin() + 15);
  EXPECT_EQ(first_bottom, (Lines{"", "", at(56, "Preliminary Draft"), at(60, "PAGE  1"), "", "", ""}));
  // At 62 no blank lines are added before the footers. The form feed has no line end after it, so
  // prn_lines() returns it as the last element. The page number has gone up without the test
  // setting it.
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{at(56, "Preliminary Draft"), at(60, "PAGE  2"), "\f"}));

  // The ratios report: the line 6 footer alone, an empty line and a form feed.
  PageHeadings ratios(HeadingVariant::Keymetrx, block, c.fx.client);
  ratios.HEADDEFAULTS("R");
  ReportOutput out2 = ReportOutput::file("C:\\KOVA\\DATA\\RATIOS.PRN");
  ratios.PAGEHEAD(out2, AmountType::Adjusted);
  count = 62;
  ratios.page_bottom(out2, count, 62, PageEnd::BlankLineFormFeed);
  out2.close();
  const Lines r = prn_lines(c.prn("RATIOS"));
  EXPECT_EQ(Lines(r.end() - 3, r.end()), (Lines{at(60, "PAGE  1"), "", "\f"}));
}

}  // namespace
