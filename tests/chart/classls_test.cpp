/*
 * Runs the account grouping reports from typed keys on a fixture client and checks the printed
 * pages, the screens and the program chained to. The fixture's `run` writes the client's files,
 * plays the keys, and keeps all 25 rows of the screen at each wait for a key; the helpers then
 * search those rows or the printer's output. Reports that follow account chains need `post` after
 * the accounts are added and before `run`, and from then on `run` leaves the files alone. A test
 * that prints twice installs a new fake printer in between, so that it reads only the second
 * report.
 */
#include "chart/classls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "data/codefile.h"
#include "data/fields.h"
#include "data/links.h"
#include "lib/numbermask.h"
#include "print_session.h"
#include "testkit/polling_keys.h"
#include "testkit/tempdir.h"

using namespace kova;
using testing_chart::at;
using testing_chart::find_line;
using testing_chart::Page;
using testing_chart::printed_pages;

namespace {

// A printer that takes `good` sends and then stands in `fault` until mended.
class FlakyPrinter : public platform::PrinterDevice {
 public:
  // With `good` at 8, eight sends succeed and bring the counter to 0. The ninth takes it to -1 and
  // fails, and from then on `status` reports the fault.
  FlakyPrinter(int good, std::uint8_t fault) : good_(good), fault_(fault) {}
  // Once `mended` is set the printer is ready whatever the counter says, so a test can bring it
  // back in the middle of a report.
  std::uint8_t status() override { return good_ < 0 && !mended ? fault_ : platform::lpt::Ready; }
  bool send(std::string_view bytes) override {
    if (status() != platform::lpt::Ready) return false;
    if (--good_ < 0 && !mended) return false;
    output += bytes;
    return true;
  }
  // Holds only the bytes of sends that succeeded. A refused send leaves nothing here, not even a
  // part.
  std::string output;
  bool mended = false;

 private:
  int good_;
  std::uint8_t fault_;
};

class Classls : public ::testing::Test {
 protected:
  // The fixture does not own the printer. After installing another one a test must set `printer`
  // again, or `pages` would read from the old device.
  Classls() : printer(&testing_chart::install_fake_printer()) {}

