#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The press-back-twice guard of a page: the first back press only warns in the snack bar;
// a second one within `windowMs` lets the page close.
class DoubleBackGuard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int windowMs READ windowMs WRITE setWindowMs NOTIFY windowMsChanged)
public:
    explicit DoubleBackGuard(QObject *parent = nullptr);

    int windowMs() const { return m_windowMs; }
    void setWindowMs(int windowMs);

    // True when this press may close the page.
    Q_INVOKABLE bool press();

signals:
    void windowMsChanged();

private:
    int m_windowMs = 2000;
    QElapsedTimer m_sinceFirstPress;
};
