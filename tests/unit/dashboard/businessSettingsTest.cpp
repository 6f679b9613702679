#include "dashboardFixture.h"

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/uploads/mediaUploads.h"
#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/lockedFiles/utils/stateList.h"

namespace {

const ordered_json savedAnswer{{"message", "Business Info Updated"}};

class BusinessSettings : public DashboardTest
{
protected:
    // Signs in with this business record and opens a settings form ("Business" or "Presets").
    FormModel *openForm(const QString &kind, ordered_json business = recordFixture("businessInfo"))
    {
        signIn(ordered_json::object(), ordered_json::object(), std::move(business));
        if (kind == QLatin1String("Business"))
            dashboard->business()->businessInfoDisplay();
        else
            dashboard->business()->softwarePresetDisplay();
        return dashboard->business()->openForm();
    }
    FormField *fieldOf(const char *key) const
    {
        return dashboard->business()->openForm()->field(QString::fromLatin1(key));
    }
    // The form page's Save: the trigger it was given.
    void pressSave()
    {
        ASSERT_FALSE(pages->opened.empty());
        auto *save = qobject_cast<FormAction *>(
            pages->opened.back().value("saveButtonTrigger").value<QObject *>());
        ASSERT_TRUE(save);
        global->setIsProcessing(false); // as the form page leaves it when it opens
        save->trigger();
    }
    std::vector<RecordedRequest> updates() const { return server.requestsTo("common/updateOne"); }
};

TEST_F(BusinessSettings, FormOpensAsAnEditPageWithoutDelete)
{
    openForm(QStringLiteral("Business"));
    ASSERT_EQ(pages->opened.size(), 1u);
    const QVariantMap &arguments = pages->opened.front();
    EXPECT_EQ(arguments.value("formTitle"), QVariant("Business Info"));
    EXPECT_EQ(arguments.value("formMode"), QVariant("EDIT"));
    EXPECT_EQ(arguments.value("showDelete"), QVariant(false));
    EXPECT_EQ(arguments.value("formFields").value<QObject *>(), dashboard->business()->openForm());
    ASSERT_TRUE(arguments.value("deleteButtonTrigger").value<QObject *>());

    QStringList keys;
    for (const FormField *f : dashboard->business()->openForm()->fields())
        keys.append(f->key());
    EXPECT_EQ(keys.join(','),
              "profileImage,businessName,businessContact,businessAdditionalContact,"
              "businessWebsite,businessEmail,ownerName,address,pinCode,city,state,country,"
              "mapLocation,twitterBusiness,facebookBusiness,instagramBusiness,whatsappBusiness,"
              "stockAge,regPrefix,bankName,bankBranchName,bankType,bankHolder,bankNumber,bankIfsc,"
              "businessGst,invoiceWishes,businessTagline,termsConditions");
    EXPECT_EQ(fieldOf("stockAge")->value(), QVariant("90"));
    EXPECT_EQ(fieldOf("bankType")->value(), QVariant("Current"));
    EXPECT_EQ(dashboard->business()->logoUpload()->firstImageName(), QStringLiteral("logo.png"));
    EXPECT_TRUE(dashboard->business()->logoUpload()->isFileSelected());
}

TEST_F(BusinessSettings, SaveSendsEveryFieldInOrderWithTheStockAgeAsAWholeNumber)
{
    openForm(QStringLiteral("Business"));
    server.answer("common/updateOne", ScriptedAnswer::fromJson(savedAnswer));
    fieldOf("stockAge")->setValue(QStringLiteral("30"));
    EXPECT_TRUE(fieldOf("stockAge")->extra().value("digitsOnly").toBool());
    pressSave();
    EXPECT_TRUE(global->isProcessing());
    ASSERT_TRUE(server.waitForRequests(1));

    const RecordedRequest sent = updates().at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.header("authorization"),
              "Bearer " + tokenFor("65e6f0a1b2c3d4e5f6a7b907").toStdString());
    EXPECT_EQ(sent.body,
              R"({"useModel":"BusinessInfo","useWhere":{"status":1},"useMessage":"Business Info",)"
              R"("useData":{"profileImage":"logo.png","businessName":"Rao Mobiles",)"
              R"("businessContact":"9000000001","businessAdditionalContact":"",)"
              R"("businessWebsite":"https://rao.example","businessEmail":"shop@rao.example",)"
              R"("ownerName":"Asha Rao","address":"12 MG Road","pinCode":"411001","city":"Pune",)"
              R"("state":"Maharashtra","country":"India","mapLocation":"","twitterBusiness":"",)"
              R"("facebookBusiness":"","instagramBusiness":"","whatsappBusiness":"",)"
              R"("stockAge":30,"regPrefix":"RM","bankName":"State Bank","bankBranchName":"Camp",)"
              R"("bankType":"Current","bankHolder":"Rao Mobiles","bankNumber":"00112233445566",)"
              R"("bankIfsc":"SBIN0000001","businessGst":"27ABCDE1234F1Z5",)"
              R"("invoiceWishes":"Thank you!","businessTagline":"Phones and more",)"
              R"("termsConditions":"No returns.<br/>Warranty by maker."},)"
              R"("useUpdateWhere":"65e6f0a1b2c3d4e5f6a7b908"})");
}

