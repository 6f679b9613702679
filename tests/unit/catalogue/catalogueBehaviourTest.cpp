/*
 * Drives the catalogue controllers against a scripted server and checks their forms, the requests
 * they send and the texts of their rows. A test signs in, makes a controller and loads its list;
 * openForm then hands a form to the recorded pages, where fields are filled and saved. A save ends
 * either in a banner or field error with nothing sent, or in a request whose body is compared.
 * Building rows may also reload the shared catalogue lists: recordsRefreshed() is 0 while the next
 * row will start a reload and 1 once it has been used up. The row text tests call catalogueRows
 * directly and need no controller.
 */
#include "catalogueFixture.h"

#include "app/lockedFiles/uploads/uploadTarget.h"
#include "app/modules/catalogueShared/controllers/catalogueRows.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/modules/productTypeColor/controllers/productTypeColorController.h"

namespace {

// The models page with one model loaded (Galaxy A15 of Mobile and Samsung, in Black and
// White, with a picture) and every later list answer empty.
class ModelPageTest : public CatalogueTest
{
protected:
    // Signs in before making the controller, then returns only when the first list has arrived. An
    // empty `models` means the default model, so this cannot be used to open a page without rows.
    void openPage(const Json &rights = allRights(), std::vector<Json> models = {})
    {
        signInWith(sample.lists(), rights);
        models_ = make<ModelBrandController>();
        if (models.empty())
            models.push_back(model);
        // Answers the first load only; the standing answers set below serve whatever is asked
        // later.
        server.answerOnce("common/getAll", listAnswer(models));
        models_->onReady();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return models_->tab1()->data()->count() == int(models.size()); }, 5000));
        // Drops the requests made while opening, so that tests count only those they cause
        // themselves.
        server.clearRequests();
        server.answer("common/getAll", listAnswer({}));
        server.answer("common/getMultipleAll", support::catalogueListsAnswer(sample.lists()));
    }
    // The rows of the list as the view builds them.
    void buildRows(int count)
    {
        // Stands in for the view, which is not created here: only the controller's reaction to
        // built rows is exercised.
        for (int i = 0; i < count; ++i)
            models_->rowBuilt();
    }

    // The tests compare against these values, such as the id "pm1", the colours c1 and c2, the
    // price 12500.0 and the picture a15.jpg, so a change here has to be carried into them.
    Json model = productModelRecord("pm1", "Galaxy A15", sample.mobile, sample.samsung,
                                    {"c1", "c2"}, 12500.0, 14999.5, 2, "a15.jpg");
    // Null until openPage has run, so each test calls that first.
    ModelBrandController *models_ = nullptr;
};

TEST_F(ModelPageTest, ASaveWithoutColoursIsRefusedAndSendsNothing)
{
    openPage();
    models_->openForm(QStringLiteral("NEW"));
    // The same entries with colour c1 added are sent in TheCatalogueReloadsOnceForEachArming, so
    // the missing colour alone causes this refusal.
    openedField("productType")->setValue(QStringLiteral("pt1"));
    openedField("brand")->setValue(QStringLiteral("b1"));
    openedField("modelName")->setValue(QStringLiteral("Note"));
    openedField("dealerPrice")->setValue(QStringLiteral("10"));
    openedField("sellingPrice")->setValue(QStringLiteral("12"));
    pressSave();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: No Color Selected"});
    // A request would go out asynchronously, so its absence is watched for a while instead of
    // being checked once.
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
    EXPECT_FALSE(global->isProcessing());
    EXPECT_EQ(pages->closed, 0) << "the form stays open";
}

TEST_F(ModelPageTest, ASaveWhileThePictureUploadsIsRefused)
{
    openPage();
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("pm1"));
    // Only the flag is set and no file is sent, which holds the form in the uploading state for as
    // long as the test needs.
    models_->uploads()->setIsFileUploading(true);
    pressSave();
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: Image Upload In Progress"});
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));
    EXPECT_FALSE(global->isProcessing());

    // The same form is saved again without being reopened, which shows that the refusal left it
    // usable and that the flag alone held it back.
    models_->uploads()->setIsFileUploading(false);
    pressSave();
    EXPECT_EQ(onlyRequestTo("common/updateOne").json()["useUpdateWhere"], "pm1");
}

