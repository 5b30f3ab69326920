// Lead sheet posting: recomputes every account's adjusted, report and tax
// balances from its book balance and the journal entries, rebuilds the
// links the reports walk (the account type chains of TYPLK, the lead sheet
// chains of chart bytes 131-132 and the LDSHT chain heads, the journal line
// chains of chart bytes 133-134 and TRLNK), the client's control totals,
// history totals and net income, and clears the posting-needed flag.
//
// The routine has no screen: what it shows as it runs, its warnings, the
// rounding of the totals and the counting of its writes come from the
// caller (LEADPOST, the year-end close, the consolidation's posting).
//
// CHART, LDSHT, TRANS and JRNAL are read once each and the posting is
// computed in memory. Before anything else is written the chart header goes
// to disk with the posting-needed flag set; then the chart (a new file
// renamed over the old one), TYPLK, LDSHT, TRLNK, CLIEN and the header with
// the flag cleared are written in one rollback scope: a crash or an error
// leaves the old files behind a set flag.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/client.h"
#include "data/header.h"
#include "platform/dos.h"

namespace kova::leadsheet {

// The three limit warnings: each is given at most once while its flag is
// set, and counting for it stops once it was given. LEADPOST clears them at
// each showing of its menu.
struct PostingWarnings {
  bool accounts = false;  // more than 500 accounts on one lead sheet
  bool lines = false;     // more than 500 debits and credits on one lead sheet
  bool entry = false;     // more than 300 line records in one entry
};

struct PostingOptions {
  // Called at every tenth account and at the last one: i of n.
  std::function<void(std::int64_t i, std::int64_t n)> account_progress;
  // The account pass is over.
  std::function<void()> accounts_done;
  // The journal pass begins (only when the client has entries).
  std::function<void()> journal_started;
  // Each entry as it is posted, by its label ("AJE001").
  std::function<void(const std::string& label)> entry_progress;
  // A limit warning; posting goes on.
  std::function<void(const std::string& text)> warning;
  // The journal lines one lead sheet holds before `line_warning` + code +
  // `line_warning_tail` is given.
  int line_limit = 500;
  std::string line_warning = "DEBITS AND CREDITS FOR LEAD SHEET ";
  std::string line_warning_tail = " EXCEED 500";
  // More than 300 line records in one entry are warned of.
  bool entry_warning = true;
  // Control totals strictly between -0.99 and 0.99 cents become 0.
  bool round_totals = true;
  // Count toward the backup reminder the writes a record-by-record posting
  // makes: each chart record once and again per posted line, each LDSHT
  // record, CLIEN and the header (TYPLK, TRLNK and the early flag write
  // not).
  bool count_writes = true;
  // false: of those, the chart records and CLIEN alone are counted.
  bool count_code_and_header_writes = true;
};

enum class PostingStatus {
  Posted,
  TooManyAccounts,  // more accounts than 2-byte type links hold: nothing written
  TooManyLines,     // more posted lines than 2-byte line links hold: nothing written
  WriteFailed,      // the error trap skipped a write: the old files put back
};

// The largest chart a posting can link: the type chains need one TYPLK
// record per account beyond the first of each type, after the eight heads.
inline constexpr std::int64_t kMostPostedAccounts = 32759;
inline constexpr std::int64_t kMostPostedLines = 32767;

struct PostingResult {
  PostingStatus status = PostingStatus::Posted;
  // The control totals as stored, in cents.
  double book = 0, adjusted = 0, report = 0, tax = 0;
  // Each total on its own must be 0: a sum of the four lets errors cancel.
  bool in_balance() const { return book == 0 && adjusted == 0 && report == 0 && tax == 0; }
};

// The client posted: its data folder and extension, the chart file open for
// the program (reopened on the new chart), and the client record and chart
// header it holds in memory (updated when the posting is written).
struct PostingClient {
  std::string data_path;
  std::string client_ext;
  platform::RecordFile& chart;
  data::ClientRecord& client;
  data::HeaderCounters& header;
};

PostingResult post_lead_sheets(PostingClient& target, PostingWarnings& warned,
                               const PostingOptions& options);

}  // namespace kova::leadsheet
