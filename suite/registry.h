// The programs of the suite by name: one explicit table of names and the
// functions that construct a fresh program object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lib/program.h"

namespace kova::suite {

using ProgramFactory = std::unique_ptr<lib::Program> (*)();

struct ProgramEntry {
  std::string name;
  ProgramFactory make;
};

class Registry {
 public:
  explicit Registry(std::vector<ProgramEntry> entries) : entries_(std::move(entries)) {}
  // A new object of the named program, or null when no program has the name.
  std::unique_ptr<lib::Program> make(std::string_view name) const;
  bool has(std::string_view name) const;
  // The names, in the order of the table.
  std::vector<std::string> names() const;

 private:
  const ProgramEntry* find(std::string_view name) const;

  std::vector<ProgramEntry> entries_;
};

// The programs of this suite.
const Registry& suite_registry();

}  // namespace kova::suite
