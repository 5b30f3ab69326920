// The option and tax code reports from EXTRALS's dispatch: the options, the
// selection and its sort, the report lines and totals on every device, the
// page and screen headings, and each way back to REPORTS.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "chart/extrals.h"
#include "data/header.h"
#include "lib/frame.h"
#include "platform/printer.h"
#include "program_session.h"
#include "testkit/polling_keys.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;
using testkit::FixtureClient;

namespace {

namespace headr = data::headr;

// The options as typed after Revise: device, balance, A/C, prior year,
// blank codes, pennies, partial (and its range keys).
std::string revise(const std::string& answers) { return "R" + answers + "C"; }

// Only text ended by CR LF counts as a line; what follows the last one, such as a closing form
// feed, is dropped.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t s = 0;
  for (std::size_t e; (e = text.find("\r\n", s)) != std::string::npos; s = e + 2)
    lines.push_back(text.substr(s, e - s));
  return lines;
}

// The lines that begin with `lead`.
std::vector<std::string> starting(const std::vector<std::string>& lines, const std::string& lead) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind(lead, 0) == 0) out.push_back(l);
  return out;
}

// Fills with blanks up to width, and cuts a longer text to it.
std::string pad(const std::string& text, std::size_t width) {
  std::string t = text;
  t.resize(width, ' ');
  return t;
}

// Right-aligns in one amount column: 299- becomes ten blanks and the four characters. The text
// must fit the width, since the subtraction is unsigned and would wrap to a huge count.
std::string right(const std::string& text, std::size_t width = 14) {
  return std::string(width - text.size(), ' ') + text;
}

// Runs the whole EXTRALS program on the fixture's files with scripted keys and a fake printer.
// run() does not write the files, so a test calls fx.write() first and again after a change to fx.
// Results come back as the chained program, block.HandOver, the recorded screens in keys, the
// printer's output or REP.PRN.
class CodeReport : public ::testing::Test {
 protected:
  CodeReport() {
    auto fake = std::make_unique<platform::FakePrinter>();
    // Taken before the move, since set_printer then owns the fake; it stays usable until the
    // destructor installs another.
    printer = fake.get();
    platform::set_printer(std::move(fake));
    // Chart order B, C, A, B, blank, Z: the sort puts 4000 before 1000.
    account("1000", "Cash", "B", 10000, 5000);
    account("2000", "Bank", "C", 20050, 6000);
    account("3000", "Sales", "A", -30000, 0);
    account("4000", "Rent", "B", 123456, 100);
    account("5000", "Misc", "", 700, 0);
    account("6000", "Other", "Z", 900, 0);
    fx.add_code(FixtureClient::kOption1, "A", "Alpha");
    fx.add_code(FixtureClient::kOption1, "B", "Beta");
    fx.add_code(FixtureClient::kOption1, "C", "Gamma");
    fx.add_code(FixtureClient::kTaxCodes, "A", "Tax A");
  }
  // A fresh fake drops the output and the status this test left, so the next one does not start
  // with a printer out of paper.
  ~CodeReport() override { platform::set_printer(std::make_unique<platform::FakePrinter>()); }

  // Amounts are in cents. Each kind of balance and history is shifted by its own step so that a
  // report line tells which one was read: 4000 has 123456 adjusted, 123556 report and 123656 tax.
  void account(const char* number, const char* title, const char* code, double amount,
               double history) {
    auto& rec = fx.add_account(number, title);
    rec.OptionCode1 = code;
    rec.TaxCode = code;
    rec.Adjusted = amount;
    rec.Report = amount + 100;
    rec.Tax = amount + 200;
    // Each year is one cent more than the one before, so with pennies the six columns run from
    // 1.00 to 1.05 for account 4000.
    rec.History = {history, history + 1, history + 2, history + 3, history + 4, history + 5};
    rec.ReportHistory = history + 10;
    rec.TaxHistory = history + 20;
  }

