/*
 * Converts the configuration between its 310 stored bytes and the CommonSys fields, with one table
 * of offsets for both directions. Decoding first brings the input to full length; encoding starts
 * from a record of zeros, which the text writer depends on.
 */
#include "data/commonsys.h"

#include <algorithm>

#include "data/fields.h"

namespace kova::data {

namespace {

constexpr TextField kText{0, 30}, kProgramDir{30, 67}, kDataDir{97, 67}, kExtension{164, 4},
    kText2{168, 40}, kText3{208, 3}, kPrinter{245, 56};
constexpr std::size_t kWords = 211, kFlag = 301;

// A text field up to its first zero byte.
std::string text_up_to_zero(std::string_view record, TextField f) {
  std::string_view field = record.substr(f.offset, f.width);
  return std::string(field.substr(0, field.find('\0')));
}

// Writes a text cut to its field, zeros behind it.
void put_up_to(std::string& record, TextField f, std::string_view text) {
  // Touches only the bytes of the text itself, so the record must hold zeros beforehand. A text
  // that fills its field gets no terminator.
  record.replace(f.offset, std::min(text.size(), f.width), text.substr(0, f.width));
}

std::string directory_at(std::string_view record, TextField f) {
  return std::string(trimmed(zero_ended_at(record, f)));
}

}  // namespace

CommonSys decode_common_sys(std::string_view stored) {
  std::string r(stored.substr(0, kCommonSysLength));
  // A short record is filled up so that every fixed offset below lies inside it.
  r.resize(kCommonSysLength, '\0');
  CommonSys c;
  c.Text = text_up_to_zero(r, kText);
  c.ProgramDirectory = directory_at(r, kProgramDir);
  c.DataDirectory = directory_at(r, kDataDir);
  c.ClientExtension = text_up_to_zero(r, kExtension);
  c.Text2 = text_up_to_zero(r, kText2);
  c.Text3 = text_up_to_zero(r, kText3);
  // Word i starts at 211 + 2 * i, so word 16 ends at byte 244, just before the printer field.
  for (std::size_t i = 0; i < c.ScreenWords.size(); ++i)
    c.ScreenWords[i] = get_int16(r, kWords + 2 * i);
  c.PrinterSetup = text_up_to_zero(r, kPrinter);
  c.Flag = r[kFlag];
  return c;
}

std::string encode_common_sys(const CommonSys& c) {
  std::string r(kCommonSysLength, '\0');
  put_up_to(r, kText, c.Text);
  put_zero_ended(r, kProgramDir, c.ProgramDirectory);
  put_zero_ended(r, kDataDir, c.DataDirectory);
  put_up_to(r, kExtension, c.ClientExtension);
  put_up_to(r, kText2, c.Text2);
  put_up_to(r, kText3, c.Text3);
  for (std::size_t i = 0; i < c.ScreenWords.size(); ++i)
    put_int16(r, kWords + 2 * i, c.ScreenWords[i]);
  put_up_to(r, kPrinter, c.PrinterSetup);
  r[kFlag] = c.Flag;
  return r;
}

}  // namespace kova::data
