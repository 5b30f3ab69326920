#include "lib/inttostr.h"

#include "lib/qlxfunct.h"

namespace kova::lib {

void INTTOSTR(long number, std::string& text, int width) {
  std::string digits = std::to_string(number);
  int length = 0;
  TEXTLENGTH(digits, length);
  if (width < 1) width = length;
  text =
      length < width ? std::string(static_cast<std::size_t>(width - length), ' ') + digits : digits;
}

}  // namespace kova::lib
