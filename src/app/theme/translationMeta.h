#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

// The translation table, served to qsTr() for the locale chosen at start-up. It holds
// only "hello"; screen texts are fixed English.
class TranslationMeta : public QTranslator
{
    Q_OBJECT
public:
    explicit TranslationMeta(QString localeName, QObject *parent = nullptr);

    // Locale name ("en_US", "hi_IN") -> key -> text.
    static const QHash<QString, QHash<QString, QString>> &keys();

    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QString m_localeName;
};
