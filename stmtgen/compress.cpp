// Compress and Reorganize Files: the report's line and description files
// rebuilt from their live records, with the true counts in the setup.
#include <algorithm>
#include <map>

#include "data/fields.h"
#include "data/reportfile.h"
#include "data/rollback.h"
#include "platform/dos.h"
#include "stmtgen/gendf.h"
#include "stmtgen/reportutil.h"

namespace kova::stmtgen {

namespace {

// Line records lie at multiples of the slot length, while the last one may end at the shorter
// record length.
constexpr std::size_t kSlot = data::kLineSlotLength, kDesc = data::kDescRecordLength;
constexpr std::size_t kLineType = 2, kCounts = 1024, kCountBytes = 4;
constexpr std::string_view kTitle = "C O M P R E S S   A N D   R E O R G A N I Z E   F I L E S";

// Records of any other type count as deleted and are left out of the rebuilt file.
bool live_line_type(char type) { return type == 'B' || type == 'T' || type == 'D'; }

}  // namespace

// Reads all three files, builds the new contents in memory and only then writes. Status 13 means a
// file could not be read and nothing was touched; -1 means a write or the commit failed, with the
// reason in fault.
CompressOutcome rebuild_report_files(const ReportFiles& files) {
  CompressOutcome out;
  std::string setup_bytes, lines, descs;
  // The counts bound what is read: a setup that cannot be read stops the
  // task as the other two files do.
  if (!read_report_file(files.lines, lines) || !read_report_file(files.descs, descs) ||
      !read_report_file(files.setup, setup_bytes)) {
    out.status = 13;
    return out;
  }
  data::ReportSetup setup = data::decode_setup(setup_bytes);
  // The descriptions by their key, the first of each among the live ones.
  std::map<std::pair<int, char>, std::string_view> by_key;
  // Takes the smaller of the whole records present and the setup's count. A negative count becomes
  // 0 before the cast, which would otherwise make it enormous.
  const std::size_t desc_records = std::min<std::size_t>(
      descs.size() / kDesc, static_cast<std::size_t>(std::max<int>(setup.DescCount, 0)));
  for (std::size_t i = 0; i < desc_records; ++i) {
    const std::string_view rec = std::string_view(descs).substr(i * kDesc, kDesc);
    // emplace keeps the first entry of a repeated key. The values are views into descs, so that
    // string must stay unchanged while the map is in use.
    by_key.emplace(std::make_pair(data::get_int16(rec, 0), rec[2]), rec);
  }
  std::string new_lines, new_descs;
  const int line_count = std::max<int>(setup.LineCount, 0);
  for (int i = 0; i < line_count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * kSlot;
    // Stops where the file is too short to hold a type byte, even if the setup counts more lines.
    if (at + kLineType >= lines.size()) break;
    std::string slot = lines.substr(at, kSlot);
    if (!live_line_type(slot[kLineType])) continue;
    // The last record may be shorter than a slot; zero filling makes the fixed offsets below
    // valid.
    slot.resize(kSlot, '\0');
    const int number = data::get_int16(slot, 0);
    // Read as a signed byte, so 0xFF is -1 and becomes 0, and anything above 3 becomes 3.
    const int wanted = std::clamp<int>(static_cast<std::int8_t>(slot[data::kLineDescCount]), 0, 3);
    int kept = 0;
    for (int k = 0; k < wanted; ++k) {
      auto it = by_key.find({number, static_cast<char>('A' + k)});
      // A missing description lowers the count: with 3 wanted and only A and B present, kept ends
      // at 2. Descriptions that no live line asks for are never copied, which is how they
      // disappear.
      if (it == by_key.end()) continue;
      new_descs += it->second;
      ++kept;
    }
    data::put_int16(slot, data::kLineDescCount, static_cast<std::int16_t>(kept));
    new_lines += slot;
    ++out.lines;
    out.descs += kept;
  }
  // The file ends where its last record does, as the layer writes it.
  if (!new_lines.empty()) new_lines.resize(new_lines.size() - kSlot + data::kLineRecordLength);
  setup.LineCount = static_cast<std::int16_t>(out.lines);
  setup.DescCount = static_cast<std::int16_t>(out.descs);
  // Opened before the first write and naming all three files; commit is reached only when every
  // write has succeeded.
  data::RollbackScope scope("COMPRESS", {files.lines, files.descs, files.setup});
  if (!platform::replace_file(files.lines, new_lines))
    out.fault = "COMPRESS ERROR:  writing LINE file";
  if (!out.fault && !platform::replace_file(files.descs, new_descs))
    out.fault = "COMPRESS ERROR:  writing DESC file";
  // Each step runs only without an earlier fault, so the first message is the one reported. Just
  // the four count bytes are replaced; positions in the file count from 1, hence the + 1, while
  // substr counts from 0.
  if (!out.fault) {
    // The counts go last, into the setup as it stands.
    platform::RecordFile file;
    if (!file.open(files.setup, 1) ||
        !file.put_range(kCounts + 1, data::encode_setup(setup).substr(kCounts, kCountBytes)))
      out.fault = "COMPRESS ERROR:  writing SETUP file";
    file.close();
  }
  if (!out.fault && !scope.commit()) out.fault = "COMPRESS ERROR:  writing SETUP file";
  // The counts are zeroed so that a failed run does not report lines it had only prepared.
  if (out.fault) {
    out.status = -1;
    out.lines = out.descs = 0;
  }
  return out;
}

// Only draws; the decision is taken in compress_report_files.
void Gendf::compress_caution_screen() {
  screen_top_lines();
  input_.write_text(kTitle, 3, 11);
  const auto rule = [](unsigned char left, unsigned char fill, unsigned char right) {
    std::string s(66, static_cast<char>(fill));
    s.front() = static_cast<char>(left);
    s.back() = static_cast<char>(right);
    return s;
  };
  // The frame covers rows 4 to 20 and columns 7 to 72. The line under the caption is 64 wide and
  // starts at column 8, so it fits between the sides.
  input_.write_text(rule(218, 196, 191), 4, 7);
  for (int row = 5; row < 20; ++row) input_.write_text(rule(179, ' ', 179), row, 7);
  input_.write_text(rule(192, 196, 217), 20, 7);
  input_.write_text("C A U T I O N", 5, 33);
  input_.write_text(std::string(64, static_cast<char>(196)), 6, 8);
  input_.write_text("This procedure will:", 8, 15);
  static const char* const kSteps[] = {
      "-  examine all of your data files.",
      "-  count the number of records in each file.",
      "-  record the proper counts in the 'SETUP' AND 'LINE' files.",
      "-  fix corrupted data files.",
      "-  remove deleted lines.",
      "-  reclaim disk space occupied by deleted lines."};
  int row = 10;
  for (const char* step : kSteps) input_.write_text(step, row++, 12);
  input_.write_text("MAKE SURE YOU HAVE A CURRENT BACKUP BEFORE PROCEEDING.", 17, 10);
}

void Gendf::compress_report_files() {
  compress_caution_screen();
  // Any choice but the first leaves before a file is opened.
  if (option_bar(5, 19) != 1) return;
  screen_top_lines();
  input_.write_text(kTitle, 3, 11);
  input_.write_text("Please Wait", 12, 34);
  // Set before current_report_files is asked for the paths.
  files_.directory = report_dir_;
  const CompressOutcome done = rebuild_report_files(current_report_files());
  // A successful run shows no message.
  if (done.status == 13)
    messages_.show_message(msg::FileNotFound);
  else if (done.fault)
    messages_.message_box(done.fault);
}

}  // namespace kova::stmtgen