TEST_F(ModelPageTest, FieldsAreCheckedAsTyped)
{
    openPage();
    models_->openForm(QStringLiteral("NEW"));
    // Compared as an ordered list, so moving a field in the form fails here as well as adding or
    // removing one.
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"profileImage", "productType", "brand",
                                                      "pcolors", "modelName", "modelNumber",
                                                      "dealerPrice", "sellingPrice", "minQty"}));
    EXPECT_EQ(openedForm().value("formTitle").toString(), "Model Info");
    EXPECT_EQ(openedField("minQty")->text(), "5");
    FormField *price = openedField("dealerPrice");
    EXPECT_EQ(price->error(), "");
    for (const auto &[typed, message] :
         std::vector<std::pair<QString, QString>>{{"12.5", ""},
                                                  {"-1", "Invalid Number"},
                                                  {"abc", "Invalid Number"},
                                                  {"nan", "Invalid Number"},
                                                  {"", "This is Required"}}) {
        // No save is pressed in this loop, so the message must come from setting the value itself.
        price->setValue(typed);
        EXPECT_EQ(price->error(), message) << typed.toStdString();
    }
    FormField *quantity = openedField("minQty");
    quantity->setValue(QStringLiteral(""));
    EXPECT_EQ(quantity->error(), "This is Required");
    EXPECT_TRUE(quantity->extra().value("digitsOnly").toBool());
}

TEST_F(ModelPageTest, EditShowsTheStoredPictureAndTheRecordAsText)
{
    openPage();
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("pm1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    EXPECT_EQ(openedForm().value("formMode").toString(), "EDIT");
    EXPECT_EQ(models_->formEditReference(), "pm1");
    EXPECT_EQ(models_->uploads()->firstImageName(), "a15.jpg");
    EXPECT_TRUE(models_->uploads()->isFileSelected());
    // The choice shows the type's name joined with its rate, not the stored id.
    EXPECT_EQ(openedField("productType")->displayText(), "Mobile [18%]");
    EXPECT_EQ(openedField("brand")->displayText(), "Samsung");
    EXPECT_EQ(openedField("pcolors")->pickedIds(), (QStringList{"c1", "c2"}));
    EXPECT_EQ(openedField("dealerPrice")->text(), "12500.0");
    EXPECT_EQ(openedField("minQty")->text(), "2");

    // "Add New" afterwards starts empty and inserts.
    models_->openForm(QStringLiteral("NEW"));
    // "0" is the reference of a form with no record behind it. If "pm1" stayed from the edit
    // before, the new model's save could overwrite that record.
    EXPECT_EQ(models_->formEditReference(), "0");
    EXPECT_EQ(models_->uploads()->firstImageName(), "");
    EXPECT_FALSE(models_->uploads()->isFileSelected());
}

TEST_F(ModelPageTest, UnofferedStartValuesStartEmptyAndUnloadedColoursStay)
{
    // The type ptX, the brand bX and the colour c9 are absent from the lists loaded at sign-in,
    // while c1 is present, so known and unknown ids are mixed in one record.
    Json stray =
        productModelRecord("pm2", "Old", productTypeRecord("ptX", "Gone", 12),
                           namedValueRecord("bX", "brand", "Gone"), {"c1", "c9"}, 10.0, 12.0, 1);
    openPage(allRights(), {stray});
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("pm2"));
    EXPECT_EQ(openedField("productType")->pickedIndex(), -1);
    EXPECT_EQ(openedField("productType")->pickedId(), "");
    EXPECT_EQ(openedField("brand")->pickedId(), "");
    // Unlike the single picks, colours keep an id that is not loaded. Dropping c9 here would
    // silently remove it from the record at the next save.
    EXPECT_EQ(openedField("pcolors")->pickedIds(), (QStringList{"c1", "c9"}));

    pressSave();
    EXPECT_EQ(openedField("productType")->error(), "This is Required");
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));

    openedField("productType")->setValue(QStringLiteral("pt2"));
    openedField("brand")->setValue(QStringLiteral("b2"));
    // Toggling a colour not yet picked adds it at the end, so c1 and c9 followed by c3 are sent in
    // that order.
    openedField("pcolors")->toggleChip(QStringLiteral("c3"));
    pressSave();
    const Json data = onlyRequestTo("common/updateOne").json()["useData"];
    EXPECT_EQ(data["productType"], "pt2");
    EXPECT_EQ(data["pcolors"].dump(), R"(["c1","c9","c3"])");
}

