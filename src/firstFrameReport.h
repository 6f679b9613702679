#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

// Start-up timing for bench/startup. With KOVANTA_REPORT_FIRST_FRAME set, the first frame
// shown while isWanted() holds prints "first-frame-ms N" (N: milliseconds since the kernel
// started this process, to the clock tick) and ends the run. Without the variable this does
// nothing. Header-only so the app and the bench's bare window share one routine.
namespace firstFrameReport {

// Milliseconds from process start (/proc/self/stat "starttime", boot clock) to now; -1 when
// unknown. Resolution is one clock tick (usually 10 ms).
inline long long msSinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The command name may hold blanks; fields are counted from the closing parenthesis.
    const auto afterName = line.rfind(')');
    if (afterName == std::string::npos)
        return -1;
    std::size_t pos = afterName + 2;
    for (int field = 3; field < 22 && pos != std::string::npos; ++field)
        pos = line.find(' ', pos) + 1;
    const long long startTicks = std::stoll(line.substr(pos));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const long long nowMs = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000LL / sysconf(_SC_CLK_TCK);
}

// With KOVANTA_REPORT_FIRST_FRAME set, prints "mark NAME MS" on stderr: milliseconds (to the
// microsecond) since the first mark, which main() sets on entry. The start-up profile's marks.
inline void mark(const char *name)
{
    static const bool wanted = !qEnvironmentVariableIsEmpty("KOVANTA_REPORT_FIRST_FRAME");
    if (!wanted)
        return;
    static const timespec first = [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "mark process-start-to-main %lld (clock ticks)\n",
                     msSinceProcessStart());
        return now;
    }();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ms =
        double(now.tv_sec - first.tv_sec) * 1e3 + double(now.tv_nsec - first.tv_nsec) / 1e6;
    std::fprintf(stderr, "mark %s %.3f\n", name, ms);
}

inline void reportFirstFrameWhen(QQuickWindow *window, std::function<bool()> isWanted)
{
    if (window == nullptr || qEnvironmentVariableIsEmpty("KOVANTA_REPORT_FIRST_FRAME"))
        return;
    // Synchronizing runs while the GUI thread is blocked, so isWanted() may read GUI state
    // there; the swap that follows reports on the frame that sync produced.
    auto wanted = std::make_shared<std::atomic<bool>>(false);
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window,
        [wanted, isWanted] { wanted->store(isWanted()); }, Qt::DirectConnection);
    auto reported = std::make_shared<std::atomic<bool>>(false);
    // frameSwapped comes from the render thread.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [wanted, reported] {
            if (!wanted->load() || reported->exchange(true))
                return;
            mark("first-frame-swapped");
            std::printf("first-frame-ms %lld\n", msSinceProcessStart());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

} // namespace firstFrameReport
