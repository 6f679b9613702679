#include "keyboardFocus.h"
#include "windowKeyRules.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <algorithm>

namespace {
// The Flickable's contentY that shows `box` (in the Flickable's own coordinates) whole, or
// as much of its top as fits, within the scrollable range. A form that keeps room at its
// foot for a button floating over it ("bottomRoom") shows the box above that room.
qreal contentYShowing(const QQuickItem *flickable, const QRectF &box)
{
    const qreal contentY = flickable->property("contentY").toReal();
    const qreal height = flickable->height();
    const qreal below = std::max(KeyboardFocus::margin, flickable->property("bottomRoom").toReal());
    qreal shift = 0;
    if (box.bottom() + below > height)
        shift = box.bottom() + below - height;
    if (box.top() - KeyboardFocus::margin < shift) // above the top, or taller than the view
        shift = box.top() - KeyboardFocus::margin;
    const qreal wanted = contentY + shift;
    const qreal originY = flickable->property("originY").toReal();
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    const qreal bottomMargin = flickable->property("bottomMargin").toReal();
    const qreal topMargin = flickable->property("topMargin").toReal();
    const qreal lowest = originY - topMargin;
    const qreal highest = std::max(lowest, originY + contentHeight + bottomMargin - height);
    return std::clamp(wanted, lowest, highest);
}
} // namespace

void KeyboardFocus::reveal(QQuickItem *item)
{
    if (!item)
        return;
    // Innermost first: an inner Flickable's scroll moves the item before the outer one looks.
    for (QQuickItem *holder = item->parentItem(); holder; holder = holder->parentItem()) {
        if (!holder->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item->mapRectToItem(holder, item->boundingRect());
        const qreal contentY = contentYShowing(holder, box);
        if (contentY != holder->property("contentY").toReal())
            holder->setProperty("contentY", contentY);
    }
}

bool KeyboardFocus::pressButton(QQuickItem *item)
{
    // A checkable one (a tick box, a chip) keeps Space, which also toggles it.
    if (!item || !item->isEnabled() || !item->inherits("QQuickAbstractButton") ||
        item->property("checkable").toBool())
        return false;
    return QMetaObject::invokeMethod(item, "clicked");
}

void KeyboardFocus::selectIfTabbedInto(QQuickItem *input)
{
    if (!input || !input->hasActiveFocus() || !input->inherits("QQuickTextInput") ||
        input->property("readOnly").toBool())
        return;
    const auto reason = Qt::FocusReason(input->property("focusReason").toInt());
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        QMetaObject::invokeMethod(input, "selectAll");
}

void KeyboardFocus::serveWindowOf(QQuickItem *item)
{
    if (!item)
        return;
    WindowKeyRules::serve(item->window());
    QObject::connect(item, &QQuickItem::windowChanged, item, &WindowKeyRules::serve);
}

bool KeyboardFocus::focusNextIn(QQuickItem *scope, QQuickItem *from, bool forward)
{
    if (!scope || !from)
        return false;
    QQuickItem *next = from->nextItemInFocusChain(forward);
    if (!next || next == from || !scope->isAncestorOf(next))
        return false;
    next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool KeyboardFocus::focusFirstIn(QQuickItem *scope, bool byKeyboard)
{
    QQuickItem *first = WindowKeyRules::nextStopInside(scope, scope, true);
    if (!first)
        return false;
    first->forceActiveFocus(byKeyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
    return true;
}
