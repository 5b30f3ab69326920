#include "suite/outsideprograms.h"

#include <string>

#include "lib/frame.h"

namespace kova::suite {

namespace {

struct Function {
  const char* title;
  const char* message;
};

constexpr Function kQuickUpdate{"Q U I C K   U P D A T E",
                                "QUICK UPDATE IS NOT PART OF THIS SUITE"};
constexpr Function kGlobalReplace{"G L O B A L   R E P L A C E",
                                  "GLOBAL REPLACE IS NOT PART OF THIS SUITE"};
constexpr Function kRenumber{"B A T C H   R E N U M B E R / D E L E T E",
                             "BATCH RENUMBER/DELETE IS NOT PART OF THIS SUITE"};

class OutsideProgram : public lib::Program {
 public:
  explicit OutsideProgram(const char* back_handover) : back_(back_handover) {}

  void run(lib::ChainBlock& block, const std::vector<std::string>&) override {
    lib::Frame frame(block);
    const std::string handover = frame.startup();
    const Function& f = function(handover);
    for (;;) {
      frame.SHOWTITLE(f.title);
      frame.PRESSANYKEY(f.message);
      block.HandOver = back_;
      frame.KCHAIN("CLIENT CHART OF ACCOUNTS PROGRAM", "ACCTMAIN");
    }
  }

 private:
  const Function& function(const std::string& handover) const {
    if (back_ == lib::handover::Renumber) return kRenumber;
    return handover == lib::handover::Replace ? kGlobalReplace : kQuickUpdate;
  }

  std::string back_;
};

}  // namespace

std::unique_ptr<lib::Program> make_quick() { return std::make_unique<OutsideProgram>(""); }
std::unique_ptr<lib::Program> make_renumber() {
  return std::make_unique<OutsideProgram>(lib::handover::Renumber);
}

}  // namespace kova::suite
