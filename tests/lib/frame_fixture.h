// A session on a temporary home: the programs in C:\KOVA\, the client .ABC
// in C:\KOVA\DATA\, and the block a program receives from a chain.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/client.h"
#include "lib/chainblock.h"
#include "testkit/tempdir.h"

namespace kova::testing_frame {

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    std::filesystem::create_directories(drives.host('C', "KOVA/DATA"));
    block.ProgramPath = "C:\\KOVA\\";
    block.DataPath = "C:\\KOVA\\DATA\\";
    block.ClientExt = ".ABC";
    block.StartMarker = "PASSED";
  }

  void write_client(const std::string& name, const std::string& fye = "123199",
                    const std::string& run = "011500") {
    data::ClientRecord rec;
    rec.Name = name;
    rec.FiscalYearEnd = fye;
    rec.RunDate = run;
    ASSERT_TRUE(data::write_client_record("C:\\KOVA\\DATA\\CLIEN.ABC", rec, "   "));
  }

  std::filesystem::path data_file(const std::string& name) const {
    return drives.host('C', "KOVA/DATA/" + name);
  }
  std::filesystem::path program_file(const std::string& name) const {
    return drives.host('C', "KOVA/" + name);
  }

  testkit::TempDrives drives;
  lib::ChainBlock block;
};

}  // namespace kova::testing_frame
