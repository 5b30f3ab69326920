// Report 2 from kept values: the threshold and Z-score rules, the comment
// blocks of ARCOMS.SYS, the page break and Esc; PERCENT.SYS's threshold.
#include "reports/commentrpt.h"

#include <gtest/gtest.h>

#include "data/fields.h"
#include "lib/numbermask.h"
#include "platform/doserror.h"
#include "testkit/errortrap.h"
#include "testkit/polling_keys.h"
#include "tev_fixture.h"

using namespace kova;
using testing_output::prn_lines;
using testing_tev::TevClient;

namespace {

// A block runs from its key line, the ratio number and a sign, to END. Ratio 3 has two blocks for
// plus and none for minus, while ratios 2, 4 and 5 have none at all, so their variances print
// without comment lines.
const std::string kArcoms =
    "01- low current ratio\r\n-current one\r\nEND\r\n"
    "01+ high current ratio\r\n+current one\r\n+current two\r\nEND\r\n"
    "not a key line\r\n"
    "03+ first block\r\nfirst of 03+\r\nEND\r\n"
    "03+ second block\r\nsecond of 03+\r\nEND\r\n"
    "06- low\r\nz low\r\nEND\r\n"
    "06+ fell\r\nz fell\r\nEND\r\n";

// Gives each test a fresh client, its own ARCOMS.SYS and empty kept values. A test sets the
// variances in kept, and the file if it needs another, before it calls printed() or body().
class CommentReport : public ::testing::Test {
 protected:
  // A Z-score of 5 is outside the ranges in which TheZScoreRules expects a comment, so ratio 6
  // stays silent unless a test lowers it.
  CommentReport() {
    c.fx.client.Name = "ACME";
    block = c.session();
    c.fx.write_program_file("ARCOMS.SYS", kArcoms);
    kept.ZScoreNow = 5;
  }

  // The report on a text file, or on the screen with the keys.
  std::vector<std::string> printed(float threshold = 10) {
    lib::Frame frame(block);
    auto out = report_output::ReportOutput::file(report_output::prn_file_name(block, "REP2"));
    reports::TevSetup setup{
        frame,    out, reports::kTextFile, c.fx.client, "Dec 31, 1999", "TAX BALANCES     ",
        threshold};
    reports::COMMENTRPT(setup, kept);
    // The file must be closed before it is read back, or text still held by the output could be
    // absent.
    out.close();
    return prn_lines(c.prn("REP2"));
  }
  // The lines of the body, after the twelve heading lines, without the
  // ruled space.
  std::vector<std::string> body(float threshold = 10) {
    std::vector<std::string> lines = printed(threshold);
    std::vector<std::string> out;
    // Index 12 is the first line after the heading. A report without blocks therefore comes back
    // as a single form feed line.
    for (std::size_t i = 12; i < lines.size(); ++i) {
      std::string l = lines[i];
      const auto rule = l.find(std::string(45, '_'));
      // Only a line with the 45 underscores is cut and trimmed. Other lines keep their blanks,
      // which is why the expected lists hold \" \" and variance cells at full width.
      if (rule != std::string::npos) l = std::string(data::trimmed(l.substr(0, rule)));
      out.push_back(l);
    }
    return out;
  }

  TevClient c;
  lib::ChainBlock block;
  reports::KeptValues kept;
  // Stands in for the keyboard during printed runs, which need no key. A test that does need keys
  // puts its own script in front of this one for its scope.
  testkit::KeyScript no_keys{""};
};

// A variance line: the ratio's label and the variance cell.
std::string variance_line(int ratio, const std::string& cell) {
  // Labels are padded to 29 columns so that the variance cell starts in the same column for all
  // six. The ratio counts from 1 and must stay within 1 to 6.
  static const char* labels[] = {" 1. Current Ratio            ", " 2. Days Sales in Receivables",
                                 " 3. Days Cost of Sales in Inv", " 4. Gross Profit Percentage  ",
                                 " 5. Days Payable Outstanding ", " 6. Altman Z-score           "};
  return labels[ratio - 1] + cell;
}

}  // namespace

