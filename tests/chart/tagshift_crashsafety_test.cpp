// Each change of TAGSHIFT killed at each of its file changes in turn (whole,
// and with that write torn): at the next opening of the client the files are
// the old ones or the new ones.
#include <gtest/gtest.h>

#include "data/codefile.h"
#include "data/header.h"
#include "lib/frame.h"
#include "setup_fixture.h"
#include "tagshift_session.h"
#include "testkit/crashpoints.h"
#include "testkit/fixture_client.h"

using namespace kova;
using testing_chart::run_tagshift;
using testkit::FixtureClient;

namespace {

// What the next start of a program does with the client: the frame opens
// it (a message takes a key).
void reopen(const lib::ChainBlock& client) {
  testkit::KeyScript keys("xxxx");
  lib::ChainBlock block = client;
  lib::Frame frame(block);
  try {
    frame.startup();
  } catch (const platform::ScriptEnded&) {
  }
}

// TAGSHIFT entered with the hand-over and the keys, in the child.
std::function<void()> tagshift(const lib::ChainBlock& client, std::string handover,
                               std::string keys) {
  return [client, handover, keys] {
    testkit::KeyScript typed(keys);
    lib::ChainBlock block = client;
    run_tagshift(block, handover);
  };
}

void expect_old_or_new(const std::filesystem::path& folder, const std::function<void()>& op,
                       const lib::ChainBlock& client) {
  const auto report = testkit::crash_every_point(folder, op, [&] { reopen(client); });
  EXPECT_GT(report.points, 3);
  EXPECT_EQ(report.damaged_at, 0)
      << (report.torn ? "torn at " : "at ") << report.damaged_at << ": " << report.difference;
}

class TagshiftCrashSafety : public ::testing::Test {
 protected:
  TagshiftCrashSafety() {
    fx.client.TaxService = "TLSCORP ";
    for (int i = 0; i < 6; ++i) {
      auto& a = fx.add_account(std::to_string(1000 + i), "Account", i % 2 ? "IN" : "AC", "A", "04",
                               100.0 * i);
      a.Tax = 7.0 * i;
      a.TaxCode = i % 3 ? "A-1" : "A-2";
    }
    fx.add_code(FixtureClient::kTaxCodes, "A-1", "Old");
    fx.write();
    fx.write_program_file("TAXCONV.SYS", "x,A-1,y,P-1,e,f,One\r\nx,A-2,y,P-2,e,f,Two\r\n");
    fx.write_program_file("TLSPART.SYS",
                          data::encode_code("P-1", "Partner one") + data::encode_code("P-2", "Two"));
  }

  std::filesystem::path folder() const { return fx.host("CHART").parent_path(); }

  FixtureClient fx;
};

TEST_F(TagshiftCrashSafety, CopiesOfGroupingCodesAndBalances) {
  const lib::ChainBlock client = fx.block();
  expect_old_or_new(folder(), tagshift(client, "", "21{ENTER}9{ENTER}{ENTER}"), client);
  expect_old_or_new(folder(), tagshift(client, "", "134{ENTER}1{ENTER}{ENTER}"), client);
}

TEST_F(TagshiftCrashSafety, TheTaxCodeConversion) {
  const lib::ChainBlock client = fx.block();
  for (const char* keys : {"4{ENTER}{ENTER}", "4N{ENTER}", "7{ENTER}{ENTER}"})
    expect_old_or_new(folder(), tagshift(client, "TAXCONV", keys), client);
}

class SetupCrashSafety : public testing_chart::SetupFixture {};

TEST_F(SetupCrashSafety, ASetUpFromAnExistingClientAndOfTheClientItself) {
  for (const char* ext : {".DEF", ".ABC"}) {
    lib::ChainBlock client = fx.block();
    client.ClientExt = ext;
    expect_old_or_new(folder(), tagshift(client, "EXIST", "x{ENTER}BETA CO{ENTER}{ENTER}"), client);
  }
}

}  // namespace
