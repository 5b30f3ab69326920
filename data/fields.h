// The field encodings of the fixed-length client records: two-byte
// little-endian integers, blank-padded text and MBF amounts at a position of
// a record, and the fill of a record that the file holds only in part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/mbf.h"

namespace kova::data {

// A text made exactly `width` characters: blanks appended, then cut.
std::string padded(std::string_view text, std::size_t width);
// Makes the caller's text exactly `width` characters (the writers leave the
// padded value in the caller's variables).
void pad_in_place(std::string& text, std::size_t width);
// The text without its trailing blanks.
std::string_view trimmed(std::string_view text);
// A client's extension as it stands in a file name: without its trailing
// blanks, and without the dot when nothing is left (".AB " gives ".AB",
// ".   " gives "").
std::string_view name_extension(std::string_view ext);

// A text field of a record: its 0-based byte offset and its width.
struct TextField {
  std::size_t offset, width;
};
// The field's bytes as stored, padding included.
inline std::string text_at(std::string_view record, TextField f) {
  return std::string(record.substr(f.offset, f.width));
}
// The field's text without its trailing blanks.
inline std::string trimmed_at(std::string_view record, TextField f) {
  return std::string(trimmed(record.substr(f.offset, f.width)));
}
// Writes a text into its field: blank-padded, cut to the width.
void put_text(std::string& record, TextField f, std::string_view text);

// Positions are 0-based byte offsets into a record image.
inline std::int16_t get_int16(std::string_view record, std::size_t offset) {
  const auto lo = static_cast<unsigned char>(record[offset]);
  const auto hi = static_cast<unsigned char>(record[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}
void put_int16(std::string& record, std::size_t offset, std::int16_t value);

inline double get_amount(std::string_view record, std::size_t offset) {
  return mbf_to_double(reinterpret_cast<const unsigned char*>(record.data() + offset));
}
// Throws AmountOutOfRange (and leaves the record unchanged) for a value the
// layout cannot hold.
void put_amount(std::string& record, std::size_t offset, double value);

// The stored bytes of a record over a template of its full length: where a
// file holds a record only in part (or not at all) the missing bytes come
// from the template, in which text fields are blank and numbers 0.
std::string completed(std::string_view stored, const std::string& empty_record);

// A zero-ended text in a field of `width` bytes: the bytes up to the first
// zero, at most width - 1 of them (the field keeps room for its terminator).
std::string zero_ended_at(std::string_view record, TextField f);
// Writes a text into its field cut to width - 1 characters, zeros behind it.
void put_zero_ended(std::string& record, TextField f, std::string_view text);

}  // namespace kova::data
