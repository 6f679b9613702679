/*
 * Acts on the page by object names through the view harness and reads the outcome from the
 * requests the test server recorded. Readings follow a wait, since dialogs and requests come
 * through the event loop. A wait that fails gives a marker string, an empty request or a non-fatal
 * failure, so the test goes on.
 */
#include "pageSteps.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "support/viewHarness.h"

#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using support::textOf;
} // namespace

std::string PageSteps::answer(Reply reply)
{
    if (!m_view.waitFor(QStringLiteral("confirmButton")))
        return "no question";
    // The action is copied before the answer is given, as the question may be gone afterwards.
    ConfirmationRequest *asked = ConfirmationService::instance()->current();
    const std::string action = asked ? asked->action().toStdString() : std::string();
    EXPECT_EQ(textOf(m_view.item(QStringLiteral("subText"))), "You won't be able to revert this!");
    if (reply == Reply::escape)
        m_view.press(Qt::Key_Escape);
    else
        m_view.click(reply == Reply::confirm ? QStringLiteral("confirmButton")
                                             : QStringLiteral("cancelButton"));
    // Waiting for the button to go keeps the next step from meeting this dialog again.
    EXPECT_TRUE(
        m_view.waitFor([this] { return m_view.item(QStringLiteral("confirmButton")) == nullptr; }));
    return action;
}

RecordedRequest PageSteps::sent(const std::string &command)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_server.requestsTo(command).empty(); }, 3000))
        << command;
    // A null controller, as before signing in, counts as idle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_global || !m_global->isProcessing(); }, 3000));
    const auto requests = m_server.requestsTo(command);
    return requests.empty() ? RecordedRequest{} : requests.back();
}

std::string PageSteps::bodySentBy(const std::string &command, const std::function<void()> &press)
{
    m_server.clearRequests();
    press();
    if (!m_server.waitForRequests(1))
        return "<nothing sent>";
    const auto sent = m_server.requestsTo(command);
    // The wait above ends on a request to any command, so a press that sent only
    // "common/insertOne" when another was expected gives "<common/insertOne>".
    return sent.empty() ? "<" + m_server.lastRequest().command + ">" : sent.front().body;
}

bool PageSteps::titleShown(const std::string &title)
{
    const bool shown = m_view.waitFor(
        [&] { return textOf(m_view.item(QStringLiteral("pageTitle"))) == title; }, 3000);
    if (!shown) {
        ADD_FAILURE() << "title shown: " << textOf(m_view.item(QStringLiteral("pageTitle")));
        for (const auto &w : m_view.warnings())
            ADD_FAILURE() << w;
    }
    return shown;
}
