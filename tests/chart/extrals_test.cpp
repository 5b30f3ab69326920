// EXTRALS from its dispatch: the set-up screens of the code kinds, the
// counts on disk after every insertion and deletion however the program is
// left, the listings, and the way back to REPORTS.
#include "chart/extrals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/header.h"
#include "lib/frame.h"
#include "platform/printer.h"
#include "platform/video.h"
#include "program_session.h"
#include "testkit/filesize_limit.h"
#include "testkit/polling_keys.h"
#include "testkit/screen.h"

using namespace kova;
using testing_chart::Installed;
using testing_chart::run_program;
using testkit::FixtureClient;

namespace {

namespace headr = data::headr;

std::string three_digits(int n) {
  std::string s = std::to_string(n);
  return std::string(3 - s.size(), '0') + s;
}

// A printer that takes nothing: every print is a printer fault.
class DeadPrinter : public platform::PrinterDevice {
 public:
  std::uint8_t status() override { return platform::lpt::Ready; }
  bool send(std::string_view) override { return false; }
};

class Extrals : public ::testing::Test {
 protected:
  Extrals() {
    auto fake = std::make_unique<platform::FakePrinter>();
    printer = fake.get();
    platform::set_printer(std::move(fake));
  }
  ~Extrals() override { platform::set_printer(std::make_unique<platform::FakePrinter>()); }

  void codes(std::initializer_list<const char*> list) {
    for (const char* c : list) fx.add_code(FixtureClient::kOption1, c, std::string("Title ") + c);
  }

  // EXTRALS takes the dates as REPORTS left them in the block.
  testing_chart::Outcome run(const char* handover, lib::ChainBlock& block) {
    lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, block);
    block.HandOver = handover;
    auto program = chart::make_extrals();
    return run_program(*program, block);
  }

  std::vector<std::string> stored_codes(int n) const {
    std::vector<std::string> out;
    for (const auto& r : fx.read_codes(FixtureClient::kOption1, n)) out.push_back(r.Code);
    return out;
  }

  FixtureClient fx;
  platform::FakePrinter* printer = nullptr;
};

}  // namespace

TEST_F(Extrals, AddInsertsInOrderAndNextCodeShowsTheLastAdded) {
  codes({"A", "C"});
  fx.write();
  Installed installed(fx, {"REPORTS"});
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("1B{ENTER}Beta{ENTER}N{ESC}0");
  const auto outcome = run("OP1", block);
  EXPECT_EQ(outcome.chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "OP1");
  EXPECT_TRUE(keys.shows(0, "OPTION CODE 1 SETUP"));
  EXPECT_TRUE(keys.shows(1, "A D D   O P T I O N   C O D E   1"));
  EXPECT_EQ(testkit::cells(keys.screen(9), 9, 55, 17), "Last added: B    ");
  EXPECT_EQ(stored_codes(4), (std::vector<std::string>{"A    ", "B    ", "C    ", "     "}));
  EXPECT_EQ(fx.read_codes(FixtureClient::kOption1, 4)[3].Title, "Beta                ");
  const auto h = fx.read_header();
  EXPECT_EQ(h[headr::Option1Codes], 3);
  EXPECT_EQ(h[headr::PostingNeeded], 1);
}

TEST_F(Extrals, AddRefusesAnExistingAndAnEmptyCode) {
  codes({"A", "C"});
  fx.write();
  const std::string before = testkit::read_host_file(fx.host("OPTION1"));
  struct Case {
    const char* keys;
    const char* message;
  } cases[] = {{"1A{ENTER}", "CODE ALREADY EXISTS"}, {"1{ENTER}", "INVALID CODE"}};
  for (const Case& c : cases) {
    lib::ChainBlock block = fx.block();
    testkit::KeyScript keys(c.keys);
    EXPECT_TRUE(run("OP1", block).script_ended);
    EXPECT_TRUE(keys.shows(keys.waits() - 1, c.message)) << c.message;
    EXPECT_TRUE(keys.shows(keys.waits() - 1, c.message + std::string(15, ' ') + "Press any key"))
        << c.message;
    EXPECT_EQ(testkit::read_host_file(fx.host("OPTION1")), before) << c.message;
    EXPECT_EQ(fx.read_header()[headr::Option1Codes], 2) << c.message;
  }
}

