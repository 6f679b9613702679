/*
 * Puts off the step back until control returns to the event loop.
 */
#include "entryNavigation.h"

#include "app/routes/navigator.h"

#include <QTimer>

void goBackSoon(QObject *context)
{
    QTimer::singleShot(0, context, [] {
        if (Navigator *navigator = Navigator::instance())
            navigator->back();
    });
}
