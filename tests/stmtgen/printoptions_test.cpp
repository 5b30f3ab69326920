// GENDF's Print FSG Report screen and the start of GENRN with its words.
#include <gtest/gtest.h>

#include "gendf_fixture.h"

namespace kova::stmtgen::test {
namespace {

using testkit::KeyScript;
using Words = std::vector<std::string>;

class PrintOptions : public GendfTest {
 protected:
  void SetUp() override {
    GendfTest::SetUp();
    testkit::write_host_file(fx.program_host("GENRN.EXE"), "GENRN");
    write_report("BAL1", '1', "Balance Sheet");
  }
  // Runs GENDF on report BAL1 from its menu's Print choice; the words GENRN
  // was started with, or nothing.
  std::optional<Words> print(KeyScript&, const Words& gendf_words = {"BAL1", "ABC", "1"}) {
    try {
      gendf_main(gendf_words);
    } catch (const platform::StartRequest& r) {
      if (r.program == "GENRN") return r.words;
    } catch (const platform::ScriptEnded&) {
    }
    return std::nullopt;
  }
  static std::string data_dir() { return testkit::FixtureClient::kDataPath; }
};

TEST_F(PrintOptions, TheDefaultsGiveTheTenWords) {
  // Print; partial N, zero lines N, printer, audit N, pennies N, rounding
  // code 10, date Y; Continue; footing Y.
  KeyScript keys("{ENTER}" "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}10{ENTER}{ENTER}" "{ENTER}" "{ENTER}");
  const auto words = print(keys);
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(*words, (Words{"BAL1", "ABC", "0", "0", "N", "P", "N", "10", "N", "YY" + data_dir()}));
}

TEST_F(PrintOptions, PartialPrintoutsDiskOutputAndScreenOutput) {
  struct Case {
    const char* keys;
    Words words;
  };
  const Case cases[] = {
      // Designator 1 with a range, disk output Q1.
      // (A typed letter fills its field and ends it; a typed name writes
      // over the default "REPORT".)
      {"{ENTER}" "Y1" "1000{ENTER}1999{ENTER}" "{ENTER}D" "Q1{DEL}{DEL}{DEL}{DEL}{ENTER}"
       "{ENTER}{ENTER}" "10{ENTER}N" "{ENTER}" "N",
       {"BAL1", "ABC", "11000", "1999", "N", "DQ1", "N", "10", "N", "NN" + data_dir()}},
      // Designator 4 with option code "A B"; screen output asks no date and
      // shows no footing warning; pennies send no rounding code.
      {"{ENTER}" "Y4" "A B{ENTER}" "YSYY" "{ENTER}",
       {"BAL1", "ABC", "4A~B", "0", "Y", "S", "Y", "0", "Y", "YY" + data_dir()}},
  };
  for (const Case& c : cases) {
    KeyScript keys(c.keys);
    const auto words = print(keys);
    ASSERT_TRUE(words.has_value()) << c.keys;
    EXPECT_EQ(*words, c.words);
  }
}

TEST_F(PrintOptions, AnExistingDiskFileIsTheOneWrittenAndMayBeKept) {
  testkit::write_host_file(data_host("Q1.PRN"), "old");
  // Q1 exists: N asks the name again, Q2 is taken.
  KeyScript keys("{ENTER}" "{ENTER}{ENTER}D" "Q1{DEL}{DEL}{DEL}{DEL}{ENTER}" "N" "Q2{ENTER}"
                 "{ENTER}{ENTER}10{ENTER}{ENTER}" "{ENTER}" "{ENTER}");
  const auto words = print(keys);
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ((*words)[5], "DQ2");
  EXPECT_TRUE(showed(keys, "File already exists:  Replace it?  (Y/N)"));
}

TEST_F(PrintOptions, ALongReportDirectoryPassesWhole) {
  const std::string dir = "C:\\KOVA\\DATA\\REPORTS\\QUARTERS\\SECOND\\FINAL\\COPIES\\";
  std::filesystem::create_directories(data_host("REPORTS/QUARTERS/SECOND/FINAL/COPIES"));
  for (const char* f : {"BAL1ST.ABC"})
    std::filesystem::copy_file(data_host(f), data_host(std::string("REPORTS/QUARTERS/SECOND/FINAL/COPIES/") + f));
  KeyScript keys("{ENTER}" "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}10{ENTER}{ENTER}" "{ENTER}" "{ENTER}");
  const auto words = print(keys, {"BAL1", "ABC", "1", "1", dir});
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->back(), "YY" + dir);
}

TEST_F(PrintOptions, WithoutGenrnsProgramFileGendfEnds) {
  std::filesystem::remove(fx.program_host("GENRN.EXE"));
  KeyScript keys("{ENTER}" "{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}10{ENTER}{ENTER}" "{ENTER}" "{ENTER}" "{ENTER}");
  EXPECT_FALSE(print(keys).has_value());
  // The box names the command text (its start shows on the message line).
  EXPECT_TRUE(said(keys, "cmd = BAL1  ABC   0 0 N P  N 10 N YYC:\\KOVA\\DATA\\, prg_path ="));
}

}  // namespace
}  // namespace kova::stmtgen::test
