// A whole GROUPMRG run to its end: the exception reports of each client on
// the printer, a full disk in the output stage (the fatal report, the
// previous consolidation whole), and a run killed in its output stage played
// back when MERGECLT next reads the consolidated client.
#include <gtest/gtest.h>

#include "consol/mergeclt.h"
#include "groupmrg_session.h"
#include "platform/doserror.h"
#include "testkit/crashpoints.h"

using namespace kova;
using testing_consol::GroupmrgTest;
using testing_consol::pick;
using testing_consol::Source;

namespace {

class GroupmrgOutput : public GroupmrgTest {
 protected:
  GroupmrgOutput() : GroupmrgTest({"MERGECLT", "TOOLKITS"}) {}

  // ALPHA CO: a blank lead sheet code, lead sheet A, and an MN account
  // with a blank code; BETA CO: lead sheet A only.
  void two_clients() {
    Source a{".AAA", "ALPHA CO"};
    a.add("1000", "AC", 1234);
    a.add("2000", "AC", 500).LeadSheetCode = "A";
    a.add("3000", "MN", 77);
    Source b{".BBB", "BETA CO"};
    b.add("1000", "AC", 100).LeadSheetCode = "A";
    for (const Source* s : {&a, &b}) write(*s);
  }
  // A finished consolidation's kept files and its consolidated client.
  void previous_consolidation() const {
    for (const char* name : {"PRAMSA.CON", "PRAMSB.CON", "CONSDATA.CON", "ALL_BAL.CON",
                             "ALL_INC.CON", "CHART.CON", "CLIEN.CON", "HEADR.CON", "TRANS.CON",
                             "JRNAL.CON"})
      testkit::write_host_file(cons() / name, std::string("previous ") + name);
  }
  // The consolidation folder without the client loop's CONSOL.SEQ.
  testkit::FolderImage cons_without_seq() const {
    testkit::FolderImage image = testkit::folder_image(cons());
    image.erase("CONSOL.SEQ");
    return image;
  }

  const std::string kKeys = "{ENTER}" + pick(1) + pick(2) + "x";  // x: after the chart sort
};

TEST_F(GroupmrgOutput, EachClientsExceptionReportsArePrintedAfterItsAccounts) {
  two_clients();
  const auto out = run(kKeys, 2, 1, 1);
  EXPECT_EQ(out.chained_to, "MERGECLT");
  const std::string& printed = printer->output();
  // ALPHA CO: its blank-code account with the total; the MN account only
  // among the excluded ones.
  const std::size_t listing = printed.find("LISTING OF ACCOUNTS WITH BLANK CODES");
  const std::size_t excluded = printed.find("EXCLUDED ACCOUNTS REPORT");
  ASSERT_NE(listing, std::string::npos);
  ASSERT_NE(excluded, std::string::npos);
  const std::string first = printed.substr(listing, excluded - listing);
  EXPECT_NE(printed.rfind(std::string(35, ' ') + "ALPHA CO", listing), std::string::npos);
  EXPECT_NE(first.find("\r\n1000     ACCOUNT 1000  "), std::string::npos);
  EXPECT_NE(first.find("TOTAL" + std::string(14, ' ') + "12.34 \r\n\f"), std::string::npos);
  EXPECT_EQ(first.find("3000"), std::string::npos);
  const std::size_t second_listing = printed.find("LISTING OF ACCOUNTS WITH BLANK CODES", excluded);
  ASSERT_NE(second_listing, std::string::npos);
  const std::string alpha_excluded = printed.substr(excluded, second_listing - excluded);
  EXPECT_NE(alpha_excluded.find("\r\n3000     ACCOUNT 3000  "), std::string::npos);
  EXPECT_EQ(alpha_excluded.find("1000 "), std::string::npos);
  // BETA CO: none of either.
  const std::string beta = printed.substr(second_listing);
  EXPECT_NE(beta.find("BETA CO"), std::string::npos);
  EXPECT_NE(beta.find("\r\n  None\r\n\r\n"), std::string::npos);
  EXPECT_NE(beta.find("TOTAL" + std::string(15, ' ') + "0.00 \r\n\f"), std::string::npos);
  EXPECT_NE(beta.find("EXCLUDED ACCOUNTS REPORT"), std::string::npos);
  EXPECT_EQ(beta.substr(beta.size() - 9), "  None\r\n\f");
}

// A printer that runs out of paper once, after its first line.
class PaperRunsOut : public platform::FakePrinter {
 public:
  bool send(std::string_view bytes) override {
    const bool sent = FakePrinter::send(bytes);
    if (!ran_out_) set_status(platform::lpt::OutOfPaper);
    ran_out_ = true;
    return sent;
  }

