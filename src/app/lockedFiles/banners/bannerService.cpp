/*
 * Takes each banner along one path: a request gives it the next id, ask() waits out its delay if
 * it has one, enqueue() queues it and showNextIfIdle() moves the front of m_waiting into
 * m_showing. Timers, buttons and withdrawals all hide through hideShowing(), which then brings up
 * the next banner. The growing ids let a late timer or a withdrawal tell the banners it concerns
 * from later ones.
 */
#include "bannerService.h"

#include "bannerTimerSource.h"

#include <algorithm>

namespace {
BannerService *currentInstance = nullptr;
} // namespace

BannerService::BannerService(QObject *parent)
    : QObject(parent)
    , m_timers(std::make_unique<QtBannerTimerSource>())
{
    currentInstance = this;
}

BannerService::~BannerService()
{
    // An older service destroyed after a newer one was made leaves the newer one in place.
    if (currentInstance == this)
        currentInstance = nullptr;
}

BannerService *BannerService::instance()
{
    return currentInstance;
}

void BannerService::setTimings(const BannerTimings &timings)
{
    m_timings = timings;
}

void BannerService::setTimerSource(std::unique_ptr<BannerTimerSource> source)
{
    m_timers = std::move(source);
}

void BannerService::request(const QString &kind, const QString &text)
{
    emit bannerRequested(kind, text);
    ask(Banner{m_nextId++, bannerStyleFor(kind, m_timings), text, {}});
}

void BannerService::requestRetry(const QString &step, const QString &cause)
{
    const QString kind = QStringLiteral("retry");
    emit bannerRequested(kind, step);
    ask(Banner{m_nextId++, bannerStyleFor(kind, m_timings), step, cause});
}

void BannerService::requestLasting(const QString &kind, const QString &text)
{
    emit bannerRequested(kind, text);
    BannerStyle style = bannerStyleFor(kind, m_timings);
    // Zero starts no hide timer in showNextIfIdle() and makes enqueue() treat the banner as
    // standing.
    style.visibleMs = 0;
    ask(Banner{m_nextId++, std::move(style), text, {}});
}

void BannerService::ask(Banner banner)
{
    if (!banner.style.delayed) {
        enqueue(std::move(banner));
        return;
    }
    // Not cancelled: a banner asked for just before its page closes still shows.
    m_timers->singleShot(m_timings.showDelayMs, this, [this, banner = std::move(banner)]() mutable {
        enqueue(std::move(banner));
    });
}

void BannerService::enqueue(Banner banner)
{
    // A retry banner withdrawn during its delay was in neither m_waiting nor m_showing, so it is
    // caught here.
    if (isWithdrawn(banner))
        return;
    const bool standingShows = m_showing && m_showing->style.visibleMs <= 0;
    if (standingShows && banner.style.visibleMs > 0) {
        // The standing banner waits for the message's time, then shows again.
        m_waiting.push_front(std::move(*m_showing));
        // A moved-from optional still has a value; without the reset showNextIfIdle() would find
        // the strip occupied and show nothing.
        m_showing.reset();
        // Pushed last to come out first: with R standing and N waiting, a message M makes the
        // queue M, R, N, and M shows at once.
        m_waiting.push_front(std::move(banner));
        showNextIfIdle();
        return;
    }
    m_waiting.push_back(std::move(banner));
    showNextIfIdle();
}

bool BannerService::isWithdrawn(const Banner &banner) const
{
    // Only start-up retries can be withdrawn; the no-network banner has a different action and
    // stays.
    if (banner.style.action != BannerStyle::Action::RetryStartUp)
        return false;
    return std::any_of(m_withdrawals.begin(), m_withdrawals.end(), [&](const auto &withdrawal) {
        // A withdrawal made when the next id was 5 drops ids 1 to 4; a retry asked for later, even
        // with the same text, gets 5 or more and shows.
        return banner.id < withdrawal.second &&
               (withdrawal.first.isEmpty() || withdrawal.first == banner.text);
    });
}

void BannerService::withdrawRetry(const QString &text)
{
    // Earlier withdrawals of the same text are covered by this one.
    std::erase_if(m_withdrawals, [&](const auto &withdrawal) {
        return withdrawal.first == text || text.isEmpty();
    });
    // Recorded before the queue is filtered, because isWithdrawn() reads this list.
    m_withdrawals.emplace_back(text, m_nextId);
    std::erase_if(m_waiting, [this](const Banner &banner) { return isWithdrawn(banner); });
    // The queue is filtered by now, so hideShowing() cannot bring up another withdrawn banner.
    if (m_showing && isWithdrawn(*m_showing))
        hideShowing();
}

void BannerService::showNextIfIdle()
{
    if (m_showing || m_waiting.empty())
        return;
    m_showing = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Copied before the signal: a slot may hide this banner, leaving m_showing empty or holding
    // another.
    const quint64 shownId = m_showing->id;
    const int visibleMs = m_showing->style.visibleMs;
    emit bannerChanged();
    if (visibleMs <= 0)
        return;
    // The timer hides only the banner that started it: one hidden early by its button or
    // a connectivity change must not cut short the banner that follows it.
    m_timers->singleShot(visibleMs, this, [this, shownId] {
        if (m_showing && m_showing->id == shownId)
            hideShowing();
    });
}

void BannerService::hideShowing()
{
    if (!m_showing)
        return;
    m_showing.reset();
    // Tells of the empty strip; if a banner waits, showNextIfIdle() emits again for it.
    emit bannerChanged();
    showNextIfIdle();
}

void BannerService::triggerAction()
{
    if (!m_showing)
        return;
    if (m_showing->style.action == BannerStyle::Action::Dismiss)
        dismiss();
    else
        retry();
}

void BannerService::dismiss()
{
    hideShowing();
}

void BannerService::retry()
{
    if (!m_showing)
        return;
    // Read before hiding, since hideShowing() may already put the next banner into m_showing.
    const BannerStyle::Action action = m_showing->style.action;
    hideShowing();
    if (action == BannerStyle::Action::RetryStartUp)
        emit retryRequested();
    else if (action == BannerStyle::Action::RetryConnectivity)
        emit connectivityCheckRequested();
}

void BannerService::hideNow()
{
    hideShowing();
}

QString BannerService::text() const
{
    return m_showing ? m_showing->text : QString();
}

QString BannerService::cause() const
{
    return m_showing ? m_showing->cause : QString();
}

QString BannerService::kind() const
{
    return m_showing ? m_showing->style.kind : QString();
}

QColor BannerService::backgroundColor() const
{
    return m_showing ? m_showing->style.background : QColor(Qt::transparent);
}

QColor BannerService::textColor() const
{
    return m_showing ? m_showing->style.textColor : QColor(Qt::black);
}

QColor BannerService::actionColor() const
{
    return m_showing ? m_showing->style.actionColor : QColor(Qt::black);
}

QString BannerService::actionLabel() const
{
    // With no banner showing the label falls back to "Dismiss", though triggerAction() then does
    // nothing.
    return bannerActionLabel(m_showing ? m_showing->style.action : BannerStyle::Action::Dismiss);
}

QUrl BannerService::iconSource() const
{
    return m_showing ? m_showing->style.icon : QUrl();
}
