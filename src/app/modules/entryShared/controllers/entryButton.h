#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GlobalController;

// The shared progress-button state as an entry page binds it ("idle", "loading", "success",
// "fail"). Opening a page puts it back to idle, so a state left by the previous page (the
// success of a sign-up) never blocks the next page's button.
class EntryButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the page's controller")
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
public:
    explicit EntryButton(QObject *parent = nullptr);

    QString state() const;
    // The page has opened.
    void reset();

signals:
    void stateChanged();

private:
    QPointer<GlobalController> m_global;
};
