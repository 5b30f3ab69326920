// A new user's consolidated statements: from the utilities into MERGECLT on
// a finished consolidation, the balance sheet to a text file, the
// statement of income to the printer, the clients' names edited and
// CONSDATA copied for a spreadsheet; headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "data/journal.h"
#include "e2e/consolidation_home.h"
#include "e2e/pty_session.h"
#include "e2e/run_kova.h"
#include "platform/dos.h"
#include "testkit/tempdir.h"

using kova::e2e::run_kova;
using kova::testkit::read_host_file;
using kova::testkit::write_host_file;

namespace {

// Starts its tests from a consolidation already done: the files are written straight to disk
// instead of being made through MERGECLT, so the amounts in the reports can be traced to the
// values set here.
class ConsolidatedStatementsSession : public kova::e2e::ConsolidationHome {
 protected:
  // The same folder as data() names, as a DOS path for the data writers; it leads there only while
  // drive C is mapped.
  static std::string dos(const std::string& name) { return "C:\\KOVA\\DATA\\" + name; }

  // Client .ABC, and beside it the consolidated client .CON of two clients
  // with an elimination of 250.00 between codes 110 and 200.
  void consolidation() {
    // Comes first, so the suite itself lays out the data folder that the .CON files join.
    create_acme();
    kova::platform::set_drive_folder('C', home() / "C");
    kova::data::ClientRecord con;
    con.Name = "GROUP OF COMPANIES";
    con.FiscalYearEnd = "123190";
    con.RunDate = "123190";
    kova::data::write_client_record(dos("CLIEN.CON"), con, "   ");
    write_host_file(data("CHART.CON"), kova::e2e::chart_file({kova::e2e::account("110", "AC"),
                                                              kova::e2e::account("200", "LC")}));
    // The one journal entry is the source of the Elimination column. Amounts are in cents: 25000
    // on code 110 prints as 250.00, and -25000 on 200 as 250.00-.
    write_host_file(data("TRANS.CON"), kova::data::encode_entry_header({"A001", "", "", 1, 2}));
    write_host_file(data("JRNAL.CON"), kova::data::encode_entry_line({"110", 25000}) +
                                           kova::data::encode_entry_line({"200", -25000}));
    // The counters must agree with the records written above: two accounts, one entry, two lines.
    kova::data::HeaderCounters h{};
    h[kova::data::headr::Accounts] = 2;
    h[kova::data::headr::Entries] = 1;
    h[kova::data::headr::Lines] = 2;
    kova::data::write_header_counters(dos("HEADR.CON"), h, false);
    kova::data::ConsolParams p{2, "123190", 2, 1, "Lead Sheet Code", "Adjusted Balance"};
    kova::data::write_consol_lines(dos("PRAMSA.CON"), kova::data::pramsa_lines(p));
    kova::data::write_consol_lines(dos("PRAMSB.CON"), kova::data::pramsb_lines({"North Ltd", "South Ltd"}));
    // One statement line, with a for North Ltd and b for South Ltd, in the order of the names in
    // PRAMSB.
    const auto line = [](const char* code, const char* type, const char* text, double a, double b) {
      kova::data::StatementLine s{kova::data::padded(code, 5), type, text, {}};
      s.amounts = kova::data::statement_amounts({a, b});
      return kova::data::statement_line(s);
    };
    // Codes 110 and 200 are in CHART.CON, and the report shows the chart's titles, "Account 110"
    // and not "Receivables". Code 400 below is in no chart and prints its own text, "Sales".
    kova::data::write_consol_lines(dos("ALL_BAL.CON"), {line("110", "AC", "Receivables", 1000, 500),
                                                  line("200", "LC", "Payables", -400, -100)});
    kova::data::write_consol_lines(dos("ALL_INC.CON"), {line("400", "IN", "Sales", -900, -300)});
    // These figures match nothing else in the set-up, so an equal SHEET.PRN shows a copy, not a
    // file built anew from the statements.
    consdata = "\"Consolidated data\"\r\n\"\"\r\n\"100\",\"AC\",\"Cash\",12.5,-.25\r\n";
    write_host_file(data("CONSDATA.CON"), consdata);
    // Ends the mapping of drive C once the files are written; the sessions find the folder through
    // their own home argument.
    kova::platform::clear_drive_folders();
  }

