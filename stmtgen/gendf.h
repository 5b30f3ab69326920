// GENDF, the report definition program of the statement generator: the
// user selects a report (its directory, name, extension and description),
// sets up its format, heading, footing and columns, and adds and edits its
// lines. It is entered from the suite's menu without words, or with the
// words of a report (name, extension or "~~~", code type, exists flag,
// directory) to come back to that report; it leaves by starting REPLAY,
// which opens the suite's main menu again.
//
// The program is one object: the data-file layer with the report session
// (the report's three files and the code files, open while GENDF works on
// the report), the windows and messages, and the screens' state.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "stmtgen/datafile.h"
#include "stmtgen/fieldinput.h"
#include "stmtgen/listreport.h"
#include "stmtgen/messages.h"
#include "stmtgen/reportutil.h"
#include "stmtgen/sortedfile.h"
#include "stmtgen/windows.h"

namespace kova::stmtgen {

// Runs GENDF with its command line. Ends by starting REPLAY (a platform
// StartRequest) or returns (exit code 0).
void gendf_main(const std::vector<std::string>& words);

// The start-up GENDF and GENRN share: the window kit's mode and the
// attributes of COMMON.SYS, the message file's directory, a journal left in
// the data directory played back, the client file and the chart header (the layer's directory left on the data directory).
void start_statement_generator(DataFiles& files, Messages& messages);
// The three top lines; the work window is then current and clear.
void draw_top_lines(const Windows& windows, const DataFiles& files);
// An option bar (1 DISP_OPT1 ... 4 DISP_OPT4 on row 24, 5 DISP_OPT4 on row
// `value`): the number of the word chosen; bars 4 and 5 give 1 for
// Continue and 2 for anything else.
int show_option_bar(const Windows& windows, const FieldInput& input, int kind, int value);
// Waits on the printer screen ("Printer is NOT ready", Continue or Quit)
// until the printer is ready and sends it the set-up string; false on Quit
// or a failed send.
bool open_printer(const Windows& windows, const FieldInput& input, std::string_view setup);
// Sends text to the printer with CR LF line ends, offering the printer
// screen while it fails; false when the user quits.
bool send_to_printer(const Windows& windows, const FieldInput& input, const std::string& text);
// The text with CR LF line ends, for the printer and disk files.
std::string dos_line_ends(const std::string& text);

// The first character of a typed report name or extension that a file name
// may not hold (A-Z, 0-9 and ( ) { } @ # $ % & ! may be), or 0 for none.
char refused_file_name_character(std::string_view text);
// Whether a directory text may name a report directory: no wildcard, no
// ".." and every part a DOS name.
bool plain_directory(std::string_view directory);
// Whether GENDF takes a command line of two to five words as a report's:
// the name and extension as Select Report takes them ("~~~" a blank
// extension), a code type "1" to "5", an exists flag "0" or "1" and a plain
// directory, for the words that were given.
bool report_words_accepted(const std::vector<std::string>& words);

// The column formula check of the setup: 0 a valid amount formula, -2 a
// valid percent or ratio column, -1 invalid (column 0 is column 1). Unless
// silent, a fault is shown with its message.
int check_column_formula(std::string_view formula, bool silent, int column,
                         const Messages& messages);

class Gendf {
 public:
  Gendf();
  void main(const std::vector<std::string>& words);

 private:
  // Start-up, the report session and the menu loop.
  int init_program();
  void open_report_session(const std::string& report_dir, const std::string& data_dir);
  void close_report_session();
  // Plays back a journal left in the report directory for the report's
  // extension and the client's, before the report's files are read.
  void recover_report_files(const std::string& report_dir);
  bool take_report_words(const std::vector<std::string>& words);
  int run_fsg_menu(int entry);
  void screen_top_lines();
  int insert_program_diskette();
  void start_replay();

