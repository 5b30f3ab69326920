// Runs a printing chart program headless on a fixture client with a fake
// printer, and reads back what it printed: pages cut at each form feed,
// lines cut at each CR LF.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "leadsheet/posting.h"
#include "data/client.h"
#include "data/header.h"
#include "lib/frame.h"
#include "platform/printer.h"
#include "program_session.h"
#include "testkit/screen.h"

namespace kova::testing_chart {

inline platform::FakePrinter& install_fake_printer() {
  auto fake = std::make_unique<platform::FakePrinter>();
  platform::FakePrinter& ref = *fake;
  platform::set_printer(std::move(fake));
  return ref;
}

// The fixture as the lead sheet posting leaves it: TYPLK, the lead sheet
// chains and their LDSHT heads.
inline void post(testkit::FixtureClient& fx) {
  fx.write();
  platform::RecordFile chart(fx.dos_name("CHART"), data::kChartRecordLength);
  data::ClientRecord client = fx.read_client();
  data::HeaderCounters header = fx.read_header();
  leadsheet::PostingClient target{testkit::FixtureClient::kDataPath, fx.ext(), chart, client,
                                  header};
  leadsheet::PostingWarnings warned;
  leadsheet::PostingOptions options;
  options.count_writes = false;
  ASSERT_EQ(leadsheet::post_lead_sheets(target, warned, options).status,
            leadsheet::PostingStatus::Posted);
}

// The block of a session on the client with the dates its title lines show.
inline lib::ChainBlock session_block(testkit::FixtureClient& fx) {
  lib::ChainBlock b = fx.block();
  lib::frame_dates(fx.client.FiscalYearEnd, fx.client.RunDate, b);
  return b;
}

using Page = std::vector<std::string>;

// The printed bytes as pages of lines; a page ends at a form feed (the
// last page is what follows the last form feed, often nothing).
inline std::vector<Page> printed_pages(const std::string& bytes) {
  std::vector<Page> pages(1);
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\f') {
      if (!line.empty()) pages.back().push_back(line);
      line.clear();
      pages.emplace_back();
    } else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      pages.back().push_back(line);
      line.clear();
      ++i;
    } else {
      line += c;
    }
  }
  if (!line.empty()) pages.back().push_back(line);
  return pages;
}

// A text from a column (from 1).
inline std::string at(int column, const std::string& text) {
  return std::string(static_cast<std::size_t>(column - 1), ' ') + text;
}

// The index of the first line of a page that begins with `start` (after
// its leading blanks are left as they are), or -1.
inline int find_line(const Page& page, const std::string& text) {
  for (std::size_t i = 0; i < page.size(); ++i)
    if (page[i].find(text) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace kova::testing_chart
