/*
 * Runs the grouping consolidation from the option screen to the return to the main program.
 * run_grouping_consolidation settles options and printer, opens the sequential file, takes the
 * clients one by one and writes the grouping files from run_, which gathers codes and totals over
 * all of them. take_client repeats the entry of one client until it is processed or the user
 * stops. Missing client data come back to it as a BackToClientEntry exception, thrown through
 * no_data_on_drive by load_client_record or, while taking_clients_ is set, by the file error
 * answer.
 */
#include "consol/groupmrg.h"

#include "consol/groupoutput.h"
#include "data/client.h"
#include "data/fields.h"
#include "lib/getone.h"
#include "lib/pointopt.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/video.h"

namespace kova::consol {

namespace {

using platform::TrapAnswer;

// Unwinds a client's entry back to its client entry screen (a client whose
// data are not there).
struct BackToClientEntry {};

}  // namespace

void Groupmrg::run(lib::ChainBlock& block, const std::vector<std::string>&) {
  frame_.emplace(block, frame_options());
  frame().startup();
  run_grouping_consolidation();
}

lib::FrameOptions Groupmrg::frame_options() {
  lib::FrameOptions o;
  o.header_only_startup = true;
  o.startup_reads_header = false;
  // own_answer has a case for each of these but 70 and 71, for which it returns nullopt.
  o.trap.handled = {53, 70, 71, 24, 25, 27, 68};
  o.trap.session_ended_first = true;
  o.trap.own_answer = [this](lib::Frame&, int e) { return own_answer(e); };
  return o;
}

std::optional<TrapAnswer> Groupmrg::own_answer(int dos_error) {
  lib::Frame& f = frame();
  switch (dos_error) {
    case 53:
      // A file of a client being taken is not there; outside the client
      // loop a missing file is fatal.
      if (taking_clients_) no_data_on_drive();
      return std::nullopt;
    case 27: {
      const auto attr = f.normal_attr();
      lib::VIDPRINT(std::string(50, ' '), 12, 20, attr);
      lib::VIDPRINT(std::string(50, ' '), 20, 20, attr);
      const std::string text = "YOUR PRINTER IS OUT OF PAPER - PLEASE RELOAD";
      // The 44 characters start at column 19, which leaves 18 blanks on either side of the row.
      lib::VIDPRINT(text, 12, 41 - static_cast<int>(text.size()) / 2, attr);
      lib::VIDPRINT(std::string(80, ' '), 15, 1, attr);
      [[fallthrough]];
    }
    case 24:
    case 25:
    case 68:
      if (f.PRNCODE(block().PrinterCode) != 0) chain_back();
      return TrapAnswer::Retry;
    default: return std::nullopt;
  }
}

void Groupmrg::no_data_on_drive() {
  frame().PRESSANYKEY("NO KOVA/LDG DATA ON DRIVE " + block().DataPath);
  // The throw means that no caller goes on: load_client_record relies on this before it uses the
  // record, and own_answer leaves the failed step through it.
  throw BackToClientEntry{};
}

void Groupmrg::run_grouping_consolidation() {
  lib::ChainBlock& b = block();
  if (!exception_options()) return chain_back();
  if ((options_.excluded_report || options_.blank_listing) && frame().PRNCODE(b.PrinterCode) != 0)
    return chain_back();
  run_.key = b.ConsKey;
  run_.balance = b.ConsAmount;
  run_.exclude = options_.exclude;
  // Built after run_.key and run_.balance are set, as both names come from them, and before the
  // blank-code callback can use it.
  reports_.emplace(b, std::string(data::key_name(run_.key)),
                   std::string(data::balance_name(run_.balance)), options_.blank_listing,
                   options_.excluded_report);
  if (options_.blank_listing)
    run_.on_blank_code = [this](std::string_view record, double balance) {
      reports_->print_blank_code_line(record, balance);
    };
  if (b.ConsFlag == 0) diskette_prompt(frame(), "consolidation data", b.ConsDataPath);
  // Opened once for all clients, each of which adds its block. taking_clients_ is still false
  // here, so an error 53 on opening is not taken for a missing client.
  seq_.open(b.ConsDataPath + std::string(data::kConsolSeq), platform::TextFile::Mode::Output);
  taking_clients_ = true;
  // A stop at one client ends the run without the grouping files.
  for (int c = 1; c <= b.ConsClients; ++c)
    if (!take_client(c)) return chain_back();
  taking_clients_ = false;
  reset_client();
  seq_.close();
  write_grouping_files(frame(), run_);
  chain_back();
}

// The three options. False: Esc.
bool Groupmrg::exception_options() {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  const auto high = frame().emphasis_attr();
  std::string answers[3] = {"Y", "Y", "Y"};
  frame().SHOWTITLE("P R I N T   E X C E P T I O N   R E P O R T");
  lib::VIDPRINT("You may exclude the MN type accounts and accounts", 6, 15, attr);
  lib::VIDPRINT("with analytical review codes of 91, 92, and 93.", 7, 15, attr);
  lib::VIDPRINT("Do you want to exclude? (Y/N) ", 9, 20, attr);
  lib::VIDPRINT(answers[0], 9, 50, high);
  lib::VIDPRINT("A report listing these accounts may be obtained.", 12, 15, attr);
  lib::VIDPRINT("Do you want the report? (Y/N) ", 14, 20, attr);
  lib::VIDPRINT(answers[1], 14, 50, high);
  lib::VIDPRINT("A report listing the accounts with blank codes may be obtained.", 17, 15, attr);
  lib::VIDPRINT("Do you want the report? (Y/N) ", 19, 20, attr);
  lib::VIDPRINT(answers[2], 19, 50, high);
  constexpr int kRows[3] = {9, 14, 19};
  int choice = 2;
  for (;;) {
    lib::POINTOPT("Revise  Continue", 23, b.MenuFg, b.MenuBg, 2, choice);
    bars_.chose(choice);
    if (choice == 0) return false;
    if (choice == 2) break;
    for (int i = 0; i < 3; ++i) {
      // Excluding nothing leaves nothing to report, so this question is passed over; the third is
      // still asked. The forced N stays as the default if the exclusion is turned on again.
      if (i == 1 && answers[0] == "N") {
        answers[1] = "N";
        lib::VIDPRINT(answers[1], kRows[1], 50, high);
        continue;
      }
      int exit_key = 0, status = 0;
      lib::GETONE(kRows[i], 50, "YN", answers[i], b.KeyinFill, b.EmphasisFg, b.EmphasisBg,
                  exit_key, status);
    }
  }
  // Stored on Continue; Esc leaves options_ untouched.
  options_.exclude = answers[0] == "Y";
  options_.excluded_report = answers[1] == "Y";
  options_.blank_listing = answers[2] == "Y";
  return true;
}

// Client c from its entry to its CONSOL.SEQ block. False: the user stopped.
bool Groupmrg::take_client(int c) {
  lib::ChainBlock& b = block();
  reset_client();
  bool prompt = true;
  for (;;) {
    try {
      // After missing client data the next pass goes straight to the entry screen. prompt is set
      // back at once, so an Again from check_client brings the diskette prompt up first.
      if (prompt && b.DataDiskFlag == 0) client_diskette_prompt(c);
      prompt = true;
      if (!CLIENTPICK(frame(), c, b.ConsClients, bars_, [this] {
            // A new source for each pick, since SourceClient keeps the header, client record and
            // code files of one client. With DataDiskFlag set the record is loaded here already,
            // and a missing one returns to the entry screen before check_client runs.
            source_.emplace(block());
            if (block().DataDiskFlag != 0) load_client_record();
          }))
        return false;
      if (check_client(c) == Check::Again) continue;
      return process_client(c);
    } catch (const BackToClientEntry&) {
      frame().SHOWTITLE("");
      prompt = false;
    }
  }
}

void Groupmrg::reset_client() {
  lib::ChainBlock& b = block();
  // Clears the previous client's extension and name, so that they do not stand in the block while
  // the next client is picked.
  b.ClientExt = ".   ";
  b.ClientName = "";
  lib::frame_dates(platform::today_mmddyy(), platform::today_mmddyy(), b);
  frame().SHOWTITLE("");
}

// Until the drive holds a chart.
void Groupmrg::client_diskette_prompt(int c) {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  const std::string words = "KOVA/LDG data diskette (" + std::to_string(c) + " of" +
                            data::integer_form(b.ConsClients) + ")";
  frame().SHOWTITLE("");
  // Half the length, with a half rounded up: 31 characters give 16 and column 10, 30 give 15 and
  // column 11.
  const int column = 26 - static_cast<int>(words.size() / 2.0 + 0.5);
  lib::VIDPRINT("Insert " + words + " in drive " + b.DataPath, 8, column, attr);
  for (;;) {
    lib::VIDPRINT("Press any key", 23, 30, attr);
    platform::wait_key();
    int count = 0;
    lib::FILECOUNT(b.DataPath + "CHART.*", count);
    // A chart with any extension will do; without one the prompt repeats, and no key leaves it.
    if (count > 0) break;
    frame().PRESSANYKEY("No KOVA/LDG data found on drive " + b.DataPath);
  }
  lib::VIDPRINT(std::string(30, ' '), 23, 30, attr);
}

// The chart header's account count and posting flag. Again: the same client
// number is asked for again.
Groupmrg::Check Groupmrg::check_client(int c) {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  frame().SHOWTITLE("P R O C E S S   C L I E N T");
  reports_->start_client();
  platform::video().show_cursor(false);
  const data::HeaderCounters header = source_->header();
  if (header[data::headr::Accounts] < 1) {
    frame().PRESSANYKEY("NO ACCOUNTS ON FILE");
    return Check::Again;
  }
  if (header[data::headr::PostingNeeded] == 0) return Check::Go;
  platform::video().beep();
  lib::VIDPRINT(std::string(28, ' ') + "YOU SHOULD NOT CONTINUE" + std::string(25, ' '), 8, 1, attr);
  lib::VIDPRINT("Be sure to do Lead Sheet Posting on company  " +
                    (b.DataDiskFlag == 0 ? std::to_string(c) : b.ClientExt),
                10, 16, attr);
  int choice = 1;
  lib::POINTOPT("Continue  Quit", 23, b.MenuFg, b.MenuBg, 2, choice);
  bars_.chose(choice);
  // Just the first word goes on; Quit, and Esc with its 0, lead back to the entry of the same
  // client number.
  return choice == 1 ? Check::Go : Check::Again;
}

// The client's record and accounts. False: the user stopped.
bool Groupmrg::process_client(int c) {
  const lib::ChainBlock& b = block();
  const auto attr = frame().normal_attr();
  lib::VIDPRINT(std::string(45, ' '), 23, 19, attr);
  // Loaded before the name is added: a missing record throws, and the failed try must leave no
  // name behind, as names and totals are gathered client by client in step.
  load_client_record();
  run_.client_names.push_back(b.ClientName);
  lib::VIDPRINT(b.ClientName, 7, 22, attr);
  frame().SHOWTITLE("");
  lib::VIDPRINT(std::string(80, ' '), 8, 1, attr);
  lib::VIDPRINT("Processing" + (b.DataDiskFlag != 0 ? " Client Extension: " + b.ClientExt
                                                    : " diskette number " + std::to_string(c)),
                8, 25, attr);
  if (!accumulate_client(frame(), run_, *source_, source_->header(), bars_, seq_)) return false;
  // Printed now, because the next accumulate_client clears the excluded accounts in run_.
  print_exception_reports(*source_);
  return true;
}

void Groupmrg::print_exception_reports(const SourceClient& client) {
  reports_->print_blank_code_total();
  // The excluded record numbers count within the chart, so its bytes are read once more for the
  // report.
  if (reports_->excluded_report_wanted())
    reports_->print_excluded_accounts(client.chart(), run_.excluded_records, run_.excluded,
                                      run_.balance);
}

// The client's name and dates into the block; no client record: no data.
void Groupmrg::load_client_record() {
  lib::ChainBlock& b = block();
  const std::optional<std::string>& stored = source_->client_record();
  if (!stored) no_data_on_drive();
  const data::ClientRecord rec = data::decode_client(*stored);
  b.ClientName = std::string(data::trimmed(rec.Name));
  lib::frame_dates(rec.FiscalYearEnd, rec.RunDate, b);
  // Overwritten at each load, so the client loaded last decides the date that remains.
  run_.last_fiscal_year_end = rec.FiscalYearEnd;
}

void Groupmrg::chain_back() {
  block().HandOver = lib::handover::Back;
  frame().KCHAIN("CONSOLIDATION MAIN PROGRAM", "MERGECLT");
}

std::unique_ptr<lib::Program> make_groupmrg() { return std::make_unique<Groupmrg>(); }

}  // namespace kova::consol
