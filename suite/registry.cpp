#include "suite/registry.h"

#include "suite/hello.h"

namespace kova::suite {

std::unique_ptr<lib::Program> Registry::make(std::string_view name) const {
  for (const ProgramEntry& e : entries_)
    if (e.name == name) return e.make();
  return nullptr;
}

bool Registry::has(std::string_view name) const {
  for (const ProgramEntry& e : entries_)
    if (e.name == name) return true;
  return false;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const ProgramEntry& e : entries_) out.push_back(e.name);
  return out;
}

const Registry& suite_registry() {
  static const Registry registry({
      {"HELLO", make_hello},
      {"KOVA4", make_kova4},
  });
  return registry;
}

}  // namespace kova::suite
