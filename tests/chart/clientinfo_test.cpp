/*
 * Drives the client information screen with scripted keys and checks what it draws, what it leaves
 * in the client, tax code and header files, and what it changes in the chain block. Most tests go
 * through run(), which writes the fixture to disk, starts a frame and a key script, and works the
 * screen until it returns or wants a key that is not there. Files are read back after that, and
 * screens are looked up by the number of the wait that showed them. A file copy kept for
 * comparison has to be taken after a write and before the run.
 */
#include "chart/clientinfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "chart/acctmain.h"
#include "data/codefile.h"
#include "data/header.h"
#include "platform/process.h"
#include "program_session.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;
using testkit::FixtureClient;
using testkit::read_host_file;

namespace {

constexpr const char* kTitle = "B A S I C   C L I E N T   I N F O R M A T I O N";
// Revise: the five text fields left as they are, then the tax service.
constexpr const char* kReviseToTaxService = "R{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}";

class ClientInfoTest : public ::testing::Test {
 protected:
  ClientInfoTest() {
    fx.client.Address1 = "1 Old Road";
    // The blanks in years 3, 5 and 6 let the tests see a blank date drawn and, for year 3, filled
    // in.
    fx.client.HistoryYearEnd = {"123198", "123197", "", "123195", "", ""};
    // Codes T11 to T22, the twelve records behind the TaxCodes count of 12 in the tests below.
    for (int i = 1; i <= 12; ++i)
      fx.add_code(FixtureClient::kTaxCodes, "T" + std::to_string(10 + i), "Old title");
  }

  // Runs the client screen on the fixture; returns whether it returned by
  // itself before the keys ran out.
  bool run(std::string_view keys) {
    fx.write();
    block = fx.block();
    frame.emplace(block);
    frame->startup();
    // The script comes after startup(), so wait 0 is the first one of the client screen itself.
    log.emplace(keys);
    chart::ClientInfo info(*frame);
    try {
      info.client_info();
    } catch (const platform::ScriptEnded&) {
      return false;
    }
    return true;
  }

  // Searches the screens of all waits, so a message that was since cleared still counts, and a
  // false result means no wait showed the text.
  bool shown(std::string_view text) const {
    for (std::size_t w = 0; w < log->waits(); ++w)
      if (log->shows(w, text)) return true;
    return false;
  }

  // A master file of `records` codes "M01".. whose record `blank` has a
  // blank code.
  void write_master(const std::string& name, int records, int blank) {
    std::string bytes;
    // Codes count from 101: record 9 is M109, Master 9. With blank 0 no record matches and each
    // one gets a code.
    for (int r = 1; r <= records; ++r)
      bytes += data::encode_code(r == blank ? "" : "M" + std::to_string(100 + r),
                                 "Master " + std::to_string(r));
    fx.write_program_file(name, bytes);
  }

  FixtureClient fx;
  lib::ChainBlock block;
  std::optional<lib::Frame> frame;
  std::optional<testkit::KeyScript> log;
};

}  // namespace

TEST_F(ClientInfoTest, ChartMenuChoiceOneLeftWithEscWritesTheClientRecord) {
  fx.write();
  const std::string before = read_host_file(fx.host("CLIEN"));
  block = fx.block();
  testkit::KeyScript screens("1{ESC}");
  auto program = chart::make_acctmain();
  EXPECT_TRUE(testing_chart::run_program(*program, block).script_ended);
  // Three waits: the chart menu, the client screen after 1, and the menu again after Esc, where
  // the keys run out.
  ASSERT_EQ(screens.waits(), 3u);
  EXPECT_TRUE(screens.shows(1, kTitle));
  EXPECT_EQ(screens.row(1, 15), std::string(16, ' ') + "Client Name         FIXTURE CLIENT");
  EXPECT_TRUE(screens.shows(1, "Revise  Change_fiscal_dates  Quit"));
  EXPECT_TRUE(screens.shows(2, "CLIENT CHART OF ACCOUNTS PROCESSING"));
  const std::string after = read_host_file(fx.host("CLIEN"));
  ASSERT_EQ(after.size(), 335u);
  EXPECT_EQ(after.substr(290, 3), "FXC");
  // Apart from the three bytes at 290 to 292 checked above, the record must be unchanged, so it is
  // compared in two pieces around them.
  EXPECT_EQ(after.substr(0, 290), before.substr(0, 290));
  EXPECT_EQ(after.substr(293), before.substr(293));
}

