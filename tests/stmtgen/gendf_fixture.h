// GENDF run for tests: a fixture client with COMMON.SYS (start flag 1
// unless a test sets another), errfile.dat and REPLAY's program file, and a
// run of the program on a key script that tells how it ended.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/commonsys.h"
#include "data/reportfile.h"
#include "platform/process.h"
#include "stmtgen/gendf.h"
#include "stmtgen/messages.h"
#include "stmtgen/stmtgen_fixture.h"
#include "testkit/screen.h"

namespace kova::stmtgen::test {

class GendfTest : public ::testing::Test {
 protected:
  enum class Ended { Replay, Returned, ScriptRanOut };

  void SetUp() override {
    fx.write();
    write_config(1);
    testkit::write_host_file(fx.program_host("ERRFILE.DAT"), errfile_text());
    testkit::write_host_file(fx.program_host("REPLAY.EXE"), "REPLAY");
  }
  void write_config(std::int16_t start_flag, const std::string& ext = ".ABC") {
    data::CommonSys c = fixture_config(fx);
    c.ClientExtension = ext;
    for (int w = 0; w < 16; ++w) c.ScreenWords[static_cast<std::size_t>(w)] = w % 2 ? 1 : 7;
    c.ScreenWords[data::kStartFlagWord] = start_flag;
    testkit::write_host_file(fx.drives().host('C', "COMMON.SYS"), data::encode_common_sys(c));
  }

  // Runs GENDF with its words on the keys of `script`.
  Ended run(const testkit::KeyScript&, const std::vector<std::string>& words = {}) {
    try {
      gendf_main(words);
    } catch (const platform::StartRequest& r) {
      EXPECT_EQ(r.program, "REPLAY");
      EXPECT_TRUE(r.words.empty());
      return Ended::Replay;
    } catch (const platform::ScriptEnded&) {
      return Ended::ScriptRanOut;
    }
    return Ended::Returned;
  }

  std::filesystem::path data_host(const std::string& name) const {
    return fx.host("CHART").parent_path() / name;
  }
  std::string file(const std::string& name) const {
    return std::filesystem::exists(data_host(name)) ? testkit::read_host_file(data_host(name))
                                                    : std::string();
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(data_host(name)); }
  data::ReportSetup setup(const std::string& name = "BAL1ST.ABC") const {
    return data::decode_setup(file(name));
  }
  // The line numbers and types of a line file's slots with their counts
  // of descriptions, as "10B0 20T2".
  std::string line_slots(const std::string& name = "BAL1LN.ABC") const {
    const std::string bytes = file(name);
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += data::kLineSlotLength) {
      const data::ReportLine l =
          data::decode_report_line(bytes.substr(at, data::kLineRecordLength), 0);
      out += (out.empty() ? "" : " ") + std::to_string(l.Number) + l.Type +
             std::to_string(l.DescCount);
    }
    return out;
  }
  // The keys and texts of a description file's slots, as "10A:text".
  std::string desc_slots(const std::string& name = "BAL1DS.ABC") const {
    const std::string bytes = file(name);
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += data::kDescRecordLength) {
      const data::ReportDescription d =
          data::decode_report_desc(bytes.substr(at, data::kDescRecordLength));
      out += (out.empty() ? "" : " ") + std::to_string(d.Line) + d.Letter + ":" + d.Text;
    }
    return out;
  }
  // Whether any wait showed the text on row 25, the message line.
  static bool said(const testkit::KeyScript& keys, std::string_view text) {
    for (std::size_t i = 0; i < keys.waits(); ++i)
      if (keys.row(i, 25).find(text) != std::string::npos) return true;
    return false;
  }
  static bool showed(const testkit::KeyScript& keys, std::string_view text) {
    for (std::size_t i = 0; i < keys.waits(); ++i)
      if (keys.shows(i, text)) return true;
    return false;
  }

  // Writes a report's setup as a finished setup run leaves it.
  void write_report(const std::string& name, char code_type, const std::string& description) {
    data::ReportSetup s;
    s.CodeType = code_type;
    s.StatementType = 'B';
    s.HeaderControl = 'E';
    s.TopMargin = 6;
    s.LeftMargin = 12;
    s.UnderlineArea = 'U';
    s.Description = description;
    testkit::write_host_file(data_host(name + "ST.ABC"), data::encode_setup(s));
  }

  testkit::FixtureClient fx;
};

// The keys that create report BAL1 in Select Report at start: the data
// directory kept, name BAL1, extension ABC kept, the description, Continue.
inline const char* const kNewBal1 = "{ENTER}BAL1{ENTER}{ENTER}Balance Sheet{ENTER}c";

}  // namespace kova::stmtgen::test
