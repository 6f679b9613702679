/*
 * Scrolls a list by writing its contentY for a key, and hands the list the keyboard focus after a
 * press. Methods and properties are reached by name at run time, so the same code serves a
 * ListView and a plain Flickable. The press side listens to the pointing devices' grab signals and
 * defers the focus change until the current event has been handled.
 */
#include "listKeyScroll.h"

#include <QEventPoint>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

namespace {

qreal number(const QQuickItem *view, const char *name)
{
    return view->property(name).toReal();
}

// A ListView places its ends itself (its rows' heights are known only as they are made);
// a plain Flickable is moved to them.
void toEnd(QQuickItem *view, bool last, qreal top, qreal bottom)
{
    const char *method = last ? "positionViewAtEnd" : "positionViewAtBeginning";
    // The lookup needs the full signature, such as "positionViewAtEnd()", while the call below
    // takes the bare name.
    if (view->metaObject()->indexOfMethod(QByteArray(method) + "()") >= 0)
        QMetaObject::invokeMethod(view, method);
    else
        view->setProperty("contentY", last ? bottom : top);
}

// An item holds itself, and a null item gives false, so a grabber that is not a QQuickItem is
// ignored.
bool holds(const QQuickItem *view, const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item == view)
            return true;
    }
    return false;
}

} // namespace

void ListKeyScroll::takeFocusOnPress(QQuickItem *view)
{
    if (!view)
        return;
    for (const QInputDevice *device : QInputDevice::devices()) {
        const auto *pointing = qobject_cast<const QPointingDevice *>(device);
        if (!pointing)
            continue;
        // With the view as context object the connection ends when the view is destroyed, so the
        // lambda's plain pointer stays valid.
        QObject::connect(pointing, &QPointingDevice::grabChanged, view,
                         [view](QObject *grabber, QPointingDevice::GrabTransition transition) {
                             if (transition != QPointingDevice::GrabExclusive ||
                                 !holds(view, qobject_cast<QQuickItem *>(grabber)))
                                 return;
                             // Once the press (or the click) is delivered: what took the focus
                             // meanwhile, a field or a drawer the click opened, keeps it.
                             QQuickWindow *window = view->window();
                             if (!window)
                                 return;
                             // The focus item of this moment is kept and compared later: if it has
                             // changed, the press already moved the focus and the view leaves it
                             // there.
                             QTimer::singleShot(
                                 0, view,
                                 [view = QPointer<QQuickItem>(view),
                                  before = QPointer<QQuickItem>(window->activeFocusItem())] {
                                     QQuickWindow *shown = view ? view->window() : nullptr;
                                     if (shown && view->isVisible() &&
                                         shown->activeFocusItem() == before && !holds(view, before))
                                         view->forceActiveFocus(Qt::MouseFocusReason);
                                 });
                         });
    }
}

bool ListKeyScroll::scroll(QQuickItem *view, int key, int modifiers)
{
    Q_UNUSED(modifiers) // Ctrl+Home and Ctrl+End go where Home and End go
    if (!view || (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Home &&
                  key != Qt::Key_End))
        return false;
    QMetaObject::invokeMethod(view, "cancelFlick");
    const qreal top = number(view, "originY");
    // Content shorter than the view would put the bottom above the top: 300 in a view of 500 gives
    // -200, raised here to 0 when originY is 0. std::clamp below needs this order.
    const qreal bottom = std::max(top, top + number(view, "contentHeight") - view->height());
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        toEnd(view, key == Qt::Key_End, top, bottom);
        return true;
    }
    const qreal page = key == Qt::Key_PageDown ? view->height() : -view->height();
    // With a height of 500 and content of 1200 the bottom is 700, so Page Down from 400 aims at
    // 900 and stops at 700.
    view->setProperty("contentY", std::clamp(number(view, "contentY") + page, top, bottom));
    return true;
}
