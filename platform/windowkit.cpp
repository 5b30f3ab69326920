/*
 * Draws windows and runs menus on the shared video screen, turning positions counted from 0 into
 * screen positions counted from 1. Windows and forms are vector entries named by index, and the
 * checked lookups throw out_of_range for a bad number. Text output goes through current_, which
 * set_wn and show_window set, so one of them must come before v_st, write_at or place_cursor.
 * Menus draw straight to the screen and take their keys from ki, sharing its one-key buffer with
 * ki_chk.
 */
#include "platform/windowkit.h"

#include <cctype>
#include <stdexcept>

#include "platform/keyboard.h"

namespace kova::platform {

namespace {

// Cursor shapes as start and end scan lines.
constexpr int kNormalStart = 6, kHalfStart = 4, kEndLine = 7;
constexpr std::uint8_t kDefaultAttribute = 7;

}  // namespace

// Shown windows are forgotten, not released, so their cells stay on the screen. Earlier window and
// form numbers become invalid.
void WindowKit::init_wfd() {
  latt_.fill(kDefaultAttribute);
  windows_.clear();
  forms_.clear();
  current_ = -1;
  trace_.clear();
  pending_ = 0;
  cursor_normal();
  cursor_show();
}

// Numbers are turned into attribute bytes at the time of writing, so cells already drawn keep
// their old colours.
void WindowKit::s_latt(const std::array<std::uint8_t, kLogicalAttributes>& table) { latt_ = table; }

std::uint8_t WindowKit::latt(int n) const {
  if (n < 0 || n >= kLogicalAttributes) throw std::out_of_range("logical attribute");
  return latt_[static_cast<std::size_t>(n)];
}

// Also stops writes while current_ is -1. The reference lasts only until windows_ grows or is
// cleared.
WindowKit::Window& WindowKit::window(int w) {
  if (w < 0 || w >= static_cast<int>(windows_.size())) throw std::out_of_range("window number");
  return windows_[static_cast<std::size_t>(w)];
}

// A freed number is refused until mnfm_def hands it out again.
WindowKit::Form& WindowKit::form(int f) {
  if (f < 0 || f >= static_cast<int>(forms_.size()) || !forms_[static_cast<std::size_t>(f)].in_use)
    throw std::out_of_range("form number");
  return forms_[static_cast<std::size_t>(f)];
}

int WindowKit::defs_wn(int row, int col, int rows, int cols, int attribute) {
  // Checking before the push means a bad number leaves no half-defined window behind.
  latt(attribute);  // a bad number is a programming error
  Window w;
  w.attribute = attribute;
  windows_.push_back(w);
  const int n = static_cast<int>(windows_.size()) - 1;
  mod_wn(n, row, col, rows, cols);
  return n;
}

void WindowKit::mod_wn(int w, int row, int col, int rows, int cols) {
  // Releasing clears the shown flag, so the next show_window saves the cells at the new place. The
  // window is not shown again here.
  if (window(w).shown) release_window(w);
  Window& win = window(w);
  win.row = row;
  win.col = col;
  win.rows = rows;
  win.cols = cols;
  win.cursor_row = win.cursor_col = 0;
}

void WindowKit::set_wn(int w) {
  // Called only for its range check, so a bad number leaves current_ as it was.
  window(w);
  current_ = w;
}

void WindowKit::show_window(int w) {
  Window& win = window(w);
  // Saving again while shown would replace the covered cells with the window's own. For row 4 and
  // 3 rows, the saved screen rows are 5 to 7.
  if (!win.shown) {
    win.under = video().save(win.row + 1, win.col + 1, win.row + win.rows, win.col + win.cols);
    win.shown = true;
    win.shown_over = current_;
  }
  current_ = w;
}

void WindowKit::release_window(int w) {
  Window& win = window(w);
  if (!win.shown) return;
  // This puts back the cells as they were when the window was shown. Overlapping windows need
  // releasing in reverse order, or a lower one's cells overwrite the upper one.
  video().restore(win.under);
  win.shown = false;
  if (current_ == w) current_ = win.shown_over;
}

void WindowKit::clear_window(int w) {
  Window& win = window(w);
  video().clear(win.row + 1, win.col + 1, win.row + win.rows, win.col + win.cols,
                latt(win.attribute));
  win.cursor_row = win.cursor_col = 0;
}

void WindowKit::put(const Window& win, int row, int col, std::string_view text,
                    std::uint8_t attr) {
  if (row < 0 || row >= win.rows || col >= win.cols) return;
  // Text starting left of the window loses its hidden part: "HELLO" at column -2 becomes "LLO" at
  // column 0, and a window 2 columns wide then shows "LL".
  if (col < 0) {
    if (static_cast<std::size_t>(-col) >= text.size()) return;
    text.remove_prefix(static_cast<std::size_t>(-col));
    col = 0;
  }
  text = text.substr(0, static_cast<std::size_t>(win.cols - col));
  video().put(win.row + row + 1, win.col + col + 1, text, attr);
}

void WindowKit::v_st(std::string_view text) {
  Window& win = window(current_);
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view part = text.substr(0, end);
    put(win, win.cursor_row, win.cursor_col, part, latt(win.attribute));
    // The cursor advances by the full length, even where text was cut. In a window of 10 columns,
    // "ABCD" at column 8 shows "AB" and leaves the cursor at 12, so further text stays hidden
    // until a line end. Nothing wraps or scrolls.
    win.cursor_col += static_cast<int>(part.size());
    if (end == std::string_view::npos) break;
    ++win.cursor_row;
    win.cursor_col = 0;
    text.remove_prefix(end + 1);
  }
  place_cursor(win.cursor_row, win.cursor_col);
}

