#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The app's one snack bar: a short message at the bottom of the window for a few seconds.
// A newer message replaces the one on screen. SnackBarHost (QML) draws it.
class SnackBarService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    explicit SnackBarService(QObject *parent = nullptr);
    ~SnackBarService() override;

    // The instance the app (and QML's SnackBarService singleton) talks to; made on first use
    // when the shell has not made one.
    static SnackBarService *instance();

    QString text() const { return m_text; }
    bool shown() const { return m_timer.isActive(); }

    Q_INVOKABLE void show(const QString &text, int durationMs = 4000);
    Q_INVOKABLE void hide();

signals:
    void changed();
    // Emitted for every message shown (tests and logs read it).
    void messageShown(const QString &text, int durationMs);

private:
    QString m_text;
    QTimer m_timer;
};

// Shows `text` in the app's snack bar for `durationMs`.
void showSnackBar(const QString &text, int durationMs = 4000);
