// A client for the report output tests: the fixture client with its dates
// in the chain block, and the lines a report left in a ".PRN" file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lib/frame.h"
#include "platform/printer.h"
#include "testkit/fixture_client.h"
#include "testkit/tempdir.h"

namespace kova::testing_output {

struct OutputClient {
  OutputClient() {
    fx.client.Address1 = "12 HIGH STREET";
    fx.client.Address2 = "SUITE 4";
    fx.client.Address3 = "SPRINGFIELD";
    fx.client.ClientNumber = "CL-000042";
  }
  // The block of a session on the client, with the dates of its title lines.
  lib::ChainBlock session() {
    fx.write();
    lib::ChainBlock b = fx.block();
    lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, b);
    return b;
  }
  std::string prn(const std::string& name) const {
    return testkit::read_host_file(fx.drives().host('C', "KOVA/DATA/" + name + ".PRN"));
  }

  testkit::FixtureClient fx;
};

// A fake printer in the given state, installed as LPT1.
inline platform::FakePrinter& fake_printer(std::uint8_t status = platform::lpt::Ready) {
  auto fake = std::make_unique<platform::FakePrinter>();
  fake->set_status(status);
  platform::FakePrinter& ref = *fake;
  platform::set_printer(std::move(fake));
  return ref;
}

// The bytes of a ".PRN" file cut at each CR LF; what follows the last one
// (a form feed, say) is the last element.
inline std::vector<std::string> prn_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  lines.push_back(bytes.substr(start));
  return lines;
}

// A text from a column (from 1) of a printed line.
inline std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

}  // namespace kova::testing_output
