// The elimination entries report on the printer: the options, the page
// heading, the entry blocks with their debit and credit columns, the totals,
// 60-line pages, Esc and a printer fault.
#include <gtest/gtest.h>

#include "chart/print_session.h"
#include "consol/consfiles.h"
#include "consol/elim_session.h"
#include "data/chart.h"
#include "data/header.h"
#include "leadsheet/leadprnt_fixture.h"

using namespace kova;
using testing_chart::at;
using testing_chart::find_line;
using testing_chart::Page;
using testing_chart::printed_pages;

namespace {

class ElimReport : public testing_consol::ElimSession {
 protected:
  ElimReport() {
    auto device = std::make_unique<testing_leadprnt::FaultyPrinter>();
    printer = device.get();
    platform::set_printer(std::move(device));
  }
  ~ElimReport() override { platform::set_printer(nullptr); }

  // A001 and A002 with lines, A003 deleted, a reclassification R001 and
  // A004 with an account no longer in the chart.
  void entries() {
    fx.add_entry("A001", {{"110", 100000}, {"200", -100000}}, "INTERCOMPANY LOAN").Remarks2 =
        "SECOND LINE";
    fx.add_entry("A002", {{"400", 50000}, {"200", -50000}}, "SALES");
    fx.add_entry("A003", {}, "");
    fx.add_entry("R001", {{"110", 1}, {"200", -1}}, "RECLASS");
    fx.add_entry("A004", {{"999", 700}, {"110", -700}}, "GONE");
    write();
  }
  std::vector<Page> pages() const { return printed_pages(printer->output); }
  std::string all() const { return printer->output; }

