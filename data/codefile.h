// The code description files LDSHT, LDSHTSUB, OPTION1, OPTION2 and TAXCODE
// and the tax services' master files: 30-byte records sorted by code,
// records 1 to the kind's chart header count in use.
//
//   LDSHTSUB, OPTION1, OPTION2, TAXCODE and master files: 1-5 code, 6-25
//   title, 26-30 blanks. LDSHT: 1-2 lead sheet code, 3-22 title, 23-24 the
//   chart record of the first account on the lead sheet, 25-30 blanks.
//
// Codes compare as text of their full width by character code. The record
// after the last one in use is an end record (a blank code) in the files
// kept by the option and tax code set-up.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/header.h"
#include "platform/dos.h"

namespace kova::data {

constexpr int kCodeRecordLength = 30;
constexpr std::size_t kCodeWidth = 5;
constexpr std::size_t kCodeTitleWidth = 20;
constexpr std::size_t kLeadSheetCodeWidth = 2;

// A code and its title, each with its padding.
struct CodeDescriptionRecord {
  std::string Code;
  std::string Title;
  bool operator==(const CodeDescriptionRecord&) const = default;
};

// Bytes beyond what is stored read as blanks.
CodeDescriptionRecord decode_code(std::string_view stored);
// The 30 bytes of a record: code and title blank-padded and cut to 5 and 20.
std::string encode_code(std::string_view code, std::string_view title);

// The lead sheet record of LDSHT as its reader gives it.
struct LeadSheetRecord {
  std::string Code;       // 2 characters
  std::string Title;      // 20 characters
  std::int16_t ChainHead = 0;
  bool operator==(const LeadSheetRecord&) const = default;
};
LeadSheetRecord decode_lead_sheet(std::string_view stored);
// The 30 bytes of a lead sheet record: code and title blank-padded and cut
// to 2 and 20, the chain head, six blanks.
std::string encode_lead_sheet(const LeadSheetRecord& rec);

// The records of a file whose count is not known (a master file): up to the
// first record whose code is blank or empty, or the end of the file. A
// missing file has none.
std::vector<CodeDescriptionRecord> read_master_codes(std::string_view dos_name);

// The kinds the option and tax code set-up maintains, chosen by the
// hand-over string "OP1", "OP2" or "TAX".
enum class CodeKind { Option1, Option2, TaxCode };
std::optional<CodeKind> code_kind(std::string_view hand_over);
std::string_view code_file_stem(CodeKind kind);  // "OPTION1", "OPTION2", "TAXCODE"
headr::Record code_count_record(CodeKind kind);

// The CODEFIND search over records 1..count: a binary search that ends in a
// short scan; `code_of(n)` reads record n and gives its code. The record
// number whose code is the key, or 0.
std::int64_t find_code(std::int64_t count, std::string_view key,
                       const std::function<const std::string&(std::int64_t)>& code_of);

// Records 1..count of a code file read at once, for a report that looks up
// many titles: the same search as CODEFIND, in memory.
class CodeTable {
 public:
  CodeTable(std::string_view dos_name, std::int64_t count);
  // The title of the code (padded and cut to 5), or 20 blanks.
  std::string title_of(std::string_view code) const;

 private:
  std::vector<CodeDescriptionRecord> records_;
};

// One kind's file open for the set-up, with the current code and title.
// The count is the kind's counter in the header held in memory; the caller
// adds or subtracts one after an insertion or deletion.
class CodeFile {
 public:
  explicit CodeFile(HeaderCounters& counters) : counters_(counters) {}

  // CODEOPEN: opens data path + the kind's file name + client extension
  // (an absent file is created empty).
  bool CODEOPEN(CodeKind kind, std::string_view data_path, std::string_view client_ext);
  // The same for any file of 30-byte code records: data path + stem +
  // client extension, its count in the header record given. Codes of
  // kLeadSheetCodeWidth are LDSHT's: code in bytes 1-2, title in 3-22, and
  // the chain head in 23-24 kept by a rewrite, moved with its record by an
  // insertion or deletion and 0 in a new record; in Code they are held
  // padded to 5 like the others.
  bool open(std::string_view stem, headr::Record count_record, std::string_view data_path,
            std::string_view client_ext, std::size_t code_width = kCodeWidth);
  // CODEREAD: reads record n into Code and Title.
  void CODEREAD(std::int64_t n);
  // CODEWRITE: writes record n; counts toward the backup reminder.
  bool CODEWRITE(std::int64_t n, std::string_view code, std::string_view title);
  // CODEFIND: the record whose code is the key (padded and cut to 5), or 0.
  // A found record is the current one.
  std::int64_t CODEFIND(std::string_view key);
  // CODEINSERT: stores a new code in its sorted place, the end record after
  // the last one.
  void CODEINSERT(std::string_view code, std::string_view title);
  // CODEDELETE: removes record n; Position becomes the record that moved
  // into its place, or the new last one.
  void CODEDELETE(std::int64_t n);

  int count() const { return counters_[count_record_]; }

  std::string Code;
  std::string Title;
  std::int64_t Position = 0;

 private:
  // Records first..first+n-1 as stored, blanks where the file ends early.
  std::string records(std::int64_t first, std::int64_t n) const;
  bool write_bytes(std::int64_t first, std::string_view bytes);
  bool lead_sheets() const { return code_width_ == kLeadSheetCodeWidth; }
  CodeDescriptionRecord decode(std::string_view stored) const;
  // Writes record n (a counted write); a lead sheet record gets the chain
  // head given.
  bool put(std::int64_t n, std::string_view code, std::string_view title, std::int16_t head);

  HeaderCounters& counters_;
  headr::Record count_record_ = headr::Option1Codes;
  std::size_t code_width_ = kCodeWidth;
  platform::RecordFile file_;
};

}  // namespace kova::data