  // Menus and option bars.
  int fsg_menu(int entry);
  int util_disp_menu();
  int list_rept_info_menu();
  // Print Audit Trail: the printer opened and the report session closed
  // around the listing.
  void list_audit_trail();
  // 0 after a listing, -1 when the audit file is missing or a report file
  // or the chart cannot be opened.
  int print_audit_trail();
  int rept_analysis_menu();

  // List Report Information: the setup and line file listings on the
  // printer (opened by the menu). A printer the user quits at its screen
  // ends the listing.
  ListingHeading listing_heading() const;
  bool print(const std::string& text);
  void print_setup_listing();
  void print_line_listing();
  // The range of line numbers to list; false when the entry was left
  // with Esc.
  bool enter_line_range(int& first, int& last);
  LineDescriptions load_line_descriptions(const data::ReportLine& line);
  void printing_notice();
  // After Esc: " Procedure Interrupted" and Continue or Quit.
  bool go_on_after_esc();
  int run_menu(int which, int entry);
  int option_bar(int kind, int value);
  void show_report_status(int row, int col);
  void show_code_type_line(int row);
  void set_code_type_name();
  void draw_menu_box(int rows, int cols);
  // Writes a text with some letters in the highlight attribute: the parts
  // alternate, highlighted first.
  void write_lettered(int row, int col, const std::vector<std::string>& parts);

  // Select Report.
  int select_report_step(int entry);
  void select_report_screen(int entry);
  int select_report();
  int enter_report_directory(bool& name_kept);
  int enter_report_name();
  int enter_report_extension();
  int count_report_files(int mode, const std::string& directory);
  void show_report_directory(const std::string& directory);
  void list_reports(const std::string& directory, int window, int& row, int& col);

  // Setup: format, heading and the help windows.
  int setup_report();
  void setup_format_screen();
  void show_format_values();
  void set_new_report_defaults();
  int enter_format();
  int heading_step();
  void heading_screen();
  // Writes a text of a code list with its phrases in double quotes.
  void write_code_text(int row, int col, std::string_view text,
                       const std::vector<const char*>& phrases);
  void heading_entry_labels();
  int enter_headings();
  // Asks one stored text again and again while F1 shows its help; an empty
  // entry or Esc keeps it. Returns the entry's result.
  int enter_kept_text(std::string& stored, int row, int col, int length, void (Gendf::*help)());
  void show_help(const std::vector<const char*>& lines, int row, int rows, int key_row);
  void heading_help();
  void column_heading_help();
  void column_content_help();
  // A step's bar after its screen: Revise runs `enter`, Continue ends with
  // 99, Quit ends with -1, Esc with -1 and the save mark cleared (and Quit
  // too when `quit_clears`).
  int step_bar(int (Gendf::*enter)(), bool quit_clears);

  // Setup: column headings and contents.
  int column_heading_step();
  void column_heading_screen();
  int enter_column_headings();
  int column_content_step();
  void column_content_screen();
  void show_column_previews();
  std::string heading_preview(const std::string& heading) const;
  int enter_column_contents();
  bool any_percent_column() const;
  void divisor_labels();
  void show_divisor_ranges();
  int enter_divisor_ranges();
  // A code field of the setup's code type: width and capitals.
  int code_width() const;
  bool code_upper() const;
  void show_code(const std::string& code, int row, int col, int width);

  // Print FSG Report.
  int print_report_options();
  void draw_print_options();
  int enter_print_fields();
  int enter_partial_printout();
  int enter_partial_code(int row);
  void clear_partial_fields();
  int enter_output();
  int footing_warning();
  std::string print_command_text() const;
  void start_genrn();
  // A one-letter field starting from `value`; -1 on Esc.
  int ask_letter(char& value, int row, int col, std::string_view letters);
  // A text without blanks (message 22 otherwise), starting from `value`
  // when `keep`; Esc leaves `value` and gives -1.
  int ask_text(std::string& value, int row, int col, int width, bool upper, bool keep);

