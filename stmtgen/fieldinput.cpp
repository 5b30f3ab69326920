/*
 * Lets the user edit one field on the screen, turns the typed text into a value of the field's
 * type, and formats values for display. The entry calls run through one loop that opens the edit
 * window over the field, feeds keys to the editor and converts the result, asking again until it
 * fits. They return -1 for Esc, kHelpKey for Help, 0 for an empty entry and otherwise the length
 * typed. Display goes the other way, from value to text to the work window. Both sides take full
 * screen positions and share the window kit's current window, so which window is current matters
 * between calls.
 */
#include "stmtgen/fieldinput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/process.h"
#include "platform/windowkit.h"

namespace kova::stmtgen {

namespace {

namespace kikey = platform::kikey;

// The work window begins below the header: screen row 3 is its row 0.
constexpr int kHeaderRows = 3;
constexpr int kScreenCols = 80;
constexpr int kMaxBlanks = 79;
// Enough for the longest 16-bit number, -32768, with its sign.
constexpr std::size_t kIntegerDigits = 6;

// Types a through g are numbers kept as integers with one to seven implied decimals. With type b,
// 12.34 is kept as 1234.
bool is_fixed_point(char type) { return type >= 'a' && type <= 'g'; }
int implied_decimals(char type) { return type - 'a' + 1; }

// Runs a write in a window and makes the window current before it current
// again.
template <class Write>
void in_window(int w, Write&& write) {
  platform::WindowKit& kit = platform::window_kit();
  const int before = kit.current_wn();
  kit.set_wn(w);
  write();
  // A negative number means that no window was current, so there is none to go back to.
  if (before >= 0) kit.set_wn(before);
}

// One edit: the work text and the cursor in the edit window.
class Editor {
 public:
  // The work text is the caller's own string, changed in place, and must outlive the editor.
  Editor(std::string& work, int length, bool upper) : text_(work), length_(length), upper_(upper) {}

  // Returns the entry result once a key ends the entry, else nothing.
  std::optional<int> key(int k) {
    switch (k) {
      case kikey::Enter:
        return length();
      case kikey::Esc:
        text_.clear();
        return -1;
      case kikey::F1:
        return kHelpKey;
      case kikey::Ins:
        insert_ = !insert_;
        break;
      case kikey::Del:
        if (pos_ < size()) {
          text_.erase(static_cast<std::size_t>(pos_), 1);
          // One fill character covers the column freed at the end: deleting B from ABCD redraws CD
          // and one fill.
          show_from(pos_, 1);
        }
        break;
      case kikey::Backspace:
        if (pos_ > 0 && pos_ <= size()) {
          text_.erase(static_cast<std::size_t>(--pos_), 1);
          show_from(pos_, length_);
        } else if (pos_ > 0) {
          --pos_;  // behind the text: only the cursor moves
        }
        break;
      case kikey::Left:
        pos_ = std::max(pos_ - 1, 0);
        break;
      case kikey::Right:
        // The cursor may move behind the text, up to the last column. Typing there fills the gap
        // with spaces.
        pos_ = std::min(pos_ + 1, length_ - 1);
        break;
      case kikey::Home:
        pos_ = 0;
        break;
      case kikey::End:
        pos_ = std::min(size(), length_ - 1);
        break;
      // Named here so that they do not reach the default case and get typed as characters.
      case kikey::Tab:
      case kikey::ShiftTab:
        break;
      default:
        if (k > 0 && k <= 128 && type(static_cast<char>(k))) return length();
    }
    place();
    return std::nullopt;
  }

  void place() const {
    platform::WindowKit& kit = platform::window_kit();
    if (insert_)
      kit.cursor_half();
    else
      kit.cursor_normal();
    kit.place_cursor(0, pos_);
  }

 private:
  int size() const { return static_cast<int>(text_.size()); }
  int length() const { return size(); }

  // Shows the text from a position and `fills` fill characters behind it.
  void show_from(int from, int fills) const {
    // The position must not lie behind the text, or substr throws. Callers keep to that by
    // limiting it to the text's size.
    std::string shown = text_.substr(static_cast<std::size_t>(from));
    shown.append(static_cast<std::size_t>(std::max(fills, 0)), static_cast<char>(kFillChar));
    platform::window_kit().write_at(0, from, shown);
  }

