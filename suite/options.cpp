/*
 * Turns the argument list into a ParsedCommandLine. Parser reads options up to the program name,
 * then checks the headless options together and parses the key script. A helper that meets bad
 * input throws Refused, which Parser::parse catches and turns into Action::Refuse with its text,
 * so a refusal reaches the caller as a result and not as an exception.
 */
#include "suite/options.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/hostfile.h"
#include "platform/keyscript.h"

namespace kova::suite {

namespace {

// Deliberately not a std::exception: it carries the message from any depth of the parser to the
// one handler in Parser::parse.
struct Refused {
  std::string why;
};

// A client extension: a dot and one to three characters of a DOS name.
std::string client_extension(const std::string& value) {
  auto name_char = [](char c) {
    // The cast is needed because isalnum is undefined for a negative char, which a byte above 127
    // can be.
    return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("$%'-_@{}~`!#()&^", c);
  };
  // The length is tested first, so value[0] and begin() + 1 are valid. .A and .ABC pass; ABC, a
  // lone dot and .ABCD are refused.
  if (value.size() < 2 || value.size() > 4 || value[0] != '.' ||
      !std::all_of(value.begin() + 1, value.end(), name_char))
    throw Refused{"--client wants a dot and up to three characters, as .ABC (not '" + value +
                  "')"};
  return platform::hostfile::upper(value);
}

// A key file's text. One line end closing the file ends its last line; it
// types no key.
std::string read_key_file(const std::string& file) {
  // Binary mode keeps the line ends as they are in the file, for the test below.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Refused{"cannot read key file '" + file + "': " + std::strerror(errno)};
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // CR LF is tested before LF, or its CR would stay behind as part of the script. Just one line
  // end goes: a file ending in two keeps the first.
  if (s.ends_with("\r\n"))
    s.resize(s.size() - 2);
  else if (s.ends_with("\n"))
    s.resize(s.size() - 1);
  return s;
}

std::vector<platform::Key> parse_script(const std::string& text, const std::string& where) {
  try {
    return platform::parse_key_script(text);
  } catch (const platform::KeyScriptError& e) {
    throw Refused{"bad key script" + where + ": " + e.what()};
  }
}

// The options before PROGRAM, as GNU programs read them: "--name value" or
// "--name=value"; "--" ends them.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}
  ParsedCommandLine parse();

 private:
  bool option(const std::string& arg);  // false: --help or --version ends the parse
  std::string value_of(const std::string& name, std::optional<std::string> inline_value);
  void check_headless();