  // esc_poll is the poll of the keyboard at which Esc is found; 0 means no Esc, which the count of
  // 1000000 stands for.
  testing_chart::Outcome run(short kind, const std::string& keys_text, std::size_t esc_poll = 0) {
    block = fx.block();
    lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
    block.ReportKind = kind;
    block.HandOver = "";
    keys = std::make_unique<testkit::PollingKeyScript>(keys_text, esc_poll ? esc_poll : 1000000);
    auto program = chart::make_extrals();
    return run_program(*program, block);
  }

  // A report to the disk file REP.PRN: its lines.
  std::vector<std::string> to_disk(short kind, const std::string& answers) {
    // With the old file gone, the question about replacing it does not come up and take a key.
    std::filesystem::remove(prn());
    EXPECT_EQ(run(kind, revise("D" + answers) + "REP{ENTER}").chained_to, "REPORTS") << answers;
    return lines_of(testkit::read_host_file(prn()));
  }

  std::filesystem::path prn() const { return fx.host("CHART").parent_path() / "REP.PRN"; }

  FixtureClient fx;
  lib::ChainBlock block;
  std::unique_ptr<testkit::PollingKeyScript> keys;
  platform::FakePrinter* printer = nullptr;
  Installed installed{fx, {"REPORTS"}};
};

}  // namespace

TEST_F(CodeReport, TheOptionsScreenShowsItsDefaults) {
  fx.write();
  // No keys, so the program stops at the options and wait 0 holds the untouched defaults.
  run(3, "");
  const auto& s = keys->screen(0);
  EXPECT_TRUE(keys->shows(0, "T A X   C O D E   R E P O R T"));
  EXPECT_EQ(testkit::row_trimmed(s, 6),
            "Do you want the report listed on the Screen, Printer, or Disk? (S/P/D) P");
  EXPECT_EQ(testkit::row_trimmed(s, 11), "  Your Selection Please: 3");
  EXPECT_EQ(testkit::row_trimmed(s, 13), "Account number or Code totals (A/C) C");
  EXPECT_EQ(testkit::row_trimmed(s, 15), "Include Prior Year Balance? (Y/N) Y");
  EXPECT_EQ(testkit::row_trimmed(s, 17), "Include accounts with blank codes? (Y/N) N");
  EXPECT_EQ(testkit::row_trimmed(s, 19), "Print with pennies? (Y/N) N");
  EXPECT_EQ(testkit::row_trimmed(s, 21), "Partial printout? (Y/N) N");
  EXPECT_EQ(testkit::attr_of(s, 6, 72, 1), lib::Frame(block).emphasis_attr());
}

// Code totals, report balances, prior year, no blank codes, no pennies:
// one line per code, the codes sorted, a code without a title under 20
// blanks, and the grand total.
TEST_F(CodeReport, CodeTotalsToDisk) {
  fx.write();
  const auto lines = to_disk(1, "2CYNNN");
  EXPECT_EQ(block.HandOver, "OP1REP");
  EXPECT_TRUE(std::filesystem::exists(fx.host("REPHD")));  // made empty: the defaults stand
  ASSERT_GT(lines.size(), 14u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], " ");
  EXPECT_NE(lines[2].find("FIXTURE CLIENT"), std::string::npos);
  EXPECT_NE(lines[3].find("Run Date:  01/15/00           Dec  31, 1999           REPORT AMOUNTS"),
            std::string::npos);
  EXPECT_EQ(lines[4], " ");
  EXPECT_NE(lines[5].find("OPTION 1 REPORT"), std::string::npos);
  EXPECT_EQ(lines[8], std::string(28, ' ') + "         Final         Final  ");
  // No history year end is set: the column stands blank.
  EXPECT_EQ(lines[9], "Ref      Description" + std::string(14, ' ') + "12/31/99" + std::string(6, ' '));
  EXPECT_EQ(lines[10], std::string(126, '-'));
  // Report balances and report history in whole units, the sign after the
  // number (history of 10 cents shows as 0).
  EXPECT_EQ(lines[11], pad("A", 8) + " " + pad("Alpha", 20) + right("299-") + right("0 ") + " ");
  // Accounts 1000 and 4000 share code B: 10100 + 123556 = 133656 cents shows as 1,337, and the
  // history of 5010 + 110 = 5120 as 51.
  EXPECT_EQ(lines[12], pad("B", 8) + " " + pad("Beta", 20) + right("1,337 ") + right("51 ") + " ");
  EXPECT_EQ(lines[13], pad("C", 8) + " " + pad("Gamma", 20) + right("202 ") + right("60 ") + " ");
  EXPECT_EQ(lines[14], pad("Z", 8) + " " + std::string(20, ' ') + right("10 ") + right("0 ") + " ");
  EXPECT_EQ(lines[15], std::string(29, ' ') + "------------- ------------- ------------- ------------- "
                                               "------------- ------------- -------------");
  EXPECT_EQ(lines[16], std::string(22, ' ') + "Total  " + right("1,249 ") + right("112 ") + " ");
  // Totals are rounded from the cents and not added from the lines above: 133656 + 20150 - 29900 +
  // 1000 = 124906 gives 1,249, while the printed lines add up to 1,250. Account 5000 has a blank
  // code and is left out.
  EXPECT_EQ(lines[17], std::string(29, ' ') + "============= ============= ============= ============= "
                                               "============= ============= =============");
}

