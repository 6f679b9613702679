#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The cart page's scaffold as its host reaches it: the end drawer with the billing side form
// opens only when the host asks; the person may close it (tap outside, back key).
class CartScaffold : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cart page")
    Q_PROPERTY(bool endDrawerOpen READ endDrawerOpen NOTIFY endDrawerOpenChanged)
public:
    using QObject::QObject;

    bool endDrawerOpen() const { return m_endDrawerOpen; }
    void openEndDrawer() { setEndDrawerOpen(true); }
    void closeEndDrawer() { setEndDrawerOpen(false); }

    // The view: the drawer closed by the person.
    Q_INVOKABLE void endDrawerClosed() { setEndDrawerOpen(false); }

signals:
    void endDrawerOpenChanged();

private:
    void setEndDrawerOpen(bool open)
    {
        if (open == m_endDrawerOpen)
            return;
        m_endDrawerOpen = open;
        emit endDrawerOpenChanged();
    }

    bool m_endDrawerOpen = false;
};
