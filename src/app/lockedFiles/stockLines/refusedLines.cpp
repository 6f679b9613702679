/*
 * Decides whether a refusal message names a SKU, which is how CartListModel picks the lines to
 * mark.
 */
#include "refusedLines.h"

namespace {
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}
} // namespace

bool refusalNamesSku(const QString &message, const QString &sku)
{
    if (sku.isEmpty())
        return false;
    // A hit inside a longer word does not end the search: for "123" in "1234 and 123", index 0
    // fails and index 9 matches.
    for (qsizetype at = message.indexOf(sku, 0, Qt::CaseInsensitive); at >= 0;
         at = message.indexOf(sku, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + sku.size();
        const bool wordStart = at == 0 || !isWordCharacter(message.at(at - 1));
        const bool wordEnd = end == message.size() || !isWordCharacter(message.at(end));
        if (wordStart && wordEnd)
            return true;
    }
    return false;
}
