#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The look of RmButton for the shared button state ("idle", "loading", "success", "fail").
// Only "idle" takes presses; a state of any other name looks idle but takes none.
class RmButtonLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buttonState READ buttonState WRITE setButtonState NOTIFY lookChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY lookChanged)
    Q_PROPERTY(QUrl idleIcon READ idleIcon WRITE setIdleIcon NOTIFY lookChanged)
    Q_PROPERTY(QString label READ label NOTIFY lookChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY lookChanged)
    Q_PROPERTY(QColor colour READ colour NOTIFY lookChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY lookChanged)
    Q_PROPERTY(bool pressable READ pressable NOTIFY lookChanged)
public:
    explicit RmButtonLook(QObject *parent = nullptr);

    QString buttonState() const { return m_buttonState; }
    void setButtonState(const QString &state);
    QString text() const { return m_text; }
    void setText(const QString &text);
    QUrl idleIcon() const { return m_idleIcon; }
    void setIdleIcon(const QUrl &icon);

    QString label() const;
    QUrl iconSource() const;
    QColor colour() const;
    bool busy() const;
    bool pressable() const;

    struct Look; // one row of the state table

signals:
    void lookChanged();

private:
    const Look &look() const;

    QString m_buttonState = QStringLiteral("idle");
    QString m_text;
    QUrl m_idleIcon;
};
