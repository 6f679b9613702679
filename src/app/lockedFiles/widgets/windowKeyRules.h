#pragma once

#include <QObject>

class QQuickItem;
class QQuickWindow;

// The keyboard rules of a whole window, applied before any item sees the key:
// - Enter presses the focused button, tab or link as Space does (Space is the controls' own
//   key), so that no page needs its own Enter handler.
// - Tab and Shift+Tab stay inside an open fence: an item whose `keepsTabInside` property is
//   true (a drawer drawn over its page) gets the focus round its own controls only.
class WindowKeyRules : public QObject
{
    Q_OBJECT
public:
    // Applies the rules to the window once; a second call changes nothing.
    static void serve(QQuickWindow *window);

    // The innermost fence holding the item, or null.
    static QQuickItem *fenceOf(QQuickItem *item);
    // The next (or previous) Tab stop after `from` that lies inside `scope`, going round;
    // null when the scope holds none.
    static QQuickItem *nextStopInside(QQuickItem *scope, QQuickItem *from, bool forward);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
