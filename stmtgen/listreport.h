// List Report Information: the setup file listing (what the setup screens
// hold, heading codes printed as their names) and the line file listing
// (the report lines with their additional descriptions and ranges, with a
// page heading on every page), as the text sent to the printer ("\n" line
// ends, "\f" form feeds). A printed line is at most 131 characters wide.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/reportfile.h"

namespace kova::stmtgen {

// "BALANCE    " for B, "DESCRIPTION" for D, "TOTAL      " for T, empty for
// any other type.
std::string line_type_text(char type);

// The name a heading or footing line that is exactly a heading code is
// printed as (the tax names for a tax statement), or the line as typed.
std::string heading_code_text(std::string_view line, char statement_type);
// The same for a column heading.
std::string column_heading_code_text(std::string_view heading);

// What both listings head their pages with.
struct ListingHeading {
  std::string client_name;
  std::string report_name;
  std::string extension;
  std::string description;
  std::string statement_type;  // its name
  std::string code_type;       // its name
  std::string date;
  std::string time;
};

// The setup listing: one page ended by a form feed.
std::string setup_listing(const ListingHeading& heading, const data::ReportSetup& setup);

// The line listing's page heading.
std::string line_listing_header(const ListingHeading& heading, int page);

// The additional descriptions A to C of a line that exist.
using LineDescriptions = std::array<std::optional<std::string>, 3>;

// One line's entry of the line listing, ended by its empty line; `printed`
// gets the number of lines it takes.
std::string line_listing_entry(const data::ReportLine& line, const LineDescriptions& descs,
                               int& printed);

}  // namespace kova::stmtgen
