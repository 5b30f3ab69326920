// GENRN run for tests: a fixture client with COMMON.SYS and errfile.dat, a
// report written straight into its files, and a run of the program on its
// words and a key script that tells how it ended.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/commonsys.h"
#include "data/reportfile.h"
#include "platform/process.h"
#include "stmtgen/genrn.h"
#include "stmtgen/messages.h"
#include "stmtgen/stmtgen_fixture.h"
#include "testkit/screen.h"

namespace kova::stmtgen::test {

// A report line: number, type, description, ranges (start, end, operator).
inline data::ReportLine report_line(std::int16_t number, char type, std::string description,
                                    std::vector<std::array<std::string, 3>> ranges = {},
                                    char underline = 'N', std::int16_t advance = 1) {
  data::ReportLine l;
  l.Number = number;
  l.Type = type;
  l.NormalBalance = 'D';
  l.Description = std::move(description);
  l.Advance = advance;
  l.Underline = underline;
  l.DollarSign = 'N';
  for (std::size_t k = 0; k < ranges.size() && k < 5; ++k) {
    l.Ranges[k] = {ranges[k][0], ranges[k][1]};
    l.Operators[k] = ranges[k][2].empty() ? '+' : ranges[k][2][0];
  }
  return l;
}

class GenrnTest : public ::testing::Test {
 protected:
  struct Ended {
    std::string program;              // "GENDF", or empty after an end code
    std::vector<std::string> words;
    int code = -1;                    // the end code, -1 when GENDF was started
  };

  void SetUp() override {
    data::CommonSys c = fixture_config(fx);
    for (int w = 0; w < 16; ++w) c.ScreenWords[static_cast<std::size_t>(w)] = w % 2 ? 1 : 7;
    c.PrinterSetup = printer_setup;
    testkit::write_host_file(fx.drives().host('C', "COMMON.SYS"), data::encode_common_sys(c));
    testkit::write_host_file(fx.program_host("ERRFILE.DAT"), errfile_text());
    setup.CodeType = '1';
    setup.StatementType = 'I';
    setup.HeaderControl = 'F';
    setup.UnderlineArea = 'N';
    setup.ColumnContents[0] = "1";
  }

  // Writes the client and the report BAL1.ABC.
  void write_report() {
    // A report needs an account to select.
    if (fx.accounts.empty()) account("9000", "EN", "90", "", 0);
    fx.write();
    setup.LineCount = static_cast<std::int16_t>(lines.size());
    setup.DescCount = static_cast<std::int16_t>(descs.size());
    testkit::write_host_file(data_host("BAL1ST.ABC"), data::encode_setup(setup));
    std::string bytes;
    for (const data::ReportLine& l : lines) {
      std::string slot = data::encode_report_line(l);
      slot.resize(data::kLineSlotLength, ' ');
      bytes += slot;
    }
    testkit::write_host_file(data_host("BAL1LN.ABC"), bytes);
    std::string d;
    for (const data::ReportDescription& r : descs) d += data::encode_report_desc(r);
    testkit::write_host_file(data_host("BAL1DS.ABC"), d);
  }

  // The ten words of a run of BAL1.ABC with output `output`.
  static std::vector<std::string> words(const std::string& output = "DOUT",
                                        const std::string& partial = "0",
                                        const std::string& end = "0",
                                        const std::string& pennies = "N",
                                        const std::string& rounding = "0",
                                        const std::string& audit = "N",
                                        const std::string& flags = "NN") {
    return {"BAL1", "ABC", partial, end, "Y", output, pennies, rounding, audit,
            flags + testkit::FixtureClient::kDataPath};
  }

  Ended run(testkit::KeyScript& keys, const std::vector<std::string>& w) {
    Ended e;
    try {
      genrn_main(w);
    } catch (const platform::StartRequest& r) {
      e.program = r.program;
      e.words = r.words;
    } catch (const platform::EndRequest& r) {
      e.code = r.code;
    } catch (const platform::ScriptEnded&) {
      // The screen at the wait that found the script run out, for the
      // failure message.
      e.program = "script ended:";
      for (int r = 1; r <= 25 && keys.waits() > 0; ++r)
        e.program += "\n" + keys.row(keys.waits() - 1, r);
    }
    return e;
  }

  std::filesystem::path data_host(const std::string& name) const {
    return fx.host("CHART").parent_path() / name;
  }
  std::string file(const std::string& name) const {
    return std::filesystem::exists(data_host(name)) ? testkit::read_host_file(data_host(name))
                                                    : std::string();
  }
  // The disk file's lines, split at CR LF, trailing blanks removed.
  std::vector<std::string> out_lines(const std::string& name = "OUT.PRN") const {
    std::vector<std::string> out;
    const std::string text = file(name);
    std::size_t at = 0;
    while (at <= text.size()) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      std::string l = text.substr(at, end - at);
      while (!l.empty() && l.back() == ' ') l.pop_back();
      out.push_back(l);
      at = end + 2;
    }
    return out;
  }
  static bool said(const testkit::KeyScript& keys, std::string_view text) {
    for (std::size_t i = 0; i < keys.waits(); ++i)
      if (keys.row(i, 25).find(text) != std::string::npos) return true;
    return false;
  }
  data::ChartRecord& account(std::string number, std::string type, std::string lead,
                             std::string subcode, double book_cents) {
    data::ChartRecord& r = fx.add_account(std::move(number), "Account", std::move(type),
                                          std::move(lead), "", book_cents);
    r.Subcode = std::move(subcode);
    return r;
  }

  testkit::FixtureClient fx;
  std::string printer_setup;
  data::ReportSetup setup;
  std::vector<data::ReportLine> lines;
  std::vector<data::ReportDescription> descs;
};

}  // namespace kova::stmtgen::test
