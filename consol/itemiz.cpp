#include "consol/itemiz.h"

#include <algorithm>
#include <optional>
#include <string>

#include "consol/clientmerge.h"
#include "consol/clientpick.h"
#include "consol/exclreport.h"
#include "consol/groupaccum.h"
#include "consol/itemizfiles.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/consolfiles.h"
#include "data/header.h"
#include "lib/colours.h"
#include "lib/frame.h"
#include "lib/menuprogram.h"
#include "lib/pointopt.h"
#include "lib/qlxfunct.h"
#include "lib/vidprint.h"
#include "platform/clock.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/video.h"
#include "reports/output/printercheck.h"
#include "reports/output/reportoutput.h"

namespace kova::consol {

namespace {

using platform::TrapAnswer;

const char* const kBalanceNames[] = {" Book",           " Adjusted",       " Report",
                                     " Tax",            " Adj. History 1", " Adj. History 2",
                                     " Adj. History 3", " Adj. History 4", " Adj. History 5",
                                     " Adj. History 6", " Report History", " Tax History"};

class Itemiz : public lib::MenuProgram {
 protected:
  lib::FrameOptions frame_options() const override;
  void menu() override { MERGERUN(); }
  void leave() override;

 private:
  const lib::ChainBlock& b() { return block(); }
  std::optional<TrapAnswer> printer_answer(lib::Frame& f, int dos_error);
  void MERGERUN();
  bool client_loop();
  bool take_client(int client);
  void clear_client();
  void client_diskette_prompt(int client);
  bool POSTINGCHECK(int client);
  bool CLIENTCHECK(int client);
  void processing_screen(int client);
  bool merge_client(int client);
  void print_excluded(const data::ChartReader& chart);
  bool stop_requested();
  lib::Frame& f() { return frame(); }

  void read_client_record();

