/*
 * Runs the two pop-up viewers, POPCHART for accounts and POPFILE for code files, against files
 * written by a fixture client. Each test adds records, calls write so that the files exist, then
 * plays a key script through a view helper. The script keeps a copy of the screen at each wait for
 * a key, and the tests compare those copies cell by cell. Screen 0 is the view before any key, and
 * screen n is the one after n keys. Status and the restored background are checked once the viewer
 * has returned.
 */
#include <memory>

#include "lib/popchart.h"
#include "lib/popfile.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"
#include "testkit/tempdir.h"

using kova::platform::video;
using kova::testkit::attr_of;
using kova::testkit::cells;
using kova::testkit::KeyScript;

using namespace kova::lib;
using kova::testkit::FixtureClient;

namespace {

// Adding 1000 keeps account numbers four digits long, the width that shown_accounts reads.
std::string number(int i) { return std::to_string(1000 + i); }

// A chart of `n` accounts 1001, 1002, ...
void add_accounts(FixtureClient& fx, int n) {
  for (int i = 1; i <= n; ++i) fx.add_account(number(i), "Account " + std::to_string(i), "AC");
}

// The script is held by pointer so that its kept screens can still be read after the view helper
// has returned.
struct Viewed {
  std::unique_ptr<KeyScript> keys;
  int status;
};

Viewed view_chart(FixtureClient& fx, const std::string& script, int count,
                  const std::string& code = "BK") {
  // Status starts at 7, a value the viewer leaves alone when it can open the file; a missing file
  // turns it into 1. A test can so tell untouched from reported.
  Viewed v{std::make_unique<KeyScript>(script), 7};
  kova::testkit::fill_pattern();
  // The cursor is put at a known place, and a test can ask with the same 2 and 3 whether the
  // viewer gave it back.
  video().locate(2, 3);
  // 15 and 1 are foreground and background, which show up in the cells as attribute 0x1F.
  POPCHART(fx.dos_name("CHART"), " CHART OF ACCOUNTS ", code, 15, 1, count, v.status, fx.block());
  return v;
}

// The account numbers shown on the 17 rows of a kept screen.
std::vector<std::string> shown_accounts(const kova::platform::Video& screen) {
  std::vector<std::string> shown;
  for (int row = 6; row <= 22; ++row) {
    std::string acct = cells(screen, row, 7, 4);
    // Rows below the last account are blank and are left out, so a short chart gives a short list
    // instead of empty entries.
    if (acct != "    ") shown.push_back(acct);
  }
  return shown;
}

std::vector<std::string> accounts_from(int first, int n) {
  std::vector<std::string> out;
  for (int i = first; i < first + n; ++i) out.push_back(number(i));
  return out;
}

}  // namespace

TEST(Popchart, PagingOverFortyAccounts) {
  FixtureClient fx;
  add_accounts(fx, 40);
  fx.write();
  // A page has 17 lines, and the first one shown never goes past 40 - 17 + 1 = 24. PgDn therefore
  // leads from 1 to 18 and then to 24, not 35, and PgUp from 24 to 7 and then to 1, not -10.
  // Ctrl-PgDn moves 50 lines, more than the chart holds, so it ends on the last page. Unknown keys
  // such as x and F2 leave the page as it is.
  struct Step {
    const char* key;
    int first;
  } steps[] = {
      {"{PGDN}", 18},     {"{PGDN}", 24},  // the last page shows the last 17
      {"{PGUP}", 7},      {"{PGUP}", 1},  {"{PGUP}", 1},
      {"{DOWN}", 2},      {"+", 3},       {"-", 2},
      {"{UP}", 1},        {"{UP}", 1},    {"{ENTER}", 18},
      {"n", 24},          {"N", 24},      {"p", 7},
      {"b", 1},           {"e", 24},      {"{HOME}", 1},
      {"{END}", 24},      {"B", 1},       {"{CTRL-PGDN}", 24},
      {"{CTRL-PGUP}", 1}, {"x", 1},       {"{F2}", 1},
  };
  std::string script;
  for (const Step& s : steps) script += s.key;
  Viewed v = view_chart(fx, script + "{ESC}", 40);
  EXPECT_EQ(shown_accounts(v.keys->screen(0)), accounts_from(1, 17));
  // Ignored keys still lead to another wait, which keeps step i in line with screen i + 1.
  for (std::size_t i = 0; i < std::size(steps); ++i)
    EXPECT_EQ(shown_accounts(v.keys->screen(i + 1)), accounts_from(steps[i].first, 17))
        << "after " << i + 1 << " keys: " << steps[i].key;
  EXPECT_EQ(v.status, 7);
  EXPECT_TRUE(kova::testkit::gave_back(2, 3));
}

