/*
 * Fetches the on-demand module's function table and passes the rows to its workbook maker.
 */
#include "xlsxWorkbook.h"

#include "app/lockedFiles/utils/onDemandModule.h"
#include "xlsxModule.h"

XlsxBytes xlsxWorkbookBytes(const SheetRows &rows)
{
    return onDemandModule::table<xlsxModule::Table>(xlsxModule::moduleName, xlsxModule::entryName)
        .workbookBytes(rows);
}
