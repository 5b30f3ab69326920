// The terminal console: shows the video memory with ncursesw and reads the
// keyboard as DOS keys. The terminal is in raw mode, so Ctrl+C is a key
// like any other; whatever way the process ends, the terminal is given back
// as it was found.
#define NCURSES_WIDECHAR 1

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keydecode.h"
#include "platform/process.h"
#include "platform/video.h"

#include <term.h>  // last: its capability macros would clash with ordinary names

namespace kova::platform {

namespace {

// How long the rest of an escape sequence may take to arrive before a lone
// Esc counts as the Esc key.
constexpr int kEscapeWaitMs = 25;
// A blocking read wakes this often: a window size change whose signal came
// just before the read began is then seen at the next read, not never.
constexpr int kResizeCheckMs = 200;

// --- Restoring the terminal from a fatal signal ---------------------------
// A signal handler may only make async-signal-safe calls, so it writes the
// reset sequences prepared at start-up and puts back the terminal modes
// saved before curses changed them, then lets the signal take its course.

constexpr int kFatalSignals[] = {SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Closing the terminal or being asked to stop ends the session as a key
// script that runs out does: the next wait or poll for a key unwinds the
// running program, which finishes what it holds, and the terminal is given
// back. A second such signal before that ends the process at once.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP};
volatile sig_atomic_t g_end_signal = 0;
volatile sig_atomic_t g_terminal_in_use = 0;
int g_tty_fd = -1;
struct termios g_tty_modes;
char g_reset_sequence[256];
std::size_t g_reset_length = 0;
struct sigaction g_previous[std::size(kFatalSignals)];
struct sigaction g_previous_end[std::size(kEndSignals)];

void on_fatal_signal(int sig) {
  if (g_terminal_in_use) {
    g_terminal_in_use = 0;
    ssize_t ignored = write(g_tty_fd, g_reset_sequence, g_reset_length);
    (void)ignored;
    tcsetattr(g_tty_fd, TCSANOW, &g_tty_modes);
  }
  raise(sig);  // the handler was reset on entry: the default action follows
}

void on_end_signal(int sig) {
  if (g_end_signal == 0) {
    g_end_signal = sig;
    return;
  }
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, nullptr);
  on_fatal_signal(sig);
}

void append_capability(const char* name) {
  char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  std::size_t n = std::strlen(s);
  if (g_reset_length + n > sizeof g_reset_sequence) return;
  std::memcpy(g_reset_sequence + g_reset_length, s, n);
  g_reset_length += n;
}

void install_signal_restore(int fd) {
  g_tty_fd = fd;
  g_reset_length = 0;
  for (const char* cap : {"sgr0", "op", "cnorm", "rmcup"}) append_capability(cap);
  struct sigaction sa {};
  sa.sa_handler = on_fatal_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &sa, &g_previous[i]);
  struct sigaction end {};
  end.sa_handler = on_end_signal;
  sigemptyset(&end.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sigaction(kEndSignals[i], &end, &g_previous_end[i]);
  g_terminal_in_use = 1;
}

void remove_signal_restore() {
  g_terminal_in_use = 0;
  for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &g_previous[i], nullptr);
  for (std::size_t i = 0; i < std::size(kEndSignals); ++i)
    sigaction(kEndSignals[i], &g_previous_end[i], nullptr);
}

void end_if_signalled() {
  if (g_end_signal != 0) throw ScriptEnded{g_end_signal};
}

// --- Colours --------------------------------------------------------------

// DOS colour order (blue before red) to curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How the terminal shows the 16 DOS colours: all 16, 8 with bold for the
// bright foregrounds, or none (reverse video for a light background).
enum class Palette { Sixteen, Eight, Mono };

Palette choose_palette() {
  if (!has_colors() || start_color() == ERR) return Palette::Mono;
  if (COLORS >= 16 && COLOR_PAIRS >= 256) return Palette::Sixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= 64) return Palette::Eight;
  return Palette::Mono;
}

int palette_size(Palette p) { return p == Palette::Sixteen ? 16 : 8; }

short curses_colour(int dos_colour, Palette p) {
  short c = kCursesColour[dos_colour & 7];
  return (p == Palette::Sixteen && (dos_colour & 8)) ? static_cast<short>(c + 8) : c;
}

// Pair numbers are chosen so that light grey on black, the DOS default,
// falls on pair 0, which curses does not let us define.
short pair_number(int fg, int bg, Palette p) {
  int n = palette_size(p);
  return static_cast<short>(((bg % n) * n + (fg % n)) ^ 7);
}

