#include "suite/fsgstart.h"

#include "platform/dos.h"

namespace kova::suite {

data::CommonSys common_sys_of(const lib::ChainBlock& b) {
  data::CommonSys c;
  c.ProgramDirectory = b.ProgramPath;
  c.DataDirectory = b.DataPath;
  c.ClientExtension = b.ClientExt;
  c.Text2 = b.ClientName;
  c.Text3 = b.ClientCode3;
  // Words 0 to 15: the colour pairs GENDF's screens take their attributes
  // from (pick lists, normal text, messages, title lines, menus, fields,
  // menu titles, highlighted letters).
  const short pairs[][2] = {
      {b.ListFg, b.ListBg},         {b.NormalFg, b.NormalBg},       {b.MessageFg, b.MessageBg},
      {b.TitleFg, b.TitleBg},       {b.MenuFg, b.MenuBg},           {b.EmphasisFg, b.EmphasisBg},
      {b.MenuTitleFg, b.MenuTitleBg}, {b.EmphasisFg, b.NormalBg},
  };
  std::size_t word = 0;
  for (const auto& pair : pairs) {
    c.ScreenWords[word++] = pair[0];
    c.ScreenWords[word++] = pair[1];
  }
  c.ScreenWords[data::kStartFlagWord] = 1;
  c.PrinterSetup = b.PrinterCode;
  return c;
}

void start_statement_generator(lib::Frame& frame) {
  lib::ChainBlock& b = frame.block();
  platform::replace_file("COMMON.SYS", data::encode_common_sys(common_sys_of(b)));
  b.StartMarker = lib::handover::Passed;
  b.HandOver.clear();
  frame.KCHAIN("FINANCIAL STATEMENT GENERATOR", "GENDF");
}

}  // namespace kova::suite
