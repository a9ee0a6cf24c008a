// The Print and Print Setup dialogs as templates, laid out as Windows 3.1 laid them out.
#pragma once

#include "user/resources_script.h"

namespace commdlg {

// The controls' ids, the numbers Windows 3.1's print dialogs gave them.
inline constexpr int kPrinterName = 0x0440;
inline constexpr int kRangeGroup = 0x0430;
inline constexpr int kRangeAll = 0x0420;
inline constexpr int kRangeSelection = 0x0421;
inline constexpr int kRangePages = 0x0422;
inline constexpr int kFromLabel = 0x0441;
inline constexpr int kToLabel = 0x0442;
inline constexpr int kFromPage = 0x0480;
inline constexpr int kToPage = 0x0481;
inline constexpr int kCopiesLabel = 0x0443;
inline constexpr int kCopies = 0x0482;
inline constexpr int kCollate = 0x0411;
inline constexpr int kSetupButton = 0x0400;
inline constexpr int kDefaultPrinter = 0x0422;   // in Print Setup
inline constexpr int kSpecificPrinter = 0x0423;  // in Print Setup
inline constexpr int kDefaultPrinterName = 0x0444;
inline constexpr int kPrinterList = 0x0470;

resources::Dialog PrintDialogTemplate();
resources::Dialog PrintSetupTemplate();

}  // namespace commdlg
