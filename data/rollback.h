// The rollback journal of a change that spans several records or files (an
// insertion with its header write, a deletion, a renumber, a posting, ...).
//
// A RollbackScope names the operation and the client files it may change.
// While it is open, the first change of any part of those files first puts
// the bytes it overwrites, and each file's old length, into the client's
// journal file ROLLBACK.ext in the data folder, flushed to the disk; a file
// that is replaced whole, removed or renamed is first kept under a name of
// its own (RBnnnnnn.ext), and a file the operation creates is removed again.
// The operation itself writes in place, as it would without the journal.
// commit() flushes the changed files and deletes the journal. A scope left
// without its commit (an error, the fatal report, a chain, a return to a
// menu) puts the files back at once; if that fails too, the journal stays and
// the next opening of the client plays it back. Either way the files are the
// old ones or the new ones, whatever moment a crash or a kill came at.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kova::data {

// ROLLBACK + the client's extension, in the data folder ("C:\KOVA\DATA\"
// and ".ABC" give "C:\KOVA\DATA\ROLLBACK.ABC").
std::string rollback_journal_name(std::string_view data_path, std::string_view client_ext);

class RollbackJournal;

class RollbackScope {
 public:
  // The files are DOS names in one folder; a missing one may be created by
  // the operation. A scope opened while another is open joins it: the outer
  // scope's commit counts for both.
  RollbackScope(std::string_view operation, std::initializer_list<std::string_view> files);
  RollbackScope(std::string_view operation, const std::vector<std::string>& files);
  ~RollbackScope();
  RollbackScope(const RollbackScope&) = delete;
  RollbackScope& operator=(const RollbackScope&) = delete;

  // Adds a file to the operation.
  void track(std::string_view file);
  // Flushes the changed files and deletes the journal. Returns false, with
  // the files put back as they were, when a flush failed and the error trap
  // answered Skip, or when a scope joined to this one was left uncommitted.
  bool commit();

 private:
  std::shared_ptr<RollbackJournal> journal_;
  bool outermost_ = false;
  bool done_ = false;
};

// What opening a client found of a journal left behind.
enum class Recovery {
  Nothing,     // no journal
  RolledBack,  // an operation that did not commit was undone
  Discarded,   // a journal cut short before any change was made
  Failed,      // the journal could not be played back; it stays
};

// Plays back the journal left in the client's data folder, if any, before
// anything reads the client's files, and removes files kept for a journal
// that is gone.
Recovery recover_client_files(std::string_view data_path, std::string_view client_ext);

}  // namespace kova::data
