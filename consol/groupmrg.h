// GROUPMRG, the consolidation by grouping code: started by MERGECLT with the
// chain block filled, it asks the exception report options, takes the
// clients one after the other (client entry, posting warning, the
// accumulation of their accounts by grouping code, each client's CONSOL.SEQ
// block) and chains back to MERGECLT with "BACK", finished or stopped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "consol/clientpick.h"
#include "consol/exceptionreports.h"
#include "consol/groupaccum.h"
#include "lib/frame.h"
#include "lib/program.h"
#include "platform/dos.h"

namespace kova::consol {

// The three exception options, all yes to begin with.
struct ExceptionOptions {
  bool exclude = true;          // MN accounts and review codes 91-93 left out
  bool excluded_report = true;  // the excluded accounts report
  bool blank_listing = true;    // the blank-code listing
};

class Groupmrg : public lib::Program {
 public:
  void run(lib::ChainBlock& block, const std::vector<std::string>& words) override;

  // What the run gathered: the code table, each client's totals and names.
  const GroupingRun& state() const { return run_; }
  const ExceptionOptions& options() const { return options_; }

 private:
  lib::FrameOptions frame_options();
  std::optional<platform::TrapAnswer> own_answer(int dos_error);
  void run_grouping_consolidation();
  bool exception_options();
  bool client_loop();
  bool take_client(int c);
  void reset_client();
  void client_diskette_prompt(int c);
  enum class Check { Go, Again };
  Check check_client(int c);
  bool process_client(int c);
  void load_client_record();
  [[noreturn]] void no_data_on_drive();
  void chain_back();

  lib::Frame& frame() { return *frame_; }
  lib::ChainBlock& block() { return frame_->block(); }

  void print_exception_reports(const SourceClient& client);

  std::optional<lib::Frame> frame_;
  std::optional<ExceptionReports> reports_;
  ExceptionOptions options_;
  GroupingRun run_;
  std::optional<SourceClient> source_;  // the client taken at the client entry
  bool taking_clients_ = false;
  WordBarMemory bars_;
  platform::TextFile seq_;
};

std::unique_ptr<lib::Program> make_groupmrg();

}  // namespace kova::consol
