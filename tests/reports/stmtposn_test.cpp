/*
 * Runs the statement program from a chain block with scripted keys and checks the screens, the
 * .PRN file or the bytes sent to a printer, and the program chained to at the end. Most tests add
 * accounts to a posted client, call post() to build the chains and write the files, then make the
 * block and the key script and run. A test that needs damaged files overwrites them after post(),
 * which would otherwise write sound ones again. Expected amounts follow from the cents given to
 * the accounts and are printed in whole dollars. One test leaves the program out and compares
 * StatementWalk with a plain walk over the chart's bytes.
 */
#include "reports/stmtposn.h"

#include <gtest/gtest.h>

#include "data/chainwalk.h"
#include "data/chart.h"
#include "data/header.h"
#include "data/fields.h"
#include "data/rephd.h"
#include "platform/doserror.h"
#include "statement_fixture.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"

namespace {

using kova::testing_reports::fake_printer;
using kova::testing_reports::lines_of;
using kova::testing_reports::line_with;
using kova::testing_reports::PostedClient;
using kova::testing_reports::run_program;
using kova::testing_reports::type_links;
using kova::testkit::FixtureClient;
using kova::testkit::KeyScript;

const auto kStmtposn = kova::reports::make_stmtposn;

// The balance sheet to the file BS.PRN: the device D, then the answers
// typed after it (Enter keeps one), Continue and the file name.
std::string to_file(const char* answers = "{ENTER}{ENTER}{ENTER}{ENTER}") {
  // The R comes before the device answer; scripts that keep every default start with C instead.
  // The four answers are the amounts selection, A or L, prior year and percentages, so
  // "{ENTER}ANN" keeps the selection, lists by account and turns the last two off.
  return std::string("RD") + answers + "CBS{ENTER}";
}

// A small client: two current assets on lead sheet 10, a non-current asset
// on 10, an account on an unknown code and one without a code, a payable,
// a debit on the liability side and the capital.
struct SmallClient : PostedClient {
  // The accounts become records 1 to 8 in this order, and tests with hand-written links rely on
  // those numbers. Credits are negative. In cents the current assets side sums to 973000, the
  // payables to -290000 and the capital to -500000, which leaves a net income of 183000, printed
  // as 1,830. The code 77 gets no add_code on purpose. Posting is left to the test, so that it can
  // add accounts or change the header first.
  SmallClient() {
    fx.add_code(FixtureClient::kLeadSheets, "10", "CASH AND EQUIPMENT");
    fx.add_code(FixtureClient::kLeadSheets, "20", "PAYABLES");
    account("1000", "Cash", "AC", "10", 150000, 100000);
    account("1010", "Petty cash", "AC", "10", 5000, 5000);
    account("1100", "Receivables", "AC", "77", 20000, 10000);
    account("1200", "Allowance", "AC", "  ", -2000, -1000);
    account("1500", "Equipment", "AN", "10", 800000, 900000);
    account("2000", "Trade payables", "LC", "20", -300000, -200000);
    account("2100", "Prepaid to vendors", "LC", "20", 10000, 0);
    account("3000", "Capital", "RN", "", -500000, -500000);
  }
};

TEST(BalanceSheetOptions, DefaultsShownAndEscGoesBackToReportsAsItCame) {
  SmallClient c;
  c.post();
  auto block = c.chained("BS");
  KeyScript keys("{ESC}");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "BS");
  EXPECT_TRUE(keys.shows(0, "B A L A N C E   S H E E T S"));
  // Rows are read from the screen at a given wait for a key, counted from 0; wait 0 is the options
  // screen with its defaults.
  const std::string device = keys.row(0, 6);
  EXPECT_EQ(device, "Do you want the report listed on the Screen, Printer, or Disk?  (S/P/D)  P");
  EXPECT_EQ(keys.row(0, 11), "  Your Selection Please: 2");
  EXPECT_EQ(keys.row(0, 13), "Account number or Lead Sheet totals (A/L) L");
  EXPECT_EQ(keys.row(0, 15), "Include Prior Year Balance?  (Y/N)  Y");
  EXPECT_EQ(keys.row(0, 17), "Include Percentages?  (Y/N)  Y");
  EXPECT_FALSE(std::filesystem::exists(c.fx.drives().host('C', "KOVA/DATA/BS.PRN")));
}

