// A statement generator session for tests: a fixture client with its
// COMMON.SYS in the current directory, the programs' file-error trap, and a
// data-file layer that has read the configuration, the client file and
// the chart header, with its directory on the client's data folder.
#pragma once

#include <gtest/gtest.h>

#include "data/commonsys.h"
#include "stmtgen/datafile.h"
#include "stmtgen/filetrap.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

namespace kova::stmtgen::test {

inline data::CommonSys fixture_config(const testkit::FixtureClient& fx) {
  data::CommonSys c;
  c.ProgramDirectory = testkit::FixtureClient::kProgramPath;
  c.DataDirectory = testkit::FixtureClient::kDataPath;
  c.ClientExtension = fx.ext();
  return c;
}

class StmtgenTest : public ::testing::Test {
 protected:
  // Writes the client's files and COMMON.SYS, then starts the layer as the
  // programs do.
  void start() {
    fx.write();
    testkit::write_host_file(fx.drives().host('C', "COMMON.SYS"),
                             data::encode_common_sys(fixture_config(fx)));
    ASSERT_EQ(files.read_common_sys(), 0);
    files.directory = files.config.DataDirectory;
    files.read_client_file();
    files.open_data_file(ftype::Header);
    files.read_data_record(ftype::Header, 0);
    files.close_data_file(ftype::Header);
  }
  // Opens report `name` with extension "ABC" in the data folder.
  void open_report(const std::string& name = "BAL1") {
    files.set_report_name(name);
    files.report_extension = "ABC";
    for (int type : {ftype::Setup, ftype::Lines, ftype::Descs})
      ASSERT_EQ(files.open_data_file(type), 0);
    files.read_data_record(ftype::Setup, 0);
  }
  std::string report_bytes(const std::string& file) const {
    return testkit::read_host_file(fx.host(file).parent_path() / file);
  }

  testkit::FixtureClient fx;
  SkipFileErrors trap;
  DataFiles files;
};

}  // namespace kova::stmtgen::test
