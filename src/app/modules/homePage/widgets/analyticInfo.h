#pragma once

#include <QColor>
#include <QString>
#include <vector>

// One figure card of the home page: what it is called, what it shows, its colour and icon.
struct AnalyticInfo
{
    QString title;
    QString value;
    QColor accent;
    // The icon's resource address; when empty the card draws `glyph` instead.
    QString icon;
    QString glyph;

    bool operator==(const AnalyticInfo &) const = default;
};

// The figures the four cards show. `received` is false until a first answer came in; the
// cards then show a dash instead of figures nobody has read.
struct AnalyticFigures
{
    bool received = false;
    double allPayments = 0;
    qint64 allPatients = 0;
    qint64 allWaiting = 0;
    qint64 smsLimit = 0;
};

// The four cards in their fixed order: "Today's Collection" (rupees), "Temp Purchase",
// "Half Saved", "SMS Balance".
std::vector<AnalyticInfo> analyticCards(const AnalyticFigures &figures);