TEST(BalanceSheetOptions, OtherTasksChainStraightBackAndAGivenUpChainShowsTheOptionsAgain) {
  SmallClient c;
  c.post();
  auto block = c.chained("XX");
  // With no keys at all, a program that waited for one would end the script and leave chained_to
  // empty, so this also shows that an unknown task asks nothing.
  KeyScript keys("");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "XX");

  // Without REPORTS.EXE the chain back cannot be made. Esc at wait 0 asks for it, Q at wait 1
  // gives it up, and wait 2 shows the options again. There the keys run out, so the run ends as
  // script_ended and not as a chain.
  std::filesystem::remove(c.fx.program_host("REPORTS.EXE"));
  block = c.chained("SC");
  KeyScript gave_up("{ESC}Q");
  EXPECT_TRUE(run_program(kStmtposn, block).script_ended);
  EXPECT_TRUE(gave_up.shows(2, "S T A T E M E N T   O F   C A S H   F L O W S"));
}

TEST(BalanceSheet, GroupsByLeadSheetWithinEachTypeAndPrintsOthersAlone) {
  SmallClient c;
  c.post();
  auto block = c.chained("BS");
  KeyScript keys(to_file());
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "BS");
  // The A/L answer is left on the block: 1 for lead sheet totals, 2 for account numbers, as the
  // test by account number expects.
  EXPECT_EQ(block.ReportKind, 1);
  const auto lines = lines_of(c.prn("BS"));
  // Total assets 1,550 + 200 - 20 + 8,000 = 9,730; the line for 10 holds
  // 1000 and 1010 alone, the code 77 that LDSHT lacks and the blank code
  // stand alone.
  const std::string cash = line_with(lines, "CASH AND EQUIPMENT");
  // Each percentage is taken of the total assets of its own year: 1,550 / 9,730 gives 15.93 and
  // 1,050 / 10,140 gives 10.36. The 800000 cents of equipment share the code 10 but not the type,
  // so they are not in the 1,550.
  EXPECT_EQ(cash, std::string(23, ' ') + "10          CASH AND EQUIPMENT                1,550    "
                  "15.93              1,050    10.36");
  EXPECT_EQ(line_with(lines, "Receivables"),
            std::string(23, ' ') + "1100        Receivables                         200     "
                                   "2.06                100     0.99");
  EXPECT_EQ(line_with(lines, "Allowance"),
            std::string(23, ' ') + "1200        Allowance                (           20) "
                                   "(  0.21)    (           10) (  0.10)");
  // The equipment on lead sheet 10 forms its own line in its own section.
  std::size_t tens = 0;
  for (const auto& l : lines) tens += l.find("CASH AND EQUIPMENT") != std::string::npos;
  EXPECT_EQ(tens, 2u);
  EXPECT_EQ(line_with(lines, "TOTAL ASSETS"),
            std::string(23, ' ') + "TOTAL ASSETS                                  9,730   "
                                   "100.00             10,140   100.00");
  // Liabilities: the credit plain, the debit in parentheses; lead sheet 20
  // sums both.
  EXPECT_EQ(line_with(lines, "PAYABLES"),
            std::string(23, ' ') + "20          PAYABLES                          2,900    "
                                   "29.80              2,000    19.72");
  // Net income is what balances the two sides: 9,730 - 2,900 - 5,000 = 1,830 now and 10,140 -
  // 2,000 - 5,000 = 3,140 for the prior year.
  EXPECT_EQ(line_with(lines, "NET INCOME (LOSS)"),
            std::string(23, ' ') + "***         NET INCOME (LOSS)                 1,830    "
                                   "18.81              3,140    30.97");
  EXPECT_EQ(line_with(lines, "TOTAL LIABILITIES AND"),
            std::string(23, ' ') + "TOTAL LIABILITIES AND OWNERS' EQUITY          9,730   "
                                   "100.00             10,140   100.00");
}

