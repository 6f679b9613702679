/*
 * Installs an incubation controller that builds pending QML objects in timed slices driven by a
 * zero-interval timer. A count above zero starts the timer, and each slice restarts it while
 * objects remain, so it rests when there is nothing to build.
 */
#include "pageIncubation.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QTimer>

namespace {

// Builds one slice, then lets the event loop turn (input, timers, a frame) before the next.
class SlicedIncubation final : public QObject, public QQmlIncubationController
{
public:
    explicit SlicedIncubation(QObject *parent)
        : QObject(parent)
    {
        m_next.setSingleShot(true);
        m_next.setInterval(0);
        connect(&m_next, &QTimer::timeout, this, [this] {
            incubateFor(pageIncubation::sliceMs);
            if (incubatingObjectCount() > 0)
                m_next.start();
        });
    }

protected:
    void incubatingObjectCountChanged(int count) override
    {
        if (count > 0 && !m_next.isActive())
            m_next.start();
    }

private:
    QTimer m_next;
};

} // namespace

namespace pageIncubation {

void installIn(QQmlEngine &engine)
{
    // An engine keeps the controller it already has, so a second call changes nothing.
    if (engine.incubationController())
        return;
    engine.setIncubationController(new SlicedIncubation(&engine));
}

} // namespace pageIncubation
