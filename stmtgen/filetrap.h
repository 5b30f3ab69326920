// The error trap of GENDF and GENRN: every file error is answered Skip,
// without a message. The failed call gives up, the data-file layer returns
// -1 and the caller shows its own message. The trap counts the errors it
// answered and keeps the last one's DOS error number, so that a caller can
// tell that a call failed and why.
#pragma once

namespace kova::stmtgen {

// Installs the trap for its lifetime; the program has no trap after it.
class SkipFileErrors {
 public:
  SkipFileErrors();
  ~SkipFileErrors();
  SkipFileErrors(const SkipFileErrors&) = delete;
  SkipFileErrors& operator=(const SkipFileErrors&) = delete;

  // Errors answered since the process started, and the last one's number.
  static int count();
  static int last();
};

// Runs a platform call; true when the trap answered no error meanwhile.
template <class Call>
bool without_file_error(Call&& call) {
  const int before = SkipFileErrors::count();
  call();
  return SkipFileErrors::count() == before;
}

}  // namespace kova::stmtgen