void WindowKit::write_at(int row, int col, std::string_view text, int attribute) {
  const Window& win = window(current_);
  put(win, row, col, text, latt(attribute < 0 ? win.attribute : attribute));
}

void WindowKit::place_cursor(int row, int col) {
  Window& win = window(current_);
  win.cursor_row = row;
  win.cursor_col = col;
  // The video clamps its own cursor to the screen, while the window keeps the position as given
  // for the next v_st.
  video().locate(win.row + row + 1, win.col + col + 1);
}

void WindowKit::cursor_normal() { video().cursor_shape(kNormalStart, kEndLine); }
void WindowKit::cursor_half() { video().cursor_shape(kHalfStart, kEndLine); }
void WindowKit::cursor_hide() { video().show_cursor(false); }
void WindowKit::cursor_show() { video().show_cursor(true); }

namespace {
// The sign keeps the two kinds apart: character 59 stays 59, while extended key 59 becomes -59,
// which is F1.
int kit_code(const Key& k) { return is_extended(k) ? -key_code(k) : key_code(k); }
}  // namespace

int WindowKit::ki() {
  if (pending_ != 0) {
    const int k = pending_;
    pending_ = 0;
    return k;
  }
  return kit_code(wait_key());
}

int WindowKit::ki_chk() {
  // The keyboard is asked only when the buffer is empty, so a waiting key is never overwritten.
  if (pending_ == 0) {
    const Key k = inkey();
    if (!k.empty()) pending_ = kit_code(k);
  }
  return pending_;
}

void WindowKit::trace_pop() {
  // pop_back on an empty vector is undefined, so an extra pop is ignored.
  if (!trace_.empty()) trace_.pop_back();
}

int WindowKit::mnfm_def(int row, int col, int rows, int cols, int attribute, int bar_attribute) {
  latt(attribute);
  latt(bar_attribute);
  const Form fresh{row, col, rows, cols, attribute, bar_attribute, 0, {}, true};
  // The lowest freed slot is reused first, so a number kept after fm_free may come to name a
  // different form.
  for (std::size_t i = 0; i < forms_.size(); ++i)
    if (!forms_[i].in_use) {
      forms_[i] = fresh;
      return static_cast<int>(i);
    }
  forms_.push_back(fresh);
  return static_cast<int>(forms_.size()) - 1;
}

