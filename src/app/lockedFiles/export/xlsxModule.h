#pragma once

#include "xlsxWorkbook.h"

// libxlsxwriter (with minizip and libcrypto) behind the on-demand module "kovanta_xlsx",
// loaded at the first export.
namespace xlsxModule {

inline constexpr char moduleName[] = "kovanta_xlsx";
inline constexpr char entryName[] = "kovantaXlsx";

struct Table
{
    XlsxBytes (*workbookBytes)(const SheetRows &rows);
};

} // namespace xlsxModule