TEST_F(CodeReport, AccountDetailKeepsTheSortsOrderOfEqualCodes) {
  fx.write();
  const auto lines = to_disk(1, "1AYNYN");
  const auto codes = starting(lines, "CODE: ");
  ASSERT_EQ(codes.size(), 4u);
  EXPECT_EQ(codes[0], "CODE: A        Alpha               ");
  EXPECT_EQ(codes[1], "CODE: B        Beta                ");
  std::vector<std::string> accounts;
  for (const auto& l : lines)
    if (l.size() > 8 && l[0] >= '1' && l[0] <= '9' && l[4] == ' ') accounts.push_back(l.substr(0, 4));
  // Within code B, 4000 comes before 1000 although the chart has them the other way round. A sort
  // that kept equal codes in chart order would fail here.
  EXPECT_EQ(accounts, (std::vector<std::string>{"3000", "4000", "1000", "2000", "6000"}));
  // Adjusted balances with pennies and the six history years.
  const auto rent = starting(lines, "4000");
  ASSERT_EQ(rent.size(), 1u);
  EXPECT_EQ(rent[0], pad("4000", 8) + " " + pad("Rent", 20) + right("1,234.56 ") + right("1.00 ") +
                         right("1.01 ") + right("1.02 ") + right("1.03 ") + right("1.04 ") +
                         right("1.05 ") + " ");
  const auto totals = starting(lines, std::string(22, ' ') + "Total  ");
  // Four code totals and the grand total; entry 1 belongs to B, 1,234.56 + 100.00, and its amount
  // starts at column 29 after the number, a blank and the title.
  ASSERT_EQ(totals.size(), 5u);
  EXPECT_EQ(totals[1].substr(29, 14), right("1,334.56 "));
}

