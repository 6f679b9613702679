/*
 * Turns plain figures into card records that are ready to draw. analyticCards formats each figure
 * as text, with a dash for all four while nothing was received, and adds a colour and either a
 * menu icon or a glyph. Nothing is kept between calls, so new figures need a new call.
 */
#include "analyticInfo.h"

#include "app/lockedFiles/models/menuTable.h"
#include "app/lockedFiles/utils/assetUrl.h"
#include "app/lockedFiles/utils/decimalText.h"
#include "app/lockedFiles/utils/indianPriceFormat.h"

namespace {
const QString notReceived = QStringLiteral("\u2014");

// The icon of a dashboard menu entry, so a card looks like the page it stands for.
QString menuIcon(std::string_view menuId)
{
    // An id the table lacks gives an empty address, which the card takes as having no icon.
    const MenuEntryDeclaration *entry = MenuTable::find(menuId);
    if (!entry)
        return {};
    return assetUrl(QStringLiteral("assets/menuIcons/%1.svg")
                        .arg(QString::fromUtf8(entry->icon.data(), qsizetype(entry->icon.size()))));
}

QString countText(bool received, qint64 count)
{
    return received ? QString::number(count) : notReceived;
}
} // namespace

std::vector<AnalyticInfo> analyticCards(const AnalyticFigures &figures)
{
    // There are three outcomes: the dash before a first answer, the formatted amount, or an empty
    // text when the formatter returns no value.
    const QString payments =
        figures.received ? indianPriceFormat(decimalText(figures.allPayments)).value_or(QString())
                         : notReceived;
    return {
        {QStringLiteral("Today's Collection"),
         payments,
         QColor(0x28, 0xC7, 0x6F),
         {},
         QStringLiteral("\u20B9")},
        {QStringLiteral("Temp Purchase"),
         countText(figures.received, figures.allPatients),
         QColor(0xFF, 0x9F, 0x43),
         menuIcon("purchaseStock"),
         {}},
        {QStringLiteral("Half Saved"),
         countText(figures.received, figures.allWaiting),
         QColor(0xEA, 0x54, 0x55),
         menuIcon("saleStock"),
         {}},
        {QStringLiteral("SMS Balance"),
         countText(figures.received, figures.smsLimit),
         QColor(0x00, 0xCF, 0xE8),
         {},
         QStringLiteral("\u2709")},
    };
}
