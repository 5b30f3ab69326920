#include "suite/registry.h"

#include "suite/hello.h"

namespace kova::suite {

std::unique_ptr<lib::Program> Registry::make(std::string_view name) const {
  for (const ProgramEntry& e : entries_)
    if (e.name == name) return e.make();
  return nullptr;
}

const Registry& suite_registry() {
  static const Registry registry({
      {"HELLO", make_hello},
      {"KOVA4", make_kova4},
  });
  return registry;
}

}  // namespace kova::suite
