/*
 * Turns the window's frameSwapped signal into waits and counts on the test's side, with the event
 * loop running meanwhile. waitUntilStill is built on waitForFrame and compares an item's scene
 * rectangle from round to round, while framesAtRest keeps a counter of its own that it resets
 * between settling and measuring.
 */
#include "frameWait.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <memory>

bool waitForFrame(QQuickWindow *window, int ms)
{
    if (!window || !window->isVisible())
        return false;
    // Counted on the window's thread: a threaded render loop signals from its own thread, and
    // a call still queued when this returns must not touch this frame.
    const auto frames = std::make_shared<int>(0);
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; }, Qt::QueuedConnection);
    // Asks for a frame even when nothing has changed; an idle window might otherwise swap none and
    // the wait would run out.
    window->update();
    const bool first = QTest::qWaitFor([&] { return *frames >= 1; }, ms);
    window->update();
    const bool drawn = first && QTest::qWaitFor([&] { return *frames >= 2; }, ms);
    QObject::disconnect(counting);
    return drawn;
}

bool waitUntilStill(QQuickItem *item, int ms)
{
    if (!item || !item->window())
        return false;
    QDeadlineTimer limit(ms);
    const auto place = [item] {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QRectF before = place();
    while (!limit.hasExpired()) {
        // At least 1 ms is passed on, since the limit can run out between the loop's test and this
        // call.
        if (!waitForFrame(item->window(), int(qMax<qint64>(1, limit.remainingTime()))))
            return false;
        const QRectF now = place();
        if (now == before)
            return true;
        before = now;
    }
    return false;
}

int framesAtRest(QQuickWindow *window, int countMs, int settleMs, int pauseMs)
{
    if (!window || !window->isVisible())
        return -1;
    struct Count
    {
        int frames = 0;
        QElapsedTimer sinceFrame;
    };
    // Shared with the queued calls, as in waitForFrame.
    const auto count = std::make_shared<Count>();
    // Started here, so a window that draws nothing at all counts as paused after pauseMs.
    count->sinceFrame.start();
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [count] {
            ++count->frames;
            count->sinceFrame.restart();
        },
        Qt::QueuedConnection);
    [[maybe_unused]] const bool paused =
        QTest::qWaitFor([&] { return count->sinceFrame.elapsed() >= pauseMs; }, settleMs);
    // Frames drawn while settling are dropped: 3 during loading and 2 within countMs give 2.
    count->frames = 0;
    QTest::qWait(countMs);
    QObject::disconnect(counting);
    return count->frames;
}