  // A reference, so the caller's vector must outlive the parser.
  const std::vector<std::string>& args_;
  // Index of the first argument not yet consumed; value_of moves it too when it takes the
  // following argument as a value.
  std::size_t next_ = 0;
  ParsedCommandLine out_;
  // Optional, so that an empty --keys script still counts as given.
  std::optional<std::string> keys_, keys_file_;
};

ParsedCommandLine Parser::parse() {
  try {
    while (next_ < args_.size()) {
      const std::string& arg = args_[next_];
      if (arg == "--") {
        ++next_;
        break;
      }
      // A plain word or a lone dash is the program name and ends the options. In --headless --keys
      // x hello --home the program is HELLO, and --home is one of its words.
      if (arg.size() < 2 || arg[0] != '-') break;
      // Step past the option before handling it, since value_of looks for a separate value at
      // next_.
      ++next_;
      // Help and version return at once, without check_headless, so --keys x --help shows the help
      // although --headless is absent.
      if (!option(arg)) return out_;
    }
    if (next_ < args_.size()) {
      out_.options.program = platform::hostfile::upper(args_[next_]);
      out_.options.words.assign(args_.begin() + static_cast<long>(next_) + 1, args_.end());
    }
    check_headless();
  } catch (const Refused& r) {
    out_.action = Action::Refuse;
    out_.error = r.why;
  }
  return out_;
}

bool Parser::option(const std::string& arg) {
  // parse passes on only arguments of two or more characters, so arg[1] exists.
  if (arg[1] != '-') throw Refused{"invalid option -- '" + arg.substr(1, 1) + "'"};
  // The first equals sign splits the argument: --keys=a=b gives the name --keys and the value a=b.
  // Without one, substr takes the whole argument as the name.
  std::size_t eq = arg.find('=');
  std::string name = arg.substr(0, eq);
  std::optional<std::string> inline_value;
  if (eq != std::string::npos) inline_value = arg.substr(eq + 1);
  Options& o = out_.options;
  if (name == "--help" || name == "--version" || name == "--headless") {
    if (inline_value) throw Refused{"option '" + name + "' doesn't allow an argument"};
    if (name == "--headless") {
      o.headless = true;
      return true;
    }
    out_.action = name == "--help" ? Action::Help : Action::Version;
    return false;
  }
  if (name == "--home")
    o.home = value_of(name, inline_value);
  else if (name == "--client")
    o.client = client_extension(value_of(name, inline_value));
  else if (name == "--keys")
    keys_ = value_of(name, inline_value);
  else if (name == "--keys-file")
    keys_file_ = value_of(name, inline_value);
  else if (name == "--screens")
    o.screens_file = value_of(name, inline_value);
  else if (name == "--dump-screen")
    o.dump_screen_file = value_of(name, inline_value);
  else
    throw Refused{"unrecognized option '" + arg + "'"};
  return true;
}

// The value of an option: after "=" or the next argument. Only a key
// script may be empty.
std::string Parser::value_of(const std::string& name, std::optional<std::string> inline_value) {
  if (!inline_value) {
    if (next_ >= args_.size()) throw Refused{"option '" + name + "' requires an argument"};
    // The next argument is taken even when it begins with a dash: --home --headless makes
    // --headless the folder.
    inline_value = args_[next_++];
  }
  if (inline_value->empty() && name != "--keys")
    throw Refused{"option '" + name + "' requires an argument"};
  return *inline_value;
}

// Runs after all options are read, so --keys may come before --headless. An empty file name means
// the option was not given, since value_of refuses empty values for those options.
void Parser::check_headless() {
  Options& o = out_.options;
  bool headless_options = keys_ || keys_file_ || !o.screens_file.empty() ||
                          !o.dump_screen_file.empty();
  if (!o.headless) {
    if (headless_options)
      throw Refused{"--keys, --keys-file, --screens and --dump-screen need --headless"};
    return;
  }
  if (keys_ && keys_file_) throw Refused{"give --keys or --keys-file, not both"};
  if (!keys_ && !keys_file_) throw Refused{"--headless needs --keys TEXT or --keys-file FILE"};
  // A script from a file has the file's name put into its error text; one from --keys needs none.
  o.script = keys_ ? parse_script(*keys_, "")
                   : parse_script(read_key_file(*keys_file_), " in '" + *keys_file_ + "'");
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  return Parser(args).parse();
}

std::string usage_text() {
  return "Usage: kova [OPTION]... [PROGRAM [WORD]...]\n"
         "Start the accounting suite with PROGRAM (KOVA4, the main menu, when none is\n"
         "given); the WORDs are the program's command line.\n"
         "\n"
         "  --home DIR          the suite's home folder (default: $KOVA_HOME, else\n"
         "                      ~/.local/share/kova); drives A:, B: and C: are its\n"
         "                      folders A, B and C unless KOVA.CFG there says otherwise\n"
         "  --client .EXT       the client extension to start with\n"
         "  --headless          run without a terminal, typing the keys of a key script:\n"
         "    --keys TEXT       the key script itself\n"
         "    --keys-file FILE  a file holding the key script\n"
         "    --screens FILE    append the screen to FILE at every wait for a key\n"
         "    --dump-screen FILE  write the last screen to FILE at the end\n"
         "  --help              show this help and exit\n"
         "  --version           show the version and exit\n"
         "\n"
         "A key script types its plain characters; {ENTER} {ESC} {TAB} {BKSP} {F1}..{F10}\n"
         "{UP} {DOWN} {LEFT} {RIGHT} {HOME} {END} {PGUP} {PGDN} {INS} {DEL} {CTRL-PGUP}\n"
         "{CTRL-PGDN} are named keys and {{ is a brace. When the script runs out the run\n"
         "ends with exit status 3.\n"
         "\n"
         "Exit status: the program's end code; 2 for a bad command line or an unknown\n"
         "program; 3 when the key script ran out; 4 when the folder of drive C: is\n"
         "missing.\n";
}

}  // namespace kova::suite