TEST_F(ModelPageTest, AnEditOfARecordNoLongerListedOpensNothing)
{
    openPage();
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_TRUE(pages->opened.empty());
    // The list holds one row, so row 7 is past its end and must be ignored rather than read.
    models_->rowEdit(0, 7);
    EXPECT_TRUE(pages->opened.empty());
}

TEST_F(ModelPageTest, RefusedRightsOpenNothingAndDoNotRearm)
{
    openPage({{"add_data", false}, {"edit_data", false}, {"delete_data", false}});
    // Uses up the arming from the page's opening and waits for its reload. From then on, any
    // further reload would have to come from the refused calls below.
    buildRows(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 1; }, 5000));
    // Removes earlier messages, so that exactly the two refusals are compared.
    banners.clear();

    models_->rowEdit(0, 0);
    models_->openForm(QStringLiteral("NEW"));
    EXPECT_TRUE(pages->opened.empty());
    EXPECT_EQ(banners.lines(),
              (std::vector<std::string>{"warning: Limited Access!", "warning: Limited Access!"}));
    EXPECT_EQ(models_->recordsRefreshed(), 1);
    // An allowed edit would have set recordsRefreshed() back to 0 and let the first of these rows
    // start a reload; after a refusal none of them may.
    buildRows(3);
    EXPECT_TRUE(server.noRequestWithin(200ms));
    EXPECT_EQ(catalogueReloads(), 1u);
}

TEST_F(ModelPageTest, TheCatalogueReloadsOnceForEachArming)
{
    openPage();
    // The first rows, however many, start one reload.
    EXPECT_EQ(models_->recordsRefreshed(), 0);
    buildRows(5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 1; }, 5000));
    EXPECT_EQ(models_->recordsRefreshed(), 1);
    // Pins the whole body, since one request fetches five lists: product types, colours, brands,
    // finance names and payment methods. Both the order of the lists and the order of the keys
    // count in this comparison.
    EXPECT_EQ(server.requestsTo("common/getMultipleAll").front().body,
              R"({"useData":[{"useModel":"ProductType","useWhere":{"status":1},)"
              R"("useSort":"typeName"},{"useModel":"SingleValue","useWhere":{"$and":[)"
              R"({"valueType":"color"},{"status":1}]},"useSort":"valueName"},)"
              R"({"useModel":"SingleValue","useWhere":{"$and":[{"valueType":"brand"},)"
              R"({"status":1}]},"useSort":"valueName"},{"useModel":"SingleValue",)"
              R"("useWhere":{"$and":[{"valueType":"finance"},{"status":1}]},)"
              R"("useSort":"valueName"},{"useModel":"PaymentMethod","useWhere":{"status":1},)"
              R"("useSort":"methodName"}]})");

    // An edit form opened, even closed unsaved, arms the next row.
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("pm1"));
    // Opening the edit form is enough to arm; no save is needed. Going back and building two rows
    // then brings the total to two reloads, not three.
    EXPECT_EQ(models_->recordsRefreshed(), 0);
    pages->back();
    buildRows(2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 2; }, 5000));

    // A failed save neither closes the form nor arms.
    models_->openForm(QStringLiteral("NEW"));
    EXPECT_EQ(models_->recordsRefreshed(), 1) << "a new form does not arm";
    openedField("productType")->setValue(QStringLiteral("pt1"));
    openedField("brand")->setValue(QStringLiteral("b1"));
    openedField("pcolors")->toggleChip(QStringLiteral("c1"));
    openedField("modelName")->setValue(QStringLiteral("Note"));
    openedField("dealerPrice")->setValue(QStringLiteral("10"));
    openedField("sellingPrice")->setValue(QStringLiteral("12"));
    // Fails only the next insert, so the second save further down can succeed with the same
    // entries.
    server.answerOnce("common/insertOne", ScriptedAnswer::error(400, "ValidationError: Nope"));
    pressSave();
    // Waits for the request before waiting for idle, because the controller may still look idle
    // before the save has got under way.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/insertOne").empty(); }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->closed, 0);
    EXPECT_EQ(models_->recordsRefreshed(), 1);
    EXPECT_TRUE(server.requestsTo("common/getAll").empty()) << "no reload after a failure";

    // A good save closes, reloads the tab and arms its first row.
    server.answerOnce("common/insertOne", ScriptedAnswer::fromJson({{"message", "Saved"}}));
    // The form is still open with its entries, so the save is repeated without filling it again.
    pressSave();
    // The value was 1 after the failure, so reaching 0 can only come from this save.
    ASSERT_TRUE(QTest::qWaitFor([this] { return models_->recordsRefreshed() == 0; }, 5000));
    EXPECT_EQ(pages->closed, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return server.requestsTo("common/getAll").size() == 1; }, 5000));
    buildRows(4);
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 3; }, 5000));
    // Three reloads are already counted, so this catches a fourth that the remaining built rows
    // might start.
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getMultipleAll"));
}

