/*
 * Turns stored heading records into lines and a line back into a record. A read works out from the
 * file's size how many bytes of the block exist and fetches the records at once. The block decoder
 * then slices those bytes by line, and the line decoder puts the unset pattern where nothing was
 * written.
 */
#include "data/rephd.h"

#include <algorithm>

#include "data/fields.h"
#include "platform/dos.h"

namespace kova::data {

namespace {
constexpr std::size_t kLength = kHeadingRecordLength;
}  // namespace

const std::string& unset_heading_line() {
  static const std::string unset = padded("*****", kLength);
  return unset;
}

// The whole line must match: a bare "*****" without its blanks is not unset.
bool is_unset(std::string_view line) { return line == unset_heading_line(); }

bool all_unset(const HeadingBlock& block) {
  return std::all_of(block.lines.begin(), block.lines.end(),
                     [](const std::string& line) { return is_unset(line); });
}

// Only the record's own bytes count: a record of NULs is unset whatever
// follows it.
std::string decode_heading_line(std::string_view stored) {
  const std::string_view record = stored.substr(0, kLength);
  const bool never_written =
      record.size() < kLength || record.find_first_not_of('\0') == std::string_view::npos;
  return never_written ? unset_heading_line() : std::string(record);
}

std::string encode_heading_line(std::string_view text) { return padded(text, kLength); }

HeadingBlock decode_heading_block(std::string_view stored) {
  HeadingBlock block;
  for (std::size_t i = 0; i < block.lines.size(); ++i)
    block.lines[i] = decode_heading_line(stored.substr(std::min(stored.size(), i * kLength), kLength));
  return block;
}

HeadingBlock read_heading_block(std::string_view dos_name, int first_record) {
  platform::RecordFile file;
  // To the caller a failed open looks the same as an empty file.
  if (!file.open(dos_name, kHeadingRecordLength)) return decode_heading_block({});
  const std::int64_t before = static_cast<std::int64_t>(first_record - 1) * kHeadingRecordLength;
  // For a file of 1000 bytes and first record 7, 768 bytes lie before the block and 232 are held:
  // one whole record and a cut one.
  const auto held = std::clamp<std::int64_t>(file.size_bytes() - before, 0,
                                             std::int64_t{kHeadingLines} * kHeadingRecordLength);
  const std::string bytes = held > 0 ? file.get_range(first_record, kHeadingLines) : std::string();
  return decode_heading_block(std::string_view(bytes).substr(0, static_cast<std::size_t>(held)));
}

}  // namespace kova::data
