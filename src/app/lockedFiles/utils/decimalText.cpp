#include "decimalText.h"

#include <QLocale>
#include <cmath>

QString decimalText(double x)
{
    if (x == 0)
        return QStringLiteral("0.0"); // also negative zero
    if (!std::isfinite(x))
        return QString::number(x); // "nan", "inf", "-inf": never on a bill
    QString text = QString::number(x, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}
