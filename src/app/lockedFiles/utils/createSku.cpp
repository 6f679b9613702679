/*
 * Joins a random prefix and the clock's milliseconds as text, not as a sum.
 */
#include "createSku.h"

#include "appClock.h"

#include <QRandomGenerator>

QString createSku()
{
    const quint32 random = QRandomGenerator::system()->bounded(100000u) + 1000u;
    return QString::number(random) + QString::number(AppClock::now().toMSecsSinceEpoch());
}