  testing_leadprnt::FaultyPrinter* printer = nullptr;
};

TEST_F(ElimReport, AllEntriesWithTheirHeadingColumnsAndTotals) {
  entries();
  run("3N{ENTER}");
  const std::vector<Page> p = pages();
  ASSERT_EQ(p.size(), 2u);  // ended by a form feed
  const Page& page = p[0];
  ASSERT_GE(page.size(), 8u);
  EXPECT_EQ(page[0], "");
  EXPECT_EQ(page[1], "");
  EXPECT_EQ(page[2], at(59, "FIXTURE CLIENT"));
  EXPECT_EQ(page[3], at(56, "Elimination Entries"));
  EXPECT_EQ(page[4], at(62, "12/31/99"));
  EXPECT_EQ(page[5], at(16, "RUN DATE: 01/15/00"));
  EXPECT_EQ(page[6], at(16, std::string(110, '-')));
  EXPECT_EQ(page[7], at(76, "WPR") + std::string(21, ' ') + "DEBIT" + std::string(11, ' ') +
                         "CREDIT");
  // A001: its label and both remark lines, its debit and its credit.
  const int a001 = find_line(page, "AJE001");
  ASSERT_GE(a001, 0);
  EXPECT_EQ(page[static_cast<std::size_t>(a001) - 1], "");
  EXPECT_EQ(page[static_cast<std::size_t>(a001)],
            at(19, "AJE001") + "      " + data::padded("INTERCOMPANY LOAN", 60));
  EXPECT_EQ(page[static_cast<std::size_t>(a001) + 1], at(31, data::padded("SECOND LINE", 60)));
  EXPECT_EQ(page[static_cast<std::size_t>(a001) + 2], at(19, "******"));
  const std::string& debit = page[static_cast<std::size_t>(a001) + 3];
  EXPECT_EQ(debit.substr(18, 8), "110     ");
  EXPECT_EQ(debit.substr(30, 18), data::padded("Due from sub", 18));
  EXPECT_EQ(debit.substr(93), "      1,000.00 ");
  const std::string& credit = page[static_cast<std::size_t>(a001) + 4];
  EXPECT_EQ(credit.substr(30, 15), "  Due to parent");
  EXPECT_EQ(credit.substr(93), std::string(16, ' ') + "      1,000.00 ");
  // A002's debit carries its work paper reference; a credit of 500.00.
  const int a002 = find_line(page, "AJE002");
  ASSERT_GE(a002, 0);
  EXPECT_EQ(page[static_cast<std::size_t>(a002) + 1], at(19, "******"));
  EXPECT_EQ(page[static_cast<std::size_t>(a002) + 2].substr(75, 6), "WP-4  ");
  EXPECT_EQ(page[static_cast<std::size_t>(a002) + 3].substr(109), "        500.00 ");
  // A004's line of an account the chart has no more.
  const int a004 = find_line(page, "AJE004");
  ASSERT_GE(a004, 0);
  const std::string& undefined = page[static_cast<std::size_t>(a004) + 2];
  EXPECT_EQ(undefined.substr(30, 45), "ACCOUNT UNDEFINED" + std::string(28, ' '));
  EXPECT_EQ(undefined.substr(75, 6), "      ");
  // Deleted entries and other types are not printed.
  EXPECT_EQ(all().find("AJE003"), std::string::npos);
  EXPECT_EQ(all().find("RJE001"), std::string::npos);
  // The totals block.
  const int totals = find_line(page, "TOTALS:");
  ASSERT_GE(totals, 1);
  EXPECT_EQ(page[static_cast<std::size_t>(totals) - 1],
            at(96, "-------------") + "   " + "-------------");
  EXPECT_EQ(page[static_cast<std::size_t>(totals)],
            at(31, "TOTALS:") + std::string(56, ' ') + "      1,507.00  " + "      1,507.00 ");
  EXPECT_EQ(page[static_cast<std::size_t>(totals) + 1],
            at(96, "=============") + "   " + "=============");
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
}

TEST_F(ElimReport, APartialPrintStartsAtItsEntry) {
  entries();
  struct Case {
    const char* keys;
    std::vector<const char*> printed;
  };
  const Case cases[] = {{"3N002", {"AJE002"}},
                        {"3Y002", {"AJE002", "AJE004"}},
                        {"3Y{ENTER}", {"AJE001", "AJE002", "AJE004"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    printer->output.clear();
    run(c.keys);
    std::string labels;
    for (const char* label : {"AJE001", "AJE002", "AJE004"})
      if (all().find(label) != std::string::npos) labels += std::string(label) + " ";
    std::string expected;
    for (const char* label : c.printed) expected += std::string(label) + " ";
    EXPECT_EQ(labels, expected);
  }
}

TEST_F(ElimReport, AStartCodeNoEntryHasIsAskedAgain) {
  entries();
  run("3N009x{ESC}");
  const int told = wait_showing(" RECORD NOT FOUND");
  ASSERT_GE(told, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(told) + 1,
                            "Enter Journal Code, <Enter> for All, or <Esc> to exit  AJE"));
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
  EXPECT_EQ(all(), "");
}

TEST_F(ElimReport, NoEntriesPrintNothing) {
  write();
  run("3N{ENTER}x");
  EXPECT_GE(wait_showing("NO ELIMINATION ENTRIES"), 0);
  EXPECT_EQ(all(), "");
}

TEST_F(ElimReport, PagesHoldSixtyLines) {
  std::vector<data::EntryLine> lines;
  for (int i = 0; i < 30; ++i) lines.push_back({"110", 100});
  lines.push_back({"200", -3000});
  fx.add_entry("A001", lines, "LONG");
  fx.add_entry("A002", lines, "LONG TOO");
  write();
  run("3N{ENTER}");
  const std::vector<Page> p = pages();
  ASSERT_EQ(p.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(p[i][2], at(59, "FIXTURE CLIENT")) << i;
    EXPECT_LE(p[i].size(), 62u) << i;
  }
  EXPECT_GE(find_line(p[1], "TOTALS:"), 0);
}

// Esc between lines opens the box; Quit goes back to the menu.
TEST_F(ElimReport, EscOpensTheInterruptedBoxAndQuitGoesToTheMenu) {
  entries();
  run("3N{ENTER}Q", 4);
  const int box = wait_showing("Procedure Interrupted");
  ASSERT_GE(box, 0);
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
  EXPECT_EQ(all().find("TOTALS:"), std::string::npos);
}

// A printer check given up goes on at the Consolidate Data Files screen,
// whose Esc comes back to the menu.
TEST_F(ElimReport, APrinterCheckGivenUpGoesOnAtConsolidateDataFiles) {
  entries();
  printer->fault = platform::lpt::OutOfPaper;
  run("3N{ENTER}N{ESC}");
  const int refused = wait_showing("Printer NOT ready.");
  ASSERT_GE(refused, 0);
  EXPECT_TRUE(script->shows(static_cast<std::size_t>(refused) + 1,
                            "Enter the number of clients/diskettes to be consolidated"));
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
  EXPECT_EQ(all(), "");
}

// Paper running out gets the printer screen; Quit goes back to the menu and
// the session goes on.
TEST_F(ElimReport, PaperOutMidReportGoesBackToTheMenu) {
  entries();
  printer->fault = platform::lpt::OutOfPaper;
  printer->good_sends = 3;
  const auto out = run("3N{ENTER}Q");
  EXPECT_FALSE(out.ended);
  const int paper = wait_showing("YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD");
  ASSERT_GE(paper, 0);
  EXPECT_TRUE(script->shows(script->waits() - 1, "CONSOLIDATE MULTIPLE CLIENTS"));
}

// An entry whose lines lie past the end of JRNAL prints what the file
// holds; one whose first line lies above its last prints none.
TEST_F(ElimReport, LineRangesOutsideTheJournalPrintWhatItHolds) {
  fx.add_entry("A001", {{"110", 100}, {"200", -100}}, "PAST THE END").Last = 900;
  fx.add_entry("A002", {{"110", 200}, {"200", -200}}, "BACKWARDS");
  fx.entries[1].First = 4;
  fx.entries[1].Last = 3;
  write();
  run("3N{ENTER}");
  const std::vector<Page> p = pages();
  ASSERT_FALSE(p.empty());
  const Page& page = p[0];
  const int a001 = find_line(page, "AJE001");
  const int a002 = find_line(page, "AJE002");
  ASSERT_GE(a001, 0);
  ASSERT_GE(a002, 0);
  // "******", the four records of JRNAL, two blank lines and the blank line
  // of the next block.
  EXPECT_EQ(a002 - a001, 1 + 4 + 2 + 1 + 1);
  EXPECT_EQ(page[static_cast<std::size_t>(a002) + 1], at(19, "******"));
  EXPECT_EQ(page[static_cast<std::size_t>(a002) + 2], "");
  EXPECT_GE(find_line(page, "TOTALS:"), 0);
}

// Each line's title and reference are those of the account the chart's
// binary search finds, whatever order, count or length the chart has.
TEST_F(ElimReport, EachLineShowsTheAccountTheChartsSearchFinds) {
  fx.add_entry("A001", {{"110", 100}, {"150", 200}, {"200", -300}}, "ONE");
  fx.add_entry("A002", {{"300", 400}, {"400", -400}}, "TWO");
  write();
  const std::string sorted = testkit::read_host_file(host("CHART"));
  const auto r = [&sorted](std::size_t n) {
    return sorted.substr(n * data::kChartRecordLength, data::kChartRecordLength);
  };
  data::ChartRecord again;
  data::decode_chart(r(0), again);
  again.Title = "Second 110";
  again.WorkPaperRef = "WP-2";
  const struct {
    const char* chart_is;
    std::string chart;
    int accounts;
  } cases[] = {
      {"sorted", sorted, 4},
      {"out of order", r(3) + r(0) + r(2) + r(1), 4},
      {"reversed", r(3) + r(2) + r(1) + r(0), 4},
      {"with a number twice", r(0) + data::encode_chart(again) + r(1) + r(3), 4},
      {"shorter than its count", r(0) + r(1), 4},
      {"cut short in its last record", r(0) + r(1) + r(2).substr(0, 100), 3},
      {"longer than its count", sorted, 2},
      {"counted as empty", sorted, 0},
  };
  for (const auto& c : cases) {
    run("3N{ENTER}", 0, [&] {
      testkit::write_host_file(host("CHART"), c.chart);
      const consol::ConsFiles files(block);
      data::HeaderCounters header = files.read_header_counters();
      header[data::headr::Accounts] = c.accounts;
      ASSERT_TRUE(files.write_header_counters(header));
    });
    const consol::ConsChart chart(consol::ConsFiles(block).file("CHART"), c.accounts);
    const std::string printed = all();
    for (const char* number : {"110", "150", "200", "300", "400"}) {
      std::string title = "ACCOUNT UNDEFINED ", reference(6, ' ');
      if (const std::int64_t n = chart.find_account(number)) {
        const data::ChartRecord rec = chart.get_chart_account(n);
        title = rec.Title;
        reference = rec.WorkPaperRef;
      }
      const bool credit = std::string(number) == "200" || std::string(number) == "400";
      const std::string start = "\r\n" + std::string(18, ' ') + data::padded(number, 8);
      const std::size_t line = printed.find(start);
      ASSERT_NE(line, std::string::npos) << c.chart_is << " " << number;
      const std::string shown = printed.substr(line + 2, 81);
      EXPECT_EQ(shown.substr(credit ? 32 : 30, title.size()), title) << c.chart_is << " " << number;
      EXPECT_EQ(shown.substr(75, 6), reference) << c.chart_is << " " << number;
    }
    printer->output.clear();
  }
}

}  // namespace
