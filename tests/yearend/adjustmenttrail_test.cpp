// The audit trail: the HISTORICAL VALUE ADJUSTMENT report as the printer
// gets it, the trail file's numbers, and the reading of damaged files.
#include "yearend/adjustmenttrail.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "history_session.h"
#include "lib/frame.h"
#include "lib/numbermask.h"

using namespace kova;
using yearend::HistoryKind;
using yearend::PendingChange;

namespace {

class AuditReport : public testing_history::HistoryTest {
 protected:
  void start(const std::string& name = "FIXTURE CLIENT") {
    fx.client.Name = name;
    fx.write();
    block = fx.block();
    script = std::make_unique<testing_history::EscWhilePrinting>("");
    frame.emplace(block);
    frame->startup();
    run_state.kind_title = "ADJUSTED BALANCES";
  }
  // A change of account 1000 in years 1 to `years`, each by one cent.
  PendingChange change(int years) const {
    PendingChange c;
    c.record = 1;
    c.rec = fx.accounts[0];
    data::pad_chart_texts(c.rec);
    c.year_end = {"123198", "123197", "123196", "123195", "      ", "      "};
    c.take_record_values();
    c.chosen_year = 1;
    c.year = years;
    for (int k = 0; k < years; ++k) c.fresh[static_cast<std::size_t>(k)] += 1;
    c.entry_state = 2;
    return c;
  }
  std::vector<std::string> printed_lines() const {
    std::vector<std::string> lines;
    std::string text = fake->output();
    std::size_t pos = 0, end;
    while ((end = text.find("\r\n", pos)) != std::string::npos) {
      lines.push_back(text.substr(pos, end - pos));
      pos = end + 2;
    }
    return lines;
  }