void define_pairs(Palette p) {
  if (p == Palette::Mono) return;
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  int n = palette_size(p);
  for (int bg = 0; bg < n; ++bg)
    for (int fg = 0; fg < n; ++fg) {
      short pair = pair_number(fg, bg, p);
      if (pair != 0) init_pair(pair, curses_colour(fg, p), curses_colour(bg, p));
    }
}

// The curses attributes and pair of a DOS attribute byte. A background
// above 7 is a bright background, never blinking.
void cell_style(std::uint8_t attr, Palette p, attr_t& attrs, short& pair) {
  int fg = attr & 15, bg = (attr >> 4) & 15;
  attrs = A_NORMAL;
  pair = 0;
  if (p == Palette::Mono) {
    if ((bg & 7) == 7) attrs |= A_REVERSE;
    if (fg & 8) attrs |= A_BOLD;
    return;
  }
  if (p == Palette::Eight && (fg & 8)) attrs |= A_BOLD;
  pair = pair_number(fg, bg, p);
}

// Code page 437 shown as Unicode needs a UTF-8 character type; a plain C
// locale is widened to C.UTF-8, which every modern terminal reads.
void use_utf8_locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A blocking read that gives no byte was interrupted, or the terminal is gone.
bool terminal_hung_up() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  return poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

// Blanks the whole window in the default colours; the next refresh redraws
// the terminal from scratch.
void clear_window() {
  wattrset(stdscr, A_NORMAL);
  wcolor_set(stdscr, 0, nullptr);
  werase(stdscr);
  clearok(stdscr, TRUE);
}

class TerminalConsole : public Console {
 public:
  TerminalConsole();
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  Key wait_key() override;
  Key poll_key() override;
  void suspend() override;
  void resume() override;

 private:
  bool too_small() const { return rows_ < Video::kRows || cols_ < Video::kCols; }
  void present();
  void show_too_small();
  void draw_screen(const Video& v);
  void draw_cell(int row, int col, Cell cell);
  void place_cursor(const Video& v);
  Key read_key(bool block);
  int read_byte(int timeout_ms);

  SCREEN* screen_ = nullptr;
  Palette palette_ = Palette::Mono;
  int rows_ = 0, cols_ = 0;
  // What the terminal shows: the cells as of generation shown_generation_,
  // valid only while shown_valid_ (a resize or resume invalidates it).
  std::vector<Cell> shown_;
  std::uint64_t shown_generation_ = 0;
  bool shown_valid_ = false;
  bool message_shown_ = false;
  std::string pending_;  // bytes read that do not make a whole key yet
};

TerminalConsole::TerminalConsole() : shown_(Video::kRows * Video::kCols) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("no terminal: standard input and output must be a terminal "
                             "(use --headless to run without one)");
  use_utf8_locale();
  if (tcgetattr(STDOUT_FILENO, &g_tty_modes) != 0)
    throw std::runtime_error("cannot read the terminal's settings");
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) throw std::runtime_error("cannot use this terminal (is TERM set?)");
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);  // escape sequences are decoded here, see keydecode
  intrflush(stdscr, FALSE);
  palette_ = choose_palette();
  define_pairs(palette_);
  install_signal_restore(STDOUT_FILENO);
}

// After the suite ends, the terminal gives back the screen it had before;
// the last screen of the session (the closing texts) is written below it as
// plain text, so that it stays in view as it would on a DOS screen.
void leave_last_screen() {
  const Video& v = video();
  int last = 0;
  std::vector<std::string> rows;
  for (int r = 1; r <= Video::kRows; ++r) {
    std::string text = v.row_text(r);
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) last = r;
    rows.push_back(std::move(text));
  }
  for (int r = 0; r < last; ++r) std::printf("%s\n", rows[r].c_str());
  std::fflush(stdout);
}

TerminalConsole::~TerminalConsole() {
  remove_signal_restore();
  endwin();
  delscreen(screen_);
  leave_last_screen();
}

void TerminalConsole::suspend() {
  g_terminal_in_use = 0;
  def_prog_mode();
  endwin();
}

void TerminalConsole::resume() {
  reset_prog_mode();
  shown_valid_ = false;
  message_shown_ = false;
  g_terminal_in_use = 1;
}

