// A new user's lead sheet codes and subcodes: two codes and two subcodes
// set up through LEADPOST's items 6 and 7, given to accounts in the chart
// program's Add, two book balances typed in LEADPOST's list, entries of
// the three types added and posted; then from PRINT LEAD SHEET REPORTS the
// Lead Sheet Report grouped by subcode, the subcode trial balance and the
// three journal entry listings, headless and at a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/chart.h"
#include "e2e/client_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::e2e::terminal_keys;
using kova::testkit::read_host_file;

namespace {

// From the main menu: lead sheet codes A "Cash" and L "Loans" (item 6),
// subcodes S1 "Petty cash" and S2 "Bank accounts" (item 7), back to the
// main menu.
const std::string kCodes =
    "261A{ENTER}Cash{ENTER}NL{ENTER}Loans{ENTER}Q0"
    "71S1{ENTER}Petty cash{ENTER}NS2{ENTER}Bank accounts{ENTER}Q00";

// The chart program's Add: review code 04 gives type AC and lead sheet A
// (its subcode field starts as "A"; left so, the account has none); 26
// gives LC and lead sheet BB, typed over with "L "; 60 gives IN and lead
// sheet 10, a code without a description. The last two without a balance.
const std::string kAccounts =
    "121"
    "1000{ENTER}Cash box{ENTER}04{ENTER}{ENTER}S1{ENTER}{ENTER}{ENTER}{ENTER}10000{ENTER}N"
    "1100{ENTER}Till{ENTER}04{ENTER}{ENTER}S1{ENTER}{ENTER}{ENTER}{ENTER}5000{ENTER}N"
    "1200{ENTER}Bank{ENTER}04{ENTER}{ENTER}S2{ENTER}{ENTER}{ENTER}{ENTER}20000{ENTER}N"
    "1300{ENTER}Float{ENTER}04{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}2500{ENTER}N"
    "2000{ENTER}Loan{ENTER}26{ENTER}L {ENTER}{ENTER}{ENTER}{ENTER}{ENTER}N"
    "4000{ENTER}Sales{ENTER}60{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}Q00";

// LEADPOST's item 1: the two balances typed in the list, which then says
// the books balance; LEADPOST's menu again.
const std::string kBookBalances =
    "21{DOWN}{DOWN}{DOWN}{DOWN}{ENTER}-30000{ENTER}-7500{ENTER}{ESC}{ESC}N";

// An adjusting, a report and a tax reclassification entry, each balanced
// with "?"; then the posting, up to its balance message.
const std::string kEntriesPosted =
    "21"
    "ACash count{ENTER}{ENTER}C1000{ENTER}2500{ENTER}2000{ENTER}?{ENTER}{ESC}Q"
    "RFloat banked{ENTER}per bank statement{ENTER}C1200{ENTER}1000{ENTER}1300{ENTER}?{ENTER}{ESC}Q"
    "TTill for tax{ENTER}{ENTER}C1100{ENTER}500{ENTER}4000{ENTER}?{ENTER}{ESC}Q"
    "{ESC}0"
    "3C";

const std::string kSetUp = kCodes + kAccounts + kBookBalances + kEntriesPosted;

// From LEADPOST's menu: item 4; the Lead Sheet Report with its defaults
// (printer, report reclassifications, subcodes) for all lead sheets; the
// subcode trial balance with its defaults; the three listings, all entries.
const std::string kPrinted =
    "4"
    "3C{ENTER}"
    "2C"
    "5{ENTER}{ENTER}6{ENTER}{ENTER}7{ENTER}{ENTER}";

// A printed page: its heading lines, and its lines after the heading's
// rule, without trailing blanks, blank lines left out.
struct Page {
  std::vector<std::string> heading, body;
};

std::vector<Page> pages(const std::string& printed) {
  std::vector<Page> out;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find('\f', start)) != std::string::npos; start = end + 1) {
    Page page;
    bool ruled = false;
    std::size_t at = start;
    while (at < end) {
      std::size_t eol = printed.find('\n', at);
      if (eol == std::string::npos || eol > end) eol = end;
      std::string line = printed.substr(at, eol - at);
      at = eol + 1;
      const auto last = line.find_last_not_of(" \r");
      if (last == std::string::npos) continue;
      line.resize(last + 1);
      const auto first = line.find_first_not_of(' ');
      if (!ruled && line.find_first_not_of('-', first) == std::string::npos) {
        ruled = true;
        continue;
      }
      (ruled ? page.body : page.heading).push_back(line);
    }
    out.push_back(page);
  }
  return out;
}

const std::string kRule =
    "                                     -------------- --------------     -------------- "
    "--------------      -----------  -----------";

