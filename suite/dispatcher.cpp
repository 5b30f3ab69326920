/*
 * Runs programs in a loop where the exception that leaves one decides what follows: a chain or
 * start request names the next program, while a normal return or another request ends the session.
 */
#include "suite/dispatcher.h"

#include "platform/process.h"

namespace kova::suite {

int Dispatcher::run(std::string program, std::vector<std::string> words) {
  for (;;) {
    std::unique_ptr<lib::Program> p = registry_.make(program);
    if (!p) {
      errors_ << "kova: unknown program " << program << "\n";
      return kExitUsage;
    }
    try {
      p->run(block_, words);
      return 0;
    } catch (const platform::ChainRequest& r) {
      program = r.program;
      // A chained program gets no command line; only a start request brings words.
      words.clear();
    } catch (const platform::StartRequest& r) {
      program = r.program;
      words = r.words;
    } catch (const platform::EndRequest& r) {
      return r.code;
    } catch (const platform::ScriptEnded& e) {
      if (e.signal != 0) {
        errors_ << "kova: session ended by signal " << e.signal << "\n";
        // Signal 15, for example, gives 143.
        return 128 + e.signal;
      }
      errors_ << "kova: key script ended\n";
      return kExitScriptEnded;
    }
  }
}

}  // namespace kova::suite