TEST_F(BusinessSettings, SuccessfulSaveClosesTheFormAndLoadsEverythingAgain)
{
    openForm(QStringLiteral("Business"));
    server.answer("common/updateOne", ScriptedAnswer::fromJson(savedAnswer));
    ordered_json renamed = recordFixture("businessInfo");
    renamed["businessName"] = "Rao Mobiles & Co";
    answerStartUp(ordered_json::object(), ordered_json::object(), renamed);
    const int preparations = dashboard->menuPreparations();
    pressSave();

    // Closed and announced, and the dashboard waits for the record again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pages->closed == 1; }, 3000));
    EXPECT_EQ(bannerLines().back(), "success: Business Info Updated");
    EXPECT_TRUE(dashboard->showsSpinner());
    EXPECT_FALSE(global->isProcessing());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !global->recordsLoading(); }, 5000));
    EXPECT_EQ(commandsSent(), (std::vector<std::string>{
                                  "common/updateOne", "common/getSoftwareVersion", "common/getOne",
                                  "common/getOne", "common/getMultipleAll"}));
    EXPECT_EQ(global->currentBusiness()->businessName, "Rao Mobiles & Co");
    EXPECT_EQ(dashboard->menuPreparations(), preparations + 1);
    EXPECT_FALSE(dashboard->showsSpinner());
}

TEST_F(BusinessSettings, PresetsSendOnlyTheirFiveSwitches)
{
    openForm(QStringLiteral("Presets"));
    EXPECT_EQ(pages->opened.back().value("formTitle"), QVariant("Presets Info"));
    server.answer("common/updateOne", ScriptedAnswer::fromJson({{"message", "Presets Info"}}));
    fieldOf("emailOnLogin")->setValue(true);
    pressSave();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(updates().at(0).body,
              R"({"useModel":"BusinessInfo","useWhere":{"status":1},"useMessage":"Presets Info",)"
              R"("useData":{"smsOnBirthday":true,"emailOnLogin":true,"emailOnRegister":true,)"
              R"("printLogo":true,"printBankDetails":true},)"
              R"("useUpdateWhere":"65e6f0a1b2c3d4e5f6a7b908"})");
}

TEST_F(BusinessSettings, RemovedLogoIsSentAsAnEmptyName)
{
    openForm(QStringLiteral("Business"));
    server.answer("common/updateOne", ScriptedAnswer::fromJson(savedAnswer));
    dashboard->business()->logoUpload()->setFirstImageName(
        QStringLiteral("x.jpg")); // as the upload area
    removeImage(dashboard->business()->logoUpload(), QStringLiteral("firstImage"));
    pressSave();
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(updates().at(0).json()["useData"]["profileImage"], "");
}

TEST_F(BusinessSettings, EachOpeningStartsFromTheRecordsLogo)
{
    openForm(QStringLiteral("Business"));
    dashboard->business()->logoUpload()->setFirstImageName(QStringLiteral("unsaved.jpg"));
    dashboard->business()->businessInfoDisplay();
    EXPECT_EQ(dashboard->business()->logoUpload()->firstImageName(), QStringLiteral("logo.png"));

    ordered_json noLogo = recordFixture("businessInfo");
    noLogo["profileImage"] = "";
    openForm(QStringLiteral("Business"), noLogo);
    EXPECT_EQ(dashboard->business()->logoUpload()->firstImageName(), QString());
    EXPECT_FALSE(dashboard->business()->logoUpload()->isFileSelected());
    EXPECT_FALSE(dashboard->business()->logoUpload()->isFileUploading());
}

TEST_F(BusinessSettings, FailedSaveKeepsTheFormOpenAndTheSaveUsable)
{
    openForm(QStringLiteral("Business"));
    server.answer("common/updateOne", ScriptedAnswer::error(400, "ValidationError: Bad data"));
    fieldOf("city")->setValue(QStringLiteral("Mumbai"));
    pressSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !global->isProcessing(); }, 3000));
    EXPECT_EQ(pages->closed, 0);
    EXPECT_EQ(fieldOf("city")->value(), QVariant("Mumbai"));
    EXPECT_EQ(bannerLines().back(), "error: Bad data");
    EXPECT_EQ(updates().size(), 1u);
    EXPECT_EQ(commandsSent().size(), 1u); // no reload
}

struct FieldRule
{
    const char *name;
    const char *countryCode;
    const char *key;
    const char *value;
    const char *message; // "" when it passes
};

class BusinessFieldRules : public BusinessSettings, public ::testing::WithParamInterface<FieldRule>
{};