const std::vector<std::string> kLeadSheetA = {
    "Subcode: None",
    "1300      Float                                             25.00                           "
    "  25.00  001          10-          15",
    kRule,
    "                           TOTALS:            0.00          25.00               0.00        "
    "  25.00               10-          15",
    "Subcode: S1      Petty cash",
    "1000      Cash box                                         100.00  001         25.00        "
    " 125.00                           125",
    "1100      Till                                              50.00                           "
    "  50.00                            50",
    kRule,
    "                           TOTALS:            0.00         150.00              25.00        "
    " 175.00                0          175",
    "Subcode: S2      Bank accounts",
    "1200      Bank                                             200.00                           "
    " 200.00  001          10          210",
    kRule,
    "                           TOTALS:            0.00         200.00               0.00        "
    " 200.00               10          210",
    kRule,
    "                     GRAND TOTALS:            0.00         375.00              25.00        "
    " 400.00                0          400",
    "                                     ============== ==============     ============== "
    "==============      ===========  ===========",
};

const std::vector<std::string> kLeadSheetL = {
    "Subcode: None",
    "2000      Loan                                             300.00- 001         25.00-       "
    " 325.00-                          325-",
    kRule,
    "                           TOTALS:            0.00         300.00-             25.00-       "
    " 325.00-               0          325-",
    kRule,
    "                     GRAND TOTALS:            0.00         300.00-             25.00-       "
    " 325.00-               0          325-",
    "                                     ============== ==============     ============== "
    "==============      ===========  ===========",
};

// The subcode trial balance's two sections: lead sheet A's accounts
// without subcode under "A", then S1 and S2; L; the sales on code 10.
const std::string kSectionRules =
    "                                     -------------- --------------     -------------- "
    "--------------       ----------- -----------";
const std::string kSectionDoubleRules =
    "                                     ============== ==============     ============== "
    "==============       =========== ===========";

const std::vector<std::string> kBalanceSheetSection = {
    "A         Cash                                              25.00                            "
    " 25.00  SUM          10-          15",
    "S1        Petty cash                                       150.00  SUM         25.00         "
    "175.00                           175",
    "S2        Bank accounts                                    200.00                            "
    "200.00  SUM          10          210",
    "L         Loans                                            300.00- SUM         25.00-        "
    "325.00-                          325-",
    kSectionRules,
    "                           TOTALS:            0.00          75.00               0.00         "
    " 75.00                 0          75",
    kSectionDoubleRules,
};

const std::vector<std::string> kIncomeSection = {
    "10        UNDEFINED CODE                                    75.00-                           "
    " 75.00-                           75-",
    kSectionRules,
    "                           TOTALS:            0.00          75.00-              0.00         "
    " 75.00-                0          75-",
    kSectionDoubleRules,
};

const std::string kListingRules =
    "                                                                                             "
    "-------------   -------------";
const std::string kListingDoubleRules =
    "                                                                                             "
    "=============   =============";
const std::string kWprColumns =
    "                                                                         WPR                "
    "     DEBIT           CREDIT";

const std::vector<std::string> kAdjusting = {
    kWprColumns,
    "                AJE001      Cash count",
    "                ******",
    "                1000        Cash box                                                        "
    "        25.00",
    "                2000          Loan                                                          "
    "                        25.00",
    kListingRules,
    "                            TOTALS:                                                         "
    "        25.00           25.00",
    kListingDoubleRules,
};

const std::vector<std::string> kReportReclassification = {
    kWprColumns,
    "                RJE001      Float banked",
    "                            per bank statement",
    "                ******",
    "                1200        Bank                                                            "
    "        10.00",
    "                1300          Float                                                         "
    "                        10.00",
    kListingRules,
    "                            TOTALS:                                                         "
    "        10.00           10.00",
    kListingDoubleRules,
};

const std::vector<std::string> kTaxReclassification = {
    "                                                                         TAX CODE           "
    "     DEBIT           CREDIT",
    "                TJE001      Till for tax",
    "                ******",
    "                1100        Till                                         101                "
    "         5.00",
    "                4000          Sales                                      301                "
    "                         5.00",
    kListingRules,
    "                            TOTALS:                                                         "
    "         5.00            5.00",
    kListingDoubleRules,
};

