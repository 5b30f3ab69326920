/*
 * Names one consolidated client's files from a drive and an extension and passes those names to
 * the data codecs. ConsFiles holds only the two strings, so its reads go back to the disk, whereas
 * ConsChart keeps the chart as read at opening and does not see later changes.
 */
#include "consol/consfiles.h"

#include <utility>

#include "data/find_account.h"
#include "lib/chainblock.h"
#include "platform/dos.h"

namespace kova::consol {

ConsFiles::ConsFiles(std::string drive, std::string ext)
    : drive_(std::move(drive)), ext_(std::move(ext)) {}

ConsFiles::ConsFiles(const lib::ChainBlock& block) : ConsFiles(block.ConsDataPath, block.ConsExt) {}

// Nothing is put between the parts: the drive must already end in a colon or backslash, and the
// extension must bring its dot.
std::string ConsFiles::file(std::string_view stem) const {
  return drive_ + std::string(stem) + ext_;
}

data::ClientRecord ConsFiles::read_client_record() const {
  return data::read_client_record(open_client_file());
}

bool ConsFiles::write_client_record(const data::ClientRecord& rec,
                                    std::string_view client_code3) const {
  return data::write_client_record(open_client_file(), rec, client_code3);
}

data::HeaderCounters ConsFiles::read_header_counters() const {
  return data::read_header_counters(file("HEADR"));
}

bool ConsFiles::write_header_counters(const data::HeaderCounters& counters) const {
  return data::write_header_counters(file("HEADR"), counters);
}

data::JournalFiles ConsFiles::journal_files() const { return data::journal_files(drive_, ext_); }

ConsChart ConsFiles::open_chart(std::int64_t account_count) const {
  return ConsChart(file("CHART"), account_count);
}

// A negative count is taken as 0, and a missing chart leaves the image empty.
ConsChart::ConsChart(std::string dos_name, std::int64_t account_count)
    : dos_name_(std::move(dos_name)), count_(account_count < 0 ? 0 : account_count) {
  if (platform::file_exists(dos_name_))
    image_ = platform::RecordFile(dos_name_, data::kChartRecordLength).read_all();
}

std::int64_t ConsChart::find_account(std::string number) const {
  return data::find_account(image_, number, count_);
}

// For n = 0 the offset wraps to a huge value, so n is tested before the offset is used; record 3
// starts two record lengths in.
data::ChartRecord ConsChart::get_chart_account(std::int64_t n) const {
  data::ChartRecord rec;
  const auto offset = static_cast<std::size_t>(n - 1) * data::kChartRecordLength;
  const std::string_view image(image_);
  data::decode_chart(n >= 1 && offset < image.size()
                         ? image.substr(offset, data::kChartRecordLength)
                         : std::string_view(),
                     rec);
  return rec;
}

}  // namespace kova::consol
