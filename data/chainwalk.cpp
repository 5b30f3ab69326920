#include "data/chainwalk.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/dos.h"

namespace kova::data {

std::vector<TypeLink> decode_type_links(std::string_view stored) {
  std::vector<TypeLink> links(stored.size() / kTypeLinkLength);
  // A record is its two little-endian integers, as a TypeLink lies in the
  // memory of such a machine: the records are copied whole.
  if constexpr (std::endian::native == std::endian::little && sizeof(TypeLink) == kTypeLinkLength &&
                offsetof(TypeLink, Next) == 2 && std::is_trivially_copyable_v<TypeLink>) {
    if (!links.empty()) std::memcpy(links.data(), stored.data(), links.size() * sizeof(TypeLink));
  } else {
    for (std::size_t i = 0; i < links.size(); ++i)
      links[i] = decode_type_link(stored.substr(i * kTypeLinkLength, kTypeLinkLength));
  }
  return links;
}

std::vector<TypeLink> read_type_links(std::string_view dos_name) {
  platform::RecordFile file;
  if (!file.open(dos_name, kTypeLinkLength)) return {};
  return decode_type_links(file.read_all());
}

bool type_chain_records(const std::vector<TypeLink>& links, int type, std::int64_t accounts,
                        std::vector<std::int64_t>& records) {
  records.clear();
  const auto count = static_cast<std::int64_t>(links.size());
  if (type < 1 || type > count) return false;
  // A link is followed when it lies above `from` and within `last`.
  bool damaged = false;
  auto follows = [&damaged](std::int64_t from, std::int64_t link, std::int64_t last) {
    if (link == 0) return false;
    if (link > from && link <= last) return true;
    damaged = true;
    return false;
  };
  std::int64_t at = type, last_account = 0;
  for (;;) {
    const TypeLink& link = links[static_cast<std::size_t>(at - 1)];
    // An empty chain's head names no account.
    if (link.Account == 0 && at == type) return damaged;
    if (link.Account == 0) damaged = true;
    if (!follows(last_account, link.Account, accounts)) return damaged;
    last_account = link.Account;
    records.push_back(last_account);
    // The further elements lie after the eight heads.
    const std::int64_t from = at == type ? kTypeChains : at;
    if (!follows(from, link.Next, count)) return damaged;
    at = link.Next;
  }
}

}  // namespace kova::data