// Esc in the bar stores the code, and the count reaches the disk at once:
// the key script runs out before the menu is left.
TEST_F(Extrals, EscInTheBarStoresTheCodeWithItsCount) {
  codes({"A", "C"});
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("1B{ENTER}Beta{ENTER}{ESC}");
  EXPECT_TRUE(run("OP1", block).script_ended);
  EXPECT_EQ(stored_codes(3), (std::vector<std::string>{"A    ", "B    ", "C    "}));
  EXPECT_EQ(fx.read_header()[headr::Option1Codes], 3);
}

TEST_F(Extrals, ReviseThenNextOnTheLastRecordWritesItAndSaysLastRecord) {
  codes({"A", "C"});
  fx.write();
  // Bytes 26-30 that only a write of the record makes blank again.
  std::string bytes = testkit::read_host_file(fx.host("OPTION1"));
  bytes.replace(55, 5, "XXXXX");
  testkit::write_host_file(fx.host("OPTION1"), bytes);
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("2NR{ENTER}N");
  EXPECT_TRUE(run("OP1", block).script_ended);
  EXPECT_TRUE(keys.shows(1, "C H A N G E / D E L E T E   O P T I O N   C O D E   1"));
  EXPECT_EQ(testkit::cells(keys.screen(1), 10, 44, 5), "A    ");
  EXPECT_EQ(testkit::cells(keys.screen(2), 10, 44, 5), "C    ");
  EXPECT_TRUE(keys.shows(keys.waits() - 1, "LAST RECORD"));
  EXPECT_EQ(testkit::read_host_file(fx.host("OPTION1")).substr(30, 30),
            "C    Title C" + std::string(18, ' '));
}

TEST_F(Extrals, DeletingEveryCodeLeavesTheBlankRecordOneAndABarWithoutRevise) {
  codes({"A"});
  fx.write();
  Installed installed(fx, {"REPORTS"});
  lib::ChainBlock block = fx.block();
  // Delete, a key for the message, Esc at the code question, Change/Delete
  // again, Delete on the blank record, its message, Esc, and leave.
  testkit::KeyScript keys("2D {ESC}2");
  EXPECT_TRUE(run("OP1", block).script_ended);
  EXPECT_TRUE(keys.shows(2, "OPTION CODE 1 DELETED"));
  EXPECT_EQ(fx.read_header()[headr::Option1Codes], 0);
  EXPECT_EQ(stored_codes(1), (std::vector<std::string>{"     "}));
  const auto& last = keys.screen(keys.waits() - 1);
  EXPECT_EQ(testkit::row_trimmed(last, 23).find("Revise"), std::string::npos);
  EXPECT_NE(testkit::row_trimmed(last, 23).find("Find  Next  Previous  Delete  Quit"),
            std::string::npos);
}

TEST_F(Extrals, EscOnTheMenuWritesTheHeader) {
  codes({"A"});
  fx.write();
  const data::HeaderCounters written = fx.read_header();
  Installed installed(fx, {"REPORTS"});
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("{ESC}");
  // What stands on disk while the menu waits is written over on leaving.
  keys.on_wait = [&](std::size_t) {
    testkit::write_host_file(fx.host("HEADR"), std::string(26, '\x7f'));
  };
  EXPECT_EQ(run("TAX", block).chained_to, "REPORTS");
  EXPECT_EQ(block.HandOver, "TAX");
  EXPECT_EQ(fx.read_header(), written);
}

