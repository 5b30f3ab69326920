#include "consol/clientmerge.h"

#include <algorithm>

#include "data/fields.h"

namespace kova::consol {

std::string encode_amount_row(const AmountRow& row) {
  std::string bytes = data::padded(row.Number, 8);
  for (const double amount : row.Amounts) bytes += data::mbf_bytes(amount);
  return bytes;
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

bool excluded_account(std::string_view type, std::string_view review_code) {
  const std::string_view review = data::trimmed(review_code);
  return data::trimmed(type) == "MN" || review == "91" || review == "92" || review == "93";
}

namespace {

// The account of chart record n as a pass takes it: its number at its full
// width and its chosen balance, read from the stored bytes; the rest of the
// record is unpacked only for a row's descriptor.
struct PassRecord {
  std::string_view stored;
  std::string number;
  double balance = 0;
};

// The Esc check, the record read, its progress and its exclusion, common
// to both passes. Returns 1 for a record that takes part, 0 for an
// excluded one, -1 when the user stopped the pass.
int take_record(const ClientChart& c, std::int64_t n, PassRecord& rec,
                ExcludedAccounts& excluded, const PassHooks& hooks) {
  if (hooks.stopped && hooks.stopped()) return -1;
  rec.stored = c.chart.stored(n);
  rec.number = data::padded(rec.stored.substr(0, 8), 8);
  if (n % 10 == 0 && hooks.progress) hooks.progress(n, c.count);
  if (c.exclude &&
      excluded_account(data::stored_account_type(rec.stored), data::stored_review_code(rec.stored))) {
    excluded.add(n);
    return 0;
  }
  rec.balance = data::stored_balance(rec.stored, c.balance);
  return 1;
}

// The descriptor from the stored record: the title as the chart record
// routines carry it (18 characters, then blanks), type and codes.
AccountDescriptor descriptor_of(const PassRecord& rec) {
  if (rec.stored.size() < static_cast<std::size_t>(data::kChartRecordLength)) {
    const std::string whole = data::completed(rec.stored, data::empty_chart_record());
    return descriptor_of({whole, rec.number, rec.balance});
  }
  const std::string_view stored = rec.stored;
  using namespace data::chartpos;
  return {data::padded(data::text_at(stored, kTitle), 20), data::text_at(stored, kType),
          data::text_at(stored, kLeadSheet),  data::text_at(stored, kSubcode),
          data::text_at(stored, kReview),     data::text_at(stored, kOption1),
          data::text_at(stored, kOption2),    data::text_at(stored, kTaxCode),
          data::text_at(stored, kWorkPaper)};
}

}  // namespace

bool ClientMerge::first_client(const ClientChart& c, ExcludedAccounts& excluded,
                               const PassHooks& hooks) {
  excluded = {};
  bal_.clear();
  bal_desc_.clear();
  bal_.reserve(static_cast<std::size_t>(std::max<std::int64_t>(c.count, 0)));
  bal_desc_.reserve(bal_.capacity());
  PassRecord rec;
  for (std::int64_t n = 1; n <= c.count; ++n) {
    const int taken = take_record(c, n, rec, excluded, hooks);
    if (taken < 0) return false;
    if (taken == 0) continue;
    AmountRow row{rec.number, {}};
    row.Amounts[0] = rec.balance;
    bal_.push_back(std::move(row));
    bal_desc_.push_back(descriptor_of(rec));
  }
  return true;
}

bool ClientMerge::later_client(int client, const ClientChart& c, ExcludedAccounts& excluded,
                               const PassHooks& hooks) {
  excluded = {};
  last_matched_ = 1;
  const auto column = static_cast<std::size_t>(client - 1);
  PassRecord rec;
  for (std::int64_t n = 1; n <= c.count; ++n) {
    const int taken = take_record(c, n, rec, excluded, hooks);
    if (taken < 0) return false;
    if (taken == 0) continue;
    const int row = bal_row(rec.number);
    if (hooks.stopped && hooks.stopped()) return false;
    if (row > 0) {
      bal_[static_cast<std::size_t>(row - 1)].Amounts[column] = rec.balance;
      last_matched_ = row;
      continue;
    }
    // New to BAL.TMP: the account's TEMP.TMP row, or a row appended with
    // this client's descriptor.
    const auto [it, added] = temp_index_.try_emplace(rec.number, temp_.size());
    if (!added) {
      temp_[it->second].Amounts[column] = rec.balance;
      continue;
    }
    AmountRow added_row{rec.number, {}};
    added_row.Amounts[column] = rec.balance;
    temp_.push_back(std::move(added_row));
    temp_desc_.push_back(descriptor_of(rec));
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

}  // namespace kova::consol
