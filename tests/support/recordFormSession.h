#pragma once

// A signed-in session whose form page is recorded, for tests of the record forms of list
// pages: what the form page was given, its save and delete buttons, and the requests sent.
//
//     class MyFormTest : public ::testing::Test, protected RecordFormSession {};
//     TEST_F(MyFormTest, Saves) {
//         signInShop(support::staffRecord("me1", "Me"));
//         page->openForm("NEW");
//         openedField("name")->setValue("Asha");
//         pressSave();
//         EXPECT_EQ(onlyRequestTo("common/insertOne").body, R"({...})");
//     }

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "support/signedInApp.h"

#include <QVariantMap>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class RecordFormSession : public SignedInApp
{
public:
    // A sign-in token of "me1" and the recorded form page.
    RecordFormSession();

    // Runs the start-up loading for this staff member in a shop of that country code.
    bool signInShop(const nlohmann::ordered_json &staff, const std::string &countryCode = "91");

    // The form page's last opening.
    const QVariantMap &openedForm() const { return pages->opened.back(); }
    FormModel *openedFields() const;
    FormField *openedField(const QString &key) const;
    // The keys of the last opened form in order, hidden ones marked " (hidden)".
    std::vector<std::string> openedKeys() const;
    // Runs the save (or the delete) the form page was given.
    void pressSave() const;
    void pressDelete() const;
    // The only request sent to the command since the last clearRequests (waits for it).
    RecordedRequest onlyRequestTo(const std::string &command);
    // The app-wide busy flag is down again.
    bool waitUntilIdle();
};
