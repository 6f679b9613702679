/*
 * Filters the key presses sent to a window and acts on its active focus item. Enter on a pressable
 * item becomes a pair of Space events for that item, and Tab inside a fence becomes a walk along
 * the focus chain that skips the stops outside. Returning true ends the key there; false lets the
 * window deliver it as usual.
 */
#include "windowKeyRules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
bool isEnter(const QKeyEvent *key)
{
    // The keypad's Enter carries KeypadModifier, which must not count; Ctrl+Enter still fails the
    // test.
    const auto others = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           others == Qt::NoModifier;
}

bool isPressable(const QQuickItem *item)
{
    return item && item->isEnabled() && item->isVisible() && item->inherits("QQuickAbstractButton");
}

// What Space does on the control: press and release it (a checkable one toggles).
void pressAsSpace(QQuickItem *button)
{
    // Sent to the item and not to the window, so this filter does not see the Space events.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &release);
}

// Tab or Shift+Tab without Ctrl or Alt; 0 for any other key.
int tabDirection(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    if (key->key() == Qt::Key_Backtab ||
        (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
        return -1;
    return key->key() == Qt::Key_Tab ? 1 : 0;
}

// Bounds the walk round a window's focus chain.
constexpr int maxStops = 5000;
} // namespace

void WindowKeyRules::serve(QQuickWindow *window)
{
    // The filter is a direct child of its window, which both owns it and lets a repeated call find
    // it.
    if (!window || window->findChild<WindowKeyRules *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    window->installEventFilter(new WindowKeyRules(window));
}

QQuickItem *WindowKeyRules::fenceOf(QQuickItem *item)
{
    for (QQuickItem *holder = item; holder; holder = holder->parentItem()) {
        if (holder->property("keepsTabInside").toBool())
            return holder;
    }
    return nullptr;
}

QQuickItem *WindowKeyRules::nextStopInside(QQuickItem *scope, QQuickItem *from, bool forward)
{
    if (!scope || !from)
        return nullptr;
    QQuickItem *stop = from;
    // A walk that never comes back to `from` ends with null after maxStops steps.
    for (int i = 0; i < maxStops; ++i) {
        stop = stop->nextItemInFocusChain(forward);
        // Back at the start: if `from` is the only stop inside the scope it is its own next stop,
        // and if it lies outside there is none.
        if (!stop || stop == from)
            return scope->isAncestorOf(from) && stop == from ? from : nullptr;
        if (scope->isAncestorOf(stop))
            return stop;
    }
    return nullptr;
}

bool WindowKeyRules::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *window = qobject_cast<QQuickWindow *>(watched);
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (isEnter(key) && isPressable(focused)) {
        // A held Enter presses once.
        if (!key->isAutoRepeat())
            pressAsSpace(focused);
        // Auto-repeats are swallowed too, so they never reach the button.
        return true;
    }
    if (const int direction = tabDirection(key); direction != 0) {
        QQuickItem *fence = fenceOf(focused);
        if (!fence)
            return false;
        if (QQuickItem *next = nextStopInside(fence, focused, direction > 0))
            next->forceActiveFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // Consumed even when no stop was found, or the default Tab handling would take the focus
        // out of the fence.
        return true;
    }
    return false;
}