TEST(BalanceSheet, ByAccountNumberSignsAndAZeroBalanceOnBothSides) {
  SmallClient c;
  // Added before post(), which builds the chains from the accounts present at that moment.
  c.account("3100", "Drawings", "RN", "", 0, 0);
  c.post();
  auto block = c.chained("BS");
  // Account numbers, no prior year, no percentages.
  KeyScript keys(to_file("{ENTER}ANN"));
  run_program(kStmtposn, block);
  EXPECT_EQ(block.ReportKind, 2);
  const auto lines = lines_of(c.prn("BS"));
  EXPECT_EQ(line_with(lines, "Petty cash"),
            std::string(23, ' ') + "1010        Petty cash                           50");
  EXPECT_EQ(line_with(lines, "Prepaid"),
            std::string(23, ' ') + "2100        Prepaid to vendors       (          100)");
  EXPECT_EQ(line_with(lines, "Trade payables"),
            std::string(23, ' ') + "2000        Trade payables                    3,000");
  // An account with a zero balance keeps its line but its amount cell is blank; line_with cuts
  // trailing blanks, so the expected text ends at the title.
  EXPECT_EQ(line_with(lines, "Drawings"), std::string(23, ' ') + "3100        Drawings");
  EXPECT_EQ(line_with(lines, "12/31/99"), std::string(66, ' ') + "12/31/99");
  EXPECT_EQ(line_with(lines, "CASH AND"), "");
}

TEST(BalanceSheet, ZeroAssetBalancesStopTheReport) {
  PostedClient c;
  c.account("1000", "Cash", "AC", "", 0, 0);
  c.account("2000", "Payables", "LC", "", -300000, 0);
  c.post();
  auto block = c.chained("BS");
  // The extra Enter answers the "Press any key" of the stop screen, which is the last wait of the
  // run.
  KeyScript keys(to_file() + "{ENTER}");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  const std::size_t stop = keys.waits() - 1;
  EXPECT_EQ(keys.row(stop, 12),
            std::string(16, ' ') + "There is a zero balance in account types AC and AN.");
  EXPECT_EQ(keys.row(stop, 13), std::string(23, ' ') + "A Balance Sheet can not be printed.");
  EXPECT_EQ(keys.row(stop, 23), std::string(27, ' ') + "     Press any key");
  // The file name was already typed, yet nothing of the report may reach the file.
  EXPECT_EQ(c.prn("BS"), "");
}

TEST(BalanceSheet, APriorYearWithoutBalancesAndAZeroBaseLeaveTheirColumnsOut) {
  PostedClient c;
  // Report balances only: the adjusted ones (and so the adjusted history) are zero.
  auto& cash = c.account("1000", "Cash", "AC", "", 0, 0);
  // Only the current Adjusted balance is set. That is enough to get past the zero balance stop,
  // although the column printed under the default selection 2 is the Report balance, which stays
  // zero.
  cash.Adjusted = 50000;
  c.post();
  auto block = c.chained("BS");
  KeyScript keys(to_file());
  run_program(kStmtposn, block);
  const auto lines = lines_of(c.prn("BS"));
  // No prior column; the report type has no base: the percentage cell is blank.
  EXPECT_EQ(line_with(lines, "12/31/99"), std::string(66, ' ') + "12/31/99    PERCENT");
  EXPECT_EQ(line_with(lines, "Cash"), std::string(23, ' ') + "1000        Cash");
}

TEST(BalanceSheet, AdjustedNetIncomeIsInCentsUntilPrinted) {
  PostedClient c;
  auto& cash = c.account("1000", "Cash", "AC", "", 0);
  cash.Adjusted = 600000;
  auto& capital = c.account("3000", "Capital", "RN", "", 0);
  capital.Adjusted = -500000;
  c.post();
  auto block = c.chained("BS");
  // Selection 1 prints the adjusted amounts. Assets of 600000 less capital of 500000 leave 100000
  // cents, so the line must read 1,000; a result divided by 100 too early or not at all would show
  // here.
  KeyScript keys(to_file("1{ENTER}NN"));
  run_program(kStmtposn, block);
  EXPECT_EQ(line_with(lines_of(c.prn("BS")), "NET INCOME"),
            std::string(23, ' ') + "***         NET INCOME (LOSS)                 1,000");
}