 private:
  bool ran_out_ = false;
};

TEST_F(GroupmrgOutput, PaperOutDuringAReportGetsThePrinterCheckThenARetryOrTheChainBack) {
  two_clients();
  previous_consolidation();
  const testkit::FolderImage before = cons_without_seq();
  for (const bool retry : {false, true}) {
    SCOPED_TRACE(retry);
    auto device = std::make_unique<PaperRunsOut>();
    PaperRunsOut* paper = device.get();
    platform::set_printer(std::move(device));
    // The printer check's question: N gives up; Y after the paper is in
    // goes on printing.
    script = std::make_unique<testkit::KeyScript>("{ENTER}" + pick(1) + (retry ? "Y" : "N") +
                                                  pick(2) + "x");
    script->on_wait = [&](std::size_t i) {
      if (script->shows(i, "Printer NOT ready.")) {
        EXPECT_TRUE(script->shows(i, "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD"));
        if (retry) paper->set_status(platform::lpt::Ready);
      }
    };
    const auto out = run_with(2, 1, 1);
    EXPECT_EQ(out.chained_to, "MERGECLT");
    EXPECT_GE(wait_showing("Printer NOT ready."), 0);
    if (retry) {
      EXPECT_NE(paper->output().find("BETA CO"), std::string::npos);
      EXPECT_NE(cons_without_seq().at("PRAMSA.CON"), before.at("PRAMSA.CON"));
    } else {
      EXPECT_EQ(wait_showing("CLIENT 2 OF 2"), -1);
      EXPECT_EQ(cons_without_seq(), before);
    }
    testkit::restore_folder(cons(), before);
  }
}

TEST_F(GroupmrgOutput, AFullDiskInTheOutputStageIsFatalAndKeepsThePreviousConsolidation) {
  two_clients();
  previous_consolidation();
  const testkit::FolderImage before = cons_without_seq();
  script = std::make_unique<testkit::KeyScript>(kKeys + "xxxx");
  // The disk is full once the consolidated chart is sorted: at ALL_BAL.
  script->on_wait = [this](std::size_t i) {
    if (script->shows(i, "Sort Complete...Press any key")) platform::inject_dos_error(61);
  };
  const auto out = run_with(2, 1, 1);
  EXPECT_TRUE(out.ended);
  bool reported = false;
  for (int row = 1; row <= 25; ++row)
    reported = reported || testkit::screen_row(row).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(reported);
  EXPECT_EQ(cons_without_seq(), before);
}

TEST_F(GroupmrgOutput, ARunKilledInItsOutputStageIsPlayedBackByMergeclt) {
  two_clients();
  previous_consolidation();
  const testkit::FolderImage before = cons_without_seq();
  const auto consolidate = [this] { run(kKeys, 2, 1, 1); };
  long changes = 0;
  testkit::run_in_child(consolidate, 0, false, &changes);
  testkit::restore_folder(cons(), before);
  // Killed at the last write that leaves the stage's journal behind: the
  // chart, its sort and the kept files written, the commit not reached.
  long n = changes;
  do {
    testkit::restore_folder(cons(), before);
    ASSERT_EQ(testkit::run_in_child(consolidate, --n, false), 137);
  } while (n > 1 && !std::filesystem::exists(cons() / "ROLLBACK.CON"));
  ASSERT_NE(testkit::folder_image(cons()).at("PRAMSA.CON"), before.at("PRAMSA.CON"));
  // MERGECLT back at its menu reads the consolidated client.
  script = std::make_unique<testkit::KeyScript>("");
  block = fx.block();
  block.ConsDataPath = testing_consol::kConsDrive;
  block.ConsExt = ".CON";
  block.ConsName = "GROUP";
  block.HandOver = lib::handover::Back;
  auto mergeclt = consol::make_mergeclt();
  EXPECT_TRUE(testing_chart::run_program(*mergeclt, block).script_ended);
  EXPECT_EQ(cons_without_seq(), before);
}

}  // namespace
