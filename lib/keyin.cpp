#include "lib/keyin.h"

#include <algorithm>

#include "lib/getone.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/hostfile.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

namespace scan = platform::scan;

constexpr int kBackspace = 8, kEnter = 13, kEsc = 27;

bool counts_empty(const std::string& text) { return text.empty() || text[0] == '\0'; }

struct Field {
  int row, column, width;
  bool numeric, upper_case, blanks, stay;
  char fill;
  int attr;
};

int argument_error(const Field& f, const std::string& type, const std::string& letter_case,
                   const std::string& text, int fill, bool printable_fill) {
  if (f.width >= 79 || f.width < 1) return 1;
  if (type != "A" && type != "N") return 2;
  if (letter_case != "U" && letter_case != "L") return 3;
  int length = counts_empty(text) ? 0 : static_cast<int>(text.size());
  if (f.column + length > 80) return 4;
  bool fill_ok = printable_fill ? fill >= 32 && fill <= 254 : valid_screen_char(fill);
  if (!fill_ok) return 5;
  return 0;
}

// One edit of a field: the working text, the cursor position in it (from 1)
// and the insert mode.
class Editor {
 public:
  Editor(const Field& field, const std::string& text)
      : f_(field),
        text_(counts_empty(text) ? "" : text.substr(0, static_cast<std::size_t>(f_.width))) {}

  const std::string& text() const { return text_; }
  int position() const { return pos_; }

  // Shows the text with the fill character (or `pad`) behind it; an empty
  // text shows as fill characters when `fill_when_empty`.
  void show(const std::string& text, char pad, bool fill_when_empty = true) const {
    std::string shown =
        counts_empty(text) ? "" : text.substr(0, static_cast<std::size_t>(f_.width));
    char behind = shown.empty() && fill_when_empty ? f_.fill : pad;
    shown.resize(static_cast<std::size_t>(f_.width), behind);
    VIDPRINT(shown, f_.row, f_.column, f_.attr);
  }
  void show() const { show(text_, f_.fill); }

  void place_cursor() const {
    auto& v = platform::video();
    v.locate(f_.row, f_.column + pos_ - 1);
    if (insert_)
      v.cursor_shape(4, 7);
    else
      v.cursor_shape(7, 7);
    v.show_cursor(true);
  }

  // Types a character key; true when the field is left by filling it.
  bool type_char(char c) {
    if (f_.upper_case && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (f_.numeric && !numeric_allowed(c)) return false;
    if (pos_ > f_.width) return false;
    auto at = static_cast<std::size_t>(pos_ - 1);
    if (text_.size() < at + 1) text_ += ' ';
    if (insert_) {
      if (static_cast<int>(text_.size()) < f_.width) text_ += ' ';
      text_.insert(at, 1, c);
      text_.pop_back();
    } else {
      text_[at] = c;
    }
    show();
    ++pos_;
    return !f_.stay && pos_ > f_.width;
  }

  // Backspace, Delete, Insert and the cursor keys; other codes do nothing.
  void edit_key(int code) {
    int last = text_end();
    switch (code) {
      case kBackspace:
        if (!text_.empty() && pos_ > 1 && pos_ - 2 < static_cast<int>(text_.size())) {
          text_.erase(static_cast<std::size_t>(pos_ - 2), 1);
          --pos_;
          show();
        }
        break;
      case scan::Del:
        if (!text_.empty() && pos_ <= static_cast<int>(text_.size())) {
          text_.erase(static_cast<std::size_t>(pos_ - 1), 1);
          show();
        }
        break;
      case scan::Ins: insert_ = !insert_; break;
      case scan::Left: pos_ = std::max(1, pos_ - 1); break;
      case scan::Right:
        if (pos_ < f_.width && pos_ < last + 1) ++pos_;
        break;
      case scan::Home: pos_ = 1; break;
      case scan::End: pos_ = last + 1; break;
      default: break;
    }
  }

 private:
  bool numeric_allowed(char c) const {
    if (c < '-' || c > '9' || c == '/') return false;
    if (c == '.') return text_.find('.') == std::string::npos;
    if (c == '-') return pos_ == 1;
    return true;
  }
  int text_end() const {
    int length = 0;
    TEXTLENGTH(text_, length);
    return length;
  }

  Field f_;
  std::string text_;
  int pos_ = 1;
  bool insert_ = false;
};

bool is_page_key(const platform::Key& key) {
  if (!platform::is_extended(key)) return false;
  int code = platform::key_code(key);
  return code == scan::Up || code == scan::Down || code == scan::PgUp || code == scan::PgDn;
}

}  // namespace

void KEYIN(int row, int column, int width, std::string& text, const std::string& type,
           const std::string& letter_case, int blank_flag, int fill, int stay_flag, int fg, int bg,
           int& exit_key, int& status, const KeyinOptions& options) {
  std::string kind = platform::hostfile::upper(type), case_rule = platform::hostfile::upper(letter_case);
  column = std::max(column, 1);
  if (column + width > 80) column = 79 - width;
  Field f{std::clamp(row, 1, 25),
          column,
          width,
          kind == "N",
          case_rule == "U",
          blank_flag == 1 && kind != "N",
          stay_flag == 1,
          static_cast<char>(fill),
          platform::attribute(fg, bg)};
  if (int error = argument_error(f, kind, case_rule, text, fill, options.printable_fill)) {
    status = error;
    return;
  }
  auto& v = platform::video();
  v.show_cursor(false);
  Editor editor(f, text);
  editor.show();
  const char lowest = f.blanks ? ' ' : '!';
  auto accept = [&](int how) {
    text = editor.text();
    editor.show(text, ' ');
    exit_key = -1;
    status = how;
  };
  auto keep_given = [&](int how, bool fill_when_empty) {
    editor.show(text, ' ', fill_when_empty);
    status = how;
  };
  while (true) {
    editor.place_cursor();
    platform::Key key = platform::wait_key();
    int code = platform::key_code(key);
    if (key.size() == 1 && key[0] >= lowest && key[0] <= '~') {
      if (editor.type_char(key[0])) {
        accept(0);
        break;
      }
    } else if (code == kEnter || (options.leave_by_page_keys && is_page_key(key))) {
      accept(code == kEnter ? 0 : code);
      break;
    } else if (code == kEsc) {
      keep_given(kEsc, true);
      break;
    } else if (exit_key > 0 && code == exit_key) {
      keep_given(code, false);
      break;
    } else {
      editor.edit_key(code);
    }
  }
  v.cursor_shape(6, 7);
  v.locate(f.row, f.column + editor.position() - 1);
}

}  // namespace kova::lib
