/*
 * Takes a copy of the frame's counters, then puts CHART, HEADR and the other named files under one
 * rollback scope. A commit writes the counters first and closes the scope after that; without a
 * successful commit the destructor puts the copied counters back into the frame.
 */
#include "chart/datafiles.h"

namespace kova::chart {

namespace {

std::vector<std::string> change_files(const lib::ChainBlock& block,
                                      const std::vector<std::string>& other_stems) {
  std::vector<std::string> files = {lib::data_file_name(block, "CHART"),
                                    lib::data_file_name(block, "HEADR")};
  for (const auto& stem : other_stems) files.push_back(lib::data_file_name(block, stem));
  return files;
}

}  // namespace

bool write_header(lib::Frame& frame, bool counted) {
  return data::write_header_counters(lib::data_file_name(frame.block(), "HEADR"), frame.header(),
                                     counted);
}

void written_or_menu(bool ok) {
  if (!ok) throw lib::ReturnToMenu{};
}

ChartChange::ChartChange(lib::Frame& frame, std::string_view operation,
                         const std::vector<std::string>& other_stems)
    : frame_(frame),
      before_(frame.header()),
      scope_(operation, change_files(frame.block(), other_stems)) {}

ChartChange::~ChartChange() {
  if (!committed_) frame_.header() = before_;
}

bool ChartChange::commit(bool counted) {
  // A failed header write skips the scope's commit, so `committed_` stays false and the destructor
  // restores the counters.
  committed_ = write_header(frame_, counted) && scope_.commit();
  return committed_;
}

bool ChartChange::commit_files() {
  committed_ = scope_.commit();
  return committed_;
}

}  // namespace kova::chart
