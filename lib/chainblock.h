// The chain block: the variables that survive a chain from one menu program
// to the next. The dispatcher owns the one block of a session and hands it
// to every program it starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kova::lib {

// Slots of `MenuSlot`: each program menu keeps its last choice in its own.
enum MenuSlotIndex {
  kSlotUtilities = 0,
  kSlotChart = 1,
  kSlotLeadReports = 2,
  kSlotLeadProcessing = 3,
  kSlotGroupingReports = 4,
  kSlotComparisons = 5,
  kSlotAddChange = 6,
  kSlotConsolidation = 7,
  kSlotReports = 8,  // the reports menu of the suite
  kMenuSlots = 20,
};

struct ChainBlock {
  std::string HandOver;
  std::string ProgramPath;
  std::string DataPath;
  std::string ClientExt = ".   ";
  std::string ClientName;
  std::string FyeMonth;
  std::string RunMonth;
  float RunDay = 0;
  float RunYear = 0;
  float FyeDay = 0;
  float FyeYear = 0;
  short ReminderMode = 0;
  short ReminderRaised = 0;
  short WriteCount = 0;
  short WriteLimit = 0;
  short HardDriveFlag = 1;
  short DataDiskFlag = 1;
  short ReportKind = 0;
  std::string StartMarker;
  std::string ClientCode3 = "   ";
  short NormalFg = 7, NormalBg = 1;
  short EmphasisFg = 15, EmphasisBg = 4;
  short TitleFg = 0, TitleBg = 7;
  short MenuFg = 15, MenuBg = 3;
  short MenuTitleFg = 14, MenuTitleBg = 3;
  short MessageFg = 0, MessageBg = 6;
  short ListFg = 0, ListBg = 7;
  short MainChoice = 1;
  std::array<short, kMenuSlots> MenuSlot{};
  short KeyinExitKey = 59;
  short KeyinStayFlag = 0;
  short KeyinFill = 176;
  std::string ClientDir;
  short DiskLayout = 1;
  std::string PrinterCode;
  float SessionStart = 0;
  std::string ConsDataPath;
  short ConsFlag = -1;
  short ConsKey = 0;
  short ConsAmount = 0;
  short ConsClients = 0;
  std::string ConsSavedExt;
  std::string ConsSavedPath;
  std::string ConsName;
  std::string ConsExt;
};

// A data file of the block's client: DataPath + stem + ClientExt
// ("CHART" gives "C:\KOVA\DATA\CHART.ABC"). The extension's trailing blanks
// are no part of the name, nor is the dot when nothing is left: ".AB "
// names CHART.AB, ".   " names CHART.
inline std::string data_file_name(const ChainBlock& block, std::string_view stem) {
  std::string_view ext = block.ClientExt;
  while (!ext.empty() && ext.back() == ' ') ext.remove_suffix(1);
  if (ext == ".") ext = {};
  return block.DataPath + std::string(stem) + std::string(ext);
}

// Whether a client is chosen: `ClientExt` is ".   " (or empty) until one is.
inline bool client_chosen(const ChainBlock& block) {
  return block.ClientExt.find_first_not_of(". ") != std::string::npos;
}

// The hand-over strings.
namespace handover {
inline constexpr const char* Passed = "PASSED";
inline constexpr const char* Initialize = "6";
inline constexpr const char* ChangeClient = "8";
inline constexpr const char* DosShell = "9";
inline constexpr const char* HotMenu = "HP";
inline constexpr const char* Renumber = "RENUMBER";
inline constexpr const char* Quick = "QUICK";
inline constexpr const char* Replace = "REPLACE";
inline constexpr const char* TaxConv = "TAXCONV";
inline constexpr const char* Exist = "EXIST";
inline constexpr const char* Config = "CONFIG";
inline constexpr const char* Import = "IMPORT";
inline constexpr const char* Update = "UPDATE";
inline constexpr const char* Garbage = "GARBAGE";
inline constexpr const char* Compress = "COMPRESS";
inline constexpr const char* Look = "LOOK";
inline constexpr const char* Manager = "MANAGER";
inline constexpr const char* Consolidation = "CONSOLIDATION";
inline constexpr const char* PostFromConsol = "POST-FROM-CONSOL";
inline constexpr const char* Back = "BACK";
inline constexpr const char* Sub = "SUB";
inline constexpr const char* MemoReport = "MM";
inline constexpr const char* Printer = "P";
inline constexpr const char* Op1 = "OP1";
inline constexpr const char* Op2 = "OP2";
inline constexpr const char* Tax = "TAX";
inline constexpr const char* Op1Rep = "OP1REP";
inline constexpr const char* Op2Rep = "OP2REP";
inline constexpr const char* TaxRep = "TAXREP";
inline constexpr const char* AccountType = "AT";
inline constexpr const char* Comparisons = "AR";
inline constexpr const char* BalanceSheet = "BS";
inline constexpr const char* CashFlows = "SC";
}  // namespace handover

}  // namespace kova::lib