// The amounts come from the fixture's accounts: the blank-coded 5000 has a report balance of 700 +
// 100 = 800 cents, shown as 8, and the tax balance of code A is -30000 + 200 = -29800, shown as
// 298-.
TEST_F(CodeReport, OptionsTable) {
  struct Case {
    const char* what;
    short kind;
    const char* answers;
    std::vector<std::string> lines;  // each must stand in the report
    // None may stand in any line. Without prior year the wanted rule of 46 dashes would also be
    // found inside the rule of 126, so it takes the absent entry to prove the narrow page.
    std::vector<std::string> absent;
  } cases[] = {
      {"blank codes included sort first, without a title", 1, "2CNYNN",
       {pad("", 8) + " " + std::string(20, ' ') + right("8 "), "A        Alpha"}, {}},
      {"prior year N", 1, "2CNNNN",
       {pad("A", 8) + " " + pad("Alpha", 20) + right("299-") + " ", std::string(46, '-'),
        std::string(29, ' ') + "-------------"},
       {std::string(126, '-')}},
      {"tax balances and tax history", 3, "3CYNNN",
       {pad("A", 8) + " " + pad("Tax A", 20) + right("298-") + right("0 ") + " "},
       {}},
      {"a range", 1, "2CNNNY" "B{ENTER}C{ENTER}",
       {"Codes: B to C", pad("B", 8) + " " + pad("Beta", 20)},
       {pad("A", 8) + " " + pad("Alpha", 20), pad("Z", 8)}},
      {"a range to the end of the file", 1, "2CNNNY" "C{ENTER}{ENTER}",
       {"Codes: C to End of File", pad("Z", 8)}, {pad("B", 8) + " " + pad("Beta", 20)}},
  };
  for (const Case& c : cases) {
    fx.write();
    const auto lines = to_disk(c.kind, c.answers);
    for (const auto& want : c.lines) {
      bool found = false;
      for (const auto& l : lines) found = found || l.find(want) != std::string::npos;
      EXPECT_TRUE(found) << c.what << ": " << want;
    }
    for (const auto& bad : c.absent)
      for (const auto& l : lines) EXPECT_EQ(l.find(bad), std::string::npos) << c.what << ": " << l;
  }
}

TEST_F(CodeReport, FromAfterToIsAskedAgain) {
  fx.write();
  // C to B is refused because C sorts after B; the blank answers Press any key, and A to C is then
  // taken.
  run(1, "RD2CYNNYC{ENTER}B{ENTER} A{ENTER}C{ENTER}");
  bool said = false;
  for (std::size_t w = 0; w < keys->waits(); ++w)
    said = said || keys->shows(w, "FROM code must be come before TO code               Press any key");
  EXPECT_TRUE(said);
  // The bar again, with the range as entered.
  EXPECT_TRUE(keys->shows(keys->waits() - 1, "Revise  Continue"));
  EXPECT_EQ(testkit::cells(keys->screen(keys->waits() - 1), 21, 30, 28), "Print codes from: A     to C");
}

TEST_F(CodeReport, PrinterPagesCarryACodeGroupOverWithoutANewCodeLine) {
  // Sixty accounts of one code take the place of the fixture's six, to fill more than a page.
  fx.accounts.clear();
  for (int i = 0; i < 60; ++i) {
    auto& rec = fx.add_account(std::to_string(1000 + i), "Account");
    rec.OptionCode1 = "A";
    rec.Report = 100;
  }
  fx.header[headr::PostingNeeded] = 1;
  fx.write();
  EXPECT_EQ(run(1, revise("P2ANNNN")).chained_to, "REPORTS");
  const std::string& text = printer->output();
  const auto ff = text.find('\f');
  ASSERT_NE(ff, std::string::npos);
  const auto first = lines_of(text.substr(0, ff + 1));
  const auto second = lines_of(text.substr(ff + 1));
  EXPECT_EQ(starting(first, "CODE: ").size(), 1u);
  EXPECT_EQ(starting(second, "CODE: ").size(), 0u);
  EXPECT_EQ(starting(first, "10").size(), 48u);  // lines 12 to 59 after the code line
  // 48 + 12 = 60: the numbers 1000 to 1059 all begin with 10, so the two counts together cover
  // every account across the page break.
  EXPECT_EQ(starting(second, "10").size(), 12u);
  EXPECT_NE(second[0].find(' '), std::string::npos);
  EXPECT_EQ(starting(second, std::string(31, ' ') + "Lead Sheet Posting needs to be done").size(), 1u);
  EXPECT_EQ(text.back(), '\f');
}

