// GENDF's Print Audit Trail: the audit file of the data directory listed
// on the printer with the report's line descriptions and the chart.
#include <map>

#include "data/fields.h"
#include "platform/dos.h"
#include "platform/windowkit.h"
#include "stmtgen/audittrail.h"
#include "stmtgen/gendf.h"
#include "stmtgen/sysutil.h"

namespace kova::stmtgen {

namespace {

constexpr int kEsc = 27;

bool esc_pressed() {
  platform::WindowKit& kit = platform::window_kit();
  if (kit.ki_chk() != kEsc) return false;
  kit.ki();
  return true;
}

}  // namespace

void Gendf::list_audit_trail() {
  if (!open_printer(windows_, input_, data::trimmed(files_.config.PrinterSetup))) return;
  close_report_session();
  print_audit_trail();
  open_report_session(report_dir_, data_dir_);
}

int Gendf::print_audit_trail() {
  // GENRN writes the audit file in the data directory; the report files
  // are read in the report directory and the chart in the data directory.
  std::string audit;
  if (!platform::read_file(data_dir_ + "AUDIT" + files_.config.ClientExtension, audit)) {
    messages_.message_box("Audit Trail File does not exist");
    return -1;
  }
  files_.directory = report_dir_;
  bool opened = true;
  for (int type : {ftype::Setup, ftype::Lines, ftype::Descs})
    opened = opened && platform::file_exists(files_.file_name(type)) &&
             files_.open_data_file(type) == 0;
  std::map<int, std::string> descriptions;
  if (opened) {
    files_.read_data_record(ftype::Setup, 0);
    for (int n = 1; n <= files_.setup.LineCount; ++n) {
      files_.line = {};
      files_.read_data_record(ftype::Lines, n);
      descriptions.emplace(files_.line.Number, files_.line.Description);
    }
  }
  for (int type : {ftype::Setup, ftype::Lines, ftype::Descs}) files_.close_data_file(type);
  files_.directory = data_dir_;
  std::string chart;
  if (!opened || !platform::read_file(files_.file_name(ftype::Chart), chart)) {
    messages_.message_box("PRINT AUDIT: ERROR OPENING FILES ");
    return -1;
  }
  const ChartImage image(std::move(chart), files_.header[data::headr::Accounts]);
  AuditHeading heading{files_.client.Name, report_name_, files_.report_extension,
                       files_.setup.Description, files_.config.ClientExtension, "", "",
                       files_.setup.CodeType};
  date_text(heading.date, 3);
  time_text(heading.time, 7);
  AuditTrail trail(image, std::move(descriptions), std::move(heading));
  for (int row = 4; row <= 21; ++row) input_.clear_area(row, 0, 80);
  input_.write_text("Printing....Please Wait", 17, 28);
  input_.write_text("Press ESC to Quit", 19, 31);
  // Quit at the printer screen sends nothing more, not even the form feed.
  if (!send_to_printer(windows_, input_, trail.start())) return 0;
  std::size_t at = 0;
  while (at < audit.size() && !esc_pressed()) {
    std::size_t end = audit.find('\n', at);
    if (end == std::string::npos) end = audit.size();
    std::string_view line(audit.data() + at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!send_to_printer(windows_, input_, trail.print_audit_line(line))) return 0;
    at = end + 1;
  }
  send_to_printer(windows_, input_, "\f");
  return 0;
}

}  // namespace kova::stmtgen
