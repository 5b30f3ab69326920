// GENDF run for tests: a fixture client with COMMON.SYS (start flag 1
// unless a test sets another), errfile.dat and REPLAY's program file, and a
// run of the program on a key script that tells how it ended.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/commonsys.h"
#include "data/reportfile.h"
#include "data/rollback.h"
#include "platform/process.h"
#include "stmtgen/gendf.h"
#include "stmtgen/messages.h"
#include "stmtgen/stmtgen_fixture.h"
#include "testkit/crashpoints.h"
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

  // A line of a report file: its number, type, description and count of
  // additional descriptions.
  static data::ReportLine report_line(int number, char type, const std::string& text,
                                      int descs = 0) {
    data::ReportLine l;
    l.Number = static_cast<std::int16_t>(number);
    l.Type = type;
    l.Description = text;
    l.DescCount = static_cast<std::int16_t>(descs);
    return l;
  }
  // Writes a report's line file (slots of 192 bytes, the last ending with
  // its record) and description file as given, and the counts of the
  // setup, when given, else the numbers of records written.
  void write_lines(const std::string& name, const std::vector<data::ReportLine>& lines,
                   const std::vector<data::ReportDescription>& descs, int line_count = -1,
                   int desc_count = -1) {
    std::string ln;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ln.resize(i * data::kLineSlotLength, '\0');
      ln += data::encode_report_line(lines[i]);
    }
    std::string ds;
    for (const data::ReportDescription& d : descs) ds += data::encode_report_desc(d);
    testkit::write_host_file(data_host(name + "LN.ABC"), ln);
    testkit::write_host_file(data_host(name + "DS.ABC"), ds);
    data::ReportSetup s = setup(name + "ST.ABC");
    s.LineCount = static_cast<std::int16_t>(line_count < 0 ? lines.size() : line_count);
    s.DescCount = static_cast<std::int16_t>(desc_count < 0 ? descs.size() : desc_count);
    testkit::write_host_file(data_host(name + "ST.ABC"), data::encode_setup(s));
  }

  // Ends `op` at each of its writes in turn, whole and torn: after the
  // journal is played back the data folder holds the old files or the new.
  void expect_crash_safe(const std::function<void()>& op) {
    const auto report = testkit::crash_every_point(data_host("CHART.ABC").parent_path(), op, [] {
      data::recover_client_files(testkit::FixtureClient::kDataPath, ".ABC");
    });
    EXPECT_GE(report.points, 3);
    EXPECT_EQ(report.damaged_at, 0) << (report.torn ? "torn at " : "at ") << report.damaged_at
                                    << ": " << report.difference;
  }

  testkit::FixtureClient fx;
};

// A field's text typed over what it shows (a text that fills the field
// ends it).
inline std::string typed_over(const std::string& text, int width) {
  std::string keys = "{HOME}";
  for (int i = 0; i < width; ++i) keys += "{DEL}";
  return keys + text + (text.size() < static_cast<std::size_t>(width) ? "{ENTER}" : "");
}

// The keys that create report BAL1 in Select Report at start: the data
// directory kept, name BAL1, extension ABC kept, the description, Continue.
inline const char* const kNewBal1 = "{ENTER}BAL1{ENTER}{ENTER}Balance Sheet{ENTER}c";

}  // namespace kova::stmtgen::test
