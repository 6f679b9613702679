/*
 * Turns a banner kind into its colours, icon, button and timing through a table with one row per
 * kind. bannerStyleFor() picks the row, builds the icon's address and converts the row's Duration
 * with the caller's timings, so the table itself holds no milliseconds.
 */
#include "bannerStyle.h"

#include <array>

namespace {
// Material palette values of the banner colours.
const QColor yellow(0xFF, 0xEB, 0x3B);
const QColor orange(0xFF, 0x98, 0x00);
const QColor red(0xF4, 0x43, 0x36);
const QColor blue(0x21, 0x96, 0xF3);
const QColor black(Qt::black);
const QColor white(Qt::white);

QUrl icon(const char *name)
{
    // The table gives bare names: "bannerError" ends up as "bannerError.svg" in the icons folder.
    return QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/assets/icons/%1.svg").arg(QLatin1String(name)));
}

enum class Duration { Message, Connected, Stays };

// The rows are filled by position, so a field added or moved here must be matched in every row.
struct Row
{
    const char *kind;
    QColor background;
    QColor text;
    QColor action;
    const char *icon;
    BannerStyle::Action button;
    Duration duration;
    bool delayed;
};

// A new kind needs the size raised both here and at the table.
const std::array<Row, 6> &rows()
{
    // The first row is the fallback for unknown kinds.
    static const std::array<Row, 6> table{{
        {"success", yellow, black, blue, "bannerSuccess", BannerStyle::Action::Dismiss,
         Duration::Message, true},
        {"warning", orange, black, black, "bannerWarning", BannerStyle::Action::Dismiss,
         Duration::Message, true},
        {"error", red, white, yellow, "bannerError", BannerStyle::Action::Dismiss,
         Duration::Message, true},
        {"retry", yellow, black, blue, "bannerError", BannerStyle::Action::RetryStartUp,
         Duration::Stays, true},
        {"network", yellow, black, blue, "bannerNetwork", BannerStyle::Action::Dismiss,
         Duration::Connected, false},
        {"noNetwork", red, white, yellow, "bannerNoNetwork", BannerStyle::Action::RetryConnectivity,
         Duration::Stays, false},
    }};
    return table;
}

int visibleMsOf(Duration duration, const BannerTimings &timings)
{
    // Without a default case, compilers can warn when a new Duration is not handled.
    switch (duration) {
    case Duration::Message:
        return timings.messageVisibleMs;
    case Duration::Connected:
        return timings.connectedVisibleMs;
    case Duration::Stays:
        break;
    }
    // Zero means no time limit: the banner stays until something hides it.
    return 0;
}
} // namespace

BannerStyle bannerStyleFor(const QString &kind, const BannerTimings &timings)
{
    // Kinds match exactly, case included: "Error" keeps the first row, and the style returned then
    // says "success", not the kind asked for.
    const Row *found = &rows().front();
    for (const Row &row : rows()) {
        if (kind == QLatin1String(row.kind))
            found = &row;
    }
    return BannerStyle{QString::fromLatin1(found->kind),
                       found->background,
                       found->text,
                       found->action,
                       icon(found->icon),
                       found->button,
                       visibleMsOf(found->duration, timings),
                       found->delayed};
}

QString bannerActionLabel(BannerStyle::Action action)
{
    // Both retry actions share one label; the action itself tells them apart.
    return action == BannerStyle::Action::Dismiss ? QStringLiteral("Dismiss")
                                                  : QStringLiteral("Retry");
}