  // Edit Report Lines.
  int maintain_main();
  void edit_lines_screen();
  void show_range_area(bool with_values);
  void show_line_record();
  void show_range(int k);
  void clear_line_areas();
  void clear_range_labels();
  void clear_range_rows(int from);
  void add_lines();
  int add_one_line(int& last_added);
  int enter_line_fields(bool adding);
  int add_descriptions();
  int revise_line();
  int revise_descriptions();
  int revise_description(int k);
  int enter_line_advance(bool adding);
  int enter_ranges();
  int enter_range(int k);
  void clear_range_fields();
  void find_line();
  void step_line(int direction);
  void delete_current_line();
  // The line's descriptions from the file (by its count) into `descs_`.
  void load_descriptions(const data::ReportLine& line);
  void refind_current();
  // Writes the setup record; false after its message.
  bool write_setup();
  std::vector<std::string> report_file_names() const;
  ReportFiles current_report_files() const;

  // Report file utilities: an entry, then DISP_OPT1 until Continue carries
  // the task out (`act` false: the bar again) or Quit leaves with -1.
  int utility_task(int (Gendf::*enter)(), bool (Gendf::*act)());
  int reincrement_lines();
  void reincrement_screen();
  int enter_reincrement();
  bool reincrement_act();
  int copy_report_file();
  void copy_screen();
  int enter_copy();
  bool confirm_replace();
  bool copy_act();
  int delete_report_file();
  void delete_screen();
  int enter_delete();
  bool delete_act();
  // The drive and directory of a copy's source or a deletion, from the
  // report directory; the drive at `row`, the directory two rows below.
  void start_source_folder();
  int enter_source_folder(int row);
  // A report name or extension; F1 lists the reports of the layer's
  // directory when `help`.
  int enter_name_part(std::string& value, int row, int width, bool required, bool help);
  std::string client_extension_letters() const;
  // Closes the session without saving the setup and opens it again when
  // the report's files are there.
  void reopen_report_session();

  // FSG Report File Analysis: the viewers of the setup, line and
  // description records.
  void show_setup_record();
  void wait_any_key();
  // Shows records 1 to count one at a time with DISP_OPT3: Find (`find`
  // gives the record of a line number, or 0), Next, Previous, Quit.
  void browse_records(int count, void (Gendf::*show)(int), int (Gendf::*find)(int, int));
  int find_line_record(int count, int number);
  int find_description_record(int count, int number);
  void browse_line_records();
  void show_line_fields(int n);
  void browse_description_records();
  void show_description_fields(int n);

  // Compress and Reorganize Files.
  void compress_report_files();
  void compress_caution_screen();

  Windows windows_;
  Messages messages_;
  DataFiles files_;
  FieldInput input_;
  SortedFiles sorted_;

  std::string report_name_;
  std::string report_dir_;
  std::string data_dir_;
  bool session_open_ = false;
  bool save_mark_ = true;
  int report_exists_ = 0;
  std::string command_text_;
  std::array<int, 4> menu_positions_{};
  std::string code_type_name_;
  int choice_ = 0;
  // Whether the last format entry ended with Esc.
  bool format_escaped_ = false;
  // The additional descriptions of the line on the form (A, B, C).
  std::array<std::string, 3> descs_;
  // The current line of the editor and its record number.
  data::ReportLine current_;
  int current_rec_ = 0;
  bool have_current_ = false;
  int last_action_ = 4;
  // The answers of Print FSG Report.
  struct PrintAnswers {
    char partial = 'N', designator = ' ';
    std::string start, end, code;
    char zero_lines = 'N', output = 'P';
    std::string file_name = "REPORT";
    char audit = 'N', pennies = 'N';
    std::string rounding;
    char date_and_time = 'Y', footing = 'Y';
  };
  PrintAnswers print_;
  // The answers of the report file utilities.
  struct UtilityAnswers {
    int start = 0, increment = 0;
    char drive = 'C';
    std::string dir, name, ext, new_name;
  };
  UtilityAnswers util_;
  // Whether a copy in the utilities menu copied a file.
  bool report_copied_ = false;
};

}  // namespace kova::stmtgen