TEST_F(ModelPageTest, TheDeleteIsTheSoftDeleteOfTheTab)
{
    openPage();
    models_->openForm(QStringLiteral("EDIT"), QStringLiteral("pm1"));
    server.answerOnce("common/updateOne", ScriptedAnswer::fromJson({{"message", "Deleted"}}));
    // The form carries its delete button as a plain QObject; the cast gives null if the entry is
    // missing or of another type.
    auto *remove = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(openedForm().value("showDelete").toBool());
    remove->trigger();
    // Nothing is removed on the server: the delete is an update that sets status to 0. The tab's
    // own filter asks for status 1, so the record no longer matches its list.
    EXPECT_EQ(onlyRequestTo("common/updateOne").body,
              R"({"useModel":"ProductModel","useSort":"modelName","useMessage":"Model Info",)"
              R"("useWhere":{"$and":[{"productType":"pt1"},{"status":1}]},"useLimit":1000,)"
              R"("usePage":1,"useData":{"status":0},"useUpdateWhere":"pm1",)"
              R"("skipMiddleWare":true,"isDelete":true})");
}

TEST_F(CatalogueTest, ThePaymentMethodFormHasNoPictureAndItsSaveArms)
{
    signInWith(sample.lists());
    auto *methods = make<FinancePaymentController>();
    // A standing answer rather than a single one, because the list is asked for again after the
    // save.
    server.answer("common/getAll", listAnswer({paymentMethodRecord("m1", "Cash")}));
    // Tab indexes start at 0, so index 1 selects what tab2() returns.
    methods->selectTab(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return methods->tab2()->data()->count() == 1; }, 5000));
    methods->uploads()->setFirstImageName(QStringLiteral("kept.jpg"));
    methods->uploads()->setIsFileUploading(true); // another form's upload: not this form's
    // Uses up the first arming; otherwise the wait for 0 after the save would pass before anything
    // was saved.
    methods->rowBuilt();

    methods->openForm(QStringLiteral("NEW"));
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"methodName", "remarks"}));
    EXPECT_EQ(openedForm().value("formTitle").toString(), "Payment Method");
    EXPECT_EQ(methods->uploads()->firstImageName(), "kept.jpg") << "the image state is untouched";
    openedField("methodName")->setValue(QStringLiteral("Upi"));
    server.answerOnce("common/insertOne", ScriptedAnswer::fromJson({{"message", "Saved"}}));
    pressSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return methods->recordsRefreshed() == 0; }, 5000));
    // The untouched remarks field is sent as an empty text, not left out. That the request goes
    // out at all shows that the upload flag does not block a form without a picture.
    EXPECT_EQ(onlyRequestTo("common/insertOne").json()["useData"].dump(),
              R"({"methodName":"Upi","remarks":""})");
}

TEST_F(CatalogueTest, TheProductTypeFormOffersTheFiveRates)
{
    signInWith(sample.lists());
    auto *types = make<ProductTypeColorController>();
    // The rate 7 is chosen to lie outside the offered ones, so the edit form has no choice to
    // start from.
    server.answer("common/getAll", listAnswer({productTypeRecord("pt7", "Odd", 7, "1")}));
    types->onReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return types->tab1()->data()->count() == 1; }, 5000));
    types->openForm(QStringLiteral("EDIT"), QStringLiteral("pt7"));
    EXPECT_EQ(openedKeys(), (std::vector<std::string>{"profileImage", "typeName", "hsn",
                                                      "gstPercent", "useInPreOwned"}));
    FormField *rate = openedField("gstPercent");
    EXPECT_EQ(rate->choices().size(), 5);
    EXPECT_EQ(rate->pickedId(), "") << "a stored rate not offered starts with no pick";
    EXPECT_EQ(openedField("useInPreOwned")->label(), "Show In Pre-Owned");
}