  // Types a character at the cursor; true when the cursor has passed the
  // field's last column, which ends the entry.
  bool type(char c) {
    if (upper_ && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const int from = std::min(pos_, size());
    // With AB in the field and the cursor at 4, typing X gives AB, two spaces and X. Redrawing
    // starts at 2, the old end, so the new spaces replace the fill characters.
    if (pos_ > size()) text_.resize(static_cast<std::size_t>(pos_), ' ');
    const auto at = static_cast<std::size_t>(pos_);
    if (insert_) {
      text_.insert(at, 1, c);
      // Inserting into a full field pushes its last character out: X before ABCD in four columns
      // gives XABC.
      if (size() > length_) text_.resize(static_cast<std::size_t>(length_));
    } else if (pos_ < size()) {
      text_[at] = c;
    } else {
      text_ += c;
    }
    show_from(from, 0);
    return ++pos_ >= length_;
  }

  std::string& text_;
  int length_;
  bool upper_;
  int pos_ = 0;
  bool insert_ = false;
};

// The empty value of a type, which an empty entry stores.
FieldValue empty_value(char type) {
  // The alternative stored must fit the type, because readers such as integer_of and text_of go by
  // what the value holds.
  switch (type) {
    case 'C':
      return '\0';
    case 'I':
      return std::int16_t{0};
    case 'L':
      return std::int32_t{0};
    case 'D':
      return 0.0;
    case 'F':
    case 'M':
    case 'R':
      return 0.0f;
    default:
      return is_fixed_point(type) ? FieldValue{std::int32_t{0}} : FieldValue{std::string()};
  }
}

// A number in the range of T; values outside it become its nearest end.
template <class T>
T clamped(long long v) {
  // As a 16-bit number, 40000 becomes 32767.
  return static_cast<T>(std::clamp<long long>(v, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
}

bool only_of(std::string_view text, std::string_view allowed) {
  return text.find_first_not_of(allowed) == std::string_view::npos;
}

// A value of a type from an integer (the default of qwgetdef).
FieldValue value_of(long v, char type) {
  switch (type) {
    case 'I':
      return clamped<std::int16_t>(v);
    case 'D':
      return static_cast<double>(v);
    case 'F':
    case 'M':
    case 'R':
      return static_cast<float>(v);
    case 'S':
      return std::to_string(v);
    default:
      return clamped<std::int32_t>(v);
  }
}

}  // namespace

// Text and characters give 0, and fractions are cut off. A fixed-point value gives its stored
// integer, so 12.34 of type b counts as 1234 in a range check.
long integer_of(const FieldValue& value) {
  return std::visit(
      [](const auto& v) -> long {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, char>)
          return 0;
        else
          return static_cast<long>(v);
      },
      value);
}

// The reference points into the value, or to a shared empty string when it holds no text. It is
// good as long as the value lives unchanged.
const std::string& text_of(const FieldValue& value) {
  static const std::string empty;
  return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : empty;
}

int FieldInput::edit_field(std::string& work, int row, int col, int length, bool upper,
                           std::optional<std::string_view> initial) {
  platform::WindowKit& kit = platform::window_kit();
  // The one edit window is moved and sized to cover the field. It is still current on return.
  kit.mod_wn(windows_.edit, row, col, 1, length);
  kit.set_wn(windows_.edit);
  kit.clear_window(windows_.edit);
  work.clear();
  if (initial) {
    // The start text is cut to the field and becomes the work text, so Enter alone accepts it. The
    // cursor stands at its first character, and typing replaces it character by character.
    work = std::string(initial->substr(0, static_cast<std::size_t>(length)));
    kit.write_at(0, 0, work);
  } else {
    kit.write_at(0, 0, std::string(static_cast<std::size_t>(length), static_cast<char>(kFillChar)));
  }
  Editor editor(work, length, upper);
  editor.place();
  std::optional<int> result;
  while (!result) result = editor.key(kit.ki());
  // Insert mode may have left the half cursor.
  kit.cursor_normal();
  return *result;
}

bool FieldInput::convert(std::string_view text, int length, char type, FieldValue& out) const {
  // Numbers lose their leading blanks. For text of blanks alone, find_first_not_of gives npos and
  // min turns that into the full length; the empty rest then converts to 0.
  if (type != 'S' && type != 'C') text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  const std::string t(text);
  switch (type) {
    case 'S':
      out = t;
      return true;
    case 'C':
      if (length > 1) messages_.message_box("Warning - qwgets 'C' type field length too long");
      if (t.empty() || static_cast<unsigned char>(t[0]) >= 128) {
        messages_.message_box("A character is required.");
        return false;
      }
      out = t[0];
      return true;
    case 'I':
    case 'L': {
      std::string digits = t;
      if (type == 'I' && digits.size() > kIntegerDigits) {
        messages_.message_box("Warning - length too long for integer field");
        // 1234567 is cut to 123456 and then held to 32767.
        digits.resize(kIntegerDigits);
      }
      if (!only_of(digits, "0123456789-")) {
        messages_.message_box("A whole number is required.");
        return false;
      }
      const long long v = std::strtoll(digits.c_str(), nullptr, 10);
      out = type == 'I' ? FieldValue{clamped<std::int16_t>(v)} : FieldValue{clamped<std::int32_t>(v)};
      return true;
    }
    case 'D':
    case 'F':
    case 'M':
    case 'R':
      if (!only_of(t, "0123456789-.")) {
        messages_.message_box("A number is required.");
        return false;
      }
      out = type == 'D' ? FieldValue{std::strtod(t.c_str(), nullptr)}
                        : FieldValue{std::strtof(t.c_str(), nullptr)};
      return true;
    default:
      if (is_fixed_point(type)) {
        if (!only_of(t, "0123456789-.")) {
          messages_.message_box("A number is required.");
          return false;
        }
        const double v = std::strtod(t.c_str(), nullptr) * std::pow(10.0, implied_decimals(type));
        // Halves are rounded away from zero: with type a, 0.25 becomes 2.5 and is stored as 3, and
        // -0.25 as -3.
        const double rounded = std::trunc(v >= 0 ? v + 0.5 : v - 0.5);
        // The double is limited before the cast, since converting one outside the range of long
        // long is undefined. The second limit brings it into 32 bits.
        out = clamped<std::int32_t>(static_cast<long long>(
            std::clamp(rounded, -9.2e18, 9.2e18)));
        return true;
      }
      messages_.message_box("Warning - bad type input to qwgets: string assumed.");
      out = t;
      return true;
  }
}

// The destination changes for a converted value, or for an empty entry when empty_clears is set.
// Esc and Help leave it alone. A refused entry is thrown away, and the next try begins with the
// initial text again.
int FieldInput::entry(FieldValue& dest, int row, int col, int length, bool upper, char type,
                      char required, std::optional<std::string_view> initial, bool empty_clears) {
  for (;;) {
    std::string work;
    const int r = edit_field(work, row, col, length, upper, initial);
    if (r == 0 && required == 'R') {
      messages_.message_box("This field is required.");
      continue;
    }
    if (r > 0 && r != kHelpKey) {
      FieldValue value;
      if (!convert(work, length, type, value)) continue;
      dest = value;
    } else if (r == 0 && empty_clears) {
      dest = empty_value(type);
    }
    return r;
  }
}

int FieldInput::qwgets(FieldValue& dest, int row, int col, int length, bool upper, char type,
                       char required, std::optional<std::string_view> initial) {
  clear_area(row, col, length);
  if (length < 1) {
    messages_.message_box("lengths less than 1 not permitted in qwgets");
    return 0;
  }
  return entry(dest, row, col, length, upper, type, required, initial, true);
}

int FieldInput::qwgets_letters(FieldValue& dest, int row, int col, int length, bool upper,
                               char type, char required, std::string_view letters, char first) {
  // The string stands outside the loop because the entry takes a view of it.
  const std::string start(1, first);
  for (;;) {
    // Work goes on in a copy, so a refused letter does not reach the destination. An empty entry
    // passes unchecked, which can happen just when the field is not required.
    FieldValue value = dest;
    const int r = qwgets(value, row, col, length, upper, type, required, start);
    if (r == -1 || r == kHelpKey) return r;
    const char typed = std::holds_alternative<char>(value) ? std::get<char>(value)
                       : std::holds_alternative<std::string>(value) && !std::get<std::string>(value).empty()
                           ? std::get<std::string>(value)[0]
                           : '\0';
    if (r == 0 || letters.find(typed) != std::string_view::npos) {
      dest = value;
      return r;
    }
    messages_.message_box("Valid letters are:  " + std::string(letters));
  }
}

void FieldInput::range_message(long low, long high) const {
  char text[64];
  std::snprintf(text, sizeof text, "Range is %ld through %ld", low, high);
  messages_.message_box(text);
}

int FieldInput::qwgets_range(FieldValue& dest, int row, int col, int length, bool upper,
                             char type, char required, long low, long high) {
  for (bool first_try = true;; first_try = false) {
    FieldValue value = dest;
    const int r = qwgets(value, row, col, length, upper, type, required);
    if (r == -1 || r == kHelpKey) return r;
    const long n = integer_of(value);
    // An empty entry is accepted on the first try alone. Once the range message has appeared, the
    // user has to enter a number in range or leave with Esc or Help.
    if ((r == 0 && first_try) || (r > 0 && n >= low && n <= high)) {
      dest = value;
      return r;
    }
    range_message(low, high);
  }
}

int FieldInput::qwgetdef(FieldValue& dest, int row, int col, int length, bool upper, char type,
                         char required, long default_value) {
  if (length < 1) {
    messages_.message_box("lengths less than 1 not permitted in qwgetdef");
    return 0;
  }
  // The last argument keeps the destination unchanged when the field is emptied, and the result 0
  // tells the caller so.
  return entry(dest, row, col, length, upper, type, required, std::to_string(default_value), false);
}

int FieldInput::qwgetdef_range(FieldValue& dest, int row, int col, int length, bool upper,
                               char type, char required, long low, long high,
                               long default_value) {
  for (bool first_try = true;; first_try = false) {
    FieldValue value = dest;
    const int r = qwgetdef(value, row, col, length, upper, type, required, default_value);
    if (r == -1 || r == kHelpKey) return r;
    // An empty first try stands for the default, which must itself lie in the range to be
    // accepted. The result is still 0, although the destination has been set.
    if (r == 0 && first_try) value = value_of(default_value, type);
    const long n = integer_of(value);
    if ((r > 0 || first_try) && n >= low && n <= high) {
      dest = value;
      return r;
    }
    range_message(low, high);
  }
}

// Returns how many columns the text is to be moved right. That is 0 except for type M, which is
// set flush right: 12.5 in a width of 10 gives 12.50 and an offset of 5.
int FieldInput::ttoa(const FieldValue& value, std::string& out, int width, char type) const {
  char text[64];
  const auto number = [&]() -> double {
    return std::visit(
        [](const auto& v) -> double {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::string>)
            return 0;
          else
            return static_cast<double>(v);
        },
        value);
  };
  switch (type) {
    case 'S':
      out = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
      return 0;
    case 'C':
      out = std::string(1, std::holds_alternative<char>(value) ? std::get<char>(value) : ' ');
      return 0;
    case 'I':
    case 'L':
      out = std::to_string(integer_of(value));
      return 0;
    case 'D':
    case 'F':
    case 'R':
      std::snprintf(text, sizeof text, "%4.4f", number());
      out = text;
      return 0;
    case 'M':
      std::snprintf(text, sizeof text, "%.2f", number());
      out = text;
      return std::max(width - static_cast<int>(out.size()), 0);
    default:
      if (is_fixed_point(type)) {
        const long v = integer_of(value);
        const int k = implied_decimals(type);
        long scale = 1;
        for (int i = 0; i < k; ++i) scale *= 10;
        // The sign is printed apart from the digits, because -5 with two decimals has a whole part
        // of 0 and would lose it: the result is -0.05. Negating as unsigned also works for the
        // smallest long.
        const unsigned long magnitude = v < 0 ? 0ul - static_cast<unsigned long>(v) : v;
        std::snprintf(text, sizeof text, "%s%lu.%0*lu", v < 0 ? "-" : "", magnitude / scale, k,
                      magnitude % scale);
        out = text;
        return 0;
      }
      // An answer of -1 to the message ends the whole request by exception.
      if (messages_.message_box("Bad Type in ttoa") == -1) throw platform::EndRequest{-1};
      out.clear();
      return 0;
  }
}

void FieldInput::show_value(const FieldValue& value, int row, int col, int width,
                            char type) const {
  std::string text;
  const int offset = ttoa(value, text, width, type);
  write_text(text, row, col + offset);
}

void FieldInput::show_field_value(const FieldValue& value, int row, int col, int width,
                                  char type) const {
  platform::window_kit().set_wn(windows_.work);
  // Clearing first keeps the end of a longer old value from showing behind a shorter new one.
  clear_area(row, col, width);
  show_value(value, row, col, width, type);
}

void FieldInput::show_field_text(std::string_view text, int row, int col) const {
  platform::window_kit().set_wn(windows_.work);
  write_text(text, row, col);
}

void FieldInput::write_text(std::string_view text, int row, int col) const {
  if (row < kHeaderRows) {
    messages_.message_box("Cannot write to header");
    return;
  }
  // Text that would pass column 80 is left out whole and not cut: 20 characters fit at column 60
  // but are not written at 61.
  if (col + static_cast<int>(text.size()) > kScreenCols) return;
  in_window(windows_.work, [&] { platform::window_kit().write_at(row - kHeaderRows, col, text); });
}

void FieldInput::clear_area(int row, int col, int count) const {
  // A negative count writes nothing, and one call clears at most 79 columns. Rows are not checked
  // against the header here, so callers must pass 3 or more.
  const std::string blanks(static_cast<std::size_t>(std::clamp(count, 0, kMaxBlanks)), ' ');
  in_window(windows_.work, [&] { platform::window_kit().write_at(row - kHeaderRows, col, blanks); });
}

}  // namespace kova::stmtgen
