#include "stmtgen/genrn.h"

#include <cstdio>

#include "data/fields.h"
#include "platform/printer.h"
#include "platform/process.h"
#include "platform/windowkit.h"
#include "stmtgen/diagnostic.h"
#include "stmtgen/filetrap.h"
#include "stmtgen/gendf.h"
#include "stmtgen/sysutil.h"

namespace kova::stmtgen {

namespace {

constexpr const char* kBlankExtensionWord = "~~~";
constexpr std::size_t kBoundWidth = 8, kCodeWidth = 5, kFileNameWidth = 8;
constexpr int kEsc = 27;
constexpr int kLastScreenRow = 22, kFirstScreenRow = 6;
constexpr int kPageEnd = 99;

bool yes_no(const std::string& word) { return word == "Y" || word == "N"; }

std::string tildes_to_blanks(std::string text) {
  for (char& c : text)
    if (c == '~') c = ' ';
  return text;
}

std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Word 3's partial printout and word 4, as Print FSG Report writes them.
bool partial_words_sound(const std::string& w3, const std::string& w4) {
  if (w3.empty() || w3[0] < '0' || w3[0] > '6') return false;
  const std::string rest = w3.substr(1);
  if (w3[0] == '0') return rest.empty() && w4 == "0";
  if (w3[0] == '1')
    return !rest.empty() && rest.size() <= kBoundWidth && rest.find('~') == std::string::npos &&
           !w4.empty() && w4.size() <= kBoundWidth && w4.find('~') == std::string::npos;
  return rest.size() <= (w3[0] == '3' ? 2 : kCodeWidth) && w4 == "0";
}

bool output_word_sound(const std::string& w6) {
  if (w6 == "S" || w6 == "P") return true;
  if (w6.size() < 2 || w6[0] != 'D') return false;
  const std::string name = upper(w6.substr(1));
  return name.size() <= kFileNameWidth && refused_file_name_character(name) == '\0';
}

}  // namespace

std::string blanks_to_tildes(std::string text) {
  for (char& c : text)
    if (c == ' ') c = '~';
  return text;
}

int refused_run_word(const std::vector<std::string>& w) {
  if (w.size() != kRunWords) return 0;
  if (!report_words_accepted({w[0], kBlankExtensionWord})) return 1;
  if (!report_words_accepted({"A", w[1]})) return 2;
  if (!partial_words_sound(w[2], w[3])) return w[2].empty() || w[2][0] != '1' ? 3 : 4;
  if (!yes_no(w[4])) return 5;
  if (!output_word_sound(w[5])) return 6;
  if (!yes_no(w[6])) return 7;
  if (w[7].empty() || w[7].size() > kCodeWidth) return 8;
  if (!yes_no(w[8])) return 9;
  const std::string& w10 = w[9];
  if (w10.size() < 2 || !yes_no(w10.substr(0, 1)) || !yes_no(w10.substr(1, 1)) ||
      !plain_directory(w10.substr(2)))
    return 10;
  return 0;
}

int parse_run_words(const std::vector<std::string>& w, const std::string& data_dir,
                    RunOptions& o) {
  o = {};
  o.designator = w[2].empty() ? '0' : w[2][0];
  if (o.designator != '0') {
    o.partial[0] = tildes_to_blanks(w[2].substr(1));
    if (o.designator == '1') o.partial[1] = tildes_to_blanks(w[3]);
    if (o.designator == '3' && o.partial[0].size() >= 2 && o.partial[0][1] == ' ')
      o.partial[0].resize(1);
  }
  o.zero_lines = !w[4].empty() && w[4][0] == 'Y';
  o.output = w[5].empty() ? 'P' : w[5][0];
  if (o.output == 'D') o.disk_file = data_dir + upper(w[5].substr(1)) + ".PRN";
  o.pennies = !w[6].empty() && w[6][0] == 'Y';
  if (!o.pennies) o.rounding_typed = tildes_to_blanks(w[7]);
  o.audit = !w[8].empty() && w[8][0] == 'Y';
  const std::string& w10 = w[9];
  o.footing = !w10.empty() && w10[0] == 'Y' ? 'Y' : 'N';
  o.date_and_time = w10.size() > 1 && w10[1] == 'Y';
  o.report_dir = w10.size() > 2 ? w10.substr(2) : std::string();
  return 0;
}

void genrn_main(const std::vector<std::string>& words) {
  SkipFileErrors trap;
  Genrn genrn;
  genrn.run_report(words);
}

Genrn::Genrn()
    : windows_(define_windows()),
      messages_(windows_.message),
      input_(windows_, messages_),
      sorted_(files_, messages_, input_) {}

void Genrn::start_gendf(const std::vector<std::string>& words) {
  throw platform::StartRequest{"GENDF", words};
}

void Genrn::run_report(const std::vector<std::string>& words) {
  start_statement_generator(files_, messages_);
  data_dir_ = files_.config.DataDirectory;
  draw_top_lines(windows_, files_);
  input_.write_text("Calculating Report - Please Wait", 12, 24);
  if (words.size() != kRunWords) {
    messages_.message_box("Incompatible program versions");
    start_gendf({});
  }
  if (const int refused = refused_run_word(words); refused != 0) {
    messages_.message_box("Report run word " + std::to_string(refused) + " refused: " +
                          words[static_cast<std::size_t>(refused - 1)]);
    start_gendf({});
  }
  parse_run_words(words, data_dir_, options_);
  report_name_ = upper(words[0]);
  blank_extension_ = words[1] == kBlankExtensionWord;
  files_.set_report_name(report_name_);
  files_.report_extension = blank_extension_ ? "   " : upper(words[1]);
  if (options_.audit) open_audit_file();
  columns_ = count_columns();
  if (open_report_files() == -1) {
    messages_.message_box("problem on file open");
    throw platform::EndRequest{255};
  }
  setup_ = files_.setup;
  expand_headings(setup_, files_.client, columns_);
  const auto interrupted = [this] { return esc_interrupts(true); };
  const auto message = [this](const char* text) { messages_.message_box(text); };
  const int selected =
      select_accounts(chart_, setup_.CodeType, designator_type(options_.designator),
                      options_.partial, setup_.StatementType, keys_, interrupted, message);
  if (selected == 0) messages_.message_box("No matching accounts");
  // No line is produced after a failed or empty selection.
  if (selected > 0) run_lines();
  if (audit_open_) audit_.close();
  disk_.close();
  const std::string code_type_word =
      setup_.CodeType >= '1' && setup_.CodeType <= '5' ? std::string(1, setup_.CodeType) : "0";
  std::vector<std::string> back{report_name_, blank_extension_ ? kBlankExtensionWord
                                                               : files_.report_extension,
                                code_type_word, "0", options_.report_dir};
  start_gendf(back);
}

int Genrn::count_columns() {
  files_.directory = options_.report_dir;
  files_.open_data_file(ftype::Setup);
  files_.read_data_record(ftype::Setup, 0);
  files_.close_data_file(ftype::Setup);
  const data::ReportSetup& s = files_.setup;
  for (int c = 3; c >= 0; --c) {
    const auto k = static_cast<std::size_t>(c);
    if (!data::trimmed(s.ColumnContents[k]).empty() ||
        !data::trimmed(s.ColumnHeadings[0][k]).empty() ||
        !data::trimmed(s.ColumnHeadings[1][k]).empty())
      return c + 1;
  }
  return 0;
}

int Genrn::open_report_files() {
  int result = 0;
  files_.directory = options_.report_dir;
  // The report's files are read only: a missing one is a failed open, not
  // a new empty file.
  for (auto [type, text] : {std::pair{ftype::Lines, "error on line open"},
                            std::pair{ftype::Descs, "error on desc open"}}) {
    if (!platform::file_exists(files_.file_name(type)) || files_.open_data_file(type) != 0) {
      messages_.message_box(text);
      result = -1;
    }
  }
  files_.directory = data_dir_;
  platform::RecordFile chart;
  const std::string name = files_.file_name(ftype::Chart);
  if (!platform::file_exists(name) || !chart.open(name, data::kChartRecordLength)) {
    messages_.message_box("error on chart open");
    return -1;
  }
  chart_ = ChartImage(chart.read_all(), files_.header[data::headr::Accounts]);
  return result;
}

void Genrn::open_audit_file() {
  const std::string name = data_dir_ + "AUDIT" + files_.config.ClientExtension;
  audit_open_ = audit_.open(name, platform::TextFile::Mode::Output);
  if (!audit_open_) messages_.message_box("Cannot create the audit file " + name);
}

bool Genrn::esc_interrupts(bool ask) {
  platform::WindowKit& kit = platform::window_kit();
  if (kit.ki_chk() != kEsc) return false;
  kit.ki();
  if (!ask) return true;
  input_.write_text("Procedure Interrupted", 21, 29);
  const bool quit = show_option_bar(windows_, input_, 4, 0) != 1;
  input_.clear_area(21, 29, 21);
  return quit;
}

bool Genrn::open_printer() {
  return stmtgen::open_printer(windows_, input_, data::trimmed(files_.config.PrinterSetup));
}

bool Genrn::open_output() {
  if (options_.output == 'P') return open_printer();
  if (options_.output != 'D') return true;
  if (!disk_.open(options_.disk_file, platform::TextFile::Mode::Output)) {
    messages_.message_box("Cannot create the disk file " + options_.disk_file);
    return false;
  }
  return true;
}

bool Genrn::send(const std::string& text) {
  if (text.empty()) return true;
  if (options_.output == 'D') {
    if (disk_.write(dos_line_ends(text))) return true;
    messages_.message_box("Cannot write to the disk file " + options_.disk_file);
    return false;
  }
  return send_to_printer(windows_, input_, text);
}

void Genrn::read_lines() {
  lines_.clear();
  for (int n = 1; n <= setup_.LineCount; ++n) {
    files_.line = {};
    files_.read_data_record(ftype::Lines, n);
    data::ReportLine line = files_.line;
    if (setup_.CodeType == '1' || setup_.CodeType == '2') normalize_ranges(line);
    lines_.push_back(std::move(line));
  }
}

std::vector<std::string> Genrn::line_descriptions(const data::ReportLine& line) {
  std::vector<std::string> descs;
  static constexpr char kLetters[] = {'A', 'B', 'C'};
  for (int k = 0; k < std::min<int>(line.DescCount, 3); ++k)
    if (sorted_.get_desc(line.Number, kLetters[k]) == 0) descs.push_back(files_.desc.Text);
  return descs;
}

void Genrn::run_lines() {
  calc_.pennies = options_.pennies;
  calc_.code_type = setup_.CodeType;
  calc_.round_key = options_.pennies ? std::string()
                                     : rounding_key(options_.rounding_typed, setup_.CodeType);
  if (!calc_.parse_column_formulas(setup_, columns_)) messages_.message_box("error in formula");
  calc_.build_amount_cache();
  read_lines();
  if (!open_output()) return;
  if (options_.output != 'S') {
    std::string date, time;
    date_text(date, 3);
    time_text(time, 7);
    printed_ = std::make_unique<PrintedReport>(
        setup_, calc_, page_top_line(options_.footing, options_.date_and_time, columns_, date, time),
        options_.zero_lines);
  }
  if (setup_.StatementType == 'B' && check_balance_sheet(calc_, lines_, out_of_balance_) == -1) {
    messages_.message_box("Balance Sheet must have 2 double underline codes");
    return;
  }
  calc_.compute_divisors(setup_);
  for (;;) {
    row_shown_ = false;
    for (std::size_t i = 0; i < lines_.size(); ++i)
      if (!produce_line(i) || esc_interrupts(options_.output != 'S')) return;
    if (options_.output != 'S') {
      send(diagnostic_report());
      return;
    }
    if (!row_shown_) return;
    // The screen shows the report again from its first line; the audit
    // file holds the first pass only.
    if (audit_open_) audit_.close();
    audit_open_ = false;
  }
}

std::string Genrn::diagnostic_report() {
  DiagnosticRun run;
  run.client_name = files_.client.Name;
  run.report_name = report_name_;
  run.extension = files_.report_extension;
  run.client_extension = files_.config.ClientExtension;
  date_text(run.date, 3);
  time_text(run.time, 7);
  run.designator = options_.designator;
  run.partial = options_.partial;
  run.rounding_typed = options_.rounding_typed;
  run.zero_lines = options_.zero_lines;
  run.posting_needed = files_.header[data::headr::PostingNeeded] != 0;
  return DiagnosticReport(setup_, calc_, chart_, keys_, std::move(run)).print_diagnostic_report();
}

bool Genrn::produce_line(std::size_t index) {
  const data::ReportLine& line = lines_[index];
  const bool audited = audit_open_ && line.Type != 'D';
  std::string audit_line = audited ? std::to_string(line.Number) : std::string();
  const std::vector<std::string> descs = line_descriptions(line);
  bool go_on = true;
  if (options_.output == 'S') {
    if (line.Type == 'B' || line.Type == 'T') calc_.accumulate_line(line, audited ? &audit_line : nullptr);
    go_on = show_report_line(line, descs) == 0;
  } else {
    std::string out;
    printed_->print_report_line(line, descs, out_of_balance_, out, audited ? &audit_line : nullptr);
    go_on = send(out);
  }
  if (audited && !audit_.write_line(audit_line)) {
    messages_.message_box("Cannot write to the audit file");
    audit_.close();
    audit_open_ = false;
  }
  return go_on;
}

// The screen.

void Genrn::show_screen_header() {
  draw_top_lines(windows_, files_);
  for (int c = 0; c < columns_; ++c)
    for (int r = 0; r < 2; ++r)
      input_.write_text(setup_.ColumnHeadings[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)],
                        3 + r, 16 * (c + 1) - 1);
  input_.write_text("Description", 4, 0);
  input_.write_text(std::string(80, '='), 5, 0);
  row_ = kFirstScreenRow;
  header_pending_ = false;
}

