/*
 * Turns code records into lines of text for a paging viewer. A table maps the kind to a file stem
 * and to the widths that lay out its line. Kind and test file are checked first, so a refusal
 * opens no data file and draws nothing.
 */
#include "lib/popfile.h"


#include "data/codefile.h"
#include "lib/viewer.h"
#include "platform/dos.h"

namespace kova::lib {

namespace {

struct CodeKindFile {
  const char* kind;
  const char* stem;
  std::size_t code_width, gap;
};

const CodeKindFile kKinds[] = {
    {"LEAD", "LDSHT", 2, 5},  {"SUB", "LDSHTSUB", 5, 2}, {"OP1", "OPTION1", 5, 2},
    {"OP2", "OPTION2", 5, 2}, {"TAX", "TAXCODE", 5, 2},
};

const CodeKindFile* kind_file(const std::string& kind) {
  for (const CodeKindFile& k : kKinds)
    if (kind == k.kind) return &k;
  return nullptr;
}

}  // namespace

void POPFILE(const std::string& file_to_test, const std::string& title, const std::string& kind,
             int fg, int bg, int record_count, int& status, const ChainBlock& block) {
  const CodeKindFile* k = kind_file(kind);
  if (!k || !platform::file_exists(file_to_test)) {
    status = 1;
    return;
  }
  const ViewerLayout layout{
      26,
      55,
      "Code   Description         ",
      "                          No Codes Found...Press any key                        ",
      57,
      27};
  platform::RecordFile file;
  // A count of 0 leaves the file unopened, but the viewer still runs.
  if (record_count > 0)
    file.open(data_file_name(block, k->stem), data::kCodeRecordLength);
  view_records(layout, title, fg, bg, record_count, block, [&](int n) {
    // The part past the end of the file reads as blanks.
    std::string bytes = file.stored(n);
    bytes.resize(data::kCodeRecordLength, ' ');
    // The two widths add up to 7 for every kind (2 + 5 or 5 + 2), so the description starts at
    // position 8, under its heading.
    return bytes.substr(0, k->code_width) + std::string(k->gap, ' ') +
           bytes.substr(k->code_width, data::kCodeTitleWidth);
  });
}

}  // namespace kova::lib