// The rows, without trailing blanks, of the first screen in a --screens
// file that shows `text`.
std::vector<std::string> screen_showing(const std::string& shown, const std::string& text) {
  const auto at = shown.find(text);
  if (at == std::string::npos) return {};
  const auto start = shown.rfind("--- screen ", at);
  const auto end = shown.find("--- screen ", at);
  std::vector<std::string> rows;
  std::size_t from = shown.find('\n', start) + 1;
  for (std::size_t eol; from < end && (eol = shown.find('\n', from)) != std::string::npos;
       from = eol + 1) {
    std::string row = shown.substr(from, eol - from);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

::testing::AssertionResult shows_rows(const std::vector<std::string>& screen,
                                      const std::vector<std::string>& rows) {
  for (const auto& row : rows)
    if (std::find(screen.begin(), screen.end(), row) == screen.end()) {
      auto failure = ::testing::AssertionFailure() << "no row \"" << row << "\" on";
      for (const auto& r : screen) failure << "\n" << r;
      return failure;
    }
  return ::testing::AssertionSuccess();
}

class LeadSubcodes : public kova::e2e::ClientHome {
 protected:
  kova::e2e::Run run(const std::string& keys, const std::filesystem::path& screens) {
    return run_kova({"--home", home().string(), "--headless", "--client", ".ABC", "--keys", keys,
                     "--screens", screens.string()});
  }
  kova::data::ChartRecord account(int n) const {
    kova::data::ChartRecord rec;
    kova::data::decode_chart(
        read_host_file(data("CHART.ABC")).substr(static_cast<std::size_t>(n - 1) * 240, 240), rec);
    return rec;
  }

  // What the set-up left in the client's files.
  void expect_codes_given() const {
    EXPECT_EQ(read_host_file(data("LDSHT.ABC")).substr(0, 7), "A Cash ");
    EXPECT_EQ(read_host_file(data("LDSHT.ABC")).substr(30, 8), "L Loans ");
    EXPECT_EQ(read_host_file(data("LDSHTSUB.ABC")).substr(0, 16), "S1   Petty cash ");
    EXPECT_EQ(read_host_file(data("LDSHTSUB.ABC")).substr(30, 19), "S2   Bank accounts ");
    ASSERT_EQ(read_host_file(data("CHART.ABC")).size(), 6u * 240);
    const std::vector<std::vector<std::string>> given = {
        {"A ", "S1   "}, {"A ", "S1   "}, {"A ", "S2   "},
        {"A ", "     "}, {"L ", "     "}, {"10", "     "}};
    for (int n = 1; n <= 6; ++n) {
      const auto a = account(n);
      EXPECT_EQ((std::vector<std::string>{a.LeadSheetCode, a.Subcode}), given[n - 1]) << n;
    }
  }

  // The seven printed pages: lead sheets A and L, the two sections, the
  // three listings.
  void expect_printed() const {
    const auto printed = pages(read_host_file(home() / "LPT1.PRN"));
    ASSERT_EQ(printed.size(), 7u);
    for (const Page& page : printed) ASSERT_GE(page.heading.size(), 3u);
    EXPECT_EQ(printed[0].heading[1], std::string(61, ' ') + "A  : Cash");
    EXPECT_EQ(printed[0].heading[2], std::string(60, ' ') + "LEAD SHEET");
    EXPECT_EQ(printed[0].body, kLeadSheetA);
    EXPECT_EQ(printed[1].heading[1], std::string(60, ' ') + "L  : Loans");
    EXPECT_EQ(printed[1].body, kLeadSheetL);
    for (int s : {2, 3})
      EXPECT_EQ(printed[s].heading[1],
                std::string(46, ' ') + "WORKING TRIAL BALANCE BASED ON SUBCODE");
    EXPECT_EQ(printed[2].body, kBalanceSheetSection);
    EXPECT_EQ(printed[3].body, kIncomeSection);
    EXPECT_EQ(printed[4].heading[1], std::string(51, ' ') + "Adjusting Journal Entries");
    EXPECT_EQ(printed[4].body, kAdjusting);
    EXPECT_EQ(printed[5].body, kReportReclassification);
    EXPECT_EQ(printed[6].body, kTaxReclassification);
  }
};

TEST_F(LeadSubcodes, SetUpGivenPostedAndPrintedHeadless) {
  create_acme();
  const auto screens = dir.path() / "screens.txt";
  const auto r = run(kSetUp + "x" + kPrinted + "000", screens);
  EXPECT_EQ(r.status, 0) << r.err;
  // The book balance list's message, then the posting's.
  const std::string shown = read_host_file(screens);
  const auto listed = shown.find("\n" + std::string(24, ' ') + "YOUR ACCOUNTS ARE IN BALANCE");
  ASSERT_NE(listed, std::string::npos);
  EXPECT_NE(shown.find("\n" + std::string(26, ' ') + "YOUR ACCOUNTS ARE IN BALANCE", listed),
            std::string::npos);
  expect_codes_given();
  expect_printed();
}

// On the screen: the Lead Sheet Report of lead sheet A, a screen per
// subcode group with its totals, the code prompt again; the subcode trial
// balance's two sections.
TEST_F(LeadSubcodes, TheReportsOnTheScreenHeadless) {
  create_acme();
  const auto screens = dir.path() / "screens.txt";
  auto r = run(kSetUp + "x00", screens);
  ASSERT_EQ(r.status, 0) << r.err;
  std::filesystem::remove(screens);
  r = run("243RS2YCA{ENTER}xxx{ESC}2RS2NCCC000", screens);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string shown = read_host_file(screens);
  EXPECT_TRUE(shows_rows(
      screen_showing(shown, "1300     Float"),
      {"                                   A  : Cash               Subcode:",
       "1300     Float                       25.00   001          10.00-          15.00",
       "               TOTALS:               25.00                10.00-          15.00"}));
  EXPECT_TRUE(shows_rows(
      screen_showing(shown, "Subcode: S1"),
      {"                                                           Petty cash",
       "1000     Cash box                   125.00                               125.00",
       "1100     Till                        50.00                                50.00",
       "               TOTALS:              175.00                 0.00          175.00",
       "                                Press any key"}));
  EXPECT_TRUE(shows_rows(
      screen_showing(shown, "Subcode: S2"),
      {"                                                           Bank accounts",
       "1200     Bank                       200.00   001          10.00          210.00",
       "               TOTALS:              200.00                10.00          210.00"}));
  const auto after = shown.find("Subcode: S2");
  EXPECT_NE(shown.find("Enter Lead Sheet Code", after), std::string::npos);
  EXPECT_TRUE(shows_rows(
      screen_showing(shown, "S1       Petty cash"),
      {"A        Cash                        25.00   SUM          10.00-          15.00",
       "S1       Petty cash                 175.00                               175.00",
       "S2       Bank accounts              200.00   SUM          10.00          210.00",
       "L        Loans                      325.00-                              325.00-",
       "                 TOTALS:             75.00                 0.00           75.00",
       "                                Continue  Quit"}));
  EXPECT_TRUE(shows_rows(
      screen_showing(shown, "10       UNDEFINED CODE"),
      {"10       UNDEFINED CODE              75.00-                               75.00-",
       "                 TOTALS:             75.00-                0.00           75.00-"}));
  EXPECT_FALSE(std::filesystem::exists(home() / "LPT1.PRN"));
}

// The same at a terminal, each report waited for, then the Lead Sheet
// Report of lead sheet A on the screen: one screen per subcode group, then
// the code prompt again.
TEST_F(LeadSubcodes, SetUpGivenPostedAndPrintedAtATerminal) {
  create_acme();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  if (HasFatalFailure()) return;
  // Keys typed once the screen before is complete (a report throws away
  // keys typed while it runs), then the texts they bring, one after the
  // other.
  const auto step = [&kova](const std::string& keys, std::initializer_list<const char*> shows) {
    std::size_t at = kova.output().size();
    const std::size_t from = at;
    kova.type(terminal_keys(keys));
    for (const char* text : shows) {
      if (!kova.wait_for(text, at))
        return ::testing::AssertionFailure()
               << keys << ": no " << text << " in " << kova.output().substr(from);
      at = kova.output().find(text, at) + std::string_view(text).size();
    }
    return ::testing::AssertionSuccess();
  };
  ASSERT_TRUE(step(kCodes + kAccounts + kBookBalances,
                   {"B O O K", "YOUR ACCOUNTS ARE IN BALANCE", "LEAD SHEET PROCESSING"}));
  ASSERT_TRUE(step(kEntriesPosted, {"P O S T I N G", "YOUR ACCOUNTS ARE IN BALANCE"}));
  ASSERT_TRUE(step("x", {"LEAD SHEET PROCESSING"}));
  const char* menu = "PRINT LEAD SHEET REPORTS";
  ASSERT_TRUE(step("4", {menu}));
  ASSERT_TRUE(step("3C", {"Enter Lead Sheet Code"}));
  ASSERT_TRUE(step("{ENTER}", {menu}));
  ASSERT_TRUE(step("2C", {menu}));
  for (const char* item : {"5", "6", "7"}) {
    ASSERT_TRUE(step(item, {"Print a partial list?"}));
    ASSERT_TRUE(step("{ENTER}", {"Enter Journal Code"}));
    ASSERT_TRUE(step("{ENTER}", {menu}));
  }
  ASSERT_TRUE(step("3RS2YC", {"Enter Lead Sheet Code"}));
  ASSERT_TRUE(step("A{ENTER}", {"Float", "Press any key"}));
  ASSERT_TRUE(step("x", {"Petty cash", "Press any key"}));
  ASSERT_TRUE(step("x", {"Bank accounts", "Press any key"}));
  ASSERT_TRUE(step("x", {"Enter Lead Sheet Code"}));
  ASSERT_TRUE(step("{ESC}", {menu}));
  kova.type("000");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  expect_codes_given();
  expect_printed();
}

}  // namespace