void TerminalConsole::present() {
  int rows, cols;
  getmaxyx(stdscr, rows, cols);
  if (rows != rows_ || cols != cols_) {
    rows_ = rows;
    cols_ = cols;
    shown_valid_ = false;
    message_shown_ = false;
  }
  if (too_small()) {
    if (!message_shown_) show_too_small();
    return;
  }
  const Video& v = video();
  if (!shown_valid_ || v.generation() != shown_generation_) draw_screen(v);
  place_cursor(v);
  wrefresh(stdscr);
}

void TerminalConsole::show_too_small() {
  std::string message[] = {
      "This window is " + std::to_string(cols_) + " x " + std::to_string(rows_) + ".",
      "Please make it at least " + std::to_string(Video::kCols) + " x " +
          std::to_string(Video::kRows) + "."};
  clear_window();
  int top = rows_ / 2 - 1;
  for (int i = 0; i < 2; ++i) {
    int len = static_cast<int>(message[i].size());
    mvwaddnstr(stdscr, std::max(top + i, 0), std::max((cols_ - len) / 2, 0), message[i].c_str(),
               cols_);
  }
  curs_set(0);
  wrefresh(stdscr);
  message_shown_ = true;
  shown_valid_ = false;
}

// Draws the cells that differ from what the terminal shows; after a resize
// or a resume, all of them on a cleared window.
void TerminalConsole::draw_screen(const Video& v) {
  if (!shown_valid_) clear_window();
  for (int r = 1; r <= Video::kRows; ++r)
    for (int c = 1; c <= Video::kCols; ++c) {
      Cell cell = v.at(r, c);
      Cell& shown = shown_[(r - 1) * Video::kCols + (c - 1)];
      if (shown_valid_ && shown == cell) continue;
      draw_cell(r, c, cell);
      shown = cell;
    }
  shown_generation_ = v.generation();
  shown_valid_ = true;
}

void TerminalConsole::draw_cell(int row, int col, Cell cell) {
  wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
  attr_t attrs;
  short pair;
  cell_style(cell.attr, palette_, attrs, pair);
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  // The n-form neither moves the cursor nor wraps, so the bottom right
  // corner can be written too.
  mvwadd_wchnstr(stdscr, row - 1, col - 1, &cc, 1);
}

// The DOS cursor is a block when it covers more than the two lowest scan
// lines (insert mode), otherwise the underline.
void TerminalConsole::place_cursor(const Video& v) {
  if (!v.cursor_on()) {
    curs_set(0);
    return;
  }
  bool block = v.cursor_end() - v.cursor_start() >= 2;
  if (curs_set(block ? 2 : 1) == ERR) curs_set(1);
  wmove(stdscr, v.cursor_row() - 1, v.cursor_col() - 1);
}

int TerminalConsole::read_byte(int timeout_ms) {
  wtimeout(stdscr, timeout_ms);
  return wgetch(stdscr);
}

// The next key from the terminal; an empty key when none is waiting (poll)
// or when the window changed size (the caller shows the screen again).
Key TerminalConsole::read_key(bool block) {
  for (;;) {
    if (!pending_.empty()) {
      DecodedKey d = decode_key(pending_);
      if (d.incomplete) {
        int b = read_byte(kEscapeWaitMs);
        if (b != ERR && b != KEY_RESIZE) {
          pending_ += static_cast<char>(b);
          continue;
        }
        d = decode_key(pending_, true);
      }
      pending_.erase(0, d.length);
      if (!d.key.empty()) return d.key;
      continue;
    }
    int b = read_byte(block ? kResizeCheckMs : 0);
    if (b == KEY_RESIZE) return {};
    if (b == ERR) {
      if (!block) return {};
      end_if_signalled();
      if (terminal_hung_up()) throw std::runtime_error("the terminal has gone");
      continue;
    }
    pending_ += static_cast<char>(b);
  }
}

// Keys typed while the window is too small are thrown away: the user could
// not see the screen they would act on.
Key TerminalConsole::wait_key() {
  for (;;) {
    end_if_signalled();
    present();
    Key k = read_key(true);
    if (!k.empty() && !too_small()) return k;
  }
}

Key TerminalConsole::poll_key() {
  end_if_signalled();
  present();
  if (too_small()) {
    for (Key k = read_key(false); !k.empty(); k = read_key(false)) {
    }
    return {};
  }
  return read_key(false);
}

}  // namespace

std::unique_ptr<Console> make_terminal_console() { return std::make_unique<TerminalConsole>(); }

}  // namespace kova::platform
