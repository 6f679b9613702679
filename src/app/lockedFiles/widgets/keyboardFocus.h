#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// What forms, drawers and menus do for a keyboard user: a control that takes the focus is
// scrolled into sight, Enter presses a focused button as Space does (the window's rules,
// WindowKeyRules), and the focus moves among the Tab stops of a menu or a drawer.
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
    // The window that holds the item (now or once it is placed in one) follows the app's
    // keyboard rules: the page stack calls it, so every page and popup of it does.
    Q_INVOKABLE static void serveWindowOf(QQuickItem *item);
    // Moves the focus to the Tab stop just after (or before) `from` when it lies inside
    // `scope` (an arrow key in a menu); false, the focus staying, at the scope's end.
    Q_INVOKABLE static bool focusNextIn(QQuickItem *scope, QQuickItem *from, bool forward);
    // Gives the focus to the first Tab stop inside `scope` (a drawer that opens, a page opened
    // from the menu); false when it holds none. `byKeyboard` (what opened it held the focus
    // mark) shows the stop's mark too.
    Q_INVOKABLE static bool focusFirstIn(QQuickItem *scope, bool byKeyboard);
    // A filled text box reached by Tab (or Shift+Tab) has its text selected, as on the
    // desktop, so that what is typed replaces it instead of being added to its end.
    Q_INVOKABLE static void selectIfTabbedInto(QQuickItem *input);
};
