// The window's close request while the form page holds typed changes.
#include "listsFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/windowCloseGuard.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

class FormPageCloseTest : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        QGuiApplication::setQuitOnLastWindowClosed(false); // the test goes on after the close
        ConfirmationService::instance()->attachHost();
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        form->add(field(QStringLiteral("valueName"), QStringLiteral("Brand Name")));
        form->field(QStringLiteral("valueName"))->setValue(QStringLiteral("Samsung")); // filled
        page.start(
            {{"formTitle", "Brand"},
             {"formMode", "EDIT"},
             {"formFields", QVariant::fromValue<QObject *>(form)},
             {"saveButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, &page))},
             {"showDelete", false},
             {"deleteButtonTrigger", QVariant::fromValue<QObject *>(new FormAction({}, &page))}});
    }
    void TearDown() override
    {
        ConfirmationService::instance()->detachHost();
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    const ConfirmationRequest *question() const
    {
        return ConfirmationService::instance()->current();
    }

    QQuickWindow window;
    WindowCloseGuard *guard = new WindowCloseGuard(&window);
    CommonAreaController page;
    FormModel *form = new FormModel;
};

// Typed changes are asked about (Stay keeps the window and the text); the form as it opened,
// or as it was typed back to, closes at once.
TEST_F(FormPageCloseTest, TypedChangesAreAskedAboutBeforeTheWindowCloses)
{
    FormField *name = form->field(QStringLiteral("valueName"));
    name->setValue(QStringLiteral("Samsung India"));
    window.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return question() != nullptr; }, 3000));
    EXPECT_EQ(question()->heading(), "Leave without saving the bill?");
    EXPECT_EQ(question()->action(), "Leave");
    EXPECT_EQ(question()->cancelText(), "Stay");
    EXPECT_TRUE(window.isVisible());
    ConfirmationService::instance()->current()->answer(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !guard->isHolding(); }, 3000));
    EXPECT_TRUE(window.isVisible()) << "Stay keeps the app";
    EXPECT_EQ(name->value(), QStringLiteral("Samsung India"));

    name->setValue(QStringLiteral("Samsung")); // typed back as it was
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(question(), nullptr);
}

} // namespace
