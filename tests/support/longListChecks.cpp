/*
 * Checks a list and its scroll bar from outside, through properties, sent mouse and key events and
 * the accessibility interface. rowInView is the shared measure: a drag or an End or Home key has
 * worked once the target row lies in the list's rectangle, polled for up to waitMs because the
 * view may need time to move. The checks stop at the first step that fails and say which one it
 * was.
 */
#include "longListChecks.h"
#include "frameWait.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>
#include <cmath>

namespace support {
namespace {

constexpr int waitMs = 5000;

// Calls itemAtIndex by name, so no C++ type of the list is needed. The result stays null when the
// call fails or the view holds no item for the row, as with rows far outside the shown area.
QQuickItem *itemAt(QQuickItem *list, int row)
{
    QQuickItem *item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                              Q_ARG(int, row));
    return item;
}

// An empty list gives -1, a row that has no item.
int lastRow(const QQuickItem *list)
{
    return list->property("count").toInt() - 1;
}

qreal contentY(const QQuickItem *list)
{
    return list->property("contentY").toReal();
}

} // namespace

bool rowInView(QQuickItem *list, int row)
{
    QQuickItem *item = itemAt(list, row);
    if (!item || !item->isVisible())
        return false;
    const QRectF shown(0, 0, list->width(), list->height());
    // In the list's own coordinates the scroll position is already counted in, so 0 is the top
    // edge of the shown area.
    const QRectF place = item->mapRectToItem(list, QRectF(0, 0, item->width(), item->height()));
    // Half a pixel comes off the top and the bottom, so that rounding does not make a row look cut
    // off. In a list 500 high, a row 40 high at 460.3 ends at 500.3, or 499.8 once trimmed, and is
    // in view. The sides are not trimmed.
    return place.height() > list->height() ? shown.contains(place.center())
                                           : shown.contains(place.adjusted(0, 0.5, 0, -0.5));
}

::testing::AssertionResult scrollBarDrawn(QQuickItem *bar)
{
    if (!bar)
        return ::testing::AssertionFailure() << "no scroll bar";
    constexpr int alwaysOn = 2; // ScrollBar.AlwaysOn
    // Polled, because the handle may still be fading in; an opacity above 0.5 counts as drawn.
    if (!QTest::qWaitFor(
            [bar] {
                const auto *handle = bar->property("contentItem").value<QQuickItem *>();
                return bar->isVisible() && handle && handle->opacity() > 0.5;
            },
            waitMs))
        return ::testing::AssertionFailure() << "the scroll bar's handle is not drawn";
    if (bar->property("policy").toInt() != alwaysOn || !bar->property("interactive").toBool())
        return ::testing::AssertionFailure() << "the scroll bar is not always on and draggable";
    // The size is the shown share of the content, so 400 of 2000 gives 0.2, and 1 means there is
    // nothing to scroll.
    if (bar->property("size").toReal() >= 1 || bar->width() < 8)
        return ::testing::AssertionFailure()
               << "size " << bar->property("size").toReal() << ", width " << bar->width();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(bar);
    if (!accessible || accessible->role() != QAccessible::ScrollBar ||
        accessible->state().invisible)
        return ::testing::AssertionFailure() << "the accessibility tree has no shown scroll bar";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult dragsToTheEnd(QQuickWindow *window, QQuickItem *bar, QQuickItem *list)
{
    const auto *handle = bar->property("contentItem").value<QQuickItem *>();
    // The frame comes before any position is read, as the handle's place depends on the finished
    // layout.
    if (!handle || !waitForFrame(window))
        return ::testing::AssertionFailure() << "no handle";
    const QPoint from =
        handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    // One pixel above the bottom edge, so that the release still falls on the bar.
    const QPoint to = bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 1)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    // The pointer travels in ten moves and the last one lands on the end point: from y 50 to y 450
    // they are at 90, 130 and so on up to 450.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, from + (to - from) * step / 10);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    if (!QTest::qWaitFor([&] { return rowInView(list, lastRow(list)); }, waitMs))
        return ::testing::AssertionFailure() << "the last row is not in view after the drag";
    if (!list->hasActiveFocus())
        return ::testing::AssertionFailure() << "the list has not the focus after the drag";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult reachesEndsByKeys(QQuickWindow *window, QQuickItem *list)
{
    // The list placed as it is shown first, as a person sees it before pressing a key.
    if (!waitForFrame(window))
        return ::testing::AssertionFailure() << "no frame";
    // Keys go to the window's focus item, so without this they would reach whatever had the focus
    // before.
    list->forceActiveFocus();
    const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window, key, modifiers);
    };
    const auto shows = [list](int row) {
        return QTest::qWaitFor([&] { return rowInView(list, row); }, waitMs);
    };
    press(Qt::Key_End);
    if (!shows(lastRow(list)))
        return ::testing::AssertionFailure()
               << "End does not show the last row: at " << contentY(list) << " of "
               << list->property("contentHeight").toReal() << ", focus on "
               << (window->activeFocusItem() ? qPrintable(window->activeFocusItem()->objectName())
                                             : "nothing");
    press(Qt::Key_Home);
    if (!shows(0))
        return ::testing::AssertionFailure() << "Home does not show the first row";
    // Read from the list and not taken as 0, since a view's content may start elsewhere.
    const qreal top = contentY(list);
    press(Qt::Key_PageDown);
    // Within one pixel of a full list height: from 0 in a list 500 high, contentY has to come
    // closer than 1 to 500.
    if (!QTest::qWaitFor([&] { return std::abs(contentY(list) - top - list->height()) < 1; },
                         waitMs))
        return ::testing::AssertionFailure()
               << "Page Down moved from " << top << " to " << contentY(list);
    if (rowInView(list, 0))
        return ::testing::AssertionFailure() << "the first row is still in view after Page Down";
    press(Qt::Key_PageUp);
    if (!QTest::qWaitFor([&] { return std::abs(contentY(list) - top) < 1; }, waitMs))
        return ::testing::AssertionFailure() << "Page Up did not come back to " << top;
    // Page Up has brought the list back to the top, so this cannot pass on the place the plain End
    // key left.
    press(Qt::Key_End, Qt::ControlModifier);
    if (!shows(lastRow(list)))
        return ::testing::AssertionFailure() << "Ctrl+End does not show the last row";
    press(Qt::Key_Home, Qt::ControlModifier);
    if (!shows(0))
        return ::testing::AssertionFailure() << "Ctrl+Home does not show the first row";
    return ::testing::AssertionSuccess();
}

} // namespace support
