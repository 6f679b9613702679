/*
 * Drives a cart page through its controller and form fields, using the view only to see that the
 * item form has appeared. A test opens the cart first, then a side form, then types the party, as
 * each step relies on what the one before opened.
 */
#include "cartPageSteps.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/listPage/speedDialActions.h"
#include "app/modules/shopping/controllers/cartHostController.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "support/recordFixtures.h"
#include "support/testServer.h"
#include "support/viewHarness.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

void CartPageSteps::openNewCart(const ViewHarness &view, const char *firstField)
{
    cartHost()->openForm(QStringLiteral("NEW"));
    ASSERT_TRUE(
        view.waitFor([&] { return view.item(QString::fromLatin1(firstField)) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
}

// The count must match exactly: a dial with more or fewer actions fails after two seconds. Needs
// an open cart, since shop() is used without a null check.
void CartPageSteps::openSideForm(int actionCount, int index)
{
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shop()->speedDialActions()->count() == actionCount; }, 2000));
    shop()->speedDialActions()->trigger(index);
    ASSERT_TRUE(QTest::qWaitFor([this] { return sideForm() != nullptr; }, 2000));
}

// Needs an open side form that has these four fields, because sideField() gives null for an absent
// one.
void CartPageSteps::typeParty(const char *contact, const char *name, const char *city,
                              const char *address)
{
    sideField("memberContactHelp")->typed(QString::fromLatin1(contact));
    sideField("memberNameHelp")->typed(QString::fromLatin1(name));
    sideField("memberCityHelp")->typed(QString::fromLatin1(city));
    sideField("memberAddress")->setValue(QString::fromLatin1(address));
}

namespace support {

void answerCartLookUpsWithNothing(TestServer &server)
{
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    server.answer("common/getAll", listAnswer({}));
    server.answer("share/getPdf", ScriptedAnswer::error(400, "ValidationError: No Pdf"));
}

} // namespace support