TEST_F(CommentReport, TheHeadingOfThePrintedReport) {
  kept.RatioVariances = {0, 0, 0, 0, 0, 0};
  const auto lines = printed(12.5f);
  ASSERT_EQ(lines.size(), 13u);  // the heading and a form feed
  // Name and title are centred in 132 columns: (132 - 4) / 2 = 64 blanks on both sides of ACME,
  // and (132 - 30) / 2 = 51 around the title.
  EXPECT_EQ(lines[3], std::string(64, ' ') + "ACME" + std::string(64, ' '));
  EXPECT_EQ(lines[4], "Run Date: 01-15-2000" + std::string(40, ' ') + "Dec 31, 1999" +
                          std::string(30, ' ') + "TAX BALANCES     ");
  EXPECT_EQ(lines[6],
            std::string(51, ' ') + "VARIANCES WITH REVIEW COMMENTS" + std::string(51, ' '));
  EXPECT_EQ(lines[7], std::string(54, ' ') + "Variances of + or - 12.5%");
  EXPECT_EQ(lines[8], "                             Variance ");
  EXPECT_EQ(lines[9].substr(0, 80),
            "Analytical Ratio             (Act-Est) Analytical Comments                      ");
  EXPECT_EQ(lines[10], std::string(130, '='));
  EXPECT_EQ(lines[11], " ");
  EXPECT_EQ(lines[12], "\f");
}

// The minus block prints when the variance is below the negated threshold, and the plus block when
// it is above the threshold. With -5 a variance of 4 passes both tests (4 < 5 and 4 > -5), so both
// print, minus first; 6 passes only the second and -6 only the first. Ratio 6 is missing from that
// case although its 0 lies between the limits, because the Z-score of 5 decides there.
TEST_F(CommentReport, TheThresholdDecidesWhichBlocksPrint) {
  struct Case {
    float threshold;
    std::array<double, 6> variances;
    std::vector<std::string> lines;
  } cases[] = {
      // Equal to the threshold prints nothing; beyond it the block of its sign.
      {10, {-10, 10, 0, 0, 0, 0}, {}},
      {10,
       {-10.01, 10.01, 0, 0, 0, 0},
       {variance_line(1, "  10.01-%"), "", "-current one", " ", variance_line(2, "  10.01 %"), "",
        " "}},
      {12.5f, {12.5, -12.51, 0, 0, 0, 0}, {variance_line(2, "  12.51-%"), "", " "}},
      // A negative threshold prints both blocks of a variance between them.
      {-5,
       {4, 6, -6, 0, 0, 0},
       {variance_line(1, "   4.00 %"),
        "",
        "-current one",
        " ",
        variance_line(1, "   4.00 %"),
        "",
        "+current one",
        "+current two",
        " ",
        variance_line(2, "   6.00 %"),
        "",
        " ",
        variance_line(3, "   6.00-%"),
        "",
        " ",
        variance_line(4, "   0.00 %"),
        "",
        " ",
        variance_line(4, "   0.00 %"),
        "",
        " ",
        variance_line(5, "   0.00 %"),
        "",
        " ",
        variance_line(5, "   0.00 %"),
        "",
        " "}},
      // Two blocks under one key, in file order.
      {10,
       {0, 0, 20, 0, 0, 0},
       {variance_line(3, "  20.00 %"), "", "first of 03+", "second of 03+", " "}},
  };
  for (const Case& cs : cases) {
    kept.RatioVariances = cs.variances;
    std::vector<std::string> expected = cs.lines;
    // The closing form feed comes even when no block was printed, so it is added here and not
    // repeated in the cases.
    expected.push_back("\f");
    EXPECT_EQ(body(cs.threshold), expected) << cs.threshold << " " << cs.variances[0];
  }
}

