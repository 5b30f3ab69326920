// The exception reports of the consolidation by grouping code, as they
// reach the printer: the page heading, the account line, 40 lines a page,
// "None", the blank-code total and the first 50 excluded accounts.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "consol/exceptionreports.h"
#include "data/chart.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "testkit/errortrap.h"

using namespace kova;

namespace {

// Splits at each CR LF. Text after the last CR LF is kept as a line of its own, so a closing form
// feed shows up as "\f", while output that ends in CR LF gets no empty line after it. Empty output
// gives no lines.
std::vector<std::string> lines_of(const std::string& out) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < out.size()) {
    const std::size_t end = out.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(out.substr(at));
      break;
    }
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// One encoded chart record; only number, title and balance differ between accounts. The balance is
// in cents, so 1234567 stands for 12,345.67.
std::string account(const std::string& number, const std::string& title, double book_cents) {
  data::ChartRecord a;
  a.AccountNumber = number;
  a.Title = title;
  a.AccountType = "AC";
  a.LeadSheetCode = "A";
  a.ReviewCode = "04";
  a.OptionCode1 = "OP1";
  a.OptionCode2 = "OP2";
  a.Subcode = "SUB";
  a.TaxCode = "TX";
  a.Book = book_cents;
  return data::encode_chart(a);
}

class ExceptionReports : public ::testing::Test {
 protected:
  // The printer and the clock are global to the platform, so the destructor puts both back. The
  // run date must be fixed because the heading prints it: tm_year counts from 1900 and tm_mon from
  // 0, which makes 126 and 5 June 2026.
  ExceptionReports() {
    auto fake = std::make_unique<platform::FakePrinter>();
    printer = fake.get();
    platform::set_printer(std::move(fake));
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 5;
    tm.tm_mday = 30;
    tm.tm_hour = 12;
    // Lets mktime settle daylight saving itself, so the local time stays noon of that day.
    tm.tm_isdst = -1;
    const auto t = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    platform::set_clock([t] { return t; });
    block.ClientName = "  ACME CORP";
    block.FyeMonth = "Dec ";
    block.FyeDay = 31;
    block.FyeYear = 2026;
  }
  ~ExceptionReports() override {
    platform::set_clock({});
    platform::set_printer(nullptr);
  }

  // The two labels come out in the heading's "Consolidation based on:" line; the two flags select
  // the blank-code listing and the excluded accounts report.
  consol::ExceptionReports reports(bool blank, bool excluded) {
    return consol::ExceptionReports(block, "Option Code 1", "Book Balance", blank, excluded);
  }
  std::vector<std::string> printed() const { return lines_of(printer->output()); }

  lib::ChainBlock block;
  // Not owned: the platform holds the printer, and the pointer is good only until the destructor
  // replaces it.
  platform::FakePrinter* printer = nullptr;
};

const std::vector<std::string> kHeading = {
    "",
    "",
    std::string(33, ' ') + "CONSOLIDATE",
    std::string(35, ' ') + "ACME CORP",
    "RUN DATE:  06/30/26" + std::string(14, ' ') + "Dec  31, 2026" + std::string(26, ' ') +
        "PAGE  1",
    "",
    std::string(21, ' ') + "LISTING OF ACCOUNTS WITH BLANK CODES",
    "",
    "Consolidation based on:   Option Code 1 and Book Balance",
    "",
    "Account  Account       Lead Sheet   Acct Anl Op    Op     Tax",
    "Number   Title         Code Subcode Type Rvw 1     2      Code         Balance",
    std::string(80, '-'),
};

TEST_F(ExceptionReports, ListsBlankCodeAccountsUnderTheHeadingWithTheirTotal) {
  auto r = reports(true, false);
  r.start_client();
  // The amount is passed apart from the record, in whole units where the record has cents.
  r.print_blank_code_line(account("1000", "Cash in the first bank", 1234567), 12345.67);
  r.print_blank_code_line(account("1100", "Petty cash", 0), 0);
  r.print_blank_code_line(account("1200", "Overdraft", -5), -0.05);
  r.print_blank_code_total();
  std::vector<std::string> expected = kHeading;
  const std::string codes = "A    SUB     AC   04  OP1   OP2    TX    ";
  // The title is cut to 13 characters: "Cash in the first bank" becomes "Cash in the f".
  expected.push_back("1000     Cash in the f " + codes + "     12,345.67 ");
  // A zero balance leaves the column empty and adds nothing.
  expected.push_back("1100     Petty cash    " + codes);
  // A negative amount has its minus sign behind it and lowers the total: 12,345.67 - 0.05 =
  // 12,345.62.
  expected.push_back("1200     Overdraft     " + codes + "          0.05-");
  expected.push_back(std::string(54, ' ') + "TOTAL          12,345.62 ");
  expected.push_back("\f");
  EXPECT_EQ(printed(), expected);
}

// With no line printed since start_client, the total call itself has to supply "None" and a blank
// line before the total.
TEST_F(ExceptionReports, AClientWithoutBlankCodesPrintsNoneAndAZeroTotal) {
  auto r = reports(true, false);
  r.start_client();
  r.print_blank_code_total();
  std::vector<std::string> expected = kHeading;
  expected.push_back("  None");
  expected.push_back("");
  expected.push_back(std::string(54, ' ') + "TOTAL               0.00 ");
  expected.push_back("\f");
  EXPECT_EQ(printed(), expected);
}