TEST(Popchart, FiveAccountsStayOnOnePage) {
  FixtureClient fx;
  add_accounts(fx, 5);
  fx.write();
  Viewed v = view_chart(fx, "{PGDN}{END}{HOME}{DOWN}{CTRL-PGDN}{ESC}", 5);
  for (std::size_t i = 0; i < v.keys->waits(); ++i)
    EXPECT_EQ(shown_accounts(v.keys->screen(i)), accounts_from(1, 5)) << i;
  // Five accounts fill rows 6 to 10, so row 11 is the first that has to be blank.
  EXPECT_EQ(cells(v.keys->screen(2), 11, 7, 67), std::string(67, ' '));
}

TEST(Popchart, WindowHeadingAndTheAccountLine) {
  FixtureClient fx;
  auto& a = fx.add_account("1000", "Cash in bank account", "AC", "A", "04", 123456);
  a.Subcode = "A1";
  a.OptionCode1 = "X1";
  a.OptionCode2 = "Y2";
  a.TaxCode = "T9";
  a.Adjusted = -5;
  // Half a cent tests how the chart treats parts of a cent: it shows .00 below, because they are
  // dropped and not rounded.
  fx.add_account("1001", "Petty", "AC", "A", "04", 5).Adjusted = 0.5;
  fx.write();
  Viewed v = view_chart(fx, "{ESC}", 2);
  const auto& s = v.keys->screen(0);
  // The title from position (71 - 19 - 2) / 2 = 25 of the top line.
  EXPECT_EQ(cells(s, 4, 5, 71), "\xC9" + std::string(23, '\xCD') + "\xB5 CHART OF ACCOUNTS \xC6" +
                                    std::string(25, '\xCD') + "\xBB");
  EXPECT_EQ(cells(s, 5, 7, 67),
            "Acct     Title        Ty LS Sub   AR OP1   OP2   Tax           Book");
  // The title is cut to 12 characters here, and 123456 cents show as 1234.56 without a comma.
  // Amounts fill columns 62 to 73, and a value below one unit has no zero before the point.
  EXPECT_EQ(cells(s, 6, 7, 68),
            "1000     Cash in bank AC A  A1    04 X1    Y2    T9         1234.56 ");
  EXPECT_EQ(cells(s, 7, 62, 12), "         .05");
  EXPECT_EQ(attr_of(s, 6, 6, 69), 0x1F);
  EXPECT_EQ(cells(s, 23, 30, 21), " <F1> Help \xCD\xCD\xCD <Esc> ");
  // The cursor is hidden while the chart is open, unlike at the message for an empty chart, which
  // shows it.
  EXPECT_FALSE(s.cursor_on());

  Viewed adjusted = view_chart(fx, "{ESC}", 2, "ZZ");  // any other code: adjusted
  EXPECT_EQ(cells(adjusted.keys->screen(0), 5, 64, 10), "  Adjusted");
  EXPECT_EQ(cells(adjusted.keys->screen(0), 6, 62, 12), "        -.05");
  EXPECT_EQ(cells(adjusted.keys->screen(0), 7, 62, 12), "         .00");
}

TEST(Popchart, BalanceCodesAndTheirHeadings) {
  FixtureClient fx;
  auto& a = fx.add_account("1000", "Cash", "AC");
  // Each balance has a different amount, so a code that picked the wrong field would show a wrong
  // figure. The history entries continue this: A1 reads History[0], 1000 cents or 10.00, and A6
  // reads History[5], 6000 cents or 60.00.
  a.Book = 100, a.Adjusted = 200, a.Report = 300, a.Tax = 400, a.ReportHistory = 500;
  a.TaxHistory = 600;
  for (int k = 0; k < 6; ++k) a.History[static_cast<std::size_t>(k)] = 1000 * (k + 1);
  fx.write();
  struct Case {
    const char* code;
    const char* heading;
    const char* amount;
  } cases[] = {
      {"BK", "      Book", "1.00"},  {"AC", "  Adjusted", "2.00"}, {"A1", "Adj Hist 1", "10.00"},
      {"A6", "Adj Hist 6", "60.00"}, {"RC", "    Report", "3.00"}, {"R1", "  Rpt Hist", "5.00"},
      {"TC", "       Tax", "4.00"},  {"T1", "  Tax Hist", "6.00"},
  };
  for (const Case& c : cases) {
    Viewed v = view_chart(fx, "{ESC}", 1, c.code);
    EXPECT_EQ(cells(v.keys->screen(0), 5, 64, 10), c.heading);
    std::string amount = c.amount;
    // Amounts end in column 73 together with their heading, so the start is counted back from 74:
    // 1.00 has four characters and begins in column 70.
    EXPECT_EQ(cells(v.keys->screen(0), 6, 74 - static_cast<int>(amount.size()),
                    static_cast<int>(amount.size())),
              amount)
        << c.code;
  }
}