struct RowCase
{
    const char *name;
    catalogueRows::Kind kind;
    Json record;
    // Only the keys listed here are compared, so a case can name just the texts it is about, as
    // ModelOfOneColour does with two.
    QVariantMap expected;
};

class RowTexts : public ::testing::TestWithParam<RowCase>
{};

TEST_P(RowTexts, ShowTheRecord)
{
    const QVariantMap shown = catalogueRows::texts(GetParam().kind, GetParam().record);
    for (auto it = GetParam().expected.begin(); it != GetParam().expected.end(); ++it)
        EXPECT_EQ(shown.value(it.key()), it.value()) << it.key().toStdString();
}

// Shared by several rows of the table; its rate of 18 is what the ProductType case expects back as
// "18%".
const Json mobileType = productTypeRecord("pt1", "Mobile", 18);
const Json samsungBrand = namedValueRecord("b1", "brand", "Samsung");

// The three model cases cover the wording of the colour count: 3 gives "3 Colors", 1 gives "1
// Color", and 0 also takes the singular. Prices use Indian grouping, the last three digits and
// then pairs, so 1234567.5 becomes 12,34,567.50.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, RowTexts,
    ::testing::Values(
        RowCase{"ModelOfThreeColours",
                catalogueRows::Kind::model,
                productModelRecord("pm1", "Galaxy", mobileType, samsungBrand, {"a", "b", "c"},
                                   1500.0, 1234567.5, 1),
                {{"title", "Galaxy"},
                 {"subtitle", "N-pm1"},
                 {"detail", "Samsung | 3 Colors"},
                 {"dealerPrice", QString::fromUtf8("₹1,500.00")},
                 {"sellingPrice", QString::fromUtf8("₹12,34,567.50")},
                 {"photo", ""},
                 {"avatarName", "Galaxy"},
                 {"editOnTap", true}}},
        RowCase{"ModelOfOneColour",
                catalogueRows::Kind::model,
                productModelRecord("pm1", "Galaxy", mobileType, samsungBrand, {"a"}, 1, 2, 1),
                {{"detail", "Samsung | 1 Color"}, {"dealerPrice", QString::fromUtf8("₹1.00")}}},
        RowCase{"ModelWithoutColours",
                catalogueRows::Kind::model,
                productModelRecord("pm1", "Galaxy", mobileType, samsungBrand, {}, 1, 2, 1),
                {{"detail", "Samsung | 0 Color"}}},
        RowCase{
            "ProductType",
            catalogueRows::Kind::productType,
            mobileType,
            {{"title", "Mobile"}, {"hsnBadge", "8517"}, {"gstBadge", "18%"}, {"editOnTap", false}}},
        RowCase{"BrandWithRemarks",
                catalogueRows::Kind::namedValue,
                namedValueRecord("b1", "brand", "Samsung", "Korea"),
                {{"title", "Samsung"}, {"subtitle", "Korea"}, {"photo", ""}, {"editOnTap", false}}},
        RowCase{
            "PaymentMethodAlwaysAnAvatar",
            catalogueRows::Kind::method,
            paymentMethodRecord("m1", "Cash", "Drawer"),
            {{"title", "Cash"}, {"subtitle", "Drawer"}, {"photo", ""}, {"avatarName", "Cash"}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CatalogueTest, ARowPictureShowsFromTheProfileFolder)
{
    // Passes a picture name where the table's cases expect an empty photo. Only the end of the
    // address is compared, which leaves its first part open.
    const QVariantMap shown = catalogueRows::texts(
        catalogueRows::Kind::namedValue, namedValueRecord("b1", "brand", "Samsung", "", "s.jpg"));
    EXPECT_TRUE(shown.value("photo").toString().endsWith("/profilePicture/s.jpg"))
        << shown.value("photo").toString().toStdString();
}

} // namespace
