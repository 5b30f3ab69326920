#include "lib/getone.h"

#include "lib/vidprint.h"
#include "platform/keyboard.h"
#include "platform/video.h"

namespace kova::lib {

namespace {

int upper_code(int code) { return code >= 97 && code <= 122 ? code - 32 : code; }

bool in_set(const std::string& allowed, int code) {
  return code > 0 && allowed.find(static_cast<char>(code)) != std::string::npos;
}

int argument_error(int row, int column, const std::string& allowed, int cursor_char,
                   CursorCharRule rule) {
  if (row < 1 || row > 25) return 1;
  if (column < 1 || column > 80) return 2;
  if (allowed.empty()) return 3;
  if (!valid_screen_char(cursor_char) && rule == CursorCharRule::Refuse) return 4;
  return 0;
}

}  // namespace

bool valid_screen_char(int code) {
  return code >= 1 && code <= 254 && !(code >= 7 && code <= 13) && code != 29;
}

void GETONE(int row, int column, const std::string& allowed, std::string& answer, int cursor_char,
            int fg, int bg, int& exit_key, int& status, CursorCharRule cursor_rule) {
  if (int error = argument_error(row, column, allowed, cursor_char, cursor_rule)) {
    status = error;
    return;
  }
  if (!valid_screen_char(cursor_char)) cursor_char = 176;
  auto& v = platform::video();
  int attr = platform::attribute(fg, bg);
  char given = answer.empty() ? ' ' : answer[0];
  if (given < ' ' || given > '~') given = ' ';
  answer = std::string(1, given);
  v.put_char(row, column, given == ' ' ? static_cast<std::uint8_t>(cursor_char) : given, attr);
  v.locate(row, column);
  v.show_cursor(true);

  while (true) {
    platform::Key key = platform::wait_key();
    int code = upper_code(platform::key_code(key));
    if (!platform::is_extended(key) && in_set(allowed, code)) {
      answer = std::string(1, static_cast<char>(code));
      status = 0;
      break;
    }
    if (key == platform::keys::Esc) {
      status = 27;
      break;
    }
    if (key == platform::keys::Enter && in_set(allowed, given)) {
      status = 0;
      break;
    }
    if (exit_key > 0 && platform::key_code(key) == exit_key) {
      status = exit_key;
      break;
    }
  }
  VIDPRINT(answer, row, column, attr);
  exit_key = -1;
}

}  // namespace kova::lib
