/*
 * Turns a question into a queued request and suspends the caller until it is answered. The
 * coroutine frame owns the request, while the queue holds only weak pointers and its first entry
 * is the one shown. An answer resumes the coroutine, which takes the request off the queue, so the
 * next one becomes current, and returns the stored result.
 */
#include "confirmationService.h"

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QQmlEngine>
#include <QTimer>
#include <memory>

namespace {
ConfirmationService *currentInstance = nullptr;
}

ConfirmationRequest::ConfirmationRequest(QString action, QString subText, Style style,
                                         QString heading)
    : m_action(std::move(action))
    , m_subText(std::move(subText))
    , m_style(style)
    , m_heading(std::move(heading))
{}

// The flags are set at once but the signal comes later, so isAnswered() can be true before anyone
// has been told.
void ConfirmationRequest::answer(bool yes)
{
    if (m_answered)
        return;
    m_answered = true;
    m_accepted = yes;
    // Told on the next turn of the event loop, so the dialog has closed before the caller
    // goes on (and perhaps asks again).
    QTimer::singleShot(0, this, [this, yes] { emit answered(yes); });
}

ConfirmationService::ConfirmationService(QObject *parent)
    : QObject(parent)
{
    // The first service made stays the shared one; later ones do not replace it.
    if (!currentInstance)
        currentInstance = this;
}

ConfirmationService::~ConfirmationService()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

ConfirmationService *ConfirmationService::instance()
{
    // The constructor registers the new object itself, so the result of new is not stored here;
    // the application object owns it as its parent.
    if (!currentInstance)
        new ConfirmationService(QCoreApplication::instance());
    return currentInstance;
}

QCoro::Task<bool> ConfirmationService::confirm(QString action, QString subText,
                                               ConfirmationRequest::Style style)
{
    if (!hasHost())
        co_return false;
    co_return co_await waitForAnswer(
        std::make_unique<ConfirmationRequest>(std::move(action), std::move(subText), style));
}

QCoro::Task<bool> ConfirmationService::confirmQuestion(QString heading, QString action,
                                                       QString cancel)
{
    if (!hasHost())
        co_return false;
    auto request = std::make_unique<ConfirmationRequest>(
        std::move(action), QString(), ConfirmationRequest::Style::Confirm, std::move(heading));
    request->setCancelText(std::move(cancel));
    co_return co_await waitForAnswer(std::move(request));
}

QCoro::Task<> ConfirmationService::notify(QString heading, QString text, QString button)
{
    if (!hasHost())
        co_return;
    co_await waitForAnswer(std::make_unique<ConfirmationRequest>(std::move(button), std::move(text),
                                                                 ConfirmationRequest::Style::Notice,
                                                                 std::move(heading)));
}

QCoro::Task<bool> ConfirmationService::waitForAnswer(std::unique_ptr<ConfirmationRequest> request)
{
    // Owned by this frame, so it cannot vanish while awaited; QML only sees it while queued.
    QQmlEngine::setObjectOwnership(request.get(), QQmlEngine::CppOwnership);
    QPointer<ConfirmationService> self(this);
    enqueue(request.get());
    // enqueue() can make the dialog appear and answer within the same call. The flag catches that,
    // and the wait is skipped.
    if (!request->isAnswered())
        co_await qCoro(request.get(), &ConfirmationRequest::answered);
    // The service may have gone during the wait. The request has not, since this frame owns it, so
    // its result can still be read below.
    if (self)
        self->dequeue(request.get());
    co_return request->accepted();
}

QCoro::QmlTask ConfirmationService::ask(const QString &action, const QString &subText,
                                        ConfirmationRequest::Style style)
{
    return askTask(action, subText, style);
}

// Takes the strings by value so that this frame keeps its own copies while suspended; ask() has
// only references, which may end sooner.
QCoro::Task<QVariant> ConfirmationService::askTask(QString action, QString subText,
                                                   ConfirmationRequest::Style style)
{
    const bool yes = co_await confirm(std::move(action), std::move(subText), style);
    co_return QVariant(yes);
}

ConfirmationRequest *ConfirmationService::current() const
{
    return m_queue.isEmpty() ? nullptr : m_queue.constFirst().data();
}

void ConfirmationService::attachHost()
{
    ++m_hosts;
}

void ConfirmationService::detachHost()
{
    // An extra detach must not push the count below zero, or the next attach would still leave
    // hasHost() false.
    if (m_hosts > 0)
        --m_hosts;
}

void ConfirmationService::enqueue(ConfirmationRequest *request)
{
    // A caller that stops waiting takes its question off the queue.
    connect(request, &QObject::destroyed, this, [this] { dequeue(nullptr); });
    m_queue.append(request);
    if (m_queue.size() == 1)
        emit currentChanged();
}

void ConfirmationService::dequeue(ConfirmationRequest *request)
{
    // Also works for the call with null from the destroyed signal: the weak pointer is already
    // null by then, so a vanished first entry matches and currentChanged is sent. If a later entry
    // vanished, the one on show stays and no signal is needed.
    const bool wasFirst = !m_queue.isEmpty() && m_queue.constFirst() == request;
    m_queue.removeAll(request);
    m_queue.removeAll(nullptr);
    if (wasFirst)
        emit currentChanged();
}
