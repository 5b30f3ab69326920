#include "suite/replay.h"

#include "platform/process.h"

namespace kova::suite {

namespace {

class Replay : public lib::Program {
 public:
  void run(lib::ChainBlock& block, const std::vector<std::string>&) override {
    // Started by hand, without a session, KOVA4 starts one.
    if (!block.ProgramPath.empty()) block.StartMarker = lib::handover::Passed;
    block.HandOver.clear();
    throw platform::ChainRequest{"KOVA4"};
  }
};

}  // namespace

std::unique_ptr<lib::Program> make_replay() { return std::make_unique<Replay>(); }

}  // namespace kova::suite