TEST(BalanceSheet, PagesBreakWithBothFootersAndEndWithAFormFeed) {
  PostedClient c;
  // Seventy lines of 1.00 overflow one page. The capital of -7000 cents equals their sum, so the
  // sides balance without a net income.
  for (int i = 0; i < 70; ++i)
    c.account(std::to_string(1000 + i), "Asset " + std::to_string(i), "AC", "", 100);
  c.account("3000", "Capital", "RN", "", -7000);
  c.fx.set_heading(kova::data::HeadingReport::kBalanceSheets, 6, "*6");
  c.post();
  auto block = c.chained("BS");
  KeyScript keys(to_file("{ENTER}{ENTER}NN"));
  run_program(kStmtposn, block);
  const std::string bytes = c.prn("BS");
  const auto lines = lines_of(bytes);
  const std::string notice = std::string(22, ' ') +
      "Preliminary Draft of Balance Sheet Amounts.  Not Formatted for Final Presentation.";
  std::vector<std::size_t> footers;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == notice) footers.push_back(i);
  // The assets take two pages and the liabilities start a third, so the notice is found three
  // times.
  ASSERT_EQ(footers.size(), 3u);
  // Page 1 breaks at count 60 (its heading counts one line less than it
  // prints): the footers are lines 62 and 63, three blank lines end the
  // page of 66 lines.
  EXPECT_EQ(footers[0], 61u);
  EXPECT_EQ(lines[62], std::string(59, ' ') + "PAGE  1");
  // Indexes count from 0: 63 to 65 are the last three lines of page 1, and 66 is already the first
  // line of page 2, whose client name stands at 68.
  EXPECT_EQ(lines[63] + lines[64] + lines[65] + lines[66], "");
  EXPECT_EQ(lines[68], std::string(56, ' ') + "FIXTURE CLIENT");
  // The asset side ends with a form feed, and so does the report.
  EXPECT_EQ(lines[footers[1] + 1], std::string(59, ' ') + "PAGE  2");
  // Page 1 is filled up with blank lines, while the last page of the asset side is ejected: the
  // form feed comes straight after the page number's CR LF and so opens the next element.
  EXPECT_EQ(lines[footers[1] + 2].substr(0, 1), "\f");
  EXPECT_EQ(bytes.back(), '\f');
  EXPECT_NE(line_with(lines, "PAGE  3"), "");
}

TEST(BalanceSheetScreen, PagesByTheWordBarAndShowsAgainOnContinue) {
  SmallClient c;
  for (int i = 0; i < 12; ++i) c.account("1" + std::to_string(300 + i), "Stock", "AC", "", 100);
  // The stock accounts were appended after 3000, and post() links accounts in the order they are
  // held. Sorting puts 1300 to 1311 between 1200 and 1500, where the screen rows below expect
  // them.
  std::sort(c.fx.accounts.begin(), c.fx.accounts.end(),
            [](const auto& a, const auto& b) { return a.AccountNumber < b.AccountNumber; });
  c.post();
  auto block = c.chained("BS");
  // Screen; pause after 13 lines: Continue; then Quit at the next pause.
  KeyScript keys("RS{ENTER}{ENTER}{ENTER}{ENTER}C{ENTER}Q");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  // R, S, four Enters and C are waits 0 to 6, so the first pause is wait 7. The Enter there takes
  // Continue, and Q answers wait 8, the ninth and last.
  const std::size_t first = 7;  // after the options' word bars and answers
  ASSERT_EQ(keys.waits(), 9u);
  EXPECT_EQ(keys.row(first, 6),
            " REPORT AMOUNTS                 12/31/99  PERCENT          12/31/98  PERCENT");
  EXPECT_EQ(keys.row(first, 7), std::string(80, '-'));
  EXPECT_EQ(keys.row(first, 8),
            "10       CASH AND EQUIPM           1,550    15.91             1,050    10.36");
  // Rows 8 to 20 are the 13 lines before the pause: lead sheet 10, accounts 1100 and 1200, then
  // 1300 to 1309. The twelve stock accounts raise the total assets to 9,742, so 1 / 9,742 shows as
  // 0.01.
  EXPECT_EQ(keys.row(first, 20), "1309     Stock                         1     0.01                 0     0.00");
  EXPECT_EQ(keys.row(first, 23), std::string(32, ' ') + "Continue  Quit");
  // The next screen: two more lines, then the totals, the pause after 12.
  EXPECT_EQ(keys.row(first + 1, 8).substr(0, 13), "1310     Stoc");
  EXPECT_EQ(keys.row(first + 1, 16),
            "TOTAL ASSETS                       9,742   100.00            10,140   100.00");
  EXPECT_EQ(keys.row(first + 1, 17), std::string(26, ' ') + "=========================  =========================");
  EXPECT_EQ(keys.row(first + 1, 20),
            "CURRENT LIABILITIES                2,900    29.77             2,000    19.72");
}