TEST(Popchart, AmountsTooWideForTheirPositionsShowTheOverflowMark) {
  // The field is 12 characters wide including sign and point. 999999999.99 fills it exactly, and
  // one cent more gives 13 characters and the % mark in front of the full number. The minus needs
  // a place too, so a negative amount has one digit less. -0.99 cents drops to zero and loses its
  // sign.
  struct Case {
    double cents;
    const char* shown;
  } cases[] = {
      {99999999999, "999999999.99"}, {-9999999999, "-99999999.99"}, {-0.99, "         .00"},
      {-50, "        -.50"},         {100000000000, "%1000000000.00"},
      {-1e20, "%-1000000000000000000.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(chart_amount(c.cents), c.shown) << c.cents;

  // A book balance stored as eight 0xFF bytes: the overflow mark, cut to
  // the window, and the line's other fields as they stand.
  FixtureClient fx;
  fx.add_account("1000", "Damaged", "AC");
  fx.write();
  std::string chart = kova::testkit::read_host_file(fx.host("CHART"));
  // With a single account in the file, offset 50 is where its book balance starts. Exactly 8 bytes
  // are replaced, so the length and the neighbouring fields do not change.
  chart.replace(50, 8, std::string(8, '\xFF'));
  kova::testkit::write_host_file(fx.host("CHART"), chart);
  Viewed v = view_chart(fx, "{ESC}", 1);
  const std::string amount = cells(v.keys->screen(0), 6, 62, 12);
  EXPECT_EQ(amount.substr(0, 2), "%-") << amount;
  // The 12 cells hold only the mark, the sign and leading digits; the point lies beyond the cut,
  // so a non-digit from position 2 on would be an error.
  EXPECT_EQ(amount.find_first_not_of("0123456789", 2), std::string::npos) << amount;
  EXPECT_EQ(cells(v.keys->screen(0), 6, 7, 12), "1000     Dam");
}

TEST(Popchart, HelpWindowComesAndGoes) {
  FixtureClient fx;
  add_accounts(fx, 3);
  fx.write();
  // F1 opens the help window, x closes it, and Esc then reaches the chart itself, which gives
  // three waits to look at.
  Viewed v = view_chart(fx, "{F1}x{ESC}", 3);
  const auto& help = v.keys->screen(1);
  // The title from position (39 - 14 - 2) / 2 = 11.5, rounded to 12.
  EXPECT_EQ(cells(help, 14, 32, 39), "\xDA" + std::string(10, '\xC4') + "\xB4 Viewing Keys \xC3" +
                                         std::string(11, '\xC4') + "\xBF");
  EXPECT_EQ(cells(help, 15, 34, 36), "PgUp       (P)  - Previous screen   ");
  EXPECT_EQ(cells(help, 22, 34, 36), "Ctrl PgDn       - 50 lines down     ");
  EXPECT_EQ(cells(help, 23, 43, 16), " Press any key  ");
  const auto& after = v.keys->screen(2);
  // Screen 2 must equal screen 0 over the whole chart window, since the help window covers part of
  // it and has to put back what was underneath.
  for (int row = 4; row <= 23; ++row)
    EXPECT_EQ(cells(after, row, 5, 71), cells(v.keys->screen(0), row, 5, 71)) << row;
}

TEST(Popchart, MissingOrEmptyChart) {
  FixtureClient fx;
  fx.write();
  {
    // The file exists but the count is 0, which is no error: status keeps its 7, and one key
    // dismisses the message.
    Viewed v = view_chart(fx, "{ESC}", 0);
    EXPECT_EQ(v.status, 7);
    EXPECT_EQ(v.keys->waits(), 1u);
    const auto& s = v.keys->screen(0);
    EXPECT_EQ(cells(s, 23, 1, 80),
              "                        No Accounts Found...Press any key                       ");
    EXPECT_EQ(attr_of(s, 23, 1, 80), 0x60);  // the chain block's message colours, 0 on 6
    EXPECT_EQ(s.cursor_row(), 23);
    // The message has 24 blanks and 33 characters, so column 58 is the cell right after its text.
    EXPECT_EQ(s.cursor_col(), 58);
    EXPECT_TRUE(s.cursor_on());
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_EQ(cells(video(), 23, 1, 80), std::string(80, ' '));
    // Clearing the message paints row 23 in the chart's own colours, 15 on 1, so that row is not
    // given back as it was.
    EXPECT_EQ(attr_of(video(), 23, 1, 80), 0x1F);
  }
  std::filesystem::remove(fx.host("CHART"));
  // A count of 5 does not help when the file is gone: the viewer reports 1 and returns without
  // waiting for a key or touching the screen.
  Viewed missing = view_chart(fx, "{ESC}", 5);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.keys->waits(), 0u);
  EXPECT_TRUE(kova::testkit::shows_pattern());
}

namespace {
Viewed view_codes(FixtureClient& fx, const std::string& kind, const std::string& stem, int count,
                  const std::string& script = "{ESC}") {
  Viewed v{std::make_unique<KeyScript>(script), 7};
  kova::testkit::fill_pattern();
  // 14 on 4 gives the attribute 0x4E checked in the code window.
  POPFILE(fx.dos_name(stem), " CODES ", kind, 14, 4, count, v.status, fx.block());
  return v;
}
}  // namespace

TEST(Popfile, TheFiveKindsOfCodeFile) {
  FixtureClient fx;
  fx.add_code(FixtureClient::kLeadSheets, "A", "Cash and equivalents");
  fx.add_code(FixtureClient::kSubcodes, "A1001", "Petty cash");
  fx.add_code(FixtureClient::kOption1, "OP101", "Option one");
  fx.add_code(FixtureClient::kOption2, "OP201", "Option two");
  fx.add_code(FixtureClient::kTaxCodes, "TX001", "Tax line one");
  fx.write();
  // A line is the code filled to 5 characters, two blanks and a description of 20, 27 in all. The
  // short code A shows the filling, and the two extra blanks compared below reach the right
  // border.
  struct Case {
    const char* kind;
    const char* stem;
    std::string line;
  } cases[] = {
      {"LEAD", "LDSHT", "A      Cash and equivalents"},
      {"SUB", "LDSHTSUB", "A1001  Petty cash          "},
      {"OP1", "OPTION1", "OP101  Option one          "},
      {"OP2", "OPTION2", "OP201  Option two          "},
      {"TAX", "TAXCODE", "TX001  Tax line one        "},
  };
  for (const Case& c : cases) {
    Viewed v = view_codes(fx, c.kind, c.stem, 1);
    const auto& s = v.keys->screen(0);
    EXPECT_EQ(cells(s, 6, 27, 29), c.line + "  ") << c.kind;
    EXPECT_EQ(cells(s, 5, 27, 27), "Code   Description         ");
    EXPECT_EQ(s.at(4, 25).ch, 0xC9);
    EXPECT_EQ(s.at(23, 56).ch, 0xBC);
    EXPECT_EQ(attr_of(s, 6, 26, 30), 0x4E);
    EXPECT_EQ(v.status, 7);
    EXPECT_TRUE(kova::testkit::shows_pattern());
  }
}

TEST(Popfile, PagesLikeTheChartAndAnswersMissingAndEmptyFiles) {
  FixtureClient fx;
  for (int i = 1; i <= 20; ++i)
    fx.add_code(FixtureClient::kSubcodes, "S" + std::to_string(1000 + i),
                "Sub " + std::to_string(i));
  fx.write();
  Viewed v = view_codes(fx, "SUB", "LDSHTSUB", 20, "{PGDN}{ESC}");
  EXPECT_EQ(cells(v.keys->screen(0), 6, 27, 5), "S1001");
  // The 20 codes page by the same rule as the chart: the last page begins at 20 - 17 + 1 = 4, and
  // S1020 ends up on row 22.
  EXPECT_EQ(cells(v.keys->screen(1), 6, 27, 5), "S1004");
  EXPECT_EQ(cells(v.keys->screen(1), 22, 27, 5), "S1020");

  Viewed empty = view_codes(fx, "TAX", "TAXCODE", 0);
  EXPECT_EQ(cells(empty.keys->screen(0), 23, 1, 80),
            "                          No Codes Found...Press any key                        ");
  EXPECT_EQ(empty.keys->screen(0).cursor_col(), 57);
  EXPECT_EQ(empty.status, 7);

  // An unknown kind is refused like a missing file, even though this file exists and holds codes.
  Viewed unknown = view_codes(fx, "XYZ", "LDSHTSUB", 20);
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.keys->waits(), 0u);
  std::filesystem::remove(fx.host("OPTION1"));
  Viewed missing = view_codes(fx, "OP1", "OPTION1", 3);
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.keys->waits(), 0u);
  EXPECT_TRUE(kova::testkit::shows_pattern());
}
