#include "lib/errormsg.h"

#include <cstdlib>

#include "platform/dos.h"

namespace kova::lib {

std::string net_file_name(const ChainBlock& block) {
  return data_file_name(block, "NET");
}

// The network file belongs to the session's client; without one there is
// none.
void delete_net_file(const ChainBlock& block) {
  if (!client_chosen(block)) return;
  const std::string net = net_file_name(block);
  if (platform::file_exists(net)) platform::delete_file(net);
}

void ERRORMSG(const ChainBlock& block, const std::string& path, int error, std::string& text) {
  delete_net_file(block);
  const std::string name = path + "ERROR.TXT";
  if (!platform::file_exists(name)) return;
  platform::TextFile file;
  if (!file.open(name, platform::TextFile::Mode::Input)) return;
  while (!file.eof()) {
    const auto fields = platform::split_fields(file.read_line());
    // A line whose first field is not a whole number matches no error.
    if (fields.size() < 2 || fields[0].empty()) continue;
    char* end = nullptr;
    const long number = std::strtol(fields[0].c_str(), &end, 10);
    if (end == fields[0].c_str() || *end != '\0' || number != error) continue;
    text = fields[1];
    return;
  }
  text = kUnprintableError;
}

}  // namespace kova::lib
