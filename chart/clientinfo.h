// The client information screen of the chart program: the client's name,
// address, client number, tax service, fiscal year end and history
// year-ends. Choosing a tax service can copy that service's tax code
// descriptions from its master file in the program folder into the
// client's TAXCODE file. Leaving the screen writes the client record.
#pragma once

#include <string>

#include "lib/frame.h"

namespace kova::chart {

class ClientInfo {
 public:
  explicit ClientInfo(lib::Frame& frame) : frame_(frame) {}

  // The screen until the user leaves it; the client record is written on
  // every way out.
  void client_info();

  void show_client_info();
  void edit_client_fields();
  void select_tax_service();
  // Copies the master of the service of `digit` ("1"-"6") into TAXCODE,
  // or ("7") deletes TAXCODE.
  void copy_tax_descriptions(char digit);
  // The fiscal dates procedure: a new fiscal year end and the history
  // year-ends, in memory until the screen is left.
  void change_fiscal_dates();
  void edit_history_dates();

 private:
  lib::Frame& frame_;
  int last_word_ = 1;  // the option bar starts on the word last chosen
};

using lib::slashed_date;

}  // namespace kova::chart
