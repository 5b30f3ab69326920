// Opening a client mends a header that cannot be right and sorts a chart a
// Batch Add left out of order, before any program searches it.
#include <gtest/gtest.h>

#include "data/fields.h"
#include "data/header.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"
#include "testkit/screen.h"

using namespace kova;
using testkit::FixtureClient;

namespace {

struct Opened {
  data::HeaderCounters header;  // as the frame holds it
  std::string line25;           // the first message on line 25
  bool sorted = false;          // the sort's display was shown
};

// Opens the client in a frame of its own and reads what happened from the screens kept at each key
// wait. The four keys answer whatever messages stop the opening; with no message they stay unused.
Opened open_client(const FixtureClient& fx) {
  testkit::KeyScript keys("xxxx");
  lib::ChainBlock block = fx.block();
  lib::Frame frame(block);
  frame.startup();
  // The header is copied here because the frame ends with this function.
  Opened out{frame.header(), "", false};
  for (std::size_t w = 0; w < keys.waits(); ++w) {
    if (keys.shows(w, "Sort Complete")) out.sorted = true;
    if (out.line25.empty()) out.line25 = keys.row(w, 25);
  }
  return out;
}

void three_accounts(FixtureClient& fx) {
  fx.add_account("1000", "Cash");
  fx.add_account("2000", "Payables");
  fx.add_account("3000", "Sales");
  fx.write();
}

TEST(ChartOpening, AHeaderThatCannotBeRightIsCorrectedOnceAndWritten) {
  struct Case {
    const char* what;
    std::int16_t count;
    int header_bytes;  // -1: the file as written, 0: no HEADR at all
  } cases[] = {
      {"count far too large", 30000, -1}, {"count negative", -1, -1},
      {"count 32,767", 32767, -1},        {"HEADR missing", 3, 0},
      {"HEADR of 5 bytes", 3, 5},
  };
  for (const Case& c : cases) {
    FixtureClient fx;
    three_accounts(fx);
    data::HeaderCounters h = fx.read_header();
    h[data::headr::Accounts] = c.count;
    h[data::headr::LeadSheets] = 7;
    std::string bytes = data::encode_header(h);
    // A value of -1 leaves the encoded header whole and 5 cuts it short. In the two file cases the
    // count itself is 3 and right, so it is the missing or short file that brings the correction.
    if (c.header_bytes >= 0) bytes.resize(static_cast<std::size_t>(c.header_bytes));
    if (c.header_bytes == 0)
      std::filesystem::remove(fx.host("HEADR"));
    else
      testkit::write_host_file(fx.host("HEADR"), bytes);

    const Opened opened = open_client(fx);
    // The corrected count is the number of records in the chart, whatever the header claimed.
    EXPECT_EQ(opened.header[data::headr::Accounts], 3) << c.what;
    EXPECT_EQ(opened.line25.find("  CHART HEADER CORRECTED: 3 ACCOUNTS     Press any key"), 0u)
        << c.what << ": " << opened.line25;
    EXPECT_EQ(fx.read_header()[data::headr::Accounts], 3) << c.what;
    // The correction writes a whole header of 26 bytes, also where the file was gone or had 5.
    EXPECT_EQ(testkit::read_host_file(fx.host("HEADR")).size(), 26u) << c.what;
    // Once: the next opening finds nothing to say.
    EXPECT_EQ(open_client(fx).line25, "") << c.what;
  }
}

TEST(ChartOpening, AChartLeftOutOfOrderIsSortedBeforeAnythingSearchesIt) {
  FixtureClient fx;
  fx.add_account("1000", "Cash");
  fx.add_account("3000", "Sales");
  // These two stand behind the sorted 1000 and 3000 in the file, as accounts added at the end do.
  fx.add_account("0500", "Added last");
  fx.add_account("2000", "Added first");
  fx.write();
  const Opened opened = open_client(fx);
  EXPECT_TRUE(opened.sorted);
  std::vector<std::string> numbers;
  for (const auto& r : fx.read_chart(4)) numbers.emplace_back(data::trimmed(r.AccountNumber));
  EXPECT_EQ(numbers, (std::vector<std::string>{"0500", "1000", "2000", "3000"}));
  EXPECT_EQ(fx.read_header()[data::headr::Accounts], 4);
  // With no keys in the script a message would have nothing to answer it, so this second opening
  // must run through without a stop.
  testkit::KeyScript keys("");
  lib::ChainBlock block = fx.block();
  lib::Frame frame(block);
  EXPECT_NO_THROW(frame.startup()) << "a sorted chart opens without a word";
}

TEST(ChartOpening, AChangeACrashCutShortIsUndoneBeforeTheFilesAreRead) {
  FixtureClient fx;
  three_accounts(fx);
  // The bytes before the change, for comparing the whole file after the undo.
  const std::string chart = testkit::read_host_file(fx.host("CHART"));
  // A change killed before its commit: the chart and the header written.
  testkit::run_in_child(
      [&] {
        // The child leaves by _exit, which runs no destructors, so the scope neither commits nor
        // undoes anything itself. Its rollback file stays on disk for the next opening to find.
        data::RollbackScope scope("TEST", {fx.dos_name("CHART"), fx.dos_name("HEADR")});
        platform::RecordFile(fx.dos_name("CHART"), data::kChartRecordLength).put(1, "garbage");
        data::HeaderCounters h = fx.read_header();
        h[data::headr::Accounts] = 1;
        data::write_header_counters(fx.dos_name("HEADR"), h);
        ::_exit(9);
      },
      0, false);
  // Makes sure the change reached the disk; without this the checks below would also pass if
  // nothing had been written.
  ASSERT_EQ(fx.read_header()[data::headr::Accounts], 1);
  const Opened opened = open_client(fx);
  EXPECT_EQ(opened.header[data::headr::Accounts], 3);
  // The count is back at 3 before the header is checked, so no correction is announced.
  EXPECT_EQ(opened.line25, "");
  EXPECT_EQ(testkit::read_host_file(fx.host("CHART")), chart);
  // The rollback file goes once it is used, or a later opening would undo newer work.
  EXPECT_FALSE(std::filesystem::exists(fx.host("CHART").parent_path() / "ROLLBACK.ABC"));
}

}  // namespace
