/*
 * Encodes and decodes fields at fixed byte offsets of a record image held in a string. The writers
 * replace bytes one for one, so the image keeps its length and later offsets stay valid. They need
 * an image already at full length; for stored bytes that may fall short, `completed` builds one
 * from a template.
 */
#include "data/fields.h"

#include <algorithm>

namespace kova::data {

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

void pad_in_place(std::string& text, std::size_t width) { text.resize(width, ' '); }

void put_text(std::string& record, TextField f, std::string_view text) {
  const std::size_t n = std::min(text.size(), f.width);
  record.replace(f.offset, n, text.substr(0, n));
  record.replace(f.offset + n, f.width - n, f.width - n, ' ');
}

std::string_view name_extension(std::string_view ext) {
  // Blanks go first, since ".   " equals "." only once trimmed.
  ext = trimmed(ext);
  return ext == "." ? std::string_view() : ext;
}

std::string_view trimmed(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

void put_int16(std::string& record, std::size_t offset, std::int16_t value) {
  // Through unsigned, -2 becomes 0xFFFE and is stored as FE FF.
  const auto u = static_cast<std::uint16_t>(value);
  record[offset] = static_cast<char>(u & 0xFF);
  record[offset + 1] = static_cast<char>(u >> 8);
}

void put_amount(std::string& record, std::size_t offset, double value) {
  double_to_mbf(value, record.data() + offset);
}

std::string completed(std::string_view stored, const std::string& empty_record) {
  std::string out = empty_record;
  // Stored bytes past the template's length are dropped.
  out.replace(0, std::min(stored.size(), out.size()), stored.substr(0, out.size()));
  return out;
}

std::string zero_ended_at(std::string_view record, TextField f) {
  std::string_view field = record.substr(f.offset, f.width - 1);
  // Without a zero, find gives npos and all width - 1 bytes are returned.
  return std::string(field.substr(0, field.find('\0')));
}

void put_zero_ended(std::string& record, TextField f, std::string_view text) {
  const std::size_t n = std::min(text.size(), f.width - 1);
  record.replace(f.offset, n, text.substr(0, n));
  record.replace(f.offset + n, f.width - n, f.width - n, '\0');
}

}  // namespace kova::data