// The mended counts: code C is never lost when the program is left through
// a listing's Esc box or the printer choice's Quit.
TEST_F(Extrals, CountsAreOnDiskWhenLeavingByTheEscBoxOrThePrinterQuit) {
  codes({"A", "C"});
  fx.write();
  Installed installed(fx, {"REPORTS"});
  {
    lib::ChainBlock block = fx.block();
    testkit::PollingKeyScript keys("1B{ENTER}Beta{ENTER}N{ESC}4Q", 2);
    EXPECT_EQ(run("OP1", block).chained_to, "REPORTS");
    EXPECT_EQ(block.HandOver, "OP1");
    EXPECT_EQ(fx.read_header()[headr::Option1Codes], 3);
    EXPECT_EQ(stored_codes(4), (std::vector<std::string>{"A    ", "B    ", "C    ", "     "}));
  }
  {
    platform::set_printer(std::make_unique<DeadPrinter>());
    lib::ChainBlock block = fx.block();
    testkit::KeyScript keys("2NDx{ESC}3Q");
    EXPECT_TRUE(run("OP1", block).ended);
    EXPECT_TRUE(testkit::screen_row_trimmed(1) == "oops...in extrals.exe");
    EXPECT_EQ(fx.read_header()[headr::Option1Codes], 2);
    EXPECT_EQ(stored_codes(3), (std::vector<std::string>{"A    ", "C    ", "     "}));
  }
}

TEST_F(Extrals, ScreenListingPages) {
  struct Case {
    int codes;
    const char* keys;
    std::vector<std::pair<int, int>> pages;  // first and last code shown at each bar
  } cases[] = {
      {16, "4NN", {{1, 15}, {2, 16}, {2, 16}}},
      {10, "4N", {{1, 10}, {1, 10}}},
      {45, "4NNPB", {{1, 15}, {16, 30}, {31, 45}, {16, 30}, {1, 15}}},
  };
  for (const Case& c : cases) {
    FixtureClient client;
    for (int i = 1; i <= c.codes; ++i) {
      client.add_code(FixtureClient::kOption1, three_digits(i), "T");
    }
    client.write();
    lib::ChainBlock block = client.block();
    block.HandOver = "OP1";
    testkit::KeyScript keys(c.keys);
    auto program = chart::make_extrals();
    EXPECT_TRUE(run_program(*program, block).script_ended);
    ASSERT_EQ(keys.waits(), c.pages.size() + 1) << c.codes;
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      const auto& screen = keys.screen(p + 1);
      const std::string first = three_digits(c.pages[p].first);
      const std::string last = three_digits(c.pages[p].second);
      const int shown = c.pages[p].second - c.pages[p].first + 1;
      EXPECT_EQ(testkit::cells(screen, 6, 23, 3), first) << c.codes << " page " << p;
      EXPECT_EQ(testkit::cells(screen, 5 + shown, 23, 3), last) << c.codes << " page " << p;
      EXPECT_EQ(testkit::cells(screen, 6 + shown, 23, 3), "   ") << c.codes << " page " << p;
      EXPECT_TRUE(keys.shows(p + 1, " Total: " + std::to_string(c.codes))) << c.codes;
      EXPECT_TRUE(keys.shows(p + 1, "Option Code 1           Description")) << c.codes;
    }
  }
}

