/*
 * Scripts the server's answer before the first press, so that it is ready when the confirmed
 * removal sends its request, then checks the question and hands the request back through sent.
 */
#include "lineRemovalSteps.h"

#include "app/lockedFiles/widgets/confirmationService.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

namespace support {

void removeLineOnce(PageSteps &steps, TestServer &server, const LineRemoval &removal,
                    const std::function<void()> &press, RecordedRequest &sent)
{
    server.clearRequests();
    // The delay keeps the request open while the third press is made.
    server.answerOnce(removal.command,
                      ScriptedAnswer::fromJson({{"message", "Done"}}).after(200ms));
    press();
    press();
    EXPECT_EQ(steps.confirm(), removal.action);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo(removal.command).empty(); }, 3000));
    press();
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);
    sent = steps.sent(removal.command);
}

} // namespace support
