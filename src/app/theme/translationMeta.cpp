/*
 * Answers Qt's translation requests from a fixed table, first by locale name and then by source
 * text. Context, disambiguation and plural number play no part in the lookup.
 */
#include "translationMeta.h"

TranslationMeta::TranslationMeta(QString localeName, QObject *parent)
    : QTranslator(parent)
    , m_localeName(std::move(localeName))
{}

const QHash<QString, QHash<QString, QString>> &TranslationMeta::keys()
{
    // Built on the first call and shared by all later ones, so the returned reference stays valid.
    static const QHash<QString, QHash<QString, QString>> table{
        {QStringLiteral("en_US"), {{QStringLiteral("hello"), QStringLiteral("Hello")}}},
        {QStringLiteral("hi_IN"),
         {{QStringLiteral("hello"), QStringLiteral("\u0928\u092E\u0938\u094D\u0915\u093E\u0930")}}},
    };
    return table;
}

QString TranslationMeta::translate(const char *, const char *sourceText, const char *, int) const
{
    // A null string tells Qt to keep the source text.
    return keys().value(m_localeName).value(QString::fromUtf8(sourceText));
}