TEST_F(CodeReport, ScreenPagesWithNextAndBeginning) {
  fx.accounts.clear();
  for (int i = 0; i < 25; ++i) {
    auto& rec = fx.add_account(std::to_string(1000 + i), "Account");
    rec.OptionCode1 = "A";
    rec.Adjusted = 100;
  }
  fx.write();
  EXPECT_EQ(run(1, revise("S1AYNNN") + "NBNQ").chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "OP1REP");
  // Waits: the bar, revise's seven answers, Continue; then Next, Beginning,
  // Next again and the closing bar.
  const std::size_t first_page = 9;
  const auto& page = keys->screen(first_page);
  EXPECT_EQ(testkit::row_trimmed(page, 1).substr(0, 20), "Ref      Description");
  EXPECT_EQ(testkit::row_trimmed(page, 2), std::string(79, '-'));
  EXPECT_EQ(testkit::row_trimmed(page, 3), "CODE: A        Alpha");
  EXPECT_EQ(testkit::row_trimmed(page, 4).substr(0, 4), "1000");
  EXPECT_TRUE(keys->shows(first_page, "Next  Quit"));
  const auto& end = keys->screen(first_page + 1);
  EXPECT_TRUE(keys->shows(first_page + 1, "Beginning  Quit"));
  EXPECT_TRUE(keys->shows(first_page + 1, "Total  "));
  // The group goes on from the first page, so its code line is not drawn again.
  EXPECT_FALSE(keys->shows(first_page + 1, "CODE: A"));
  (void)end;
  EXPECT_EQ(testkit::row_trimmed(keys->screen(first_page + 2), 3), "CODE: A        Alpha");
}

TEST_F(CodeReport, AnExistingPrnFileIsReplacedOnlyOnYes) {
  fx.write();
  testkit::write_host_file(prn(), "OLD");
  // N keeps the old file and goes back to the file name, where Esc leaves.
  run(1, revise("D2CNNNN") + "REP{ENTER}N{ESC}");
  EXPECT_EQ(testkit::read_host_file(prn()), "OLD");
  // Esc at the file name: the options screen again, with its defaults.
  const auto& again = keys->screen(keys->waits() - 1);
  EXPECT_TRUE(keys->shows(keys->waits() - 1, "Revise  Continue"));
  // D was typed before, so P shows that the answers were not kept.
  EXPECT_EQ(testkit::cells(again, 6, 72, 1), "P");
  run(1, revise("D2CNNNN") + "REP{ENTER}Y");
  EXPECT_NE(testkit::read_host_file(prn()).find("OPTION 1 REPORT"), std::string::npos);
}

TEST_F(CodeReport, EachWayBackToReports) {
  struct Case {
    const char* what;
    short kind;
    const char* keys;
    std::size_t esc_poll;
    // Left at the options or done, the value ends in REP; Quit in the Esc box gives it without
    // REP, and a printer that is not ready gives P.
    const char* handover;
    bool no_codes;
    bool printer_ready;
  } cases[] = {
      {"Esc on the options", 2, "{ESC}", 0, "OP2REP", false, true},
      {"a finished report", 3, "C", 0, "TAXREP", false, true},
      {"no codes", 1, "C ", 0, "OP1REP", true, true},
      {"Quit in the Esc box", 1, "CQ", 3, "OP1", false, true},
      {"printer not ready", 1, "CN", 0, "P", false, false},
  };
  for (const Case& c : cases) {
    // The blanked codes stay in fx, so the cases after this one also run without option 1 codes;
    // one that needs them has to come earlier.
    if (c.no_codes)
      for (auto& a : fx.accounts) a.OptionCode1 = "";
    fx.write();
    printer->set_status(c.printer_ready ? platform::lpt::Ready : platform::lpt::OutOfPaper);
    EXPECT_EQ(run(c.kind, c.keys, c.esc_poll).chained_to, "REPORTS") << c.what;
    EXPECT_EQ(block.HandOver, c.handover) << c.what;
  }
  // A report kind outside 1-3 goes straight back.
  fx.write();
  // Not even one key is asked for, and HandOver stays as run() emptied it.
  EXPECT_EQ(run(7, "").chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "");
  EXPECT_EQ(keys->waits(), 0u);
}
