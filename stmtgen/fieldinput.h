// Field input of the statement generator: the one-line editor under every
// entry, the typed entry routines that convert what was typed and ask again
// on bad input, the text of a value by type, and the helpers that write
// texts, values and blanks at screen positions (rows 0 to 24, columns 0 to
// 79; rows 0 to 2 hold the top lines).
//
// Field types: "S" text, "C" one character, "I" 16-bit integer, "L" 32-bit
// integer, "D" 8-byte floating-point number, "F", "M" (money) and "R" 4-byte
// floating-point numbers, "a" to "g" fixed-point numbers held as 32-bit
// integers with 1 to 7 implied decimals.
//
// Entry results: -1 Esc, 0 the field was left empty, 59 F1 (the screens
// open their help and ask again), otherwise the length of the text taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "stmtgen/messages.h"
#include "stmtgen/windows.h"

namespace kova::stmtgen {

// A field's value; the field type chooses the alternative: "S" string,
// "C" char, "I" int16, "L" and "a" to "g" int32, "D" double, "F" "M" "R"
// float.
using FieldValue = std::variant<std::string, char, std::int16_t, std::int32_t, double, float>;

constexpr int kHelpKey = 59;
constexpr std::uint8_t kFillChar = 176;  // an empty field shows its width in this

class FieldInput {
 public:
  FieldInput(const Windows& windows, const Messages& messages)
      : windows_(windows), messages_(messages) {}

  // The line editor: edits `work` in a field of `length` columns at (row,
  // column), starting from `initial` (or empty, shown as fill characters).
  int edit_field(std::string& work, int row, int col, int length, bool upper,
                 std::optional<std::string_view> initial);

  // Asks for one field; `required` "R" refuses an empty entry. On a taken
  // text `dest` gets its value; on an empty entry an empty value; on Esc and
  // F1 it is left as it was.
  int qwgets(FieldValue& dest, int row, int col, int length, bool upper, char type, char required,
             std::optional<std::string_view> initial = std::nullopt);
  // qwgets starting from the character `first`, asked again until the
  // character typed is one of `letters`.
  int qwgets_letters(FieldValue& dest, int row, int col, int length, bool upper, char type,
                     char required, std::string_view letters, char first);
  // qwgets of a number, asked again until it lies in low..high; an empty
  // entry is taken on the first try only.
  int qwgets_range(FieldValue& dest, int row, int col, int length, bool upper, char type,
                   char required, long low, long high);
  // A field starting from a default integer; an empty entry leaves `dest`.
  int qwgetdef(FieldValue& dest, int row, int col, int length, bool upper, char type,
               char required, long default_value);
  // qwgetdef with a range: an empty entry (first try only) stores the
  // default, and the value must lie in low..high.
  int qwgetdef_range(FieldValue& dest, int row, int col, int length, bool upper, char type,
                     char required, long low, long high, long default_value);

  // The text of a value by type; returns the column offset at which to
  // write it (right-aligned in `width` for "M", else 0). A bad type is
  // reported; answering that with Esc ends the program with exit code -1.
  int ttoa(const FieldValue& value, std::string& out, int width, char type) const;
  void show_value(const FieldValue& value, int row, int col, int width, char type) const;
  // Leave the edit window and show the accepted value (in a blanked field
  // of `width` columns) or text in the normal colours.
  void show_field_value(const FieldValue& value, int row, int col, int width, char type) const;
  void show_field_text(std::string_view text, int row, int col) const;
  // Writes a text into the work area; rows 0 to 2 are refused ("Cannot
  // write to header") and a text running past column 80 is not written.
  void write_text(std::string_view text, int row, int col) const;
  // Writes `count` blanks (at most 79).
  void clear_area(int row, int col, int count) const;

 private:
  // The loop of qwgets and qwgetdef: edit, refuse an empty required entry,
  // convert, ask again on a conversion error.
  int entry(FieldValue& dest, int row, int col, int length, bool upper, char type, char required,
            std::optional<std::string_view> initial, bool empty_clears);
  // Converts a taken text into a value by type; false (after the message)
  // when the text does not fit the type.
  bool convert(std::string_view text, int length, char type, FieldValue& out) const;
  void range_message(long low, long high) const;

  const Windows& windows_;
  const Messages& messages_;
};

// The value as an integer (0 for a text or character).
long integer_of(const FieldValue& value);
// The value as a text (empty for a value of another type).
const std::string& text_of(const FieldValue& value);

}  // namespace kova::stmtgen