TEST_F(Extrals, PrintedListingOfAHundredCodes) {
  for (int i = 1; i <= 100; ++i) {
    fx.add_code(FixtureClient::kOption1, three_digits(i), "Title");
  }
  fx.client.Name = "";
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3");
  EXPECT_TRUE(run("OP1", block).script_ended);
  const std::string& text = printer->output();
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t ff; (ff = text.find('\f', start)) != std::string::npos; start = ff + 1)
    pages.push_back(text.substr(start, ff - start));
  ASSERT_EQ(pages.size(), 3u);
  auto lines_of = [](const std::string& page) {
    std::vector<std::string> lines;
    std::size_t s = 0;
    for (std::size_t e; (e = page.find("\r\n", s)) != std::string::npos; s = e + 2)
      lines.push_back(page.substr(s, e - s));
    return lines;
  };
  auto code_lines = [&](const std::string& page) {
    int n = 0;
    for (const auto& l : lines_of(page))
      if (l.size() > 61 && l.substr(61) == "Title               ") ++n;
    return n;
  };
  EXPECT_EQ(code_lines(pages[0]), 50);
  EXPECT_EQ(code_lines(pages[1]), 49);
  EXPECT_EQ(code_lines(pages[2]), 1);
  const auto first = lines_of(pages[0]);
  EXPECT_EQ(first[0], "");
  EXPECT_EQ(first[1], "");
  EXPECT_EQ(first[2], "");  // the blank client name
  EXPECT_NE(first[3].find("Run Date :  01/15/00         Dec  31, 1999                      PAGE  1"),
            std::string::npos)
      << first[3];
  EXPECT_NE(first[5].find("O P T I O N   C O D E   1   L I S T I N G"), std::string::npos);
  EXPECT_EQ(first[7], std::string(40, ' ') +
                          "Option Code 1        Description             Total: 100");
  EXPECT_EQ(first[8], std::string(15, ' ') + std::string(95, '-'));
  EXPECT_EQ(first[10], std::string(40, ' ') + "001" + std::string(18, ' ') + "Title               ");
  const auto last = lines_of(pages[2]);
  EXPECT_EQ(last[last.size() - 1], std::string(40, ' ') + "Total number of codes =  100");
  EXPECT_EQ(last[last.size() - 2], "");
}

TEST_F(Extrals, NoCodesFound) {
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3");
  EXPECT_TRUE(run("OP2", block).script_ended);
  EXPECT_TRUE(keys.shows(1, "NO CODES FOUND"));
  EXPECT_EQ(printer->output(), "");
}

// Counts the files cannot bear out and files cut short: the code file is
// made when missing, a count below 0 or past the file's records becomes what
// the file holds, a short record reads as blanks.
TEST_F(Extrals, BadCountsAndShortFiles) {
  struct Case {
    const char* what;
    int count;
    std::string file;  // the code file's bytes; "-" for none
    const char* keys;
    std::vector<std::string> after;  // codes 1.. on disk after the keys
    int count_after;
  } cases[] = {
      {"missing file, negative count", -3, "-", "1B{ENTER}Beta{ENTER}Q", {"B    ", "     "}, 1},
      {"count past the file", 4, data::encode_code("A", "Alpha"), "1B{ENTER}Beta{ENTER}Q",
       {"A    ", "B    ", "     "}, 2},
      {"a short record", 2, data::encode_code("A", "Alpha") + "C    Gam", "2NR{ENTER}Q",
       {"A    ", "C    "}, 2},
  };
  for (const Case& c : cases) {
    FixtureClient client;
    client.write();
    data::HeaderCounters h = client.read_header();
    h[headr::Option1Codes] = static_cast<std::int16_t>(c.count);
    data::write_header_counters(client.dos_name("HEADR"), h);
    if (c.file == "-")
      std::filesystem::remove(client.host("OPTION1"));
    else
      testkit::write_host_file(client.host("OPTION1"), c.file);
    lib::ChainBlock block = client.block();
    block.HandOver = "OP1";
    testkit::KeyScript keys(c.keys);
    auto program = chart::make_extrals();
    EXPECT_TRUE(run_program(*program, block).script_ended) << c.what;
    const auto codes = client.read_codes(FixtureClient::kOption1, static_cast<int>(c.after.size()));
    for (std::size_t i = 0; i < c.after.size(); ++i)
      EXPECT_EQ(codes[i].Code, c.after[i]) << c.what << " record " << i + 1;
    EXPECT_EQ(client.read_header()[headr::Option1Codes], c.count_after) << c.what;
  }
}

// The printer choice's Continue retries without sending a null character
// first.
TEST_F(Extrals, PrinterContinueRetriesWithoutANullCharacter) {
  class FailsOnce : public platform::FakePrinter {
   public:
    bool send(std::string_view bytes) override {
      if (failed_) return FakePrinter::send(bytes);
      failed_ = true;
      return false;
    }
   private:
    bool failed_ = false;
  };
  auto fake = std::make_unique<FailsOnce>();
  auto* flaky = fake.get();
  platform::set_printer(std::move(fake));
  codes({"A", "C"});
  fx.write();
  lib::ChainBlock block = fx.block();
  testkit::KeyScript keys("3C");
  EXPECT_TRUE(run("OP1", block).script_ended);
  EXPECT_TRUE(keys.shows(1, "PAPER IS JAMMED OR PRINTER IS OFF-LINE"));
  EXPECT_EQ(flaky->output().find('\0'), std::string::npos);
  EXPECT_NE(flaky->output().find("Total number of codes =  2"), std::string::npos);
}

