/*
 * Turns addresses and phone numbers into URLs and hands them to the app's UrlLauncher, whose
 * answer decides success.
 */
#include "launcher.h"

#include "urlLauncher.h"

#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcLauncher, "kovanta.launcher")

bool launchInBrowser(const QString &address, QString *failure)
{
    // StrictMode makes a malformed address invalid instead of repairing it. Text without a scheme,
    // such as "shop/page", is relative and is refused before the launcher is asked.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid() && !url.isRelative() && urlLauncher().openUrl(url))
        return true;
    const QString text = QStringLiteral("Could not launch ") + address;
    qCWarning(lcLauncher).noquote() << text;
    if (failure)
        *failure = text;
    return false;
}

QString phoneDialAddress(const QString &number)
{
    const QString trimmed = number.trimmed();
    QString kept;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // Only ASCII digits pass, and a plus only in first place after trimming: " +91 98-7"
        // becomes "tel:+91987".
        if ((c >= u'0' && c <= u'9') || (i == 0 && c == u'+'))
            kept.append(c);
    }
    if (kept.isEmpty() || kept == QLatin1String("+"))
        return {};
    return QStringLiteral("tel:") + kept;
}

bool makePhoneCall(const QString &number)
{
    const QString address = phoneDialAddress(number);
    if (address.isEmpty())
        return false;
    return urlLauncher().openUrl(QUrl(address));
}
