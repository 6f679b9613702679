/*
 * Copies the text character by character, adding a backslash before each one listed in special:
 * "a.b" becomes "a\.b".
 */
#include "regexEscape.h"

QString escapeRegexText(const QString &text)
{
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (special.contains(c))
            escaped.append(QLatin1Char('\\'));
        escaped.append(c);
    }
    return escaped;
}