  // Runs CLASSLS on the fixture (written, unless it was posted) with the
  // keys; the program it chained to.
  std::string run(const std::string& keys, std::size_t esc_poll = 0) {
    // Writing the fixture again would undo what posting, or a test's own edits, put in the files
    // on disk.
    if (!posted) fx.write();
    testing_chart::Installed installed(fx, {"ACCTMAIN"});
    block = testing_chart::session_block(fx);
    // An `esc_poll` of 0 means no Esc during printing: it becomes a poll number that is never
    // reached. Any other value is the poll at which the Esc turns up.
    testkit::PollingKeyScript script(keys, esc_poll == 0 ? SIZE_MAX : esc_poll);
    script.on_wait = on_wait;
    auto program = chart::make_classls();
    const auto outcome = testing_chart::run_program(*program, block);
    screens.clear();
    // The rows of all the waits go into one list, so `showed` finds a text that stood at any wait,
    // not just the last. A text that came and went between two waits is not in it, nor is one that
    // runs over two rows.
    for (std::size_t i = 0; i < script.waits(); ++i)
      for (int r = 1; r <= 25; ++r) screens.push_back(script.row(i, r));
    return outcome.chained_to;
  }
  void post() {
    testing_chart::post(fx);
    posted = true;
  }
  bool showed(const std::string& text) const {
    for (const auto& r : screens)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<Page> pages() const { return printed_pages(printer->output()); }
  // The account lines printed: the account numbers from column 42 (46 in
  // the code reports), page by page in order.
  static std::vector<std::string> accounts(const std::vector<Page>& pages, int column) {
    // Columns count from 1, so column 42 is index 41. A line counts as an account line when its
    // first character that is not blank stands exactly there and is a digit, which leaves out
    // group lines, headings and totals. The number is the eight characters from that column,
    // without its padding.
    std::vector<std::string> out;
    for (const auto& p : pages)
      for (const auto& l : p)
        if (l.size() > static_cast<std::size_t>(column) &&
            l.find_first_not_of(' ') == static_cast<std::size_t>(column - 1) &&
            std::isdigit(static_cast<unsigned char>(l[static_cast<std::size_t>(column - 1)])))
          out.push_back(std::string(data::trimmed(l.substr(static_cast<std::size_t>(column - 1), 8))));
    return out;
  }
  static int count_lines(const std::vector<Page>& pages, const std::string& text) {
    int n = 0;
    // A line that holds the text twice still counts once.
    for (const auto& p : pages)
      for (const auto& l : p) n += l.find(text) != std::string::npos;
    return n;
  }

  testkit::FixtureClient fx;
  platform::FakePrinter* printer;
  lib::ChainBlock block;
  std::vector<std::string> screens;
  // Called with the number of the wait, from 0, while the program waits for a key. Set it before
  // `run`, which hands a copy to the key script.
  std::function<void(std::size_t)> on_wait;
  // True means that the files on disk are final and `run` must not write them. A test that edits
  // the files itself sets it by hand.
  bool posted = false;
};

const char* kEnd = "0";  // the grouping menu's return item

}  // namespace

// A code is halved and the remainder dropped, so "05" gives 2 and "89" gives 44. "03" and "07" go
// up instead: 3 / 2 would be 1 and 7 / 2 would be 3, but they join "04" in group 2 and "08" in
// group 4. "91" and "99" keep their own value, and "AB", which is no number, gives 0.
TEST(ReviewGroup, OddCodesJoinANeighbourAndOthersFallOutside) {
  struct Case {
    const char* code;
    int group;
  } cases[] = {{"02", 1}, {"03", 2}, {"04", 2}, {"05", 2}, {"07", 4}, {"08", 4}, {"00", 0},
               {"01", 0}, {"AB", 0}, {"-4", -2}, {"50", 25}, {"89", 44}, {"91", 91}, {"99", 99},
               {" 8", 4}};
  for (const auto& c : cases) EXPECT_EQ(chart::review_group(c.code), c.group) << c.code;
}

TEST_F(Classls, RefusingThePostingCautionPrintsNothing) {
  fx.add_account("1000", "Cash", "AC");
  fx.header[data::headr::PostingNeeded] = 1;
  // 1 picks the account type report, Q refuses the caution, and the last key leaves the grouping
  // menu.
  EXPECT_EQ(run("1Q" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(showed("YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS"));
  EXPECT_EQ(printer->output(), "");
}

TEST_F(Classls, TheAccountTypeReportOfOneTypeAndOfAll) {
  fx.add_account("1000", "Cash", "AC");
  fx.add_account("1100", "Bank", "AC");
  fx.add_account("3000", "Capital", "RN");
  fx.add_account("5000", "Odd", "ZZ");
  post();
  // 9 asks for all the types, and the 0 after it leaves the type menu before the last key leaves
  // the grouping menu.
  EXPECT_EQ(run("19" "0" + std::string(kEnd)), "ACCTMAIN");
  auto p = pages();
  // A finished report ends with a form feed, and what follows it counts as a page, so one printed
  // sheet gives two.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0][2], at(53, "CLIENT GROUPING REPORT"));
  EXPECT_EQ(p[0][6], at(46, "A C C O U N T   T Y P E   C O D E S"));
  EXPECT_EQ(p[0][8], at(46, "Account Number          Account Title"));
  EXPECT_EQ(p[0][9], at(22, std::string(85, '-')));
  const std::string ac_line = at(38, "GROUP CODE:  AC            NAME:  CURRENT ASSETS");
  EXPECT_EQ(p[0][11], ac_line);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  AC"), 1);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  RN            NAME:  OWNER'S EQUITY"), 1);
  // Account 5000 has type "ZZ", which belongs to no group, so it is missing even when all the
  // types are asked for.
  EXPECT_EQ(accounts(p, 42), (std::vector<std::string>{"1000", "1100", "3000"}));
  EXPECT_EQ(p[0][13], at(42, "1000          Cash                  "));
  EXPECT_NE(find_line(p[0], at(55, "   END OF GROUPING")), -1);

  // One type without accounts: the head with its group line and the end block.
  printer = &testing_chart::install_fake_printer();
  EXPECT_EQ(run("14" "0" + std::string(kEnd)), "ACCTMAIN");
  p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NE(find_line(p[0], "GROUP CODE:  LN            NAME:  NON CURRENT LIABILITIES"), -1);
  EXPECT_TRUE(accounts(p, 42).empty());
  EXPECT_NE(find_line(p[0], "END OF GROUPING"), -1);
}

TEST_F(Classls, AClientNeverPostedGivesPagesWithoutAccounts) {
  fx.add_account("1000", "Cash", "AC", "A");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash");
  // These reports find their accounts through chains that posting builds, and `post` was not
  // called. The type report still prints its group lines. The lead sheet report shows a message,
  // which the blank answers, and Esc leaves the code prompt.
  EXPECT_EQ(run("19" "0" "2{ENTER} {ESC}" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(accounts(pages(), 42).empty());
  EXPECT_NE(find_line(pages().at(0), "GROUP CODE:  AC"), -1);
  EXPECT_TRUE(showed("NO ACCOUNTS FOUND"));
}

TEST_F(Classls, TheLeadSheetReportOfOneSheetAndOfAll) {
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Receivables");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "C", "Payables");
  fx.add_account("1000", "Cash", "AC", "B");
  fx.add_account("1100", "Bank", "AC", "C");
  fx.add_account("1200", "Debtors", "AC", "B");
  post();
  // Enter on an empty code asks for all the sheets. The prompt comes back after the report, so Esc
  // is needed to leave it.
  EXPECT_EQ(run("2{ENTER}{ESC}" + std::string(kEnd)), "ACCTMAIN");
  auto p = pages();
  // Sheet A has no accounts: B's group line stands only in the page head.
  EXPECT_EQ(count_lines(p, "GROUP CODE:  A "), 0);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  B             NAME:  Receivables"), 1);
  EXPECT_EQ(find_line(p[0], "GROUP CODE:  B "), 11);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  C "), 1);
  // The order is by sheet first and by account within it: B holds 1000 and 1200, then C holds
  // 1100.
  EXPECT_EQ(accounts(p, 42), (std::vector<std::string>{"1000", "1200", "1100"}));
  EXPECT_NE(find_line(p[0], at(56, "END OF GROUPING")), -1);

  printer = &testing_chart::install_fake_printer();
  // A small "a" finds sheet A. The next code matches no sheet and prints nothing; x answers its
  // message, and Esc leaves the prompt.
  EXPECT_EQ(run("2a{ENTER}2z{ENTER}x{ESC}" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(showed("INVALID CODE             Press any key"));
  p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  A             NAME:  Cash"), 1);
  EXPECT_TRUE(accounts(p, 42).empty());
}

TEST_F(Classls, ALoopingChainStopsAndIsTold) {
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash");
  fx.add_account("1000", "Cash", "AC", "A");
  fx.add_account("1100", "Bank", "AC", "A");
  post();
  // The chart's link of record 2 back to record 1, and TYPLK element 9 to itself.
  auto chart = testkit::read_host_file(fx.host("CHART"));
  // Records lie end to end, so this offset is in record 2. The link is two bytes, low byte first,
  // and 1, 0 points back to record 1.
  chart[data::kChartRecordLength + 130] = 1;
  chart[data::kChartRecordLength + 131] = 0;
  testkit::write_host_file(fx.host("CHART"), chart);
  auto typlk = testkit::read_host_file(fx.host("TYPLK"));
  // Element 9 starts at 8 times the element length, so the file must hold nine whole elements
  // before it is replaced.
  ASSERT_GE(typlk.size(), 9u * data::kTypeLinkLength);
  // The first value is the account record and the second the next element. Element 9 still names
  // account 2 but now leads to itself instead of ending the chain with 0.
  typlk.replace(8 * data::kTypeLinkLength, data::kTypeLinkLength,
                data::encode_type_link({2, 9}));
  testkit::write_host_file(fx.host("TYPLK"), typlk);
  EXPECT_EQ(run("2{ENTER}{ENTER}{ESC}" "11{ENTER}0" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(showed("ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING             Press any key"));
  const auto p = pages();
  // Each report prints the two accounts once and stops when the chain comes round, first by lead
  // sheet and then by type. Both still print their end block.
  EXPECT_EQ(accounts(p, 42), (std::vector<std::string>{"1000", "1100", "1000", "1100"}));
  EXPECT_EQ(count_lines(p, "END OF GROUPING"), 2);
}

TEST_F(Classls, TheCodeReportGroupsEveryCodeInOrderOfFirstOccurrence) {
  fx.add_code(testkit::FixtureClient::kTaxCodes, "101", "Sales");
  fx.add_code(testkit::FixtureClient::kTaxCodes, "202", "Wages");
  const char* codes[] = {"202", "", "101", "202", "999", "101"};
  for (int i = 0; i < 6; ++i)
    fx.add_account(std::to_string(1000 + i * 100), "Acct", "AC").TaxCode = codes[i];
  // This report reads the codes from the accounts themselves, so it works without `post`.
  EXPECT_EQ(run("6{ENTER}{ESC}" + std::string(kEnd)), "ACCTMAIN");
  auto p = pages();
  // "202" occurs first, with 1000 and 1300, then "101" with 1200 and 1500, then "999" with 1400.
  // Account 1100 has no code and is left out.
  EXPECT_EQ(accounts(p, 46),
            (std::vector<std::string>{"1000", "1300", "1200", "1500", "1400"}));
  EXPECT_EQ(find_line(p[0], at(38, "GROUP CODE:  202     NAME: Wages")), 11);
  EXPECT_EQ(count_lines(p, "GROUP CODE:  202"), 1);
  // "999" is not in the code file. Its accounts still form a group, with 20 blanks where the name
  // would stand.
  EXPECT_NE(find_line(p[0], at(38, "GROUP CODE:  999     NAME: " + std::string(20, ' '))), -1);
  EXPECT_EQ(p[0][13], at(46, "1000            Acct              "));
  EXPECT_NE(find_line(p[0], at(55, "   END OF GROUPING")), -1);

  // One code typed short finds the accounts stored with blanks after it.
  printer = &testing_chart::install_fake_printer();
  EXPECT_EQ(run("6101{ENTER}{ESC}" + std::string(kEnd)), "ACCTMAIN");
  p = pages();
  EXPECT_EQ(accounts(p, 46), (std::vector<std::string>{"1200", "1500"}));
  EXPECT_EQ(count_lines(p, "GROUP CODE:  101     NAME: Sales"), 1);
}

TEST_F(Classls, TheReviewCodeReportGroupsByIndex) {
  struct Acct {
    const char* number;
    const char* code;
    double report;
  } accts[] = {{"1000", "04", 100}, {"1100", "03", 200}, {"1200", "05", 300},
               {"1300", "08", 400}, {"1400", "07", 500}, {"1500", "00", 600},
               {"1600", "01", 700}, {"1700", "50", 800}, {"1800", "  ", 900}};
  for (const auto& a : accts) fx.add_account(a.number, "Acct", "AC", "", a.code).Report = a.report;
  // Totals by review code (the defaults).
  EXPECT_EQ(run("3C" + std::string(kEnd)), "ACCTMAIN");
  auto p = pages();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(accounts(p, 42).empty());
  EXPECT_NE(find_line(p[0], " Report Amounts"), -1);
  const int g04 = find_line(p[0], "GROUP CODE:  04            NAME:  Other Quick Assets");
  ASSERT_EQ(g04, 11);
  // "04", "03" and "05" share group 2: 100 + 200 + 300 = 600. The head shows "04", twice the group
  // number.
  EXPECT_EQ(p[0][13], at(72, "TOTAL   " + lib::format_cents(600)));
  const int g08 = find_line(p[0], "GROUP CODE:  08");
  ASSERT_GT(g08, 0);
  // "08" and "07" share group 4: 400 + 500 = 900.
  EXPECT_EQ(p[0][static_cast<std::size_t>(g08 + 2)], at(72, "TOTAL   " + lib::format_cents(900)));
  // "50" falls in group 25, which has neither a code nor a name to print, but its 800 still counts
  // in the grand total.
  const int g50 = find_line(p[0], at(38, "GROUP CODE:              NAME:  "));
  ASSERT_GT(g50, 0);
  EXPECT_EQ(p[0][static_cast<std::size_t>(g50 + 2)], at(72, "TOTAL   " + lib::format_cents(800)));
  // 600 + 900 + 800 = 2300. The accounts with "00", "01" and a blank code belong to no group, so
  // their 2200 is in no total.
  EXPECT_NE(find_line(p[0], at(66, "GRAND TOTAL   " + lib::format_cents(2300))), -1);
  EXPECT_NE(find_line(p[0], at(56, "END OF GROUPING")), -1);
  EXPECT_EQ(block.ReportKind, 0);

  // Every account with adjusted amounts.
  printer = &testing_chart::install_fake_printer();
  // R changes the options, 1 and A choose account lines and adjusted amounts, and C starts the
  // report.
  EXPECT_EQ(run("3R1AC" + std::string(kEnd)), "ACCTMAIN");
  p = pages();
  EXPECT_NE(find_line(p[0], "Adjusted Amounts"), -1);
  EXPECT_EQ(accounts(p, 42),
            (std::vector<std::string>{"1000", "1100", "1200", "1300", "1400", "1700"}));
  const int first = find_line(p[0], at(42, "1000"));
  // The amount is 15 characters wide and starts at column 78, so the line ends at column 92.
  EXPECT_EQ(p[0][static_cast<std::size_t>(first)].size(), 92u);  // amount from column 78
  // The group has three accounts, on lines `first` to `first + 2`, so the rule comes at + 3 and
  // the total at + 4. The total is 0 because the accounts were given report amounts only.
  EXPECT_EQ(p[0][static_cast<std::size_t>(first + 3)], at(78, "---------------"));
  EXPECT_EQ(p[0][static_cast<std::size_t>(first + 4)], at(72, "TOTAL   " + lib::format_cents(0)));
  EXPECT_EQ(block.ReportKind, 0);
}

TEST_F(Classls, TheReviewCodeReportTakesAThousandAccountsAndNoMore) {
  for (int i = 0; i < 1000; ++i) fx.add_account(std::to_string(10000 + i), "Acct", "AC", "", "02");
  // A thousand accounts is the largest chart the report takes; the one added below makes 1001 and
  // is refused before anything is printed.
  EXPECT_EQ(run("3C" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_NE(find_line(pages().at(0), "GROUP CODE:  02"), -1);
  printer = &testing_chart::install_fake_printer();
  // The fixture was not posted, so the second `run` writes the files again with this account in
  // them.
  fx.add_account("20000", "One more", "AC", "", "02");
  EXPECT_EQ(run("3{ENTER}" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(showed("YOUR CHART OF ACCOUNTS IS TO BIG FOR THIS REPORT"));
  EXPECT_EQ(printer->output(), "");
}

TEST_F(Classls, QuitInTheEscBoxPrintsNothingMore) {
  for (int i = 0; i < 20; ++i)
    fx.add_account(std::to_string(1000 + i), "Acct", "AC").TaxCode = "T1";
  // Esc turns up at the fifth poll, while the accounts are printing, and Q answers the box. Quit
  // leads back to the grouping menu and not to the code prompt, so no Esc follows it.
  EXPECT_EQ(run("6{ENTER}Q" + std::string(kEnd), 5), "ACCTMAIN");
  EXPECT_TRUE(showed("          Procedure Interrupted"));
  const auto p = pages();
  ASSERT_EQ(p.size(), 1u);  // no form feed
  EXPECT_LT(accounts(p, 46).size(), 20u);
  EXPECT_EQ(count_lines(p, "END OF GROUPING"), 0);
}

TEST_F(Classls, APrinterNotReadyAtTheStartReturnsToTheMenu) {
  fx.add_account("1000", "Cash", "AC").TaxCode = "T1";
  printer->set_status(platform::lpt::OutOfPaper | platform::lpt::Selected);
  // No further key is typed, so the run ends when the program waits at the menu again. That is why
  // the program chained to is not checked.
  run("6");
  EXPECT_TRUE(showed("Printer NOT ready"));
  EXPECT_EQ(printer->output(), "");
}

TEST_F(Classls, PrinterFaultsMidRunOfferContinueAndQuit) {
  for (int i = 0; i < 5; ++i)
    fx.add_account(std::to_string(1000 + i), "Acct", "AC").TaxCode = "T1";
  struct Case {
    std::uint8_t fault;
    const char* text;
    const char* answer;
    bool finished;
  } cases[] = {
      {platform::lpt::OutOfPaper | platform::lpt::Selected,
       "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD", "Q", false},
      {platform::lpt::OutOfPaper | platform::lpt::Selected,
       "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD", "C", true},
      {platform::lpt::TimeOut, "YOUR PRINTER IN NOT ON-LINE", "Q", false},
  };
  for (const auto& c : cases) {
    // Eight sends are enough to get past the check at the start and into the report, so the fault
    // comes while it prints.
    auto flaky = std::make_unique<FlakyPrinter>(8, c.fault);
    // The platform takes over the printer on the next line. The reference stays good until another
    // printer is set, which is after this case's checks.
    FlakyPrinter& device = *flaky;
    platform::set_printer(std::move(flaky));
    // Waits 0 and 1 are the menu and the code prompt; the user reloads
    // the paper at the printer screen.
    on_wait = [&](std::size_t wait) {
      // The paper is back before the C is read, so the report goes on to its end. For Q the
      // printer stays in its fault.
      if (c.answer[0] == 'C' && wait >= 2) device.mended = true;
    };
    EXPECT_EQ(run("6{ENTER}" + std::string(c.answer) + (c.finished ? "{ESC}" : "") + kEnd),
              "ACCTMAIN")
        << c.text;
    EXPECT_TRUE(showed(c.text)) << c.text;
    EXPECT_EQ(device.output.find("END OF GROUPING") != std::string::npos, c.finished) << c.text;
    // The function refers to this case and its printer, which are both gone or replaced in the
    // next round.
    on_wait = {};
  }
}

TEST_F(Classls, ShortFilesAndCountsBeyondThemNeverCrash) {
  fx.add_account("1000", "Cash", "AC").OptionCode1 = "X1";
  fx.add_account("1100", "Bank", "AC").OptionCode1 = "X2";
  fx.add_code(testkit::FixtureClient::kOption1, "X1", "First");
  fx.write();
  auto header = fx.read_header();
  // A count below zero must act as no lead sheets, and the count of 50 on the next line stands
  // against a single code on file. The report may trust neither as a number of records to read.
  header[data::headr::LeadSheets] = -3;
  header[data::headr::Option1Codes] = 50;
  testkit::write_host_file(fx.host("HEADR"), data::encode_header(header));
  // TYPLK: AC's head names account 2, and a record cut short after it.
  testkit::write_host_file(fx.host("TYPLK"), data::encode_type_link({2, 0}) + "\x01");
  posted = true;  // the files stand as written here
  // x answers the message that there are no lead sheets. Item 4 is the report by the first option
  // code, and Esc leaves its prompt.
  EXPECT_EQ(run("11" "0" "2x" "4{ENTER}{ESC}" + std::string(kEnd)), "ACCTMAIN");
  EXPECT_TRUE(showed("NO LEADSHEET CODES"));
  const auto p = pages();
  // Two reports print, each with a form feed at its end, and the part after the last one counts as
  // the third page.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(accounts({p[0]}, 42), (std::vector<std::string>{"1100"}));
  EXPECT_NE(find_line(p[1], "GROUP CODE:  X1      NAME: First"), -1);
  // "X2" has no entry in the code file, so the search ends without a match and the group prints
  // with a blank name.
  EXPECT_NE(find_line(p[1], "GROUP CODE:  X2      NAME: " + std::string(20, ' ')), -1);
}

TEST_F(Classls, ReportKindStandsWhileTheReviewCodeReportRunsAndTheBoxIsOnRow12) {
  for (int i = 0; i < 10; ++i)
    fx.add_account(std::to_string(1000 + i), "Acct", "AC", "", "02").Adjusted = 100;
  std::vector<int> kinds;
  std::string box_row;
  on_wait = [&](std::size_t) {
    // Taken at every wait, because the value is back at 0 by the time `run` returns and could not
    // be seen afterwards.
    kinds.push_back(block.ReportKind);
    if (block.ReportKind == 2) box_row = testkit::screen_row_trimmed(12);
  };
  // Account number totals of the adjusted balances; Esc at the third
  // account, Quit.
  EXPECT_EQ(run("3R1AC" "Q" + std::string(kEnd), 3), "ACCTMAIN");
  ASSERT_FALSE(kinds.empty());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), 2), kinds.end());
  EXPECT_EQ(kinds.back(), 0);  // the grouping menu after Quit
  EXPECT_EQ(block.ReportKind, 0);
  // The 29 blanks put the text of the box at column 30.
  EXPECT_EQ(box_row, std::string(29, ' ') + "Procedure Interrupted");
  // Quit must stop the report before its closing lines, so no grand total of a part of the
  // accounts is printed.
  EXPECT_EQ(count_lines(pages(), "GRAND TOTAL"), 0);
}
