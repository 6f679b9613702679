/*
 * Plays the user of a record form without showing one: the arguments of the last recorded opening
 * supply the fields and the save and delete actions. The constructor stores a token and installs
 * the recorder, signInShop completes the session, and a page must have opened a form before a
 * button is pressed. Objects in the arguments are cast from QObject pointers, so a missing or
 * different one comes out null.
 */
#include "recordFormSession.h"

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/recordFixtures.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

RecordFormSession::RecordFormSession()
{
    setMyStorage(QStringLiteral("token"), support::testToken("me1"));
    recordFormPages();
}

bool RecordFormSession::signInShop(const nlohmann::ordered_json &staff,
                                   const std::string &countryCode)
{
    // Only this copy gets the new country code.
    nlohmann::ordered_json business = support::recordFixture("businessInfo");
    business["countryCode"] = countryCode;
    return signIn(staff, business);
}

FormModel *RecordFormSession::openedFields() const
{
    // openedForm() reads the last entry and needs one to exist, so this check lets a test ask
    // before any form has opened.
    return pages->opened.empty()
               ? nullptr
               : qobject_cast<FormModel *>(
                     openedForm().value(QStringLiteral("formFields")).value<QObject *>());
}

FormField *RecordFormSession::openedField(const QString &key) const
{
    FormModel *form = openedFields();
    return form ? form->field(key) : nullptr;
}

std::vector<std::string> RecordFormSession::openedKeys() const
{
    std::vector<std::string> keys;
    if (FormModel *form = openedFields()) {
        // A shown "name" followed by a hidden "gst" gives "name" and "gst (hidden)".
        for (const FormField *f : form->fields())
            keys.push_back(f->key().toStdString() + (f->shown() ? "" : " (hidden)"));
    }
    return keys;
}

void RecordFormSession::pressSave() const
{
    auto *save = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("saveButtonTrigger")).value<QObject *>());
    ASSERT_NE(save, nullptr);
    save->trigger();
}

void RecordFormSession::pressDelete() const
{
    auto *remove = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
    // A form opened without a delete action fails the test here instead of calling through null.
    ASSERT_NE(remove, nullptr);
    remove->trigger();
}

RecordedRequest RecordFormSession::onlyRequestTo(const std::string &command)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return !server.requestsTo(command).empty(); }, 5000))
        << "nothing sent to " << command;
    const auto sent = server.requestsTo(command);
    // Counted as soon as the first has arrived. None or two both fail the test, yet the first is
    // still returned for further checks.
    EXPECT_EQ(sent.size(), 1u) << command;
    return sent.empty() ? RecordedRequest{} : sent.front();
}

bool RecordFormSession::waitUntilIdle()
{
    return QTest::qWaitFor([this] { return !global->isProcessing(); }, 5000);
}