  std::optional<lib::Frame> frame;
  yearend::HistoryRun run_state;
};

TEST_F(AuditReport, TheFirstPageHeadHasNoFormFeedAndCentresHalvesToEven) {
  // 13 characters: (128 - 13) / 2 = 57.5 goes to 58.
  start("ACME  LIMITED");
  yearend::AuditReport report(*frame, run_state);
  report.print_audit_page_head();
  const auto lines = printed_lines();
  ASSERT_EQ(lines.size(), 12u);  // the next line is line 13
  EXPECT_EQ(fake->output().substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(lines[2], std::string(57, ' ') + "ACME  LIMITED");
  const std::string run_date =
      "RUN DATE :  01/15/00          12/31/99              ADJUSTED BALANCES      PAGE  1";
  EXPECT_EQ(
      lines[4],
      std::string(static_cast<std::size_t>(lib::page_title_column(run_date) - 6), ' ') + run_date);
  // 53 characters: 37.5 goes to 38.
  EXPECT_EQ(lines[6],
            std::string(37, ' ') + "H I S T O R I C A L   V A L U E   A D J U S T M E N T");
  const std::size_t heading = lines[8].find("Account");
  EXPECT_EQ(heading,
            static_cast<std::size_t>(lib::page_title_column(lines[8].substr(heading)) - 1));
  EXPECT_EQ(lines[9].find("Number"), heading);
  // Centred at column 20, printed from 21.
  EXPECT_EQ(lines[10], std::string(20, ' ') + std::string(88, '-'));
  EXPECT_EQ(run_state.line_count, 13);
  EXPECT_EQ(run_state.page, 1);
}

TEST_F(AuditReport, ANewPageStartsWhenTheAccountsYearsWouldPassLine64) {
  start();
  struct Case {
    int line_count;
    bool new_page;
  };
  for (const Case c : {Case{60, false}, Case{61, true}}) {
    SCOPED_TRACE(c.line_count);
    fake = nullptr;
    auto printer = std::make_unique<platform::FakePrinter>();
    fake = printer.get();
    platform::set_printer(std::move(printer));
    run_state.line_count = c.line_count;
    yearend::AuditReport report(*frame, run_state);
    EXPECT_TRUE(report.print_adjustment_audit(change(3)));
    EXPECT_EQ(fake->output().starts_with("\f"), c.new_page);
    EXPECT_EQ(run_state.line_count, c.new_page ? 13 + 4 : c.line_count + 4);
  }
}

TEST_F(AuditReport, ChangedYearsPrintOnTheAccountLineAndBelowItAtColumn67) {
  start();
  run_state.line_count = 13;
  yearend::AuditReport report(*frame, run_state);
  PendingChange c = change(3);
  c.fresh[1] = c.present[1];  // year 2 unchanged: not printed
  EXPECT_TRUE(report.print_adjustment_audit(c));
  const auto lines = printed_lines();
  ASSERT_EQ(lines.size(), 3u);
  const std::string account = std::string(20, ' ') + "1000        CASH IN BANK";
  EXPECT_EQ(lines[0], account + std::string(66 - account.size(), ' ') + "12/31/98" +
                          lib::format_cents(10000) + "  " + lib::format_cents(10001));
  EXPECT_EQ(lines[1],
            std::string(66, ' ') + "12/31/96" + lib::format_cents(0) + "  " + lib::format_cents(1));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(run_state.line_count, 16);
}

TEST_F(AuditReport, AReportHistoryChangePrintsItsValuesFromColumn77) {
  start();
  run_state.kind = HistoryKind::Report;
  run_state.line_count = 13;
  yearend::AuditReport report(*frame, run_state);
  PendingChange c = change(1);
  c.fresh = c.present;
  c.fresh_report = 42;
  EXPECT_TRUE(report.print_adjustment_audit(c));
  const auto lines = printed_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(66, 8), "12/31/98");
  EXPECT_EQ(lines[0].substr(76), lib::format_cents(10000) + "  " + lib::format_cents(42));
}

TEST_F(AuditReport, AnAccountShownButNotChangedPrintsNothingButAPageHeadMayComeFirst) {
  start();
  yearend::AuditReport report(*frame, run_state);
  PendingChange c = change(1);
  c.fresh = c.present;
  EXPECT_FALSE(report.print_adjustment_audit(c));
  EXPECT_EQ(printed_lines().size(), 12u);  // the head of the run's first page
  c.entry_state = 1;
  EXPECT_FALSE(report.print_adjustment_audit(c));
  EXPECT_EQ(printed_lines().size(), 12u);
}

TEST(TrailNumbers, AreTheShortestDigitsWithoutAZeroBeforeThePoint) {
  const std::pair<double, const char*> cases[] = {{100, "100"},
                                                  {-250, "-250"},
                                                  {2.5, "2.5"},
                                                  {0.4, ".4"},
                                                  {-0.5, "-.5"},
                                                  {0, "0"},
                                                  {123456789012.0, "123456789012"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(yearend::number_text(value), text);
  EXPECT_EQ(yearend::text_value("1O0"), 1);
  EXPECT_EQ(yearend::text_value("-"), 0);
  EXPECT_EQ(yearend::text_value(" 2.50"), 2.5);
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(TrailBlocks, ADamagedFileGivesTheBlocksBeforeTheDamage) {
  const std::string good = "1000\nCASH\n123198\n 100 \n 250 \n/\n";
  struct Case {
    const char* name;
    std::string text;
    std::size_t blocks;
  };
  const Case cases[] = {
      {"whole", good + good, 2},
      {"closing's first line", "JUNK\n" + good, 1},
      {"cut short", good + "2000\nPAYABLE\n123198\n 5 \n", 1},
      {"no slash", good + "2000\nPAYABLE\n123198\n 5 \n 6 \n2000\n", 1},
      {"more than six years",
       good + "2000\nPAYABLE\n" +
           [] {
             std::string t;
             for (int i = 0; i < 7; ++i) t += "123198\n 1 \n 2 \n";
             return t;
           }() +
           "/\n",
       1},
      {"no number", good + "2000\nPAYABLE\n123198\n ABC \n 6 \n/\n" + good, 1},
      {"only a title", "1000\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto blocks = yearend::read_trail_blocks(split(c.text));
    ASSERT_EQ(blocks.size(), c.blocks);
    if (c.blocks == 0) continue;
    EXPECT_EQ(blocks[0].rec.AccountNumber, "1000");
    EXPECT_EQ(blocks[0].year, 1);
    EXPECT_EQ(blocks[0].year_end[0], "123198");
    EXPECT_EQ(blocks[0].present[0], 100);
    EXPECT_EQ(blocks[0].fresh[0], 250);
  }
  std::string six = "1000\nCASH\n";
  for (int i = 0; i < 6; ++i) six += "12319" + std::to_string(i) + "\n 1 \n 2 \n";
  const auto blocks = yearend::read_trail_blocks(split(six + "/\n"));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].year, 6);
  EXPECT_EQ(blocks[0].year_end[5], "123195");
}

}  // namespace