  // What consolidation() wrote to CONSDATA.CON, kept to compare with the copy.
  std::string consdata;
};

// Utilities item 4 opens MERGECLT: the consolidated client CON, then the
// balance sheet to REPORT.PRN, the statement of income to the printer,
// client 1 renamed, CONSDATA copied to SHEET.PRN; back to the utilities.
const std::string kConsolidated =
    "74" "CON{ENTER}C"
    "6RTYNCREPORT{ENTER}"
    "7C"
    "5Rnorth & co{ENTER}{ESC}C"
    "6RLCSHEET{ENTER}"
    "0";

TEST_F(ConsolidatedStatementsSession, StatementsNamesAndTheSpreadsheetCopy) {
  consolidation();
  const auto screens = dir.path() / "screens.txt";
  // With the client given by --client, the keys start at the main menu.
  auto run = run_kova({"--home", home().string(), "--headless", "--keys", kConsolidated,
                       "--screens", screens.string(), "--client", ".ABC"});
  const std::string shown = read_host_file(screens);
  EXPECT_EQ(run.status, 3) << run.err;  // the script ends at the UTILITIES MENU
  EXPECT_NE(shown.find("CONSOLIDATE MULTIPLE CLIENTS"), std::string::npos);
  const std::string report = read_host_file(data("REPORT.PRN"));
  EXPECT_NE(report.find("  CONSOLIDATED BALANCE SHEET"), std::string::npos) << report;
  // The balance sheet is written before client 1 is renamed, so its heading still has North Ltd.
  EXPECT_NE(report.find("   North Ltd     South Ltd         Total   Elimination  Consolidated"),
            std::string::npos)
      << report;
  // Across the row: 1,000.00 + 500.00 = 1,500.00, and with the elimination of 250.00, 1,750.00.
  EXPECT_NE(report.find("110      Account 110        AC        1,000.00        500.00 "
                        "     1,500.00        250.00      1,750.00  "),
            std::string::npos)
      << report;
  // Credits carry a trailing minus: -400.00 - 100.00 = -500.00, less 250.00 is -750.00.
  EXPECT_NE(report.find("200      Account 200        LC          400.00-       100.00-"
                        "       500.00-       250.00-       750.00- "),
            std::string::npos)
      << report;
  const std::string printed = read_host_file(home() / "LPT1.PRN");
  EXPECT_NE(printed.find("  CONSOLIDATED STATEMENT OF INCOME"), std::string::npos) << printed;
  EXPECT_NE(printed.find("400      Sales              IN          900.00-       300.00-"),
            std::string::npos)
      << printed;
  // The new name is stored as typed, in lower case and with its ampersand; Esc at the second name
  // leaves that one unchanged.
  EXPECT_EQ(read_host_file(data("PRAMSB.CON")), "\"north & co\"\r\n\"South Ltd\"\r\n");
  EXPECT_EQ(read_host_file(data("SHEET.PRN")), consdata);
  EXPECT_NE(shown.find("UTILITIES MENU"), std::string::npos);
}

TEST_F(ConsolidatedStatementsSession, TheBalanceSheetAtATerminal) {
  consolidation();
  kova::e2e::PtySession kova(home().string(), 25, 80);
  choose_acme(kova);
  // A failed ASSERT in a helper leaves only the helper, so the test has to stop itself here.
  if (HasFatalFailure()) return;
  open_mergeclt(kova, "CON\rC");
  if (HasFatalFailure()) return;
  // Marks the output so far before each key. The menu titles waited for below have been on the
  // screen already, and without the mark a wait would be met by the old text.
  std::size_t from = kova.output().size();
  kova.type("6");
  ASSERT_TRUE(kova.wait_for("(P/T/L)", from)) << kova.output();
  from = kova.output().size();
  kova.type("RTYNCREPORT\r");
  ASSERT_TRUE(kova.wait_for("CONSOLIDATE MULTIPLE CLIENTS", from)) << kova.output();
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("UTILITIES MENU", from)) << kova.output();
  from = kova.output().size();
  kova.type("0");
  ASSERT_TRUE(kova.wait_for("M A I N", from));
  kova.type("0");
  EXPECT_EQ(kova.wait_exit(), std::optional<int>(0));
  // Read after the program has ended, when the report is complete.
  EXPECT_NE(read_host_file(data("REPORT.PRN")).find("1,000.00        500.00"), std::string::npos);
}

}  // namespace