TEST(BalanceSheet, PrinterNotReadyGoesBackToReports) {
  SmallClient c;
  c.post();
  auto& printer = fake_printer();
  printer.set_status(kova::platform::lpt::IoError);
  auto block = c.chained("BS");
  KeyScript keys("CN");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(printer.output(), "");
  // The platform was given ownership of the fake, so its output is read before it is replaced
  // here; the reference must not be used afterwards.
  kova::platform::set_printer(nullptr);
}

// A printer that runs out of paper after a number of sends.
class PaperOutPrinter : public kova::platform::PrinterDevice {
 public:
  explicit PaperOutPrinter(int sends) : left_(sends) {}
  std::uint8_t status() override {
    // Status and send go by the same counter, so once a send is refused the status also tells why.
    // A refused send leaves output as it was.
    return left_ > 0 ? kova::platform::lpt::Ready : kova::platform::lpt::OutOfPaper;
  }
  bool send(std::string_view bytes) override {
    if (left_ <= 0) return false;
    --left_;
    output += bytes;
    return true;
  }
  std::string output;

 private:
  int left_;
};

TEST(BalanceSheet, APrinterFaultShowsThePrinterScreenAndQuitGoesBackToReports) {
  SmallClient c;
  c.post();
  // Five sends run out before the first lead sheet line, which is why that line must be missing
  // from the output below.
  auto printer = std::make_unique<PaperOutPrinter>(5);
  PaperOutPrinter& paper = *printer;
  kova::platform::set_printer(std::move(printer));
  auto block = c.chained("BS");
  KeyScript keys("CQ");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "BS");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
  EXPECT_EQ(paper.output.find("CASH AND EQUIPMENT"), std::string::npos);
  kova::platform::set_printer(nullptr);
}

TEST(BalanceSheet, EscWhilePrintingQuitsToReportsWithoutTheLastFormFeed) {
  SmallClient c;
  c.post();
  auto& printer = fake_printer();
  auto block = c.chained("BS");
  // C starts the listing on the default device, the printer. Wait 1 is the interruption screen,
  // and the Enter there quits.
  kova::testkit::PollingKeyScript keys("C{ENTER}", 3);
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(1, "Procedure Interrupted"));
  EXPECT_NE(printer.output().find("CASH AND EQUIPMENT"), std::string::npos);
  // A finished asset side ends with a form feed, so finding none shows that the listing stopped
  // within that side and that quitting added none.
  EXPECT_EQ(printer.output().find('\f'), std::string::npos);
  kova::platform::set_printer(nullptr);
}

TEST(PostingCaution, ShowsBeforeTheOptionsAndQuitGoesBackToReports) {
  SmallClient c;
  // Set before post(), because post() is what writes the header to its file along with the others.
  c.fx.header[kova::data::headr::PostingNeeded] = 1;
  c.post();
  auto block = c.chained("BS");
  KeyScript keys("Q");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(0, "YOU HAVE MADE CHANGES IN YOUR CHART OF ACCOUNTS"));
  EXPECT_TRUE(keys.shows(0, "IF YOU DO NOT REPOST AT THIS TIME"));

  // C passes the caution at wait 0, which brings up the options at wait 1; Esc leaves from there.
  KeyScript go_on("C{ESC}");
  block = c.chained("BS");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_TRUE(go_on.shows(1, "Include Percentages?"));
}

TEST(DamagedChains, ALoopingTypeChainEndsAndTheDamageIsReported) {
  SmallClient c;
  c.post();
  // AC's head goes on to record 9, whose link points back to itself.
  std::string typlk = c.typlk;
  // Written after post() to replace the sound image. Record 9 holds account 2 and links to 9, so
  // the walk must end after accounts 1 and 2; accounts 3 and 4 are on no chain here. The other
  // types stay sound.
  kova::testkit::write_host_file(c.fx.host("TYPLK"),
                                 type_links({{1, 9}, {5, 0}, {6, 10}, {0, 0}, {8, 0},
                                             {0, 0}, {0, 0}, {0, 0}, {2, 9}, {7, 0}}));
  auto block = c.chained("BS");
  // The added x answers the damage message, which comes as the last wait; the report itself is
  // still written up to its totals.
  KeyScript keys(to_file("{ENTER}{ENTER}NN") + "x");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING"));
  const auto lines = lines_of(c.prn("BS"));
  EXPECT_NE(line_with(lines, "TOTAL ASSETS"), "");
}

