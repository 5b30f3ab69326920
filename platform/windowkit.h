// The window kit of the statement generator: windows over the video memory,
// a table of logical attributes, the cursor, the key reader and menu forms.
//
// Rows and columns count from 0 here (the video memory counts from 1). A
// window is defined once and then placed, made current, shown as a pop-up
// (what it covers is kept) and released (what it covered comes back).
// Writes go to the current window, in the window's logical attribute, and
// are cut at the window's edges.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video.h"

namespace kova::platform {

// Keys as the kit's key reader gives them: the character code, or the
// negative scan code of an extended key.
namespace kikey {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27;
constexpr int ShiftTab = -15, F1 = -59, Home = -71, Up = -72, PgUp = -73, Left = -75,
              Right = -77, End = -79, Down = -80, PgDn = -81, Ins = -82, Del = -83;
}  // namespace kikey

// Options of a menu form (sfm_opt).
namespace form_opt {
constexpr int Wrap = 1;  // the arrows go from the last item to the first and back
}  // namespace form_opt

class WindowKit {
 public:
  static constexpr int kLogicalAttributes = 13;
  static constexpr int kCloseMenu = -2;  // an item routine's answer that closes its menu
  static constexpr int kTextMode = 3;    // the video mode: colour text, 80 x 25

  // Starts the kit afresh: no windows or forms, an empty call trace,
  // every logical attribute 7, the cursor in its normal shape.
  void init_wfd();
  int rd_mode() const { return kTextMode; }

  // Installs the table of text attributes (background x 16 + foreground)
  // that windows and forms name by number.
  void s_latt(const std::array<std::uint8_t, kLogicalAttributes>& table);
  std::uint8_t latt(int n) const;

  // Defines a window; returns its number.
  int defs_wn(int row, int col, int rows, int cols, int attribute);
  // Places a window anew; a window that is shown is released first.
  void mod_wn(int w, int row, int col, int rows, int cols);
  // Makes a window current: writes and the cursor go there.
  void set_wn(int w);
  int current_wn() const { return current_; }
  // Shows a window as a pop-up: keeps what it covers and makes it current.
  void show_window(int w);
  // Gives back what a shown window covered; the window shown before it
  // becomes current again.
  void release_window(int w);
  // Blanks a window in its attribute and puts its cursor at its start.
  void clear_window(int w);

  // Writes at the current window's cursor, which moves behind the text; a
  // line end goes to the start of the next row.
  void v_st(std::string_view text);
  // Writes at a position of the current window; the cursor does not move.
  // An attribute of -1 is the window's own.
  void write_at(int row, int col, std::string_view text, int attribute = -1);
  // The current window's cursor, which the screen cursor shows.
  void place_cursor(int row, int col);

  // The cursor: normal underline, half-height block, hidden or shown.
  void cursor_normal();
  void cursor_half();
  void cursor_hide();
  void cursor_show();

  // Waits for a key; a key that ki_chk saw comes first.
  int ki();
  // The key waiting (left waiting), or 0 when none is.
  int ki_chk();

  // The call trace: the names of the screens the program is in.
  void trace_push(std::string name) { trace_.push_back(std::move(name)); }
  void trace_pop();
  const std::vector<std::string>& trace() const { return trace_; }

  // Menu forms. A form is an area of the screen with items at positions
  // inside it; mn_proc shows them, the highlighted one in the bar
  // attribute, and reads keys: Up/Left and Down/Right move the highlight,
  // Home and End go to the first and last item, a character picks the next
  // item whose text begins with it, Enter picks the highlighted one. A pick
  // calls the item's routine; an answer of kCloseMenu closes the form.
  int mnfm_def(int row, int col, int rows, int cols, int attribute, int bar_attribute);
  void sfm_opt(int form, int options);
  void mnf_def(int form, int row, int col, std::string text, std::function<int()> routine);
  // Runs a form from item `first` (from 0); returns the item whose routine
  // closed it, or -1 when Esc left it.
  int mn_proc(int form, int first);
  void fm_free(int form);

 private:
  struct Window {
    int row = 0, col = 0, rows = 1, cols = 1, attribute = 0;
    int cursor_row = 0, cursor_col = 0;
    bool shown = false;
    int shown_over = -1;  // the window current when it was shown
    SavedRect under;
  };
  struct Item {
    int row, col;
    std::string text;
    std::function<int()> routine;
  };
  struct Form {
    int row, col, rows, cols, attribute, bar_attribute, options = 0;
    std::vector<Item> items;
    bool in_use = true;
  };

  Window& window(int w);
  Form& form(int f);
  // Writes into a window at a window position, cut at its edges.
  void put(const Window& win, int row, int col, std::string_view text, std::uint8_t attr);
  void show_item(const Form& f, int item, bool highlighted);
  int item_of_letter(const Form& f, int from, int key) const;

  std::array<std::uint8_t, kLogicalAttributes> latt_{};
  std::vector<Window> windows_;
  std::vector<Form> forms_;
  int current_ = -1;
  std::vector<std::string> trace_;
  int pending_ = 0;  // a key ki_chk saw, 0 for none
};

// The one kit of the process.
WindowKit& window_kit();

}  // namespace kova::platform