TEST_F(ClientInfoTest, TheScreenShowsDatesAndBlankFields) {
  // With no keys the screen stops at its first wait, which is why run() returns false here.
  EXPECT_FALSE(run(""));
  EXPECT_EQ(log->row(0, 6), std::string(16, ' ') + "Fiscal Year End     12/31/99");
  EXPECT_EQ(log->row(0, 9), std::string(16, ' ') + "History Date 2:     12/31/97");
  EXPECT_EQ(log->row(0, 10), std::string(16, ' ') + "History Date 3:");
  EXPECT_EQ(log->row(0, 17),
            std::string(16, ' ') + "Address Line 2      " + std::string(30, '\xB0'));
  EXPECT_EQ(log->row(0, 20), std::string(16, ' ') + "Tax Service         FORM 1120 Tax codes");
}

TEST_F(ClientInfoTest, ReviseEditsTheFieldsAndQuitWritesThem) {
  EXPECT_TRUE(run("RACME TRADING CO{ENTER}12 MAIN ST{ENTER}{ENTER}{ENTER}C-77{ENTER}{ENTER}Q"));
  const auto c = fx.read_client();
  EXPECT_EQ(c.Name, "ACME TRADING CO");
  EXPECT_EQ(c.Address1, "12 MAIN ST");
  EXPECT_EQ(c.ClientNumber, "C-77");
  EXPECT_EQ(c.TaxService, "FORM1120");
  EXPECT_EQ(block.ClientName, "ACME TRADING CO");
  EXPECT_EQ(read_host_file(fx.host("CLIEN")).substr(290, 3), "FXC");
}

TEST_F(ClientInfoTest, TheSameServiceAgainCopiesNothing) {
  write_master("FORM1120.SYS", 5, 0);
  // The comma writes the files first and then reads TAXCODE; run() writes the same fixture again,
  // so the copy stays good for the comparison.
  const std::string before = (fx.write(), read_host_file(fx.host("TAXCODE")));
  EXPECT_TRUE(run(std::string(kReviseToTaxService) + "{ENTER}Q"));
  EXPECT_FALSE(shown("Do you want to copy"));
  EXPECT_EQ(read_host_file(fx.host("TAXCODE")), before);
  EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], 12);
}

TEST_F(ClientInfoTest, NoTaxServiceDeletesTaxCodeWithoutAQuestion) {
  EXPECT_TRUE(run(std::string(kReviseToTaxService) + "7Q"));
  EXPECT_FALSE(shown("Do you want to copy"));
  EXPECT_FALSE(std::filesystem::exists(fx.host("TAXCODE")));
  EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], 0);
  EXPECT_EQ(fx.read_client().TaxService, "NONE    ");
  EXPECT_TRUE(log->shows(log->waits() - 1, "Tax Service         No Tax Service"));
}

TEST_F(ClientInfoTest, CopyCountsTheRecordsCopiedAndWritesTaxCodeAfresh) {
  // 40 master records whose 10th has a blank code; the client's old file
  // held 12 records.
  write_master("TLSCORP.SYS", 40, 10);
  EXPECT_TRUE(run(std::string(kReviseToTaxService) + "2YQ"));
  EXPECT_TRUE(shown("Do you want to copy the TLS - Corporate code-description file"));
  EXPECT_TRUE(shown("to the description file for client .ABC? (Y/N) "));
  const std::string taxcode = read_host_file(fx.host("TAXCODE"));
  // Copying ends at the blank code in record 10 although 30 more follow: 9 records of 30 bytes are
  // 270. The 12 old ones took 360, so a file written over in place would be longer.
  EXPECT_EQ(taxcode.size(), 9u * 30);
  EXPECT_EQ(taxcode.substr(0, 30), data::encode_code("M101", "Master 1"));
  EXPECT_EQ(taxcode.substr(8 * 30, 30), data::encode_code("M109", "Master 9"));
  EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], 9);
  EXPECT_EQ(fx.read_client().TaxService, "TLSCORP ");
}

