/*
 * Maps a status word to a label and colour through one fixed table and keeps the current pair for
 * QML. setStatus replaces the pair before it signals, so bindings that read again on statusChanged
 * get a label and colour that match.
 */
#include "stockStatusLook.h"

#include <array>

StockStatusShown stockStatusShown(const QString &currentStatus)
{
    struct Entry
    {
        const char *word;
        const char *label;
        QRgb colour;
    };
    // Material green, blue, amber and purple (shade 500).
    static constexpr std::array<Entry, 4> known{{{"inStock", "In-Stock", 0xff4caf50},
                                                 {"soldOut", "Sold Out", 0xff2196f3},
                                                 {"returned", "Returned", 0xffffc107},
                                                 {"exchangedOut", "Exchanged-Out", 0xff9c27b0}}};
    // The match is exact and case-sensitive: "instock" finds no entry and ends as On-Hold.
    for (const Entry &entry : known) {
        if (currentStatus == QLatin1String(entry.word))
            return {QString::fromLatin1(entry.label), QColor::fromRgb(entry.colour)};
    }
    return {QStringLiteral("On-Hold"), QColor::fromRgb(0xff795548)}; // brown
}

// Looking up the empty word gives On-Hold, so both properties are usable before a status is set.
StockStatusLook::StockStatusLook(QObject *parent)
    : QObject(parent)
    , m_shown(stockStatusShown(QString()))
{}

void StockStatusLook::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    m_shown = stockStatusShown(status);
    emit statusChanged();
}
