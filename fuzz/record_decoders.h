// Every record decoder of the client files fed with the same bytes, and
// the properties that must hold for any input: nothing crashes, every
// decoded record can be written back, and what is written back reads the
// same again. Shared by the fuzz target and the test that replays random
// inputs in every build.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "data/arxcl.h"
#include "data/chart.h"
#include "data/client.h"
#include "data/codefile.h"
#include "data/defaultsys.h"
#include "data/fields.h"
#include "data/header.h"
#include "data/journal.h"
#include "data/links.h"
#include "data/mbf.h"
#include "data/reportfile.h"
#include "data/rephd.h"

namespace kova::data::fuzz {

// An empty text when every property holds, else the one that failed.
inline std::string decode_every_record(std::string_view bytes) {
  // The amount needs this size test because mbf_to_double gets a bare pointer and no length; the
  // decoders below receive the view with its size and are run on short and empty input too.
  if (bytes.size() >= static_cast<std::size_t>(kMbfSize)) {
    const double v = mbf_to_double(bytes.data());
    // Tested first because a NaN differs from itself and would otherwise be reported as a failed
    // read-back.
    if (!std::isfinite(v)) return "an amount read as not finite";
    if (mbf_to_double(mbf_bytes(v).data()) != v) return "an amount did not read back the same";
  }

  // The pattern from here on is to decode the input, encode the result, decode again and compare
  // the two decoded records. The input bytes themselves are not compared, so an encoder may write
  // other bytes than it was given as long as they read the same. The first mismatch returns, and
  // the later decoders are then not run.
  ChartRecord chart;
  decode_chart(bytes, chart);
  // decode_chart fills a record passed to it; a fresh one keeps values of the first decode from
  // hiding a field that was not set.
  ChartRecord chart_again;
  decode_chart(encode_chart(chart), chart_again);
  if (chart_again != chart) return "a chart record did not read back the same";

  const ClientRecord client = decode_client(bytes);
  // substr throws when its start lies past the end, so the start is held to the size: 100 bytes
  // give an empty text and three blanks, 291 bytes give one byte and two blanks, 400 bytes give
  // bytes 290 to 292.
  const std::string code3 = padded(bytes.substr(std::min<std::size_t>(bytes.size(), 290)), 3);
  if (decode_client(encode_client(client, code3)) != client)
    return "a client record did not read back the same";

  const HeaderCounters header = decode_header(bytes);
  if (decode_header(encode_header(header)) != header) return "the header did not read back the same";

  const CodeDescriptionRecord code = decode_code(bytes);
  // Equality alone would not notice a field whose width is wrong in the same way on both reads, so
  // widths are checked separately.
  if (code.Code.size() != kCodeWidth || code.Title.size() != kCodeTitleWidth)
    return "a code record has the wrong widths";
  if (decode_code(encode_code(code.Code, code.Title)) != code)
    return "a code record did not read back the same";

  const LeadSheetRecord lead = decode_lead_sheet(bytes);
  if (lead.Code.size() != 2 || lead.Title.size() != kCodeTitleWidth)
    return "a lead sheet record has the wrong widths";
  if (decode_lead_sheet(encode_lead_sheet(lead)) != lead)
    return "a lead sheet record did not read back the same";

  const DefaultGroupingRecord defaults = decode_default(bytes);
  if (decode_default(encode_default(defaults)) != defaults)
    return "a default grouping record did not read back the same";

  const EntryLine line = decode_entry_line(bytes);
  if (decode_entry_line(encode_entry_line(line)) != line)
    return "a journal line did not read back the same";

  const EntryHeader entry = decode_entry_header(bytes);
  if (entry.EntryNumber.size() != kEntryNumberWidth || entry.Remarks1.size() != kRemarksWidth ||
      entry.Remarks2.size() != kRemarksWidth)
    return "an entry header has the wrong widths";
  if (decode_entry_header(encode_entry_header(entry)) != entry)
    return "an entry header did not read back the same";
  const LineLink line_link = decode_line_link(bytes);
  if (decode_line_link(encode_line_link(line_link)) != line_link)
    return "a line link did not read back the same";
  const TypeLink type_link = decode_type_link(bytes);
  if (decode_type_link(encode_type_link(type_link)) != type_link)
    return "a type link did not read back the same";

  const ReportSetup setup = decode_setup(bytes);
  if (decode_setup(encode_setup(setup)) != setup) return "a report setup did not read back the same";
  // The code type is not among encode_report_line's arguments, so both decodes must be given the
  // same one; the same bytes are tried as each type.
  for (char code_type : {'1', '2'}) {
    const ReportLine report_line = decode_report_line(bytes, code_type);
    if (decode_report_line(encode_report_line(report_line), code_type) != report_line)
      return "a report line did not read back the same";
  }
  const ReportDescription desc = decode_report_desc(bytes);
  if (decode_report_desc(encode_report_desc(desc)) != desc)
    return "a report description did not read back the same";
  const std::string heading = decode_heading_line(bytes);
  if (heading.size() != static_cast<std::size_t>(kHeadingRecordLength))
    return "a heading line has the wrong width";
  if (decode_heading_line(encode_heading_line(heading)) != heading)
    return "a heading line did not read back the same";

  const RatioExclusions excluded = decode_ratio_flags(bytes);
  if (decode_ratio_flags(encode_ratio_flags(excluded)) != excluded)
    return "the ratio categories did not read back the same";

  return {};
}

}  // namespace kova::data::fuzz
