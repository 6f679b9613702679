#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The shared routines that rows and pages call from QML: links, phone calls, SKU copy, logo.
class CommonActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE bool launchInBrowser(const QString &address);
    Q_INVOKABLE bool makePhoneCall(const QString &number);
    Q_INVOKABLE void copySku(const QString &sku);
    Q_INVOKABLE QString splashImageUrl(bool isDarkMode);
    // "assets/..." paths as resource addresses.
    Q_INVOKABLE QString assetUrl(const QString &path);
};
