#pragma once

#include "storeLink.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The forced-update page: the version the server demands, the app's own, and "Update Now".
class AppUpdateController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString softVersion READ softVersion NOTIFY versionsChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY versionsChanged)
public:
    explicit AppUpdateController(QObject *parent = nullptr);

    // "softVersion" of the server's answer, exactly as sent.
    QString softVersion() const;
    // The app's own version.
    QString currentVersion() const;

    // Opens the platform's store page (nothing where there is none). False when nothing
    // could be opened; the page stays and the button can be pressed again.
    Q_INVOKABLE bool updateNow();
    void setPlatform(StorePlatform platform) { m_platform = platform; }

signals:
    void versionsChanged();

private:
    StorePlatform m_platform = currentStorePlatform();
};