// Below 2.6 the minus block prints whatever the change. From 2.6 up to a bound between 3 and 4 the
// plus block prints if the score fell, and above that nothing does. The lower limit is the
// single-precision 2.6, about 2.5999999046, compared in double: 2.5999999 is just under it and
// counts as low, while 2.6f itself does not.
TEST_F(CommentReport, TheZScoreRules) {
  struct Case {
    double now, change;
    const char* block;  // the comment printed, or none
  } cases[] = {
      {2.4, 5, "z low"}, {2.5999999, 0, "z low"}, {3.0, -0.5, "z fell"},
      {3.0, 0, nullptr}, {4.0, -3, nullptr},      {static_cast<double>(2.6f), -1, "z fell"},
  };
  for (const Case& cs : cases) {
    // The variance stays at plus 12 in all cases, yet the minus block appears for a low score: the
    // Z-score picks the block, not the variance's sign.
    kept.RatioVariances = {0, 0, 0, 0, 0, 12};
    kept.ZScoreNow = cs.now;
    kept.ZScoreChange = cs.change;
    const auto lines = body();
    if (!cs.block) {
      // Without a block the variance line is left out too, which leaves the form feed alone.
      EXPECT_EQ(lines.size(), 1u) << cs.now;
      continue;
    }
    ASSERT_EQ(lines.size(), 5u)
        << cs.now;  // the variance line, an empty line, the comment, " ", "\f"
    EXPECT_EQ(lines[0],
              variance_line(6, "  12.00 %     Z-score =") + lib::format_number("####.##-", cs.now))
        << cs.now;
    EXPECT_EQ(lines[2], cs.block) << cs.now;
  }
}

TEST_F(CommentReport, ACommentTakesItsRuledSpaceAndABlockWithoutEndStopsAtTheFileEnd) {
  // Comments are padded to 80 columns before the rule (13 + 67, 4 + 76). At 85 characters this one
  // is past that width, and it is printed whole with the rule straight after it.
  const std::string long_line(85, 'L');
  c.fx.write_program_file("ARCOMS.SYS", "01+ key\r\nshort comment\r\n" + long_line + "\r\nlast");
  kept.RatioVariances = {20, 0, 0, 0, 0, 0};
  const auto lines = printed();
  // Twelve heading lines, the variance line, an empty line, three comments, the blank line and the
  // form feed make 19.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[14], "short comment" + std::string(67, ' ') + std::string(45, '_'));
  EXPECT_EQ(lines[15], long_line + std::string(45, '_'));
  EXPECT_EQ(lines[16], "last" + std::string(76, ' ') + std::string(45, '_'));
  EXPECT_EQ(lines[17], " ");
}

TEST_F(CommentReport, AFullPageBreaksAfterARatio) {
  std::string arcoms = "01+\r\n";
  for (int i = 0; i < 39; ++i) arcoms += "one\r\n";
  arcoms += "END\r\n02+\r\ntwo\r\nEND\r\n03+\r\nthree\r\nEND\r\n";
  c.fx.write_program_file("ARCOMS.SYS", arcoms);
  kept.RatioVariances = {20, 20, 20, 0, 0, 0};
  const auto lines = printed();
  // 11 + 40 lines after ratio 1 is not above 50; 11 + 40 + 2 after ratio 2 is.
  std::vector<std::size_t> feeds;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == '\f') feeds.push_back(i);
  ASSERT_EQ(feeds.size(), 2u);
  // Ratio 2 takes four lines (variance, empty line, comment, blank), so it begins four lines
  // before the feed. The break comes after the complete ratio and does not split it.
  EXPECT_EQ(lines[feeds[0] - 4].substr(0, 29), " 2. Days Sales in Receivables");
  // The form feed shares a line with the first line of the new heading. Offsets 10 and 12 from it
  // are thus the same as on page 1: the double rule and the first body line.
  EXPECT_EQ(lines[feeds[0] + 10], std::string(130, '='));
  EXPECT_EQ(lines[feeds[0] + 12].substr(0, 29), " 3. Days Cost of Sales in Inv");
}