TEST_F(ExceptionReports, TheFortyFirstLineStartsPageTwo) {
  auto r = reports(true, false);
  r.start_client();
  for (int i = 1; i <= 41; ++i)
    r.print_blank_code_line(account(std::to_string(1000 + i), "A", 100), 1);
  r.print_blank_code_total();
  const auto out = printed();
  // Heading, 40 accounts, heading, the 41st account, the total and the closing form feed: 69
  // lines. The form feed between the pages adds none, since it shares the first, otherwise blank,
  // line of the second heading.
  ASSERT_EQ(out.size(), 13u + 40 + 13 + 1 + 1 + 1);
  EXPECT_EQ(out[13 + 39].substr(0, 4), "1040");
  // The second page: a form feed, then the heading with page 2.
  EXPECT_EQ(out[13 + 40], "\f");
  EXPECT_EQ(out[13 + 40 + 4].substr(72), "PAGE  2");
  EXPECT_EQ(out[13 + 40 + 13].substr(0, 4), "1041");
  // The total runs on over the page break: 41 accounts of 1.00 each.
  EXPECT_EQ(out[13 + 40 + 14], std::string(54, ' ') + "TOTAL              41.00 ");
  // The next client starts again at page 1.
  printer->set_status(platform::lpt::Ready);
  const std::size_t before = printer->output().size();
  r.start_client();
  r.print_blank_code_total();
  EXPECT_EQ(lines_of(printer->output().substr(before))[4].substr(72), "PAGE  1");
}

// The calls are made in the usual order even when both reports are off; each has to stay silent,
// heading and form feed included.
TEST_F(ExceptionReports, NothingIsPrintedOfAReportThatIsNotWanted) {
  auto r = reports(false, false);
  r.start_client();
  r.print_blank_code_total();
  r.print_excluded_accounts(account("1000", "Memo", 1), {1}, 1, 1);
  EXPECT_EQ(printer->output(), "");
}

TEST_F(ExceptionReports, ExcludedAccountsListTheFirstFiftyAndCountTheRest) {
  std::string chart;
  // Record i has number 5000 + i and a balance of 200 * i cents, so a printed line can be traced
  // back to its record.
  for (int i = 1; i <= 80; ++i) chart += account(std::to_string(5000 + i), "Memo", 200.0 * i);
  std::vector<std::int64_t> kept;
  // Record numbers count from 1, so record 6 is account 5006 with 1200 cents, printed as 12.00.
  for (int i = 1; i <= 50; ++i) kept.push_back(i + 5);  // records 6 to 55

  auto r = reports(false, true);
  r.start_client();
  // The list holds the 50 records to print and 75 is the number of all excluded accounts; the
  // closing line reports the difference, 25.
  r.print_excluded_accounts(chart, kept, 75, 1);
  const auto out = printed();
  // Two pages: 40 lines, then 10 and the count of the others (the form
  // feed stands on the first line of the second heading).
  ASSERT_EQ(out.size(), 13u + 40 + 13 + 10 + 1 + 1);
  EXPECT_EQ(out[6], std::string(27, ' ') + "EXCLUDED ACCOUNTS REPORT");
  EXPECT_EQ(out[13].substr(0, 4), "5006");
  EXPECT_EQ(out[13].substr(64), "         12.00 ");
  EXPECT_EQ(out[13 + 40 + 4].substr(72), "PAGE  2");
  EXPECT_EQ(out[13 + 40 + 13 + 9].substr(0, 4), "5055");
  EXPECT_EQ(out[13 + 40 + 13 + 10], "AN ADDITIONAL  25 ACCOUNTS HAVE BEEN EXCLUDED");
  EXPECT_EQ(out.back(), "\f");

  // None excluded: a page with "None".
  const std::size_t before = printer->output().size();
  r.start_client();
  r.print_excluded_accounts(chart, {}, 0, 1);
  const auto none = lines_of(printer->output().substr(before));
  // Unlike the blank-code listing, this report has no total: only "None" and the form feed follow
  // the heading.
  ASSERT_EQ(none.size(), 13u + 2);
  EXPECT_EQ(none[13], "  None");
  EXPECT_EQ(none[14], "\f");
}

TEST_F(ExceptionReports, APrinterOutOfPaperGoesToTheTrapAndTheLineIsPrintedOnRetry) {
  printer->set_status(platform::lpt::OutOfPaper);
  testkit::RecordingTrap trap({platform::TrapAnswer::Retry});
  // The paper is back before the trap's Retry answer takes effect, so the repeated send can
  // succeed.
  trap.on_error = [this](int) { printer->set_status(platform::lpt::Ready); };
  auto r = reports(true, false);
  r.start_client();
  r.print_blank_code_total();
  ASSERT_FALSE(trap.codes().empty());
  EXPECT_EQ(trap.codes().front(), 27);
  // None, a blank line, the total and the form feed follow the heading, as in a run without a
  // fault: the retry neither loses a line nor prints one twice.
  EXPECT_EQ(printed().size(), kHeading.size() + 4);
}

}  // namespace
