#include "testkit/posted_client.h"

#include <map>
#include <vector>

#include "data/fields.h"
#include "data/links.h"

namespace kova::testkit {

namespace {

constexpr std::size_t kHeadOffset = 22;  // LDSHT bytes 23-24

std::string padded_number(const std::string& number) {
  return data::padded(number, data::kLineAccountWidth);
}

void link_types(const FixtureClient& fx, std::string& typlk) {
  std::vector<data::TypeLink> links(data::kTypeChains);
  std::vector<std::size_t> last(data::kTypeChains + 1, 0);
  for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
    const int t = data::type_chain(data::padded(fx.accounts[i].AccountType, 2));
    if (t == 0) continue;
    const auto account = static_cast<std::int16_t>(i + 1);
    const auto ti = static_cast<std::size_t>(t);
    if (last[ti] == 0) {
      links[ti - 1] = {account, 0};
      last[ti] = ti;
      continue;
    }
    links.push_back({account, 0});
    links[last[ti] - 1].Next = static_cast<std::int16_t>(links.size());
    last[ti] = links.size();
  }
  for (const auto& l : links) typlk += data::encode_type_link(l);
}

// Chart bytes 131-132 and the chain heads, by the first LDSHT record of
// each code.
std::vector<std::int16_t> link_lead_sheets(FixtureClient& fx) {
  const auto& sheets = fx.codes[FixtureClient::kLeadSheets];
  std::vector<std::int16_t> heads(sheets.size(), 0);
  std::map<std::string, std::size_t> first;
  for (std::size_t s = 0; s < sheets.size(); ++s) first.emplace(data::padded(sheets[s].Code, 2), s);
  std::vector<std::size_t> last(sheets.size(), 0);
  for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
    auto& account = fx.accounts[i];
    account.LeadSheetLink = 0;
    const std::string code = data::padded(account.LeadSheetCode, 2);
    const auto it = code == "  " ? first.end() : first.find(code);
    if (it == first.end()) continue;
    const std::size_t s = it->second;
    if (heads[s] == 0)
      heads[s] = static_cast<std::int16_t>(i + 1);
    else
      fx.accounts[last[s] - 1].LeadSheetLink = static_cast<std::int16_t>(i + 1);
    last[s] = i + 1;
  }
  return heads;
}

// The balances and chart bytes 133-134, and the TRLNK records in posting
// order.
void post_journal(FixtureClient& fx, std::string& trlnk) {
  std::map<std::string, std::size_t> by_number;
  for (std::size_t i = 0; i < fx.accounts.size(); ++i) {
    auto& a = fx.accounts[i];
    a.Adjusted = a.Report = a.Tax = a.Book;
    a.JournalLink = 0;
    by_number.emplace(padded_number(a.AccountNumber), i);
  }
  std::vector<data::LineLink> links;
  std::vector<std::size_t> tail(fx.accounts.size(), 0);
  for (std::size_t e = 0; e < fx.entries.size(); ++e) {
    const auto& h = fx.entries[e];
    if (h.First == 0) continue;
    for (std::int64_t r = h.First; r <= h.Last && r <= static_cast<std::int64_t>(fx.lines.size());
         ++r) {
      const auto& line = fx.lines[static_cast<std::size_t>(r - 1)];
      const auto it = by_number.find(padded_number(line.AccountNumber));
      if (it == by_number.end()) continue;
      auto& a = fx.accounts[it->second];
      const char type = h.EntryNumber[0];
      if (type == 'A') a.Adjusted += line.Amount;
      if (type == 'A' || type == 'R') a.Report += line.Amount;
      if (type == 'A' || type == 'T') a.Tax += line.Amount;
      links.push_back({static_cast<std::int16_t>(e + 1), static_cast<std::int16_t>(r), 0});
      const auto n = static_cast<std::int16_t>(links.size());
      if (tail[it->second] == 0)
        a.JournalLink = n;
      else
        links[tail[it->second] - 1].Next = n;
      tail[it->second] = links.size();
    }
  }
  for (const auto& l : links) trlnk += data::encode_line_link(l);
}

}  // namespace

void write_posted(FixtureClient& fx) {
  std::string typlk, trlnk;
  link_types(fx, typlk);
  const std::vector<std::int16_t> heads = link_lead_sheets(fx);
  post_journal(fx, trlnk);
  fx.write();
  std::string ldsht = read_host_file(fx.host("LDSHT"));
  for (std::size_t s = 0; s < heads.size(); ++s)
    data::put_int16(ldsht, s * data::kCodeRecordLength + kHeadOffset, heads[s]);
  write_host_file(fx.host("LDSHT"), ldsht);
  write_host_file(fx.host("TYPLK"), typlk);
  write_host_file(fx.host("TRLNK"), trlnk);
}

}  // namespace kova::testkit