void WindowKit::sfm_opt(int f, int options) { form(f).options = options; }

void WindowKit::mnf_def(int f, int row, int col, std::string text, std::function<int()> routine) {
  form(f).items.push_back(Item{row, col, std::move(text), std::move(routine)});
}

void WindowKit::fm_free(int f) {
  Form& fm = form(f);
  // Clearing destroys the item routines, but the slot stays so that the other form numbers do not
  // shift.
  fm.items.clear();
  fm.in_use = false;
}

void WindowKit::show_item(const Form& f, int item, bool highlighted) {
  const Item& it = f.items[static_cast<std::size_t>(item)];
  const int row = f.row + it.row, col = f.col + it.col;
  if (it.row < 0 || it.row >= f.rows || it.col >= f.cols) return;
  const std::string_view text =
      std::string_view(it.text).substr(0, static_cast<std::size_t>(f.cols - it.col));
  video().put(row + 1, col + 1, text, latt(highlighted ? f.bar_attribute : f.attribute));
  // The screen cursor follows the highlighted item.
  if (highlighted) video().locate(row + 1, col + 1);
}

int WindowKit::item_of_letter(const Form& f, int from, int key) const {
  const int n = static_cast<int>(f.items.size());
  for (int step = 1; step <= n; ++step) {
    // The search starts behind the current item and comes to it last: with 3 items and from 1, the
    // order is 2, 0, 1. Repeating a letter therefore steps through the items that share it.
    const int i = (from + step) % n;
    const std::string& text = f.items[static_cast<std::size_t>(i)].text;
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos &&
        std::toupper(static_cast<unsigned char>(text[first])) == std::toupper(key))
      return i;
  }
  return -1;
}

int WindowKit::mn_proc(int f, int first) {
  const int n = static_cast<int>(form(f).items.size());
  // A form without items returns before any key is read.
  if (n == 0) return -1;
  int current = first >= 0 && first < n ? first : 0;
  for (int i = 0; i < n; ++i) show_item(form(f), i, i == current);
  for (;;) {
    const int key = ki();
    int next = current;
    bool pick = false;
    const bool wrap = (form(f).options & form_opt::Wrap) != 0;
    switch (key) {
      case kikey::Esc:
        // Esc removes the highlight; a menu closed by a routine leaves its item highlighted.
        show_item(form(f), current, false);
        return -1;
      case kikey::Enter:
        pick = true;
        break;
      case kikey::Up:
      case kikey::Left:
        next = current > 0 ? current - 1 : (wrap ? n - 1 : 0);
        break;
      case kikey::Down:
      case kikey::Right:
        next = current < n - 1 ? current + 1 : (wrap ? 0 : n - 1);
        break;
      case kikey::Home:
        next = 0;
        break;
      case kikey::End:
        next = n - 1;
        break;
      default:
        // Extended keys are negative, so those without a case above are ignored.
        if (key > 0 && key < 256) {
          const int lettered = item_of_letter(form(f), current, key);
          if (lettered >= 0) {
            next = lettered;
            pick = true;
          }
        }
    }
    if (next != current) {
      show_item(form(f), current, false);
      current = next;
      show_item(form(f), current, true);
    }
    if (pick) {
      // The routine may use the screen and the kit; its answer decides.
      const std::function<int()> routine = form(f).items[static_cast<std::size_t>(current)].routine;
      // An item with no routine cannot close the menu; picking it only redraws it.
      if (routine && routine() == kCloseMenu) return current;
      show_item(form(f), current, true);
    }
  }
}

// Until init_wfd or s_latt is called, every logical attribute is 0.
WindowKit& window_kit() {
  static WindowKit kit;
  return kit;
}

}  // namespace kova::platform
