// CLIENTMERGE, the account merge of the consolidation by account number:
// the chosen balance of every client gathered, account number by account
// number, into rows of 15 client columns. The first client's accounts make
// the main rows (BAL.TMP) in its chart order; accounts that only later
// clients have are appended to the second rows (TEMP.TMP) in the order in
// which they first appear. Each row keeps the descriptor of the client that
// brought it in (OPTION.TMP and OTEMP.TMP).
//
// The rows live in memory for the run; the work files are written whole,
// with their record layouts, when a stopped run leaves them behind.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/chart.h"

namespace kova::consol {

constexpr int kMergeClients = 15;
constexpr int kAmountRowLength = 128;
constexpr int kDescriptorLength = 52;
constexpr int kClientNameLength = 40;

// A row of BAL.TMP or TEMP.TMP: the 8-character account number and the
// chosen balance of clients 1 to 15 in cents (0 for a client without it).
struct AmountRow {
  std::string Number;
  std::array<double, kMergeClients> Amounts{};
  bool operator==(const AmountRow&) const = default;
};
std::string encode_amount_row(const AmountRow& row);

// A record of OPTION.TMP or OTEMP.TMP: the title and codes of the account
// that brought a row in, each text its stored width.
struct AccountDescriptor {
  std::string Title, Type, LeadSheet, Subcode, Review, Option1, Option2, TaxCode, WorkPaper;
  bool operator==(const AccountDescriptor&) const = default;
};
std::string encode_descriptor(const AccountDescriptor& d);

// The accounts of one client that the exclusion left out: how many, and
// the chart record numbers of the first 50.
struct ExcludedAccounts {
  static constexpr int kKept = 50;
  int count = 0;
  std::vector<std::int64_t> records;
  void add(std::int64_t record);
};

// Whether the exclusion leaves an account out: memo accounts and the
// analytical review codes 91, 92 and 93.
bool excluded_account(std::string_view type, std::string_view review_code);

// What a pass needs of the program around it: the Esc check before and
// during each record (true: the user stopped the consolidation) and the
// progress shown on every tenth record.
struct PassHooks {
  std::function<bool()> stopped;
  std::function<void(std::int64_t record, std::int64_t count)> progress;
};

// One client's chart as a pass reads it.
struct ClientChart {
  const data::ChartReader& chart;
  std::int64_t count;  // accounts to read: the header's, cut to the file
  int balance;         // the chosen balance, 1 to 12
  bool exclude;        // the exclusion choice
};

class ClientMerge {
 public:
  // The first-client pass: the rows of BAL.TMP in chart order. False: the
  // user stopped it.
  bool first_client(const ClientChart& client, ExcludedAccounts& excluded,
                    const PassHooks& hooks);
  // The pass of client 2 to 15. False: the user stopped it.
  bool later_client(int client, const ClientChart& client_chart, ExcludedAccounts& excluded,
                    const PassHooks& hooks);

  // ROWSEARCH: the row of BAL.TMP (from 1) with the account number, or 0;
  // the halving probes over rows in the first client's chart order.
  int ROWSEARCH(std::string_view number) const;

  const std::vector<AmountRow>& bal() const { return bal_; }
  const std::vector<AccountDescriptor>& bal_descriptors() const { return bal_desc_; }
  const std::vector<AmountRow>& temp() const { return temp_; }
  const std::vector<AccountDescriptor>& temp_descriptors() const { return temp_desc_; }

 private:
  int bal_row(std::string_view number);

  std::vector<AmountRow> bal_;
  std::vector<AccountDescriptor> bal_desc_;
  std::vector<AmountRow> temp_;
  std::vector<AccountDescriptor> temp_desc_;
  // TEMP.TMP's row (from 0) of each account number it holds: its numbers
  // are unique, so the first row of a number is its only one.
  std::unordered_map<std::string, std::size_t> temp_index_;
  int last_matched_ = 1;
};

}  // namespace kova::consol