// A full disk is fatal in EXTRALS; the insertion before it is on disk with
// its count, the one it cut short is not.
TEST_F(Extrals, AFullDiskIsFatalWithTheCountsAlreadyOnDisk) {
  codes({"A", "C"});
  fx.write();
  lib::ChainBlock block = fx.block();
  std::unique_ptr<testkit::FileSizeLimit> limit;
  // Waits: menu, B, Enter, Beta and Enter, the bar; D, Enter, Delta and
  // Enter, the bar: the disk fills before the second Next_Code.
  testkit::KeyScript keys("1B{ENTER}Beta{ENTER}ND{ENTER}Delta{ENTER}N{ENTER}{ENTER}{ENTER}");
  keys.on_wait = [&](std::size_t wait) {
    if (wait == 16) limit = std::make_unique<testkit::FileSizeLimit>(100);
  };
  const auto outcome = run("OP1", block);
  limit.reset();
  EXPECT_TRUE(outcome.ended || outcome.script_ended);
  bool fatal = false;
  for (int r = 1; r <= 25; ++r) fatal = fatal || testkit::screen_row_trimmed(r).find("ERROR   61") != std::string::npos;
  EXPECT_TRUE(fatal);
  FixtureClient::CodeFileKind kind = FixtureClient::kOption1;
  EXPECT_EQ(fx.read_header()[headr::Option1Codes], 3);
  const auto stored = fx.read_codes(kind, 4);
  EXPECT_EQ(stored[1].Code, "B    ");
  EXPECT_EQ(stored[3].Code, "     ");
}

// F1 in a code field lists the kind's codes, then the field is asked again.
TEST_F(Extrals, F1ListsTheKindsCodes) {
  codes({"A", "C"});
  fx.add_code(FixtureClient::kTaxCodes, "T1", "Federal");
  fx.write();
  struct Case {
    const char* handover;
    short report_kind;
    const char* keys;
    const char* list_title;
    const char* listed;
  } cases[] = {
      {"OP1", 0, "1{F1}", " Option Code 1 ", "Title C"},
      {"TAX", 0, "2F{F1}", " Tax Code ", "Federal"},
      {"", 3, "RP3AYNNY{F1}", " Tax Codes ", "Federal"},
  };
  for (const Case& c : cases) {
    lib::ChainBlock block = fx.block();
    block.ReportKind = c.report_kind;
    testkit::KeyScript keys(c.keys);
    EXPECT_TRUE(run(c.handover, block).script_ended) << c.list_title;
    const std::size_t list = keys.waits() - 1;
    EXPECT_TRUE(keys.shows(list, c.list_title)) << c.list_title;
    EXPECT_TRUE(keys.shows(list, c.listed)) << c.list_title;
  }
}

// The backup reminder counts the code records written and the one header
// write on leaving the menu; the header writes of each insertion do not
// count.
TEST_F(Extrals, TheReminderCountsOneHeaderWriteAVisit) {
  codes({"A", "C"});
  fx.write();
  Installed installed(fx, {"REPORTS"});
  lib::ChainBlock block = fx.block();
  block.ReminderMode = -1;
  block.WriteLimit = 500;
  block.WriteCount = 0;
  testkit::KeyScript keys("1B{ENTER}Beta{ENTER}ND{ENTER}Delta{ENTER}Q0");
  EXPECT_EQ(run("OP1", block).chained_to, "REPORTS");
  // Each insertion: the new record and the end record; then the header.
  EXPECT_EQ(block.WriteCount, 2 + 2 + 1);
}
