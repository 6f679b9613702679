#pragma once

#include <QObject>
#include <functional>

// Where the banner queue gets its delays from. The app uses real Qt timers; tests drive
// a manual source so timing checks are exact and never depend on machine load.
class BannerTimerSource
{
public:
    virtual ~BannerTimerSource() = default;
    // Runs `action` once, `delayMs` from now, unless `context` is gone by then.
    virtual void singleShot(int delayMs, QObject *context, std::function<void()> action) = 0;
};

class QtBannerTimerSource final : public BannerTimerSource
{
public:
    void singleShot(int delayMs, QObject *context, std::function<void()> action) override;
};
