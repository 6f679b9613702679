#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// What forms and drawers do for a keyboard user: a control that takes the focus is scrolled
// into sight, and Enter presses a focused button as Space does.
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE(<QQuickItem>)
public:
    using QObject::QObject;

    // Room kept between the item and a Flickable's edge once scrolled.
    static constexpr qreal margin = 8;

    // Every Flickable that holds the item (a form, a drawer, a page) scrolls just enough to
    // show it whole.
    Q_INVOKABLE static void reveal(QQuickItem *item);
    // Clicks the item when it is an enabled button; false (the key goes on) otherwise.
    Q_INVOKABLE static bool pressButton(QQuickItem *item);
    // A filled text box reached by Tab (or Shift+Tab) has its text selected, as on the
    // desktop, so that what is typed replaces it instead of being added to its end.
    Q_INVOKABLE static void selectIfTabbedInto(QQuickItem *input);
};
