/*
 * Checks that createSku() joins a random number to the current time in milliseconds. Fixing the
 * app clock makes the time part known in advance, which leaves the random part to be captured and
 * checked.
 */
#include "app/lockedFiles/utils/createSku.h"
#include "app/lockedFiles/utils/appClock.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(CreateSku, RandomPartThenTheMillisecondsOfNow)
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(1709647629123, Qt::UTC);
    AppClock::setFixed(now);
    const QString millis = QString::number(now.toMSecsSinceEpoch());
    // For example, 4821 followed by 1709647629123 matches and captures 4821. Four to six digits
    // cover the whole range from 1000 to 100999.
    const QRegularExpression shape(QStringLiteral("^(\\d{4,6})") + millis + QStringLiteral("$"));

    QSet<QString> prefixes;
    for (int i = 0; i < 20; ++i) {
        const QRegularExpressionMatch match = shape.match(createSku());
        ASSERT_TRUE(match.hasMatch());
        const int random = match.captured(1).toInt();
        EXPECT_GE(random, 1000);
        EXPECT_LE(random, 100999);
        prefixes.insert(match.captured(1));
    }
    // Twenty calls in one millisecond differ only in the random part, and do differ.
    EXPECT_GT(prefixes.size(), 1);
    AppClock::reset();
}

} // namespace
