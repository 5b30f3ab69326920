/*
 * Feeds terminal bytes to decode_key and checks which DOS key they give and how many bytes they
 * use up. With one argument the decoder may call a cut sequence incomplete, so that its caller can
 * wait for more; a second argument of true says that no more will come and forces an answer. An
 * empty key with a length above zero stands for bytes that are dropped.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/keydecode.h"

using namespace kova::platform;

namespace {

struct Case {
  std::string bytes;
  Key key;
  const char* what;
};

// Decodes a whole input as the terminal console does: key after key, the
// last sequence taken as far as it goes.
std::vector<Key> decode_all(std::string_view in) {
  std::vector<Key> out;
  while (!in.empty()) {
    // With true the result must not be incomplete: a cut ESC [ comes back as Esc with length 1,
    // and the next pass reads [ as a typed character.
    DecodedKey d = decode_key(in, true);
    EXPECT_FALSE(d.incomplete);
    // Each step must take at least one byte, or the loop would not end.
    EXPECT_GT(d.length, 0u);
    if (!d.key.empty()) out.push_back(d.key);
    in.remove_prefix(d.length);
  }
  return out;
}

}  // namespace

TEST(KeyDecode, SequencesOfXtermTmuxAndTheConsoleGiveDosKeys) {
  // The number after the semicolon is the modifier: 5 is Ctrl and 2 is Shift. Ctrl counts for page
  // up and page down, so ESC [5;5~ is CtrlPgUp, but Ctrl with up is plain Up, and Shift changes
  // none of the keys here.
  const Case cases[] = {
      {"\x1b[A", extended(scan::Up), "xterm up"},
      {"\x1bOA", extended(scan::Up), "application-mode up"},
      {"\x1b[B", extended(scan::Down), "down"},
      {"\x1bOB", extended(scan::Down), "application-mode down"},
      {"\x1b[C", extended(scan::Right), "right"},
      {"\x1b[D", extended(scan::Left), "left"},
      {"\x1bOD", extended(scan::Left), "application-mode left"},
      {"\x1b[1;5A", extended(scan::Up), "ctrl up is up"},
      {"\x1b[5~", extended(scan::PgUp), "page up"},
      {"\x1b[6~", extended(scan::PgDn), "page down"},
      {"\x1b[5;5~", extended(scan::CtrlPgUp), "ctrl page up"},
      {"\x1b[6;5~", extended(scan::CtrlPgDn), "ctrl page down"},
      {"\x1b[5;2~", extended(scan::PgUp), "shift page up"},
      {"\x1b[1~", extended(scan::Home), "tmux home"},
      {"\x1b[H", extended(scan::Home), "xterm home"},
      {"\x1bOH", extended(scan::Home), "application-mode home"},
      {"\x1b[7~", extended(scan::Home), "rxvt home"},
      {"\x1b[4~", extended(scan::End), "tmux end"},
      {"\x1b[F", extended(scan::End), "xterm end"},
      {"\x1bOF", extended(scan::End), "application-mode end"},
      {"\x1b[8~", extended(scan::End), "rxvt end"},
      {"\x1b[2~", extended(scan::Ins), "insert"},
      {"\x1b[3~", extended(scan::Del), "delete"},
      {"\x1bOP", extended(scan::F1), "F1"},
      {"\x1bOQ", extended(scan::F2), "F2"},
      {"\x1bOR", extended(scan::F3), "F3"},
      {"\x1bOS", extended(scan::F4), "F4"},
      {"\x1b[11~", extended(scan::F1), "rxvt F1"},
      {"\x1b[14~", extended(scan::F4), "rxvt F4"},
      {"\x1b[[A", extended(scan::F1), "linux console F1"},
      {"\x1b[[E", extended(scan::F5), "linux console F5"},
      {"\x1b[15~", extended(scan::F5), "F5"},
      {"\x1b[17~", extended(scan::F6), "F6"},
      {"\x1b[18~", extended(scan::F7), "F7"},
      {"\x1b[19~", extended(scan::F8), "F8"},
      {"\x1b[20~", extended(scan::F9), "F9"},
      {"\x1b[21~", extended(scan::F10), "F10"},
      {"\x1b[1;2P", extended(scan::F1), "shift F1 is F1"},
      {"\x7f", keys::Backspace, "backspace as DEL"},
      {"\b", keys::Backspace, "backspace as BS"},
      {"\r", keys::Enter, "enter"},
      {"\n", keys::Enter, "enter as line feed"},
      {"\t", keys::Tab, "tab"},
      {"\x03", keys::CtrlC, "ctrl c is a key"},
      {"a", "a", "a letter"},
      {"\xc3\xa9", "\x82", "e acute typed in UTF-8 is its code page 437 character"},
      {"\xe2\x95\x90", "\xcd", "a box character"},
  };
  for (const Case& c : cases) {
    DecodedKey d = decode_key(c.bytes);
    EXPECT_FALSE(d.incomplete) << c.what;
    EXPECT_EQ(d.key, c.key) << c.what;
    // The length must cover the whole sequence, since bytes left over would be read as typed
    // characters. The e acute takes two bytes and gives a key of one.
    EXPECT_EQ(d.length, c.bytes.size()) << c.what;
  }
}

TEST(KeyDecode, PrefixesWaitForTheRestUnlessNoMoreInputComes) {
  // Each of these can still grow into a longer sequence: ESC [5 may become ESC [5~ or ESC [5;5~,
  // and C3 is the first byte of a two-byte character.
  for (std::string prefix : {"\x1b", "\x1b[", "\x1bO", "\x1b[5", "\x1b[5;", "\x1b[1", "\x1b[[", "\xc3"}) {
    EXPECT_TRUE(decode_key(prefix).incomplete) << prefix.substr(1);
  }
  // A lone Esc answers at once when nothing follows it.
  DecodedKey esc = decode_key("\x1b", true);
  EXPECT_EQ(esc.key, keys::Esc);
  EXPECT_EQ(esc.length, 1u);
}

TEST(KeyDecode, MixedInputSplitsIntoKeysAndDropsWhatNamesNoKey) {
  using namespace std::string_literals;
  struct Mixed {
    std::string bytes;
    std::vector<Key> keys;
    const char* what;
  };
  // The case with the zero byte needs its s suffix, because a plain literal would end at the zero.
  // Dropping stops where the bad part ends: after C3 only that byte goes and u is still a key, and
  // the mouse report goes up to its M while q stays.
  const Mixed cases[] = {
      {"\x1b\x1b[A", {keys::Esc, extended(scan::Up)}, "Esc then up"},
      {"ab\x1b[3~\r", {"a", "b", extended(scan::Del), keys::Enter}, "letters, delete, enter"},
      {"\x1bx", {keys::Esc, "x"}, "Esc then a letter"},
      {"\x1b[<0;3;4Mq", {"q"}, "a mouse report is dropped"},
      {"\x1b[99~z", {"z"}, "an unknown key is dropped"},
      {"\x1bOxz", {"z"}, "an unknown application key is dropped"},
      {"\0y"s, {"y"}, "a zero byte alone is dropped"},
      {"\xe2\x82\xac" "w", {"w"}, "a character outside code page 437 is dropped"},
      {"\xff" "v", {"v"}, "a byte that starts no UTF-8 character is dropped"},
      {"\xc3" "u", {"u"}, "a cut UTF-8 character is dropped"},
      {"\x1b[", {keys::Esc, "["}, "a cut sequence is Esc and what followed"},
  };
  for (const Mixed& c : cases) EXPECT_EQ(decode_all(c.bytes), c.keys) << c.what;
}
