/*
 * Captures the log output of three failing requests and searches it for the token and the
 * password. The handler writes through a file-level pointer that has to be set before it is
 * installed and cleared after it is removed, because the list it points to is local to the test.
 */
#include "protocolFixture.h"

#include <QLoggingCategory>
#include <QStringList>

namespace {
QStringList *capturedLog = nullptr;

void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (capturedLog != nullptr)
        capturedLog->append(message);
}

TEST_F(ProtocolTest, NoTokenOrPasswordReachesTheLog)
{
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    QLoggingCategory::setFilterRules(QStringLiteral("kovanta.*=true"));
    // The error text repeats the password, so an answer logged as it came would show up too.
    server.answer("entry/signIn", ScriptedAnswer::error(401, "UnauthorizedError: pw-Secret-9"));
    server.answer("common/getAll", ScriptedAnswer::text(200, "not json"));
    server.answer("common/getOne", ScriptedAnswer::closeConnection());

    send(QStringLiteral("entry/signIn"), {{"contact", "9876543210"}, {"password", "pw-Secret-9"}},
         false);
    send(QStringLiteral("common/getAll"), {{"useModel", "Brand"}}, true);
    send(QStringLiteral("common/getOne"), {{"useModel", "Brand"}}, true);

    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    capturedLog = nullptr;
    EXPECT_FALSE(log.isEmpty()); // the requests were logged...
    const QString all = log.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(storedToken)); // ...without their secrets
    EXPECT_FALSE(all.contains(QLatin1String("Bearer")));
    EXPECT_FALSE(all.contains(QLatin1String("pw-Secret-9")));
}
} // namespace
