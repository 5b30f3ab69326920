#include "stmtgen/diagnostic.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "genrn_fixture.h"

namespace kova::stmtgen::test {

namespace {

using testkit::KeyScript;

class Diagnostic : public GenrnTest {
 protected:
  // The disk file's diagnostic report: from the client name line of its
  // first page header on.
  std::vector<std::string> diagnostic() const {
    const std::vector<std::string> out = out_lines();
    for (std::size_t i = 1; i < out.size(); ++i)
      if (out[i].find("FINANCIAL STATEMENT GENERATOR") != std::string::npos)
        return {out.begin() + static_cast<std::ptrdiff_t>(i - 1), out.end()};
    return {};
  }
  std::vector<std::string> run_disk(const std::string& rounding = "0") {
    write_report();
    KeyScript keys("");
    EXPECT_EQ(run(keys, words("DOUT", "0", "0", "N", rounding)).program, "GENDF");
    return diagnostic();
  }
  // The line of the warnings' title, or the size when there is none.
  static std::size_t warnings_at(const std::vector<std::string>& d) {
    return static_cast<std::size_t>(std::find(d.begin(), d.end(), "WARNING MESSAGES:") - d.begin());
  }
};

// Accounts of every type; lines 10 and 20 take in 1000 and 2000 only.
class DiagnosticB : public Diagnostic {
 protected:
  void SetUp() override {
    Diagnostic::SetUp();
    account("1000", "AC", "10", "", 10000000);
    account("1500", "AN", "15", "", 20000);
    account("2000", "LC", "20", "", -9999500);
    account("3000", "RN", "30", "", -20500);
    account("4000", "IN", "40", "", -70000);
    account("5000", "EN", "50", "", 50000);
    setup.StatementType = 'B';
    setup.TopMargin = 3;
    setup.LeftMargin = 2;
    setup.Description = "Balance sheet";
    setup.ColumnHeadings[0][0] = "CURRENT";
    setup.ColumnHeadings[1][0] = "YEAR";
    lines = {report_line(10, 'T', "Assets", {{"10", "10", "+"}}, 'D'),
             report_line(20, 'T', "Liabilities", {{"20", "20", "+"}}, 'D')};
  }
  static std::string amount_row(const std::string& label, const std::string& amount) {
    std::string row = label + std::string(43 - label.size(), ' ');
    return row + std::string(14 - amount.size(), ' ') + amount;  // and the trailing blank
  }
};

TEST_F(DiagnosticB, HeaderParametersAndWorkingTrialBalanceAmounts) {
  const std::vector<std::string> d = run_disk("20");
  ASSERT_GT(d.size(), 60u);
  EXPECT_EQ(d[0], std::string(57, ' ') + "FIXTURE CLIENT");
  EXPECT_EQ(d[1], std::string(50, ' ') + "FINANCIAL STATEMENT GENERATOR" + std::string(41, ' ') +
                      "Page:  1");
  EXPECT_EQ(d[2].substr(14), std::string(40, ' ') + "Report File Listing");
  EXPECT_EQ(d[3].substr(11), std::string(44, ' ') + "Diagnostic Report" + std::string(20, ' ') +
                                 "Statement Type: BALANCE SHEET");
  const std::vector<std::string> rest = {
      "Report Name: BAL1  .ABC" + std::string(69, ' ') + "Using:          LS / Sub Code",
      "Report Description: Balance sheet",
      "Client Extension: .ABC",
      std::string(131, '='),
      "", "", "",
      "    Report Parameters",
      "",
      "      Top Margin:        3" + std::string(38, ' ') + "Left Margin:              2",
      "      Rounding Code:    20",
      "      Rounding Amount Column 1:  -5.00",
      "      Rounding Amount Column 2:  0.00",
      "      Rounding Amount Column 3:  0.00",
      "      Rounding Amount Column 4:  0.00",
      "      Print line if all columns are zero:  Yes",
      "      Partial Printout:  No",
      "", "",
      "      First Column:                 Book Balance",
      "      Second Column:",
      "      Third Column:",
      "      Fourth Column:",
      "",
      "    Following are the correct amounts from the Working Trial Balance.  Verify these "
      "amounts against your generated report.",
      "",
      "       BALANCE SHEET AMOUNTS",
      "",
      "    Account" + std::string(32, ' ') + "CURRENT",
      "    Type" + std::string(35, ' ') + "YEAR",
      "", "",
      amount_row("      AC Current Assets", "100,000.00"),
      amount_row("      AN Non-Current Assets", "200.00"),
      std::string(43, ' ') + std::string(15, '-'),
      amount_row("           Total Assets", "100,200.00"),
      std::string(43, ' ') + std::string(15, '='),
      "",
      amount_row("      LC Current Liabilities", "99,995.00"),
      amount_row("      LN Non-Current Liabilities", "0.00"),
      amount_row("      RN Equity", "205.00"),
      amount_row(" IN & EN Net Income", "200.00"),
      std::string(43, ' ') + std::string(15, '-'),
      "           Total Liabilities and",
      amount_row("             Stockholders' Equity", "100,400.00"),
      std::string(43, ' ') + std::string(15, '='),
      "",
      "     INCOME STATEMENT AMOUNTS",
      amount_row("    IN Income", "700.00"),
      amount_row("    EN Expenses", "500.00"),
      std::string(43, ' ') + std::string(15, '-'),
      amount_row("         Net Income", "200.00"),
      std::string(43, ' ') + std::string(15, '='),
      "",
      "\f",
  };
  for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(d[4 + i], rest[i]) << i;
}

TEST_F(DiagnosticB, TheWarningPageListsTheBalanceSheetAccountsLeftOut) {
  const std::vector<std::string> d = run_disk();
  const std::size_t at = warnings_at(d);
  ASSERT_EQ(at + 7, d.size());  // the report ends with the form feed
  EXPECT_EQ(d[at - 10].substr(d[at - 10].size() - 8), "Page:  2");
  const std::vector<std::string> expected = {
      "WARNING MESSAGES:",
      "     Balance Sheet accounts not included on this report:",
      "Account          Account         Acct   Lead  Code    CURRENT",
      "Number            Title          Type  Sheet         YEAR",
      "-------          -------         ----  ----- ----- ---------------",
      "1500      Account                  AN   15" + std::string(17, ' ') + "200.00",
      "3000      Account                  RN   30" + std::string(16, ' ') + "(205.00)\f",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(d[at + i], expected[i]) << i;
}

TEST_F(DiagnosticB, NoWarningPageWhenNothingIsLeftOutNotEvenForPendingPosting) {
  lines[0].Ranges[1] = {"15", "15"};
  lines[1].Ranges[1] = {"30", "30"};
  fx.header[data::headr::PostingNeeded] = 1;
  const std::vector<std::string> d = run_disk();
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d.back(), "\f");
  EXPECT_EQ(d[d.size() - 3], std::string(43, ' ') + std::string(15, '='));
  EXPECT_EQ(file("OUT.PRN").find("WARNING"), std::string::npos);
}

TEST_F(DiagnosticB, AnUnknownAccountTypeIsInNoTotalAndListedOnItsOwn) {
  account("1600", "XX", "16", "", 99900);
  const std::vector<std::string> d = run_disk();
  const auto has = [&d](const std::string& line) {
    return std::find(d.begin(), d.end(), line) != d.end();
  };
  EXPECT_TRUE(has(amount_row("      AN Non-Current Assets", "200.00")));
  EXPECT_TRUE(has(amount_row("           Total Assets", "100,200.00")));
  EXPECT_TRUE(has("     Accounts of an unknown account type, in no total:"));
  EXPECT_TRUE(has("      1600      XX"));
}

TEST_F(DiagnosticB, TheWarningsBreakThePageAfter46Accounts) {
  for (int n = 0; n < 50; ++n) account(std::to_string(1700 + n), "AN", "17", "", 100);
  const std::vector<std::string> d = run_disk();
  std::vector<std::size_t> headers;
  for (std::size_t i = 0; i < d.size(); ++i)
    if (d[i].find("FINANCIAL STATEMENT GENERATOR") != std::string::npos) headers.push_back(i);
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(d[headers[2]].substr(d[headers[2]].size() - 8), "Page:  3");
  // 46 accounts (1500 and 1700 to 1744) on page 2; the page ends with a
  // form feed, the rest follow the new header.
  EXPECT_EQ(d[headers[2] - 4].substr(0, 4), "1744");
  EXPECT_EQ(d[headers[2] - 4].back(), '\f');
  std::size_t after = 0;
  for (std::size_t i = headers[2]; i < d.size(); ++i)
    if (d[i].size() > 10 && (d[i][0] == '1' || d[i][0] == '3')) ++after;
  EXPECT_EQ(after, 6u);  // 1745 to 1749 and 3000
}

TEST_F(DiagnosticB, AStoppedRunHasNoDiagnosticReport) {
  lines.pop_back();  // one double underline: the balance-sheet check fails
  write_report();
  KeyScript keys("{ENTER}");
  EXPECT_EQ(run(keys, words()).program, "GENDF");
  EXPECT_EQ(file("OUT.PRN").find("Diagnostic Report"), std::string::npos);
}

TEST_F(Diagnostic, AnIncomeStatementListsBalanceSheetAccountsItUsedAndIncomeItLeftOut) {
  account("1000", "AC", "10", "", 10000);
  account("2000", "LC", "20", "", -5000);
  account("4000", "IN", "40", "", -70000);
  account("5000", "EN", "50", "", 50000);
  account("5100", "EN", "51", "", 1000);
  setup.StatementType = 'I';
  fx.header[data::headr::PostingNeeded] = 1;
  lines = {report_line(10, 'B', "Sales", {{"40", "40", "+"}}),
           report_line(20, 'B', "Odd", {{"10", "10", "+"}})};
  const std::vector<std::string> d = run_disk();
  const std::size_t at = warnings_at(d);
  ASSERT_EQ(at + 13, d.size());  // the report ends with the form feed
  const std::vector<std::string> expected = {
      "WARNING MESSAGES:",
      "     *LEAD SHEET POSTING HAS NOT BEEN DONE",
      "     Balance Sheet accounts included on this report:",
      "Account          Account         Acct   Lead  Code",
      "Number            Title          Type  Sheet",
      "-------          -------         ----  ----- ----- ---------------",
      "1000      Account                  AC   10" + std::string(17, ' ') + "100.00",
      "",
      "     Income Statement accounts not included on this report:",
      "",
      "",
      "5000      Account                  EN   50" + std::string(17, ' ') + "500.00",
      "5100      Account                  EN   51" + std::string(18, ' ') + "10.00 \f",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(d[at + i], expected[i]) << i;
  // No rounding code on an income statement.
  EXPECT_EQ(std::find(d.begin(), d.end(), "      Rounding Code:    20"), d.end());
}

TEST_F(Diagnostic, AScreenRunHasNone) {
  account("4000", "IN", "40", "", -70000);
  lines = {report_line(10, 'B', "Sales", {{"40", "40", "+"}})};
  write_report();
  KeyScript keys("{ENTER}{RIGHT}{ENTER}");
  run(keys, words("S"));
  EXPECT_EQ(file("OUT.PRN"), "");
  for (std::size_t i = 0; i < keys.waits(); ++i)
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(keys.row(i, r).find("Diagnostic"), std::string::npos);
}

}  // namespace

}  // namespace kova::stmtgen::test