TEST(DamagedChains, ALeadSheetLinkPointingBackEndsTheLeadSheetsLine) {
  SmallClient c;
  c.post();
  // Petty cash (record 2) links back to the cash account (record 1).
  std::string chart = kova::testkit::read_host_file(c.fx.host("CHART"));
  // Record 2 starts one record length into the file and its lead sheet link is the 2-byte number
  // at offset 130. The posting had linked it on to record 5, the equipment.
  kova::data::put_int16(chart, kova::data::kChartRecordLength + 130, 1);
  kova::testkit::write_host_file(c.fx.host("CHART"), chart);
  auto block = c.chained("BS");
  KeyScript keys(to_file("{ENTER}{ENTER}NN") + "x");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "ACCOUNT CHAINS DAMAGED - RUN LEAD SHEET POSTING"));
  // Both cash accounts are still counted, and each just once: 1,500 + 50 = 1,550.
  EXPECT_EQ(line_with(lines_of(c.prn("BS")), "CASH AND EQUIPMENT"),
            std::string(23, ' ') + "10          CASH AND EQUIPMENT                1,550");
}

// A lead sheet's line holds its first account and every account the lead
// sheet links lead to from there that has the line's type and code, as a
// walk of the links from that account finds them; the walk ends on a link
// that is not a sound step and the damage is reported. Checked against that
// walk on chains written by hand: sound, skipping, joined, crossing to
// another code, pointing back and pointing past the accounts.
TEST(DamagedChains, EachLeadSheetLineHoldsWhatTheWalkFromItsFirstAccountFinds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> links;  // (record, its lead sheet link)
  };
  // The posting links records 1 to 8 in turn on code 10 and 9 to 10 on code 20; each case then
  // overwrites some links. In "joined" both 1 and 2 lead to 5, so the AN walk from 1 finds 1 and 7
  // and never meets 3. In "crossing" the walk goes from 3 to 9 and misses 4 to 8.
  const Case cases[] = {
      {"sound", {}},
      {"skipping", {{1, 4}}},
      {"joined", {{1, 5}, {2, 5}}},
      {"crossing", {{3, 9}}},
      {"back", {{5, 2}}},
      {"past the accounts", {{4, 30}}},
  };
  for (const Case& k : cases) {
    PostedClient c;
    c.fx.add_code(FixtureClient::kLeadSheets, "10", "FIRST");
    c.fx.add_code(FixtureClient::kLeadSheets, "20", "SECOND");
    // The types alternate so that one lead sheet chain runs through several sections: with sound
    // links, code 10 gives 1, 3, 7 for AN, 2, 4, 6 for AC and 5, 8 for LC.
    const char* const types[] = {"AN", "AC", "AN", "AC", "LC", "AC", "AN", "LC", "AC", "AC"};
    for (int i = 0; i < 10; ++i)
      c.account(std::to_string(1000 + i), "A" + std::to_string(i), types[i], i < 8 ? "10" : "20",
                100.0 * (i + 1));
    c.post();
    std::string chart = kova::testkit::read_host_file(c.fx.host("CHART"));
    for (const auto& [record, link] : k.links)
      kova::data::put_int16(chart, static_cast<std::size_t>(record - 1) * 240 + 130,
                            static_cast<std::int16_t>(link));
    kova::testkit::write_host_file(c.fx.host("CHART"), chart);

    // The walk from an account, by the bytes of the chart.
    const auto stored = [&chart](std::int64_t n) {
      return std::string_view(chart).substr(static_cast<std::size_t>(n - 1) * 240, 240);
    };
    bool walk_damaged = false;
    const auto walk_from = [&](std::int64_t first, int type) {
      std::vector<std::int64_t> records{first};
      const std::string_view code = kova::data::stored_lead_sheet_code(stored(first));
      kova::data::ChainWalk w(first, 10);
      // The first account is taken as it is, and the loop starts from its link. A link of 0 ends
      // the walk soundly; one that points back or past the 10 accounts ends it as damaged.
      for (w.follow(kova::data::stored_lead_sheet_link(stored(first))); w.on();
           w.follow(kova::data::stored_lead_sheet_link(stored(w.record())))) {
        const std::string_view r = stored(w.record());
        // A record of another type or code is stepped over and its link still followed, so
        // matching accounts behind it are found.
        if (kova::data::type_chain(kova::data::stored_account_type(r)) == type &&
            kova::data::stored_lead_sheet_code(r) == code)
          records.push_back(w.record());
      }
      // StatementWalk keeps one flag for all sections, so the damage of the single walks is
      // gathered in one flag too.
      walk_damaged = walk_damaged || w.damaged();
      return records;
    };

    const auto block = c.chained("BS");
    kova::platform::RecordFile file(kova::lib::data_file_name(block, "CHART"), 240);
    const kova::data::ChartReader reader(file);
    kova::reports::LeadSheetTable table;
    // The 2 here and the 10 below are the numbers of codes and accounts written above.
    table.load(block, 2);
    kova::reports::StatementWalk walk(block, reader, 10, table);
    table.reset_marks();
    int lead_lines = 0;
    for (int type = 1; type <= 8; ++type)
      walk.section(type, true, [] {}, [&](const kova::reports::StatementLine& l) {
        if (l.prefix == "10" || l.prefix == "20") {
          ++lead_lines;
          const std::vector<std::int64_t> got(l.records.begin(), l.records.end());
          EXPECT_EQ(got, walk_from(l.records[0], type)) << k.name << ", type " << type;
        }
      });
    // The comparison sits in a callback and would pass unseen if no line came. Sound links give
    // four lead sheet lines: AN, AC and LC on 10 and AC on 20.
    EXPECT_GT(lead_lines, 3) << k.name;
    EXPECT_EQ(walk.damaged(), walk_damaged) << k.name;
  }
}

