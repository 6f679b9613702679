#include "app/lockedFiles/widgets/confirmationService.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Runs confirm() without blocking, so the test can answer as the dialog would.
struct PendingAnswer
{
    std::optional<bool> answer;
};

QCoro::Task<> ask(ConfirmationService &service, QString action, QString subText,
                  ConfirmationRequest::Style style, PendingAnswer *out)
{
    out->answer = co_await service.confirm(std::move(action), std::move(subText), style);
}

class ConfirmationServiceTest : public testing::Test
{
protected:
    void SetUp() override { service.attachHost(); }
    ConfirmationService service;
};

TEST_F(ConfirmationServiceTest, TheHostSeesTheQuestionAndItsAnswerIsReturned)
{
    for (const bool yes : {true, false}) {
        PendingAnswer pending;
        ask(service, QStringLiteral("Logout"), QString(), ConfirmationRequest::Style::Confirm,
            &pending);
        ConfirmationRequest *request = service.current();
        ASSERT_NE(request, nullptr);
        EXPECT_EQ(request->action(), QStringLiteral("Logout"));
        EXPECT_TRUE(request->subText().isEmpty());
        EXPECT_EQ(request->style(), ConfirmationRequest::Style::Confirm);
        EXPECT_FALSE(pending.answer.has_value());

        request->answer(yes);
        QTRY_VERIFY(pending.answer.has_value());
        EXPECT_EQ(*pending.answer, yes);
        EXPECT_EQ(service.current(), nullptr);
    }
}

TEST_F(ConfirmationServiceTest, QuestionsWaitTheirTurnAndOnlyTheFirstAnswerCounts)
{
    QSignalSpy currentChanged(&service, &ConfirmationService::currentChanged);
    PendingAnswer first, second;
    ask(service, QStringLiteral("Delete"), QStringLiteral("You won't be able to revert this!"),
        ConfirmationRequest::Style::Delete, &first);
    ask(service, QStringLiteral("Return"), QString(), ConfirmationRequest::Style::Confirm, &second);
    EXPECT_EQ(currentChanged.size(), 1);
    ASSERT_EQ(service.current()->action(), QStringLiteral("Delete"));
    EXPECT_EQ(service.current()->style(), ConfirmationRequest::Style::Delete);

    ConfirmationRequest *deleteRequest = service.current();
    deleteRequest->answer(true);
    deleteRequest->answer(false);
    QTRY_VERIFY(first.answer.has_value());
    EXPECT_TRUE(*first.answer);
    ASSERT_NE(service.current(), nullptr);
    EXPECT_EQ(service.current()->action(), QStringLiteral("Return"));
    EXPECT_FALSE(second.answer.has_value());

    service.current()->answer(false);
    QTRY_VERIFY(second.answer.has_value());
    EXPECT_FALSE(*second.answer);
}

TEST(ConfirmationService, WithoutAHostTheAnswerIsNoAtOnce)
{
    ConfirmationService service;
    PendingAnswer pending;
    ask(service, QStringLiteral("Logout"), QString(), ConfirmationRequest::Style::Confirm,
        &pending);
    ASSERT_TRUE(pending.answer.has_value());
    EXPECT_FALSE(*pending.answer);
    EXPECT_EQ(service.current(), nullptr);

    service.attachHost();
    service.detachHost();
    EXPECT_FALSE(service.hasHost());
}
} // namespace