TEST_F(CommentReport, EscBetweenRatiosEndsThePrintedReport) {
  kept.RatioVariances = {20, 20, 20, 20, 20, 20};
  // Esc arrives at the first poll, and that poll comes only after ratio 1's block has been
  // written.
  testkit::PollingKeyScript keys("", 1);
  const auto lines = body();
  EXPECT_EQ(lines.size(), 6u);  // ratio 1's block, then the end
  EXPECT_EQ(lines[0].substr(0, 17), " 1. Current Ratio");
}

TEST_F(CommentReport, OnTheScreenEachBlockStandsOnItsOwnScreen) {
  kept.RatioVariances = {20, 0, 20, 0, 0, 0};
  for (const char* keys : {"xx", "{ESC}"}) {
    testkit::KeyScript script(keys);
    lib::Frame frame(block);
    auto out = report_output::ReportOutput::screen();
    reports::TevSetup setup{
        frame, out, reports::kScreen, c.fx.client, "Dec 31, 1999", "ADJUSTED BALANCES", 10};
    reports::COMMENTRPT(setup, kept);
    EXPECT_EQ(script.keys_left(), 0u);
    // Any key moves on to the next block and Esc stops after the first. An assertion is needed
    // because the checks on screen 1 below require a second wait.
    ASSERT_EQ(script.waits(), std::string(keys) == "xx" ? 2u : 1u);
    EXPECT_EQ(script.row(0, 1), "                    Analytical Ratios and Variances");
    EXPECT_EQ(script.row(0, 2),
              "ADJUSTED BALANCES                                       Variance of + or - 10.0%");
    EXPECT_EQ(script.row(0, 4), "Analytical Ratio             (Act-Est)     Analytical Comments");
    EXPECT_EQ(script.row(0, 6), " 1. Current Ratio              20.00 %");
    EXPECT_EQ(script.row(0, 8), "+current one");
    EXPECT_EQ(script.row(0, 9), "+current two");
    EXPECT_EQ(script.row(0, 24), std::string(22, ' ') + "Press any key, <Esc> to Quit");
    if (script.waits() == 2) {
      EXPECT_EQ(script.row(1, 6), variance_line(3, "  20.00 %"));
      EXPECT_EQ(script.row(1, 9), "second of 03+");
    }
  }
}

TEST_F(CommentReport, ArcomsIsReadOnceAndOnlyWhenABlockPrints) {
  // With no block to print a missing ARCOMS.SYS is never opened.
  std::filesystem::remove(c.fx.program_host("ARCOMS.SYS"));
  kept.RatioVariances = {0, 0, 0, 0, 0, 0};
  EXPECT_EQ(body().size(), 1u);
  // The first block meets the missing file; the others do not ask again.
  kept.RatioVariances = {20, 20, 20, 0, 0, 0};
  // The trap collects error codes while it lives, so it has to be set before body() runs. Three
  // ratios want a block, yet one code is expected.
  testkit::RecordingTrap trap;
  body();
  EXPECT_EQ(trap.codes(), std::vector<int>{platform::doserr::FileNotFound});
}

// The number at the start of the first line counts and reading stops at the first character that
// does not fit, so \"-5,15\" gives -5. Zero, an empty first line or no number gives 10. \"1e1\" is
// 10 either way; \"2.5E1\" giving 25 is what shows that exponents are read.
TEST(Percent, TheThresholdOfPercentSys) {
  struct Case {
    const char* text;
    float threshold;
  } cases[] = {
      {"10\r\n", 10},  {"12.5\r\n", 12.5f}, {"0\r\n", 10},     {"\r\n5\r\n", 10},
      {"", 10},        {"words\r\n", 10},   {"-5,15\r\n", -5}, {"  7.25xyz", 7.25f},
      {"1e1\r\n", 10}, {"2.5E1", 25},       {".5", 0.5f},      {"-", 10},
  };
  for (const Case& c : cases) EXPECT_EQ(reports::threshold_of(c.text), c.threshold) << c.text;
}
