// GENRN, the report run of the statement generator. GENDF starts it with
// ten words (report name, extension or "~~~", partial printout, its end,
// zero lines, output, pennies, rounding code, audit file, and the footing
// and date flags with the report directory); GENRN selects the client's
// accounts, calculates the report's lines and columns, shows them on the
// screen, prints them or writes them to a disk file, writes the audit file
// when asked, and starts GENDF again on the same report.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "stmtgen/datafile.h"
#include "stmtgen/fieldinput.h"
#include "stmtgen/messages.h"
#include "stmtgen/reportcalc.h"
#include "stmtgen/reportout.h"
#include "stmtgen/sortedfile.h"
#include "stmtgen/windows.h"

namespace kova::stmtgen {

constexpr std::size_t kRunWords = 10;

// The options of a run, read from the ten words.
struct RunOptions {
  char designator = '0';
  std::array<std::string, 2> partial;  // range start or code; range end
  bool zero_lines = false;
  char output = 'P';
  std::string disk_file;  // data directory + name + ".PRN" for output D
  bool pennies = false;
  std::string rounding_typed;  // without pennies; "0" when none was entered
  bool audit = false;
  char footing = 'N';
  bool date_and_time = false;
  std::string report_dir;
};

// Every blank of the text as "~", as the words carry it.
std::string blanks_to_tildes(std::string text);
// The number (1 to 10) of the first of the ten words that GENDF's screens
// could not have written, or 0 when every word is sound.
int refused_run_word(const std::vector<std::string>& words);
// Fills the options from the ten words; returns 0.
int parse_run_words(const std::vector<std::string>& words, const std::string& data_dir,
                    RunOptions& options);

// Runs GENRN with its words. Ends by starting GENDF (a platform
// StartRequest) or with an EndRequest.
void genrn_main(const std::vector<std::string>& words);

class Genrn {
 public:
  Genrn();
  void run_report(const std::vector<std::string>& words);

 private:
  [[noreturn]] void start_gendf(const std::vector<std::string>& words);
  int count_columns();
  int open_report_files();
  void open_audit_file();
  bool open_output();
  bool open_printer();
  void read_lines();
  void run_lines();
  bool produce_line(std::size_t index);
  // The diagnostic report that ends a printed or disk run.
  std::string diagnostic_report();
  // Esc waiting: true when the run is to stop; `ask` shows "Procedure
  // Interrupted" with Continue and Quit first.
  bool esc_interrupts(bool ask);
  // Sends a printed line to its stream; false when the user gave up.
  bool send(const std::string& text);
  std::vector<std::string> line_descriptions(const data::ReportLine& line);

  // Screen output.
  int show_report_line(const data::ReportLine& line, const std::vector<std::string>& descs);
  void show_screen_header();
  bool next_row(int rows);
  bool page_bar();
  void show_underlines(char underline);
  int screen_description_width() const;

  Windows windows_;
  Messages messages_;
  DataFiles files_;
  FieldInput input_;
  SortedFiles sorted_;

  RunOptions options_;
  std::string report_name_;
  std::string data_dir_;
  bool blank_extension_ = false;
  int columns_ = 0;
  data::ReportSetup setup_;
  ChartImage chart_;
  KeyArray keys_;
  ReportCalc calc_{chart_, keys_};
  std::vector<data::ReportLine> lines_;
  std::unique_ptr<PrintedReport> printed_;
  platform::TextFile disk_;
  platform::TextFile audit_;
  bool audit_open_ = false;
  bool out_of_balance_ = false;

  // The screen's state.
  bool header_pending_ = true;
  int row_ = 6;
  int screen_amount_lines_ = 0;
  char screen_pending_underline_ = 0;
  bool row_shown_ = false;
};

}  // namespace kova::stmtgen
