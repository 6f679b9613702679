/*
 * Searches other-sale bills in a single tab and shows them with the row texts and buttons of the
 * shared other-sale row code. The constructor sets up tab 0, and the methods that look up, reload
 * or delete bills rely on it being there.
 */
#include "otherSearchController.h"

#include "app/dataModels/otherSale.h"
#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/skuCopy.h"
#include "app/modules/otherAllSale/controllers/otherSaleRows.h"

using kovanta::records::OtherSale;

OtherSearchController::OtherSearchController(QObject *parent)
    : ListPageController(parent)
{
    // The "stock." paths look inside a bill's lines, but a hit is a whole bill, so its row also
    // shows lines that do not match. The named initialisers must keep the order in which the
    // fields are declared.
    addTab<OtherSale>(
        {.title = QStringLiteral("Other Search SKU"),
         .model = "OtherSale",
         .message = "SKU Info",
         .pageSize = 200,
         .searchFields = {QStringLiteral("stock.otherProduct"),
                          QStringLiteral("stock.otherDescription"),
                          QStringLiteral("stock.otherSku"), QStringLiteral("invNumberDisplay")},
         .startsIdle = true,
         .searchOnly = true});
    recordsOf<OtherSale>(0)->setRowTexts([](const OtherSale &bill, std::size_t) {
        return otherSaleRowMap(otherSaleRowTexts(bill));
    });
}

OtherSearchController::~OtherSearchController() = default;

void OtherSearchController::onReady()
{
    resetThenFetchNewData(*this, 0, QStringLiteral("filter"));
}

void OtherSearchController::pageShown()
{
    // The global controller may be absent; there is then no flag to release.
    if (GlobalController *global = appGlobal())
        global->setIsProcessing(false);
}

void OtherSearchController::openPrint(const QString &billId)
{
    otherSaleRow::openPrint(recordsOf<OtherSale>(0)->findById(billId));
}

void OtherSearchController::copySku(const QString &sku) const
{
    ::copySku(sku);
}

void OtherSearchController::deleteBill(const QString &billId)
{
    otherSaleRow::deleteBill(*this, billId);
}
