// COMMON.SYS, the statement generator's configuration: one record of 310
// bytes in the current directory.
//
//   0-29 a text, 30-96 program directory, 97-163 data directory (each up to
//   66 characters, zero-ended), 164-167 client extension (a dot and three
//   characters), 168-207 and 208-210 texts, 211-244 seventeen 16-bit screen
//   words (0 to 15 the colour pairs foreground, background; 16 the start
//   flag), 245-300 the printer set-up string, 301 a flag, 302-309 reserved.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kova::data {

constexpr int kCommonSysLength = 310;
constexpr std::size_t kCommonDirectoryWidth = 66;
constexpr int kScreenWords = 17;
constexpr int kStartFlagWord = 16;

struct CommonSys {
  std::string Text;             // 30 bytes, as stored
  std::string ProgramDirectory;
  std::string DataDirectory;
  std::string ClientExtension;  // ".ABC"
  std::string Text2;            // 40 bytes, as stored
  std::string Text3;            // 3 bytes, as stored
  std::array<std::int16_t, kScreenWords> ScreenWords{};
  std::string PrinterSetup;     // 56 bytes, as stored
  char Flag = 0;
  bool operator==(const CommonSys&) const = default;
};

// Missing bytes read as zeros. A directory ends at its first zero byte and
// loses its trailing blanks (older writers pad it with blanks). The other
// texts keep their bytes up to a first zero.
CommonSys decode_common_sys(std::string_view stored);
// The 310 bytes: each text cut to its field (a directory to 66 characters
// and its terminator), zeros behind it; the reserved bytes zero.
std::string encode_common_sys(const CommonSys& config);

// The low byte of a screen word, as a signed value: all the programs use.
inline int screen_word(const CommonSys& config, int word) {
  return static_cast<std::int8_t>(config.ScreenWords.at(static_cast<std::size_t>(word)) & 0xFF);
}

}  // namespace kova::data
