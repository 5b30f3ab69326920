/*
 * Runs the chart of accounts print program on small fixture clients and checks the printed pages,
 * the screens and the program it chains to. A test fills the fixture, then run() writes the files,
 * plays the keys and keeps the screen seen at each key wait. Printed output collects in a fake
 * printer and is cut into pages that are compared line by line. Page indexes, line indexes and
 * substr offsets count from 0, while at() takes a column counted from 1, so text placed by at(12,
 * ...) begins at substr(11). Amounts are held in cents: 123456 prints as 1,234.56.
 */
#include "chart/acctlist.h"

#include <gtest/gtest.h>

#include "data/header.h"
#include "testkit/tempdir.h"
#include "print_session.h"
#include "testkit/polling_keys.h"

using namespace kova;
using testing_chart::at;
using testing_chart::find_line;
using testing_chart::Page;
using testing_chart::printed_pages;

namespace {

class Acctlist : public ::testing::Test {
 protected:
  // The reference stays on the printer installed here. A test that installs another one must read
  // that one's output instead.
  Acctlist() : printer(testing_chart::install_fake_printer()) {}

  // Runs ACCTLIST on the fixture with the keys; the program it chained to.
  std::string run(const std::string& keys, bool write = true) {
    // With write false the files on disk stay as they are, so a header that a test has patched
    // there is not replaced by the fixture's.
    if (write) fx.write();
    // Gives the chain back to ACCTMAIN a program to find.
    testing_chart::Installed installed(fx, {"ACCTMAIN"});
    lib::ChainBlock block = testing_chart::session_block(fx);
    testkit::KeyScript script(keys);
    auto program = chart::make_acctlist();
    const auto outcome = testing_chart::run_program(*program, block);
    waits = script.waits();
    // Rows 1 to 25 are copied for each wait. They add up over several runs in one test, whereas
    // waits holds the count of the last run only.
    for (std::size_t i = 0; i < script.waits(); ++i)
      for (int r = 1; r <= 25; ++r) screens.push_back(script.row(i, r));
    return outcome.chained_to;
  }
  // Finds text only within a single row and only if it stood there at a key wait; text drawn and
  // erased between two waits is not seen.
  bool showed(const std::string& text) const {
    for (const auto& r : screens)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<Page> pages() const { return printed_pages(printer.output()); }

  testkit::FixtureClient fx;
  platform::FakePrinter& printer;
  std::vector<std::string> screens;
  std::size_t waits = 0;
};

// Revise, printer, history and partial answers, Continue.
const char* kPlainRun = "RPNNC";
// Differs from the plain run in the third key, which answers Y to the history question.
const char* kHistoryRun = "RPYNC";

}  // namespace

TEST_F(Acctlist, DecliningThePostingCautionChainsBackWithoutPrinting) {
  fx.add_account("1000", "Cash", "AC");
  // This flag brings up the caution that Q then declines.
  fx.header[data::headr::PostingNeeded] = 1;
  EXPECT_EQ(run("Q"), "ACCTMAIN");
  EXPECT_TRUE(showed("YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS"));
  EXPECT_TRUE(showed("P R I N T   C L I E N T   C H A R T   O F   A C C O U N T S"));
  EXPECT_EQ(printer.output(), "");
}

TEST_F(Acctlist, EscOnTheOptionsAndScreenOutputPrintNothing) {
  fx.add_account("1000", "Cash", "AC");
  EXPECT_EQ(run("{ESC}"), "ACCTMAIN");
  EXPECT_EQ(run("C{ESC}"), "ACCTMAIN");  // the chart in the pick list, then back
  EXPECT_TRUE(showed("CHART OF ACCOUNTS"));
  // Both runs share the fixture's printer, so this one check covers them both.
  EXPECT_EQ(printer.output(), "");
}

TEST_F(Acctlist, AFirstAccountAboveTheLastIsAnInvalidRange) {
  fx.add_account("1000", "Cash", "AC");
  // The Y asks for a partial printout, and the two numbers that follow are its first and last
  // account.
  run("RPNY2000{ENTER}1000{ENTER}");
  EXPECT_TRUE(showed(" INVALID RANGE              Press any key"));
  EXPECT_EQ(printer.output(), "");
}

TEST_F(Acctlist, ThePrintedRunWithoutHistory) {
  auto& cash = fx.add_account("1000", "Cash", "AC", "A", "04", 123456);
  cash.Adjusted = 0;
  cash.OptionCode1 = "OP1";
  cash.TaxCode = "T1";
  cash.Subcode = "SUB";
  // The balances are chosen so that an account added to the wrong total shows up there as 7.00 or
  // 9.00.
  fx.add_account("5000", "Memo units", "MN", "", "", 700).Adjusted = 700;
  fx.add_account("6000", "Odd type", "ZZ", "", "", 900).Adjusted = 900;
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash and equivalents");
  EXPECT_EQ(run(kPlainRun), "ACCTMAIN");
  const auto p = pages();
  // Without history the first three pages are the accounts, the totals by type and the lead sheet
  // codes. The assert keeps the indexes used below within bounds.
  ASSERT_GE(p.size(), 3u);
  const Page& listing = p[0];
  ASSERT_GT(listing.size(), 15u);
  EXPECT_EQ(listing[0], "");
  EXPECT_EQ(listing[2], at(60, "KOVA/LDG"));
  EXPECT_EQ(listing[3], at(57, "FIXTURE CLIENT"));
  // 75 characters: (128 - 75) / 2 = 26.5, a half to the even column 26.
  EXPECT_EQ(listing[4], at(26, "RUN DATE:  01/15/00           Dec  31,  1999" +
                                   std::string(24, ' ') + "PAGE  1"));
  // These 59 characters are centred the same way: (128 - 59) / 2 = 34.5, which goes to the even
  // column 34.
  EXPECT_EQ(listing[6], at(34, "P R I N T   C L I E N T   C H A R T   O F   A C C O U N T S"));
  EXPECT_EQ(listing[9].substr(0, 18), at(12, "Account"));
  EXPECT_EQ(listing[11], at(12, std::string(103, '-')));
  const std::string cash_line = listing[13];
  // The text part takes offsets 11 to 83, the book balance 84 to 98 and the adjusted balance 99 to
  // 113. Together they are 73 + 15 + 15 = 103 wide, the length of the dashed rule.
  EXPECT_EQ(cash_line.substr(11, 73),
            "1000      Cash                A   SUB     AC   04    OP1           T1    ");
  EXPECT_EQ(cash_line.substr(84, 15), "      1,234.56 ");
  EXPECT_EQ(cash_line.substr(99, 15), std::string(15, ' '));  // zero adjusted
  EXPECT_EQ(listing[14].substr(11, 8), "5000    ");  // no empty line between
  const int total = find_line(listing, "Total number of accounts = ");
  ASSERT_GT(total, 0);
  EXPECT_EQ(listing[static_cast<std::size_t>(total)], at(36, "Total number of accounts =  3"));

  const Page& types = p[1];
  const int ac = find_line(types, "AC   Assets/current");
  const int sub = find_line(types, "SUB-TOTAL");
  const int tot = find_line(types, "TOTAL   ");
  ASSERT_GT(ac, 0);
  EXPECT_EQ(types[static_cast<std::size_t>(ac)],
            at(18, "AC   Assets/current") +
                std::string(78 - 18 - 19, ' ') + "      1,234.56    " + "          0.00    ");
  // MN enters only TOTAL; the odd type enters neither.
  EXPECT_EQ(types[static_cast<std::size_t>(sub)].substr(77, 33),
            "      1,234.56              0.00 ");
  // The two leading spaces pass over SUB-TOTAL, where a hyphen stands before TOTAL. Book is
  // 1,234.56 + 7.00 = 1,241.56 and adjusted is 0.00 + 7.00 = 7.00.
  const std::string total_line = types[static_cast<std::size_t>(find_line(types, "  TOTAL"))];
  EXPECT_EQ(total_line.substr(77, 33), "      1,241.56              7.00 ");
  (void)tot;

  const Page& codes = p[2];
  EXPECT_NE(find_line(codes, "L E A D   S H E E T   C O D E   L I S T I N G"), -1);
  const int a = find_line(codes, at(19, "A "));
  ASSERT_GT(a, 0);
  // The code stands in column 19, its description in column 40 and the last field in column 95.
  EXPECT_EQ(codes[static_cast<std::size_t>(a)],
            at(19, "A") + std::string(20, ' ') + "Cash and equivalents" + std::string(35, ' ') +
                "NO");
  EXPECT_NE(find_line(codes, at(19, "Total number of lead sheet codes =  1")), -1);
}

TEST_F(Acctlist, HistoryBalancesStandFromColumn108) {
  fx.client.HistoryYearEnd = {"123198", "123197", "", "", "", ""};
  fx.client.HistoryTotal = {100, 0, 0, 0, 0, 0};
  auto& a = fx.add_account("1000", "Cash", "AC", "", "", 100);
  a.History = {5000, 6000, 0, 0, 0, 0};
  fx.add_account("2000", "Empty", "LC");
  EXPECT_EQ(run(kHistoryRun), "ACCTMAIN");
  const auto p = pages();
  ASSERT_GE(p.size(), 4u);
  const Page& listing = p[0];
  // With history the account lines start in column 1 instead of 12, and the rule widens from 103
  // to 132 characters.
  EXPECT_EQ(listing[11], std::string(132, '-'));
  const int cash = find_line(listing, "1000      Cash");
  ASSERT_GT(cash, 0);
  const auto c = static_cast<std::size_t>(cash);
  EXPECT_EQ(listing[c].substr(0, 4), "1000");
  EXPECT_EQ(listing[c].substr(107), "12/31/98           50.00 ");
  // The second balance gets a line of its own below the account, so the next account comes three
  // lines after the first: two balances and an empty line.
  EXPECT_EQ(listing[c + 1], at(108, "12/31/97           60.00 "));
  EXPECT_EQ(listing[c + 2], "");
  EXPECT_EQ(listing[c + 3].substr(0, 4), "2000");
  EXPECT_EQ(listing[c + 4], "");  // all history zero: an empty line after it
  // The history dates page.
  const Page& dates = p[2];
  EXPECT_NE(find_line(dates, "History Dates                     Adjusted History Balances"), -1);
  EXPECT_NE(find_line(dates, "12/31/98" + std::string(32, ' ') + "          1.00 "), -1);
  // A year without a date keeps its slashes and still prints its zero total.
  EXPECT_NE(find_line(dates, "  /  /  " + std::string(32, ' ') + "          0.00 "), -1);
}

TEST_F(Acctlist, APartialPrintoutIncludesItsLastAccount) {
  for (const char* n : {"0500", "1000", "1500", "2000", "2500"}) fx.add_account(n, "Acct", "AC");
  EXPECT_EQ(run("RPNY1000{ENTER}2000{ENTER}C"), "ACCTMAIN");
  const Page listing = pages().at(0);
  EXPECT_NE(find_line(listing, "Accounts: 1000 to 2000"), -1);
  EXPECT_EQ(find_line(listing, "0500    "), -1);
  EXPECT_NE(find_line(listing, "1500    "), -1);
  EXPECT_NE(find_line(listing, "2000    "), -1);
  EXPECT_EQ(find_line(listing, "2500    "), -1);
  // The total counts the whole chart, 5, and not the 3 accounts printed.
  EXPECT_NE(find_line(listing, "Total number of accounts =  5"), -1);
}

TEST_F(Acctlist, AnEmptyLastAccountPrintsToTheEndOfFile) {
  for (const char* n : {"1000", "2000"}) fx.add_account(n, "Acct", "AC");
  // F1 at the first field shows the chart's pick list; the field is read again.
  EXPECT_EQ(run("RPNY{F1}{ESC}1500{ENTER}{ENTER}C"), "ACCTMAIN");
  EXPECT_TRUE(showed("Acct     Title        Ty LS Sub   AR OP1   OP2   Tax"));
  const Page listing = pages().at(0);
  // The heading repeats 1500 as typed although no such account exists; the printout begins with
  // the next one above it, 2000.
  EXPECT_NE(find_line(listing, "Accounts: 1500 to End of File"), -1);
  EXPECT_EQ(find_line(listing, "1000    "), -1);
  EXPECT_NE(find_line(listing, "2000    "), -1);
}

TEST_F(Acctlist, TheLeadSheetListingHolds47CodesOnItsFirstPageAnd46Later) {
  for (int i = 0; i < 100; ++i) {
    // Gives A0 to J9, for example F7 for i = 57, so the 100 codes are distinct and already in
    // order.
    const std::string code = std::string(1, static_cast<char>('A' + i / 10)) +
                             std::string(1, static_cast<char>('0' + i % 10));
    fx.add_code(testkit::FixtureClient::kLeadSheets, code, "Sheet " + code);
  }
  fx.add_account("1000", "Cash", "AC");
  EXPECT_EQ(run(kPlainRun), "ACCTMAIN");
  const auto p = pages();
  ASSERT_GE(p.size(), 5u);
  auto code_lines = [](const Page& page) {
    int n = 0;
    // Adds 1 for a line whose description starts at offset 39, which is column 40; other lines add
    // 0.
    for (const auto& l : page) n += l.find("Sheet ") == 39;
    return n;
  };
  EXPECT_EQ(code_lines(p[2]), 47);
  EXPECT_EQ(code_lines(p[3]), 46);
  // 100 - 47 - 46 leaves 7 codes for the third page.
  EXPECT_EQ(code_lines(p[4]), 7);
  // The listing numbers its own pages, so the fourth page printed is its page 2.
  EXPECT_NE(find_line(p[3], "PAGE  2"), -1);
}

TEST_F(Acctlist, EscWhilePrintingOpensTheBox) {
  for (int i = 0; i < 30; ++i) fx.add_account(std::to_string(1000 + i), "Acct", "AC");
  fx.write();
  testing_chart::Installed installed(fx, {"ACCTMAIN"});
  struct Case {
    const char* answer;
    bool printed_all;
  } cases[] = {{"Q", false}, {"C", true}};
  for (const auto& c : cases) {
    // A new printer for each answer keeps the output of the first run out of the second. The
    // fixture's own printer is not read in this test.
    auto& fake = testing_chart::install_fake_printer();
    lib::ChainBlock block = testing_chart::session_block(fx);
    // The answer comes after the keys of the plain run, so it is what the interruption box
    // receives.
    testkit::PollingKeyScript script(std::string(kPlainRun) + c.answer, 5);
    auto program = chart::make_acctlist();
    EXPECT_EQ(testing_chart::run_program(*program, block).chained_to, "ACCTMAIN");
    EXPECT_TRUE(script.shows(script.waits() - 1, "Procedure Interrupted"));
    const Page listing = printed_pages(fake.output()).at(0);
    // Account 1003 shows that printing had begun before the box opened. 1029 is the last of the 30
    // accounts, so it and the total line appear only when C lets the printing go on.
    EXPECT_NE(find_line(listing, "1003    "), -1) << c.answer;
    EXPECT_EQ(find_line(listing, "1029    ") != -1, c.printed_all) << c.answer;
    EXPECT_EQ(find_line(listing, "Total number of accounts") != -1, c.printed_all) << c.answer;
  }
}

TEST_F(Acctlist, LeadSheetCountsBeyondTheFilePrintWhatIsThere) {
  fx.add_account("1000", "Cash", "AC", "A", "", 500);
  fx.add_account("2000", "Loan", "LC", "B", "", -500);
  fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Cash");
  fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Loans");
  fx.write();
  struct Case {
    std::int16_t lead_sheets;
    const char* seen;
  } cases[] = {{40, "Total number of lead sheet codes =  2"}, {-5, "NO LEAD SHEETS"}};
  for (const auto& c : cases) {
    // Changes the count in the header file alone; the code file keeps its two records, and the run
    // below must not write the fixture again.
    auto header = fx.read_header();
    header[data::headr::LeadSheets] = c.lead_sheets;
    testkit::write_host_file(fx.host("HEADR"), data::encode_header(header));
    auto& fake = testing_chart::install_fake_printer();
    EXPECT_EQ(run(kPlainRun, false), "ACCTMAIN");
    const auto p = printed_pages(fake.output());
    ASSERT_GE(p.size(), 3u);
    EXPECT_NE(find_line(p[0], "2000      Loan               "), -1);
    // A count of 40 ends at the two codes present, and -5 is taken as none.
    EXPECT_NE(find_line(p.at(2), c.seen), -1) << c.lead_sheets;
  }
}