TEST_F(ClientInfoTest, DeclinedOrImpossibleCopiesChangeNothing) {
  struct Case {
    const char* keys;     // after the tax service digit
    bool master;          // TLSCORP.SYS is there
    const char* message;  // shown, or null
  } cases[] = {
      {"NQ", true, nullptr},
      {"{ESC}Q", true, nullptr},
      {"{ENTER}xQ", false, "File not found: TLSCORP.SYS"},
  };
  for (const auto& c : cases) {
    // The master of the case before would otherwise still be there for the last case, which needs
    // it missing.
    std::filesystem::remove(fx.program_host("TLSCORP.SYS"));
    if (c.master) write_master("TLSCORP.SYS", 3, 0);
    fx.write();
    const std::string before = read_host_file(fx.host("TAXCODE"));
    EXPECT_TRUE(run(std::string(kReviseToTaxService) + "2" + c.keys)) << c.keys;
    if (c.message) {
      EXPECT_TRUE(shown(c.message)) << c.keys;
    }
    EXPECT_EQ(read_host_file(fx.host("TAXCODE")), before) << c.keys;
    EXPECT_EQ(fx.read_header()[data::headr::TaxCodes], 12) << c.keys;
  }
}

TEST_F(ClientInfoTest, FiscalDatesRefuseAnInvalidDateAndTakeTheNewDates) {
  // Caution: Continue. 13/31/99 is refused; 06/30/00 taken; Continue; the
  // history editor sets year 3 to 12/31/96; Esc; Quit.
  EXPECT_TRUE(run("CC133199x063000{ENTER}3123196{ESC}Q"));
  EXPECT_TRUE(shown("C  A  U  T  I  O  N"));
  EXPECT_TRUE(shown("INVALID DATE"));
  EXPECT_TRUE(shown("Fiscal Year is:  12/31/99"));
  EXPECT_TRUE(shown("HISTORY DATES"));
  EXPECT_TRUE(shown("3.    /  /"));  // the blank year 3 before the change
  EXPECT_TRUE(shown("3.  12/31/96"));
  const auto c = fx.read_client();
  EXPECT_EQ(c.FiscalYearEnd, "063000");
  EXPECT_EQ(c.HistoryYearEnd[2], "123196");
  EXPECT_EQ(c.HistoryYearEnd[0], "123198");
  EXPECT_EQ(block.FyeMonth, "Jun ");
  // The year 00 of 063000 is taken as 2000, while 99 in the fixture's date gives 1999.
  EXPECT_EQ(block.FyeYear, 2000);
}

TEST_F(ClientInfoTest, FiscalDatesLeftEarlyChangeNothing) {
  // In the second case the new date has been typed, but Esc at the bar must still keep it out of
  // both the file and the block.
  struct Case {
    const char* keys;
  } cases[] = {
      {"CQQ"},             // Quit in the caution box
      {"CC063000{ESC}Q"},  // Esc on the Revise / Continue bar
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(run(c.keys)) << c.keys;
    EXPECT_EQ(fx.read_client().FiscalYearEnd, "123199") << c.keys;
    EXPECT_EQ(block.FyeMonth, "Dec ") << c.keys;
    EXPECT_EQ(block.FyeYear, 1999) << c.keys;
  }
}

TEST_F(ClientInfoTest, AShortClientRecordReadsAsBlanksAndIsWrittenWhole) {
  fx.write();
  // 45 bytes hold the whole client name and the first five characters of the address, 1 Old; all
  // after that is gone.
  testkit::write_host_file(fx.host("CLIEN"), read_host_file(fx.host("CLIEN")).substr(0, 45));
  block = fx.block();
  frame.emplace(block);
  frame->startup();
  log.emplace("{ESC}");
  chart::ClientInfo info(*frame);
  info.client_info();
  EXPECT_TRUE(log->shows(0, "Client Name         FIXTURE CLIENT"));
  EXPECT_TRUE(log->shows(0, "Fiscal Year End       /  /"));
  // No tax service is left in the cut record, yet it shows as, and is written back as, FORM1120.
  EXPECT_TRUE(log->shows(0, "Tax Service         FORM 1120 Tax codes"));
  const std::string after = read_host_file(fx.host("CLIEN"));
  ASSERT_EQ(after.size(), 335u);
  EXPECT_EQ(fx.read_client().Address1, "1 Old");
  EXPECT_EQ(after.substr(290, 11), "FXCFORM1120");
}
