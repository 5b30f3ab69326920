// The client of LEADPRNT's tests: a posted chart with balance sheet, income
// statement, memo and odd accounts on two lead sheets, a fake printer, and
// the program run headless with the lines it printed.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chart/program_session.h"
#include "leadsheet/leadprnt.h"
#include "lib/frame.h"
#include "platform/printer.h"
#include "testkit/posted_client.h"
#include "testkit/screen.h"

namespace kova::testing_leadprnt {

// LPT1 that takes `good_sends` sends, then shows `fault` until mended.
class FaultyPrinter : public platform::PrinterDevice {
 public:
  std::uint8_t status() override { return failing() ? fault : platform::lpt::Ready; }
  bool send(std::string_view bytes) override {
    if (failing()) return false;
    ++sends;
    output += bytes;
    return true;
  }
  bool failing() const { return fault != platform::lpt::Ready && sends >= good_sends && !mended; }

  std::uint8_t fault = platform::lpt::Ready;
  int good_sends = 0;
  bool mended = false;
  int sends = 0;
  std::string output;
};

class LeadprntTest : public ::testing::Test {
 protected:
  LeadprntTest() {
    auto device = std::make_unique<FaultyPrinter>();
    printer = device.get();
    platform::set_printer(std::move(device));
  }
  ~LeadprntTest() override { platform::set_printer(nullptr); }

  // Cash and Receivable on lead sheet A, Payables and Sales on B, Equity
  // without a code, Rent on a code without an LDSHT record, an account of
  // no known type and a memo account on A.
  void standard_client() {
    auto& cash = fx.add_account("1000", "Cash", "AC", "A", "04", 10000);
    cash.History[0] = 9000;
    cash.ReportHistory = 9100;
    cash.TaxHistory = 9200;
    cash.WorkPaperRef = "A-1";
    cash.Remarks = "Count the cash";
    fx.add_account("1100", "Receivable", "AC", "A", "02", 5000);
    fx.add_account("2000", "Payables", "LC", "B", "24", -8000);
    fx.add_account("3000", "Equity", "RN", "", "", -7000);
    fx.add_account("4000", "Sales", "IN", "B", "50", -20000);
    fx.add_account("5000", "Rent", "EN", "ZZ", "60", 13000);
    fx.add_account("6000", "Odd", "XX", "", "", 0);
    fx.add_account("9000", "Memo", "MN", "A", "99", 777);
    fx.add_code(testkit::FixtureClient::kLeadSheets, "A", "Assets");
    fx.add_code(testkit::FixtureClient::kLeadSheets, "B", "Liabilities and sales");
    fx.add_entry("A001", {{"5000", 2500}, {"1000", -2500}}, "Rent accrued");
    fx.add_entry("A002", {{"1100", 300}, {"1000", -300}});
    fx.add_entry("R001", {{"2000", 1000}, {"4000", -1000}});
    testkit::write_posted(fx);
  }

  // The block LEADPOST hands on: the dates of the title lines set.
  lib::ChainBlock session() const {
    lib::ChainBlock b = fx.block();
    lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, b);
    return b;
  }

  testing_chart::Outcome run(lib::ChainBlock& block) {
    auto program = leadsheet::make_leadprnt();
    return testing_chart::run_program(*program, block);
  }

  // The printed bytes cut at each CR LF; a form feed stays in its line.
  std::vector<std::string> printed() const {
    std::vector<std::string> lines;
    const std::string& bytes = printer->output;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
  }
  // The printed line whose columns 1-8 (after any form feed) hold a reference.
  std::vector<std::string> lines_of(const std::string& reference) const {
    std::vector<std::string> out;
    for (std::string line : printed()) {
      if (!line.empty() && line[0] == '\f') line.erase(0, 1);
      if (line.compare(0, reference.size(), reference) == 0 &&
          (line.size() == reference.size() || line[reference.size()] == ' '))
        out.push_back(line);
    }
    return out;
  }
  // Columns a..b (from 1) of a line, blank-padded.
  static std::string cols(const std::string& line, int a, int b) {
    std::string padded = line;
    padded.resize(std::max<std::size_t>(padded.size(), static_cast<std::size_t>(b)), ' ');
    return padded.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
  }
  static int wait_showing(const testkit::KeyScript& keys, std::string_view text) {
    for (std::size_t w = 0; w < keys.waits(); ++w)
      if (keys.shows(w, text)) return static_cast<int>(w);
    return -1;
  }

  testkit::FixtureClient fx;
  FaultyPrinter* printer;
};

// Keys: item 1, then the options revised to the device, balance, mode and
// partial answer given, then Continue.
inline std::string options_keys(char device, char balance, char mode, char partial = 'N') {
  return std::string("1R") + device + balance + mode + partial;
}
// The report to the printer with the defaults: balance 2, lead sheet totals.
inline const char* kDefaultPrint = "1{ENTER}";

}  // namespace kova::testing_leadprnt
