/*
 * Hands the text to QGuiApplication's clipboard, so the application object must exist before this
 * is called.
 */
#include "skuCopy.h"

#include "app/lockedFiles/widgets/snackBarService.h"

#include <QClipboard>
#include <QGuiApplication>

void copySku(const QString &sku)
{
    QGuiApplication::clipboard()->setText(sku);
    showSnackBar(QStringLiteral("SKU Copied"), 4000);
}
