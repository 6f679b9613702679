#pragma once

// What the Qt Quick benchmarks share: the offscreen window set-up, waiting for frames, the
// items of a page by name, the clocks and the figures of a series.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace benchQuick {

constexpr int frameTimeoutMs = 2000;

// Offscreen and the software renderer unless told otherwise; no idle wait before a frame
// is rendered, so a frame's time is its work. Before the application is made.
inline void useOffscreenSoftwareUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

// The window every page of a benchmark is shown in, a phone held sideways on a counter;
// null (the error printed) when it cannot be made.
inline std::unique_ptr<QQuickWindow> openWindow(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "ApplicationWindow { width: 1024; height: 680; visible: true }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window)
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return window;
}

// The component's item over the whole window; null (the error printed) when it cannot be made.
inline QQuickItem *placeIn(QQuickWindow &window, QQmlComponent &component,
                           const QVariantMap &properties)
{
    auto *item = qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return item;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.contentItem()->size());
    return item;
}

inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

inline bool waitFor(const std::function<bool()> &condition, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs the event loop until the window swaps a frame; false after the time-out.
inline bool waitForSwap(QQuickWindow *window)
{
    QEventLoop loop;
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop,
                                          &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(frameTimeoutMs, &loop, [&loop] { loop.exit(1); });
    const int result = loop.exec();
    QObject::disconnect(swapped);
    return result == 0;
}

// Watches the window's thread: the longest gap between two ticks of a 1 ms timer (two turns
// of its event loop) since it was made or last started.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        start();
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double longestMs() const
    {
        return double(std::max(m_longest, m_clock.nsecsElapsed() - m_last)) / 1e6;
    }
    double stopMs()
    {
        m_timer.stop();
        return longestMs();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// That clock's time (CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID, ...) in milliseconds.
inline double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = std::size_t(std::max(0.0, p * double(values.size()) - 1e-9));
    return values[std::min(rank, values.size() - 1)];
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A figure over the runs, printed as min / median / max.
struct Series
{
    std::string name;
    const char *unit;
    std::vector<double> values;
    void print(int nameWidth = 32) const
    {
        if (values.empty())
            return;
        std::printf("%-*s min %9.2f  median %9.2f  max %9.2f %s\n", nameWidth, name.c_str(),
                    *std::min_element(values.begin(), values.end()), median(values),
                    *std::max_element(values.begin(), values.end()), unit);
    }
};

} // namespace benchQuick
