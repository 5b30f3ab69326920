/*
 * Searches into a local list and hands it over only after a successful listing, so a failed or
 * count-only search leaves the caller's names alone while the shared in-out argument is
 * overwritten.
 */
#include "lib/dirlist.h"

#include "platform/dos.h"
#include "platform/doserror.h"

namespace kova::lib {

void DIRLIST(int& mode_and_count, std::vector<std::string>& names, const std::string& pattern) {
  bool count_only = mode_and_count < 0;
  std::vector<std::string> found;
  int code =
      platform::find_files(pattern, count_only ? platform::attr::Normal : mode_and_count, found);
  if (code != 0) {
    mode_and_count = code == platform::doserr::NoMoreFiles ? 0 : -1;
    return;
  }
  mode_and_count = static_cast<int>(found.size());
  if (!count_only) names = std::move(found);
}

}  // namespace kova::lib
