// libFuzzer target: random bytes through every record decoder.
#include <cstdio>
#include <cstdlib>

#include "fuzz/record_decoders.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string failed =
      kova::data::fuzz::decode_every_record({reinterpret_cast<const char*>(data), size});
  if (!failed.empty()) {
    std::fprintf(stderr, "%s\n", failed.c_str());
    std::abort();
  }
  return 0;
}
