// The reports menu's start of the statement generator, and REPLAY.
#include <gtest/gtest.h>

#include "lib/frame_fixture.h"
#include "lib/kchain.h"
#include "platform/process.h"
#include "suite/fsgstart.h"
#include "suite/replay.h"
#include "suite/reports.h"
#include "testkit/screen.h"

using kova::testkit::KeyScript;
namespace platform = kova::platform;
namespace data = kova::data;

namespace {

// A session with the client ACME, an empty GENDF.EXE in the program folder and a program catalogue
// that answers yes to every name.
class StatementGeneratorStart : public kova::testing_frame::FrameTest {
 protected:
  StatementGeneratorStart() {
    write_client("ACME");
    kova::testkit::write_host_file(program_file("GENDF.EXE"), "");
    kova::lib::set_program_catalogue([](const std::string&) { return true; });
  }
  ~StatementGeneratorStart() override { kova::lib::set_program_catalogue({}); }
};

}  // namespace

TEST_F(StatementGeneratorStart, TheReportsMenuWritesCommonSysAndChainsToGendf) {
  block.ClientName = "ACME";
  block.ClientCode3 = "XYZ";
  block.PrinterCode = "\\27E";
  block.MenuFg = 14;
  block.MenuBg = 2;
  // A leftover task, so that the empty hand-over checked below must come from the menu.
  block.HandOver = "AT";
  KeyScript keys("F");
  std::string chained;
  // A chain leaves run() as an exception. If the menu simply returned, the name would stay empty
  // and the check below would fail.
  try {
    kova::suite::make_reports()->run(block, {});
  } catch (const platform::ChainRequest& r) {
    chained = r.program;
  }
  EXPECT_EQ(chained, "GENDF");
  EXPECT_EQ(block.StartMarker, "PASSED");
  EXPECT_EQ(block.HandOver, "");
  // The file is read back from the root of C: and decoded, so the checks cover what was written to
  // disk, not only the block in memory.
  const data::CommonSys c =
      data::decode_common_sys(kova::testkit::read_host_file(drives.host('C', "COMMON.SYS")));
  EXPECT_EQ(c.ProgramDirectory, "C:\\KOVA\\");
  EXPECT_EQ(c.DataDirectory, "C:\\KOVA\\DATA\\");
  EXPECT_EQ(c.ClientExtension, ".ABC");
  EXPECT_EQ(c.Text2, "ACME");
  EXPECT_EQ(c.PrinterSetup, "\\27E");
  EXPECT_EQ(data::screen_word(c, data::kStartFlagWord), 1);
  // Normal text, then the menus' pair in words 8 and 9.
  EXPECT_EQ(data::screen_word(c, 2), block.NormalFg);
  EXPECT_EQ(data::screen_word(c, 3), block.NormalBg);
  EXPECT_EQ(data::screen_word(c, 8), 14);
  EXPECT_EQ(data::screen_word(c, 9), 2);
}

TEST_F(StatementGeneratorStart, ReplayOpensTheMainMenuOnTheSessionsClient) {
  // Both fields start with the opposite of what is expected, so REPLAY must set the one and clear
  // the other.
  block.StartMarker.clear();
  block.HandOver = "X";
  EXPECT_THROW(
      {
        try {
          kova::suite::make_replay()->run(block, {});
        } catch (const platform::ChainRequest& r) {
          EXPECT_EQ(r.program, "KOVA4");
          // Thrown again so that the outer check sees it; a run that returns without a chain then
          // fails as well.
          throw;
        }
      },
      platform::ChainRequest);
  EXPECT_EQ(block.StartMarker, "PASSED");
  EXPECT_EQ(block.HandOver, "");
  EXPECT_EQ(block.ClientExt, ".ABC");
  // Started by hand, without a session: KOVA4 starts one.
  kova::lib::ChainBlock fresh;
  EXPECT_THROW(kova::suite::make_replay()->run(fresh, {}), platform::ChainRequest);
  // The chain happens here too, but the marker stays empty, which sets this start apart from one
  // within a session.
  EXPECT_EQ(fresh.StartMarker, "");
}
