/*
 * Switches the application-wide cursor flash time between 0 and the platform's value. A
 * single-shot timer sets it to 0 when it runs out; an application event filter sees input,
 * restores the value and starts the timer again. The application object must exist before the
 * constructor runs.
 */
#include "idleCaret.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
} // namespace

IdleCaret::IdleCaret(std::chrono::milliseconds idle, QObject *parent)
    : QObject(parent)
    , m_flashTimeMs(QGuiApplication::styleHints()->cursorFlashTime())
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(idle);
    // A flash time of 0 stops the carets' blink timers; they are drawn then.
    connect(&m_idle, &QTimer::timeout, this,
            [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    QCoreApplication::instance()->installEventFilter(this);
    m_idle.start();
}

IdleCaret::~IdleCaret()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The flash time belongs to the whole application, so the value read at construction is put
    // back even if the carets are idle now.
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTimeMs);
}

bool IdleCaret::blinking() const
{
    return QGuiApplication::styleHints()->cursorFlashTime() != 0;
}

bool IdleCaret::eventFilter(QObject *watched, QEvent *event)
{
    if (isInput(event->type()))
        wake();
    // Input is only observed here and still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void IdleCaret::wake()
{
    if (!blinking())
        QGuiApplication::styleHints()->setCursorFlashTime(m_flashTimeMs);
    // start() on a running timer begins the full interval again, so the idle time counts from the
    // last input.
    m_idle.start();
}