TEST_P(BusinessFieldRules, FailingFieldStopsTheSaveWithItsMessage)
{
    ordered_json business = recordFixture("businessInfo");
    business["countryCode"] = GetParam().countryCode;
    openForm(QStringLiteral("Business"), business);
    server.answer("common/updateOne", ScriptedAnswer::fromJson(savedAnswer));
    fieldOf(GetParam().key)->setValue(QString::fromLatin1(GetParam().value));
    pressSave();
    EXPECT_EQ(fieldOf(GetParam().key)->error(), QString::fromLatin1(GetParam().message));
    const bool passes = std::string(GetParam().message).empty();
    if (passes) {
        ASSERT_TRUE(server.waitForRequests(1));
    } else {
        QTest::qWait(50);
        EXPECT_EQ(server.requestCount(), 0u);
        EXPECT_FALSE(global->isProcessing());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BusinessFieldRules,
    ::testing::Values(
        FieldRule{"IndiaContactNineDigits", "91", "businessContact", "900000000", "Invalid Number"},
        FieldRule{"IndiaContactTenDigits", "91", "businessContact", "9000000002", ""},
        FieldRule{"IndiaContactElevenDigits", "91", "businessContact", "90000000021",
                  "Invalid Number"},
        FieldRule{"IndiaContactEmpty", "91", "businessContact", "", "Invalid Number"},
        FieldRule{"IndiaAdditionalEmpty", "91", "businessAdditionalContact", "", ""},
        FieldRule{"IndiaAdditionalElevenDigits", "91", "businessAdditionalContact", "90000000021",
                  "Invalid Number"},
        FieldRule{"IndiaPostcodeEmpty", "91", "pinCode", "", "Invalid Number"},
        FieldRule{"IndiaPostcodeFiveDigits", "91", "pinCode", "41100", "Invalid Number"},
        FieldRule{"ElsewhereContactEmpty", "44", "businessContact", "", ""},
        FieldRule{"ElsewherePostcodeLong", "44", "pinCode", "123456789", ""},
        FieldRule{"ElsewhereStateEmpty", "44", "state", "", "This is Required"},
        FieldRule{"ElsewhereStateTyped", "44", "state", "Kent", ""},
        FieldRule{"IndiaStockAgeEmpty", "91", "stockAge", "", "Invalid Number"},
        FieldRule{"ElsewhereStockAgeEmpty", "44", "stockAge", "", "Invalid Number"},
        FieldRule{"EmailOneWord", "91", "businessEmail", "shop",
                  "This field requires a valid email address."},
        FieldRule{"EmailEmpty", "91", "businessEmail", "", "This is Required"},
        FieldRule{"NameBlank", "91", "businessName", "   ", "This is Required"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BusinessSettings, ChangedFieldShowsItsMessageAtOnce)
{
    openForm(QStringLiteral("Business"));
    EXPECT_EQ(fieldOf("businessContact")->error(), QString());
    fieldOf("businessContact")->setValue(QStringLiteral("123"));
    EXPECT_EQ(fieldOf("businessContact")->error(), QStringLiteral("Invalid Number"));
    fieldOf("businessContact")->setValue(QStringLiteral("9000000003"));
    EXPECT_EQ(fieldOf("businessContact")->error(), QString());
}

TEST_F(BusinessSettings, StockAgeWithAFractionIsNeverSent)
{
    openForm(QStringLiteral("Business"));
    fieldOf("stockAge")->setValue(QStringLiteral("1.5")); // not typed: the field takes digits only
    pressSave();
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(bannerLines().back(), "error: Invalid Number");
    EXPECT_FALSE(global->isProcessing());
}

TEST_F(BusinessSettings, StateIsAPickOfTheStateListOnlyInIndia)
{
    openForm(QStringLiteral("Business"));
    EXPECT_EQ(fieldOf("state")->kindName(), QStringLiteral("searchPick"));
    EXPECT_EQ(fieldOf("state")->hint(), QStringLiteral("Select State"));
    EXPECT_EQ(fieldOf("state")->options().size(), 38);
    EXPECT_EQ(fieldOf("state")->options().size(), stateList().size());
    EXPECT_EQ(fieldOf("state")->filteredOptions(QStringLiteral("maha")),
              QVariantList{QStringLiteral("Maharashtra")});

    ordered_json abroad = recordFixture("businessInfo");
    abroad["countryCode"] = "44";
    abroad["state"] = "Kent";
    openForm(QStringLiteral("Business"), abroad);
    EXPECT_EQ(fieldOf("state")->kindName(), QStringLiteral("text"));
    EXPECT_EQ(fieldOf("state")->value(), QVariant("Kent"));
}

TEST_F(BusinessSettings, UnknownBankTypeAndStateStartUnselected)
{
    ordered_json odd = recordFixture("businessInfo");
    odd["bankType"] = "Fixed";
    odd["state"] = "Atlantis";
    openForm(QStringLiteral("Business"), odd);
    EXPECT_EQ(fieldOf("bankType")->displayText(), QString());
    EXPECT_EQ(fieldOf("state")->displayText(), QString());
    pressSave();
    EXPECT_EQ(fieldOf("bankType")->error(), QStringLiteral("This is Required"));
    EXPECT_EQ(fieldOf("state")->error(), QStringLiteral("This is Required"));
    QTest::qWait(50);
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
