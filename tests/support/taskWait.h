#pragma once

// Waiting for coroutines in tests, with a limit so a hung request fails the test instead of
// hanging it. The Qt event loop runs meanwhile.
//
//     std::optional<ApiResult> result = waitForTask(BasicApiProvider::jsonApi(...));
//     ASSERT_TRUE(result);
//     bool finished = waitForTask(localLogoutAction());
//
// To wait for a condition, use QTest::qWaitFor([&] { return ...; }, ms).

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

namespace taskWaitDetail {
template <typename T> struct State
{
    QEventLoop loop;
    bool done = false;
    std::optional<T> value;
};
struct VoidValue
{};

template <typename T> QCoro::Task<> finish(QCoro::Task<T> task, std::shared_ptr<State<T>> state)
{
    state->value.emplace(co_await task);
    state->done = true;
    state->loop.quit();
}

inline QCoro::Task<> finishVoid(QCoro::Task<> task, std::shared_ptr<State<VoidValue>> state)
{
    co_await task;
    state->done = true;
    state->loop.quit();
}

template <typename T> void runUntilDone(State<T> &state, std::chrono::milliseconds limit)
{
    if (state.done)
        return;
    QTimer::singleShot(limit, &state.loop, [&state] { state.loop.quit(); });
    state.loop.exec();
}
} // namespace taskWaitDetail

// The task's value, or nothing when it did not finish within the limit.
template <typename T>
requires(!std::is_void_v<T>) std::optional<T> waitForTask(
    QCoro::Task<T> task, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    auto state = std::make_shared<taskWaitDetail::State<T>>();
    taskWaitDetail::finish(std::move(task), state);
    taskWaitDetail::runUntilDone(*state, limit);
    return state->value;
}

// True when the task finished within the limit.
inline bool waitForTask(QCoro::Task<> task,
                        std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    auto state = std::make_shared<taskWaitDetail::State<taskWaitDetail::VoidValue>>();
    taskWaitDetail::finishVoid(std::move(task), state);
    taskWaitDetail::runUntilDone(*state, limit);
    return state->done;
}
