/*
 * Checks that the testkit's write_posted leaves the same bytes as a real posting, since the report
 * tests print from files made that way. Two clients are filled alike: one is written unposted and
 * run through post_lead_sheets, the other goes through write_posted, and four of their files are
 * compared.
 */
#include "testkit/posted_client.h"

#include <gtest/gtest.h>

#include "data/chart.h"
#include "leadsheet/posting.h"

using namespace kova;

namespace {

// The testkit's posted client holds the bytes a posting writes.
TEST(PostedFixture, LeavesTheFilesAsPostingDoes) {
  // The odd cases are here on purpose: a code without a lead sheet record, an unknown type, a line
  // on an account the chart lacks, and two lines of one entry on 4000.
  auto make = [](testkit::FixtureClient& fx) {
    fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    fx.add_account("1100", "Receivable", "AC", "A", "02", 5000);
    fx.add_account("2000", "Payables", "LC", "B", "24", -8000);
    fx.add_account("4000", "Sales", "IN", "B", "50", -20000);
    fx.add_account("5000", "Rent", "EN", "ZZ", "60", 13000);
    fx.add_account("9000", "Memo", "MN", "A", "99", 777);
    fx.add_account("9500", "Odd", "XX", "", "", 0);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
    fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Liabilities");
    fx.add_entry("A001", {{"5000", 2500}, {"1000", -2500}});
    fx.add_entry("A002", {{"7777", 300}});
    fx.add_entry("R001", {{"2000", 1000}, {"4000", -600}, {"4000", -400}});
    fx.add_entry("T001", {{"1100", 50}, {"1000", -50}});
  };
  testkit::FixtureClient posted, fixture;
  make(posted);
  make(fixture);
  // The files must exist first, because the posting's client, header and chart are read from them.
  fixture.write();
  data::ClientRecord client = fixture.read_client();
  data::HeaderCounters header = fixture.read_header();
  platform::RecordFile chart(fixture.dos_name("CHART"), data::kChartRecordLength);
  leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fixture.ext(), chart, client,
                                  header};
  leadsheet::PostingWarnings warned;
  ASSERT_EQ(leadsheet::post_lead_sheets(target, warned, {}).status,
            leadsheet::PostingStatus::Posted);
  testkit::write_posted(posted);
  for (const char* stem : {"CHART", "TYPLK", "TRLNK", "LDSHT"})
    EXPECT_EQ(testkit::read_host_file(posted.host(stem)), testkit::read_host_file(fixture.host(stem)))
        << stem;
}

}  // namespace
