#include "consol/clientmerge.h"

#include "data/fields.h"

namespace kova::consol {

std::string encode_amount_row(const AmountRow& row) {
  std::string bytes = data::padded(row.Number, 8);
  for (const double amount : row.Amounts) bytes += data::mbf_bytes(amount);
  return bytes;
}

AccountDescriptor describe_account(const data::ChartRecord& rec) {
  return {data::padded(rec.Title, 20),      data::padded(rec.AccountType, 2),
          data::padded(rec.LeadSheetCode, 2), data::padded(rec.Subcode, 5),
          data::padded(rec.ReviewCode, 2),   data::padded(rec.OptionCode1, 5),
          data::padded(rec.OptionCode2, 5),  data::padded(rec.TaxCode, 5),
          data::padded(rec.WorkPaperRef, 6)};
}

std::string encode_descriptor(const AccountDescriptor& d) {
  return data::padded(d.Title, 20) + data::padded(d.Type, 2) + data::padded(d.LeadSheet, 2) +
         data::padded(d.Subcode, 5) + data::padded(d.Review, 2) + data::padded(d.Option1, 5) +
         data::padded(d.Option2, 5) + data::padded(d.TaxCode, 5) + data::padded(d.WorkPaper, 6);
}

void ExcludedAccounts::add(std::int64_t record) {
  ++count;
  if (count <= kKept) records.push_back(record);
}

bool excluded_account(const data::ChartRecord& rec) {
  const std::string_view review = data::trimmed(rec.ReviewCode);
  return data::padded(rec.AccountType, 2) == "MN" || review == "91" || review == "92" ||
         review == "93";
}

namespace {

// The chart record n of the pass, its account number at its full width.
void read_record(const ClientChart& c, std::int64_t n, data::ChartRecord& rec) {
  c.chart.READCHART(n, rec);
  data::pad_in_place(rec.AccountNumber, 8);
}

double chosen_balance(const ClientChart& c, std::int64_t n) {
  return data::stored_balance(c.chart.stored(n), c.balance);
}

// The Esc check, the record read, its progress and its exclusion, common
// to both passes. Returns 1 for a record that takes part, 0 for an
// excluded one, -1 when the user stopped the pass.
int take_record(const ClientChart& c, std::int64_t n, data::ChartRecord& rec,
                ExcludedAccounts& excluded, const PassHooks& hooks) {
  if (hooks.stopped && hooks.stopped()) return -1;
  read_record(c, n, rec);
  if (n % 10 == 0 && hooks.progress) hooks.progress(n, c.count);
  if (c.exclude && excluded_account(rec)) {
    excluded.add(n);
    return 0;
  }
  return 1;
}

}  // namespace

bool ClientMerge::first_client(const ClientChart& c, ExcludedAccounts& excluded,
                               const PassHooks& hooks) {
  excluded = {};
  bal_.clear();
  bal_desc_.clear();
  data::ChartRecord rec;
  for (std::int64_t n = 1; n <= c.count; ++n) {
    const int taken = take_record(c, n, rec, excluded, hooks);
    if (taken < 0) return false;
    if (taken == 0) continue;
    AmountRow row{rec.AccountNumber, {}};
    row.Amounts[0] = chosen_balance(c, n);
    bal_.push_back(std::move(row));
    bal_desc_.push_back(describe_account(rec));
  }
  return true;
}

bool ClientMerge::later_client(int client, const ClientChart& c, ExcludedAccounts& excluded,
                               const PassHooks& hooks) {
  excluded = {};
  last_matched_ = 1;
  const auto column = static_cast<std::size_t>(client - 1);
  data::ChartRecord rec;
  for (std::int64_t n = 1; n <= c.count; ++n) {
    const int taken = take_record(c, n, rec, excluded, hooks);
    if (taken < 0) return false;
    if (taken == 0) continue;
    const int row = bal_row(rec.AccountNumber);
    if (hooks.stopped && hooks.stopped()) return false;
    const double amount = chosen_balance(c, n);
    if (row > 0) {
      bal_[static_cast<std::size_t>(row - 1)].Amounts[column] = amount;
      last_matched_ = row;
    } else {
      add_to_temp(client, rec.AccountNumber, amount, rec);
    }
  }
  return true;
}

// The row after the last matched one while it lies within BAL.TMP, else
// (or when its number differs) the halving search.
int ClientMerge::bal_row(std::string_view number) {
  const int guess = last_matched_ + 1;
  if (guess <= static_cast<int>(bal_.size()) &&
      bal_[static_cast<std::size_t>(guess - 1)].Number == number)
    return guess;
  return ROWSEARCH(number);
}

int ClientMerge::ROWSEARCH(std::string_view number) const {
  const auto row = [this](int r) -> const std::string& {
    return bal_[static_cast<std::size_t>(r - 1)].Number;
  };
  int low = 1, high = static_cast<int>(bal_.size());
  int middle = (low + high) / 2;
  if (middle == 0) return 0;
  for (;;) {
    if (row(middle) == number) return middle;
    if (number < row(middle))
      high = middle;
    else
      low = middle;
    if (high - low <= 2) break;
    middle = (low + high) / 2;
  }
  for (int r = low; r <= high; ++r)
    if (row(r) == number) return r;
  return 0;
}

// A later client's account that client 1 lacks: its TEMP.TMP row set, or
// a new row appended with the client's descriptor.
void ClientMerge::add_to_temp(int client, std::string_view number, double amount,
                              const data::ChartRecord& rec) {
  const auto column = static_cast<std::size_t>(client - 1);
  const auto [it, added] = temp_index_.try_emplace(std::string(number), temp_.size());
  if (!added) {
    temp_[it->second].Amounts[column] = amount;
    return;
  }
  AmountRow row{std::string(number), {}};
  row.Amounts[column] = amount;
  temp_.push_back(std::move(row));
  temp_desc_.push_back(describe_account(rec));
}

}  // namespace kova::consol
