#include "data/chainwalk.h"

#include "platform/dos.h"

namespace kova::data {

std::vector<TypeLink> decode_type_links(std::string_view stored) {
  std::vector<TypeLink> links(stored.size() / kTypeLinkLength);
  for (std::size_t i = 0; i < links.size(); ++i)
    links[i] = decode_type_link(stored.substr(i * kTypeLinkLength, kTypeLinkLength));
  return links;
}

std::vector<TypeLink> read_type_links(std::string_view dos_name) {
  platform::RecordFile file;
  if (!file.open(dos_name, kTypeLinkLength)) return {};
  return decode_type_links(file.read_all());
}

bool ChainWalk::follow(std::int64_t from, std::int64_t link, std::int64_t count) {
  if (link == 0) return false;
  if (link > from && link <= count) return true;
  damaged_ = true;
  return false;
}

void ChainWalk::type_chain(const std::vector<TypeLink>& links, int type, std::int64_t accounts,
                           std::vector<std::int64_t>& records) {
  records.clear();
  const auto count = static_cast<std::int64_t>(links.size());
  if (type < 1 || type > count) return;
  std::int64_t at = type, last_account = 0;
  for (;;) {
    const TypeLink& link = links[static_cast<std::size_t>(at - 1)];
    // An empty chain's head names no account.
    if (link.Account == 0 && at == type) return;
    if (link.Account == 0) damaged_ = true;
    if (!follow(last_account, link.Account, accounts)) return;
    last_account = link.Account;
    records.push_back(last_account);
    // The further elements lie after the eight heads.
    const std::int64_t from = at == type ? kTypeChains : at;
    if (!follow(from, link.Next, count)) return;
    at = link.Next;
  }
}

}  // namespace kova::data
