#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The keys that move through a long list or table while it has the focus: Page Up and Page
// Down a page (its height) at a time, Home and End (with or without Ctrl) to its first and
// last rows, header and footer included. A press on the list gives it the focus.
class ListKeyScroll : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE(<QQuickItem>)
public:
    using QObject::QObject;

    // Moves the view (a ListView, or any Flickable) for that key; false for another key,
    // which goes on.
    Q_INVOKABLE static bool scroll(QQuickItem *view, int key, int modifiers);
    // From now on a press on the view or on one of its rows gives the view the focus, unless
    // what was pressed took the focus itself (a search field in its header).
    Q_INVOKABLE static void takeFocusOnPress(QQuickItem *view);
};