TEST(BadInput, CountsPastTheFilesAndAMissingTyplkGiveBlanksNotACrash) {
  SmallClient c;
  c.post();
  auto header = c.fx.header;
  // A copy of the header is changed and written after post(), so the file claims 500 accounts
  // where CHART holds 8.
  header[kova::data::headr::Accounts] = 500;
  header[kova::data::headr::LeadSheets] = 300;  // LDSHT holds 2
  kova::testkit::write_host_file(c.fx.host("HEADR"), kova::data::encode_header(header));
  kova::testkit::write_host_file(c.fx.host("REPHD"), std::string(100, '\xff'));
  auto block = c.chained("SC");
  // The frame corrects the account count first and says so.
  KeyScript keys("xRD{ENTER}{ENTER}CSC{ENTER}");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  EXPECT_NE(line_with(lines_of(c.prn("SC")), "PAYABLES"), "");

  std::filesystem::remove(c.fx.host("TYPLK"));
  block = c.chained("SC");
  // No x is needed first this time, as the count was corrected in the run before. Without TYPLK no
  // account is reached, so the lead sheet lines vanish while the total lines are still printed.
  KeyScript again("RD{ENTER}{ENTER}CSC{ENTER}Y");
  EXPECT_EQ(run_program(kStmtposn, block).chained_to, "REPORTS");
  const auto lines = lines_of(c.prn("SC"));
  EXPECT_EQ(line_with(lines, "PAYABLES"), "");
  EXPECT_NE(line_with(lines, "TOTAL ASSETS"), "");
}

TEST(LeadSheetTable, HoldsEveryCodeOfLdsht) {
  PostedClient c;
  for (int i = 0; i < 260; ++i) {
    // The codes run AA, AB and so on: for i = 259, 259 / 26 is 9 and 259 % 26 is 25, which gives
    // JZ. A table that dropped the last codes would print the account alone, as for an unknown
    // code.
    const std::string code{static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26)};
    c.fx.add_code(FixtureClient::kLeadSheets, code, "SHEET " + code);
  }
  c.account("1000", "Cash", "AC", "JZ", 100);  // the 260th code
  c.account("3000", "Capital", "RN", "", -100);
  c.post();
  auto block = c.chained("BS");
  KeyScript keys(to_file("{ENTER}{ENTER}NN"));
  run_program(kStmtposn, block);
  EXPECT_NE(line_with(lines_of(c.prn("BS")), "JZ          SHEET JZ"), "");
}

}  // namespace