  ExclusionChoice choice_;
  int exclusion_word_ = 0;  // the exclusion question's last word
  WordBarMemory bars_;
  ItemizRun run_;
  bool work_files_open_ = false;
  data::HeaderCounters header_;
  data::ClientRecord client_;
  std::optional<data::ChartReader> chart_;
  int balance_ = 1;
  ExcludedAccounts excluded_;
};

// Write protection and an open drive are told and retried; a printer
// fault gets the printer check, and giving up stops the run; anything
// else, a full disk included, is fatal.
lib::FrameOptions Itemiz::frame_options() const {
  lib::FrameOptions o;
  o.header_only_startup = true;
  o.startup_reads_header = false;
  o.trap.handled = {70, 71, 24, 25, 27, 68};
  o.trap.session_ended_first = true;
  auto* self = const_cast<Itemiz*>(this);
  o.trap.own_answer = [self](lib::Frame& fr, int e) { return self->printer_answer(fr, e); };
  return o;
}

std::optional<TrapAnswer> Itemiz::printer_answer(lib::Frame& fr, int dos_error) {
  if (dos_error == 70 || dos_error == 71) return std::nullopt;
  if (fr.PRNCODE(fr.block().PrinterCode) == 0) return TrapAnswer::Retry;
  throw lib::ReturnToMenu{};
}

// The chain back, finished or stopped.
void Itemiz::leave() {
  block().HandOver = lib::handover::Back;
  frame().KCHAIN("CONSOLIDATION MAIN PROGRAM", "MERGECLT");
  frame().end_session();
}

void Itemiz::MERGERUN() {
  lib::ChainBlock& blk = block();
  lib::frame_dates(platform::today_mmddyy(), platform::today_mmddyy(), blk);
  try {
    const bool go_on = EXCLQUESTION(f(), choice_, exclusion_word_);
    bars_.chose(exclusion_word_);
    if (!go_on) return;
    if (choice_.report && !report_output::PRINTERCHECK(f())) return;
    balance_ = blk.ConsAmount >= 1 && blk.ConsAmount <= 12 ? blk.ConsAmount : 1;
    run_.balance_name = kBalanceNames[balance_ - 1];
    // Its "Press any key" stands four columns right of GROUPMRG's.
    if (blk.ConsFlag == 0) diskette_prompt(f(), "consolidation data", blk.ConsDataPath, 32, 20);
    work_files_open_ = true;
    if (!client_loop()) {
      write_work_files(blk.ConsDataPath, run_);
      return;
    }
  } catch (const lib::ReturnToMenu&) {
    // The printer was given up: the run stops with its work files.
    if (work_files_open_) write_work_files(blk.ConsDataPath, run_);
    return;
  }
  lib::frame_dates(platform::today_mmddyy(), platform::today_mmddyy(), blk);
  finish_consolidation(f(), run_);
}

// Every client in turn, at most the 15 that the rows have columns for.
// False: the user stopped the consolidation.
bool Itemiz::client_loop() {
  const int clients = std::min<int>(b().ConsClients, kMergeClients);
  for (int client = 1; client <= clients; ++client)
    if (!take_client(client)) return false;
  return true;
}

// One client: its entry until its checks pass, then its merge and its
// report of excluded accounts. False: the user stopped the consolidation.
bool Itemiz::take_client(int client) {
  clear_client();
  for (;;) {
    if (b().DataDiskFlag == 0) client_diskette_prompt(client);
    if (!CLIENTPICK(f(), client, b().ConsClients, bars_, [this] {
          if (b().DataDiskFlag != 0) read_client_record();
        }))
      return false;
    if (POSTINGCHECK(client) && CLIENTCHECK(client)) break;
  }
  processing_screen(client);
  return merge_client(client);
}

void Itemiz::clear_client() {
  lib::ChainBlock& blk = block();
  blk.ClientExt = ".   ";
  blk.ClientName = "  ";
  lib::frame_dates(platform::today_mmddyy(), platform::today_mmddyy(), blk);
  f().SHOWTITLE("");
}

// The words placed on row 8 from column 26 minus half their length.
void insert_prompt(lib::Frame& fr, const std::string& words, const std::string& text) {
  fr.SHOWTITLE("");
  const int column = 26 - lib::round_even(static_cast<double>(words.size()) / 2);
  lib::VIDPRINT(text, 8, column, fr.normal_attr());
}

void Itemiz::client_diskette_prompt(int client) {
  const std::string words = "KOVA/LDG data diskette (" + std::to_string(client) + " of " +
                            std::to_string(b().ConsClients) + ")";
  insert_prompt(f(), words, "Insert " + words + " in drive " + b().DataPath);
  for (;;) {
    lib::VIDPRINT("Press any key", 23, 30, f().normal_attr());
    platform::wait_key();
    int count = 0;
    lib::FILECOUNT(b().DataPath + "CHART.*", count);
    if (count > 0) break;
    f().PRESSANYKEY("No KOVA/LDG data found on drive " + b().DataPath);
  }
  lib::VIDPRINT(std::string(30, ' '), 23, 28, f().normal_attr());
}

// The posting warning. False: the user quit at it.
bool Itemiz::POSTINGCHECK(int client) {
  const auto attr = f().normal_attr();
  f().SHOWTITLE("");
  lib::VIDPRINT("P R O C E S S   C L I E N T", 4, 26, attr);
  platform::video().show_cursor(false);
  header_ = SourceClient(b()).header();
  if (header_[data::headr::PostingNeeded] == 0) return true;
  platform::video().beep();
  lib::VIDPRINT(std::string(28, ' ') + "YOU SHOULD NOT CONTINUE" + std::string(25, ' '), 8, 1, attr);
  const std::string company =
      b().DataDiskFlag == 0 ? std::to_string(client) : b().ClientExt;
  lib::VIDPRINT("Be sure to do Lead Sheet Posting on company  " + company, 10, 16, attr);
  int word = 1;
  lib::POINTOPT("Continue  Quit", 23, b().MenuFg, b().MenuBg, 2, word);
  bars_.chose(word);
  return word == 1;
}

// The client record: its name on the title lines and its fiscal year end
// as the heading date.
void Itemiz::read_client_record() {
  lib::ChainBlock& blk = block();
  client_ = data::decode_client(SourceClient(blk).client_record().value_or(std::string()));
  blk.ClientName = client_.Name;
  lib::frame_dates(client_.FiscalYearEnd, client_.RunDate, blk);
}

// The client has accounts: its record read, its name kept for NAM.TMP and
// its chart read whole. False: it has none (or no files where it was
// looked for).
bool Itemiz::CLIENTCHECK(int client) {
  const SourceClient source(b());
  header_ = source.header();
  if (header_[data::headr::Accounts] < 1) {
    f().PRESSANYKEY("KOVA/LDG CLIENT DATA NOT ON DRIVE " + b().DataPath);
    return false;
  }
  read_client_record();
  if (client == 1) run_.first_fiscal_year_end = client_.FiscalYearEnd;
  run_.last_client = client_;
  run_.names.resize(static_cast<std::size_t>(client));
  run_.names[static_cast<std::size_t>(client - 1)] = client_.Name;
  chart_.emplace(source.chart());
  return true;
}

void Itemiz::processing_screen(int client) {
  const auto attr = f().normal_attr();
  f().SHOWTITLE("");
  lib::VIDPRINT("Please Wait", 9, 34, attr);
  lib::VIDPRINT("Processing Client" + data::number_print_form(client) + " of" +
                    data::number_print_form(b().ConsClients),
                11, 27, attr);
  lib::VIDPRINT("Account", 14, 31, attr);
  lib::VIDPRINT("<Esc> to Quit", 20, 33, attr);
}

// Esc, answered by the stop confirmation. True: the user stops.
bool Itemiz::stop_requested() {
  if (platform::inkey() != platform::keys::Esc) return false;
  return !STOPCONFIRM(f(), bars_);
}

bool Itemiz::merge_client(int client) {
  const data::ChartReader& chart = *chart_;
  const std::int64_t count =
      std::min<std::int64_t>(header_[data::headr::Accounts], chart.records());
  const ClientChart c{chart, count, balance_, choice_.exclude};
  PassHooks hooks;
  hooks.stopped = [this] { return stop_requested(); };
  hooks.progress = [this](std::int64_t n, std::int64_t total) {
    lib::VIDPRINT(data::number_print_form(static_cast<double>(n)) + "of" +
                      data::number_print_form(static_cast<double>(total)) + std::string(6, ' '),
                  14, 38, f().normal_attr());
  };
  const bool done = client == 1 ? run_.merge.first_client(c, excluded_, hooks)
                                : run_.merge.later_client(client, c, excluded_, hooks);
  if (done && choice_.report) print_excluded(chart);
  return done;
}

void Itemiz::print_excluded(const data::ChartReader& chart) {
  const ExclusionHeading heading{client_.Name, client_.FiscalYearEnd, platform::today_mmddyy(),
                                 run_.balance_name};
  report_output::ReportOutput out = report_output::ReportOutput::printer();
  EXCLREPORT(out, heading, chart, balance_, excluded_);
  out.close();
}

}  // namespace

std::unique_ptr<lib::Program> make_itemiz() { return std::make_unique<Itemiz>(); }

}  // namespace kova::consol
