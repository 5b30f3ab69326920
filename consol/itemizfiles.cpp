/*
 * Writes the results of a consolidation by account number, in one of two ways. A stopped run has
 * its merge state saved as work files by write_work_files; a completed one goes through
 * finish_consolidation, which derives the consolidated rows once and makes the spreadsheet data,
 * the consolidated client and the report files from them. The completed path runs in a rollback
 * scope and also clears away work files that a stopped run left behind.
 */
#include "consol/itemizfiles.h"

#include "consol/consolidatedclient.h"
#include "consol/reportfiles.h"
#include "data/consolfiles.h"
#include "data/fields.h"
#include "data/rollback.h"
#include "lib/frame.h"
#include "lib/vidprint.h"
#include "platform/dos.h"

namespace kova::consol {

// Names every work file to be cleared, which is more than write_work_files makes: it writes the
// first five. A new work file must be added here to be both covered by the rollback and deleted.
const char* const kWorkFiles[8] = {"BAL.TMP",      "NAM.TMP",      "TEMP.TMP",
                                   "OPTION.TMP",   "OTEMP.TMP",    "ACCTEMP1.PRN",
                                   "ACCTEMP2.PRN", "ACCTEMP3.TMP"};

namespace {

std::string amount_file(const std::vector<AmountRow>& rows) {
  std::string bytes;
  bytes.reserve(rows.size() * kAmountRowLength);
  for (const AmountRow& row : rows) bytes += encode_amount_row(row);
  return bytes;
}

std::string descriptor_file(const std::vector<AccountDescriptor>& descriptors) {
  std::string bytes;
  bytes.reserve(descriptors.size() * kDescriptorLength);
  for (const AccountDescriptor& d : descriptors) bytes += encode_descriptor(d);
  return bytes;
}

// The title lines and a message with "Please Wait" two rows below it.
void please_wait(lib::Frame& frame, const std::string& text, int column) {
  frame.SHOWTITLE("");
  lib::VIDPRINT(text, 10, column, frame.normal_attr());
  lib::VIDPRINT("Please Wait", 12, 34, frame.normal_attr());
}

}  // namespace

// The chain stops at the first failed write, and no rollback scope is open here, so files already
// replaced stay replaced. Rows and descriptors go in pairs: BAL.TMP with OPTION.TMP, TEMP.TMP with
// OTEMP.TMP.
bool write_work_files(const std::string& drive, const ItemizRun& run) {
  std::string names;
  for (const std::string& name : run.names) names += data::padded(name, kClientNameLength);
  const ClientMerge& m = run.merge;
  return platform::replace_file(drive + "BAL.TMP", amount_file(m.bal())) &&
         platform::replace_file(drive + "NAM.TMP", names) &&
         platform::replace_file(drive + "TEMP.TMP", amount_file(m.temp())) &&
         platform::replace_file(drive + "OPTION.TMP", descriptor_file(m.bal_descriptors())) &&
         platform::replace_file(drive + "OTEMP.TMP", descriptor_file(m.temp_descriptors()));
}

// Starts from the last client's record and overrides the name and the year ends. After three
// clients, the remaining fields are those of client 3, while the fiscal year end and the history
// year ends derived from it come from client 1.
data::ClientRecord conschart_client(const ItemizRun& run, const std::string& name) {
  data::ClientRecord rec = run.last_client;
  rec.Name = name;
  rec.FiscalYearEnd = run.first_fiscal_year_end;
  rec.HistoryYearEnd = history_year_ends(run.first_fiscal_year_end);
  return rec;
}

bool finish_consolidation(lib::Frame& frame, const ItemizRun& run) {
  const lib::ChainBlock& b = frame.block();
  const std::string drive = b.ConsDataPath;
  const auto cons = [&drive, &b](const char* stem) {
    return data::consol_file_name(drive, stem, b.ConsExt);
  };
  std::vector<std::string> files;
  for (const char* stem : {"CHART", "CLIEN", "HEADR", "TRANS", "JRNAL", "CONSDATA", "ALL_BAL",
                           "ALL_INC", "PRAMSB", "PRAMSA"})
    files.push_back(cons(stem));
  // The work files are listed as well because they are deleted before the commit, and a failure
  // during that deletion must be able to bring them back.
  for (const char* work : kWorkFiles) files.push_back(drive + work);
  data::RollbackScope scope("consolidation by account number", files);

  please_wait(frame, "Creating Output Files", 29);
  const std::vector<ConsolidatedRow> rows = consolidated_rows(run.merge);
  if (!data::write_consol_lines(cons("CONSDATA"),
                                consdata_lines(rows, run.names, run.balance_name)))
    return false;

  const ConsolidatedClient client{conschart_accounts(rows, run.names.size()),
                                  conschart_client(run, frame.block().ConsName)};
  if (!create_consolidated_chart(frame, client, 10)) return false;

  please_wait(frame, "Creating Report Files", 30);
  const ReportFiles report =
      REPORTFILES(rows, run.names, run.first_fiscal_year_end, run.balance_name);
  if (!data::write_consol_lines(cons("ALL_BAL"), report.all_bal) ||
      !data::write_consol_lines(cons("ALL_INC"), report.all_inc) ||
      !data::write_consol_lines(cons("PRAMSB"), report.pramsb) ||
      !data::write_consol_lines(cons("PRAMSA"), report.pramsa))
    return false;

  // A completed run does not write these files itself, so usually they are absent; the test keeps
  // a missing file from counting as a failure.
  for (const char* work : kWorkFiles)
    if (platform::file_exists(drive + work) && !platform::delete_file(drive + work)) return false;
  return scope.commit();
}

}  // namespace kova::consol
