// Clients' charts for the tests of the account-number consolidation: each
// chart written to a file of its own and read in one block, and the merge
// of a list of them, the first client first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "consol/clientmerge.h"
#include "data/chart.h"
#include "data/fields.h"
#include "platform/dos.h"

namespace kova::testing_consol {

struct Account {
  std::string number, title, type = {}, review = {};
  double book = 0;
};

// A client's chart written to a file of its own and read in one block.
class Chart {
 public:
  Chart(const std::string& ext, const std::vector<Account>& accounts) {
    std::string bytes;
    for (const Account& a : accounts) {
      data::ChartRecord rec;
      rec.AccountNumber = a.number;
      rec.Title = a.title;
      rec.AccountType = a.type;
      rec.ReviewCode = a.review;
      rec.Book = a.book;
      rec.Adjusted = a.book * 2;
      bytes += data::encode_chart(rec);
    }
    const std::string name = "C:\\CHART." + ext;
    platform::replace_file(name, bytes);
    file_.open(name, data::kChartRecordLength);
    reader_ = std::make_unique<data::ChartReader>(file_);
  }
  consol::ClientChart client(int balance = 1, bool exclude = false) const {
    return {*reader_, reader_->records(), balance, exclude};
  }
  const data::ChartReader& reader() const { return *reader_; }

 private:
  platform::RecordFile file_;
  std::unique_ptr<data::ChartReader> reader_;
};

inline std::string num(const std::string& n) { return data::padded(n, 8); }

// Runs the passes of the clients in order, the first one first.
inline consol::ClientMerge merge(const std::vector<std::vector<Account>>& clients,
                                 bool exclude = false, int balance = 1) {
  consol::ClientMerge m;
  for (std::size_t i = 0; i < clients.size(); ++i) {
    const Chart chart("C" + std::to_string(i + 1), clients[i]);
    consol::ExcludedAccounts excluded;
    const bool done = i == 0 ? m.first_client(chart.client(balance, exclude), excluded, {})
                             : m.later_client(static_cast<int>(i + 1),
                                              chart.client(balance, exclude), excluded, {});
    EXPECT_TRUE(done);
  }
  return m;
}

}  // namespace kova::testing_consol