bool Genrn::page_bar() {
  const bool go_on = show_option_bar(windows_, input_, 4, 0) == 1;
  header_pending_ = true;
  return go_on;
}

bool Genrn::next_row(int rows) {
  row_ += rows;
  if (row_ < kLastScreenRow) return true;
  if (!page_bar()) return false;
  show_screen_header();
  return true;
}

int Genrn::screen_description_width() const {
  int width = 15;
  for (int c = 0; c < 3 && c < columns_ && calc_.columns[static_cast<std::size_t>(c)].type == coltype::Unused; ++c)
    width += 17;
  return width;
}

void Genrn::show_underlines(char underline) {
  if (underline != 'S' && underline != 'D') return;
  screen_amount_lines_ = 0;
  ++row_;
  for (int c = 0; c < columns_; ++c)
    if (calc_.columns[static_cast<std::size_t>(c)].type != coltype::Unused)
      input_.write_text(underline == 'S' ? "--------------  " : "==============  ", row_,
                        16 * (c + 1));
}

int Genrn::show_report_line(const data::ReportLine& line, const std::vector<std::string>& descs) {
  if (header_pending_) show_screen_header();
  const bool amounts = line.Type == 'B' || line.Type == 'T';
  bool zero = false;
  if (amounts && !options_.zero_lines) {
    zero = is_zero_line(calc_) == 1;
    if (zero && (line.Underline == 'S' || line.Underline == 'D'))
      screen_pending_underline_ = line.Underline;
  }
  if (amounts && screen_pending_underline_ != 0 && !zero && screen_amount_lines_ > 0) {
    --row_;
    show_underlines(screen_pending_underline_);
    ++row_;
    screen_pending_underline_ = 0;
  }
  if (row_ >= kLastScreenRow && !next_row(0)) return 1;
  if (zero) {
    if (line.Type == 'T') screen_pending_underline_ = 0;
    return 0;
  }
  row_shown_ = true;
  const auto width = static_cast<std::size_t>(screen_description_width());
  const bool whole = line.Type == 'D' || !descs.empty();
  input_.write_text(whole ? line.Description : line.Description.substr(0, width), row_, 0);
  for (std::size_t k = 0; k < descs.size(); ++k) {
    if (!next_row(1)) return 1;
    const bool cut = amounts && k + 1 == descs.size();
    input_.write_text(cut ? descs[k].substr(0, width) : descs[k], row_, 0);
  }
  if (amounts) {
    for (int c = 0; c < columns_; ++c) {
      ColumnSpec& col = calc_.columns[static_cast<std::size_t>(c)];
      if (col.type == coltype::Unused) continue;
      input_.write_text(format_amount(col, calc_.pennies, line.NormalBalance, line.DollarSign),
                        row_, 16 * (c + 1));
    }
    ++screen_amount_lines_;
  }
  show_underlines(line.Underline);
  if (line.Type == 'T') screen_pending_underline_ = 0;
  if (line.Advance != kPageEnd) return next_row(line.Advance) ? 0 : 1;
  if (!next_row(2)) return 1;
  if (out_of_balance_) {
    if (row_ == kFirstScreenRow) ++row_;
    input_.write_text("Out of balance", row_ - 1, 0);
  }
  input_.write_text(setup_.Footing, row_, 0);
  return page_bar() ? 0 : 1;
}

}  // namespace kova::stmtgen
