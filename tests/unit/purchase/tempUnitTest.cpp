// The form of a temporary unit ("Temp Purchase" rows): its opening, the cascade that fills
// type, model and colour, the save and the delete, against the loopback server and the real
// form page.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/allPurchase/controllers/tempUnitBodies.h"
#include "purchaseFixture.h"
#include "support/timerWait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <array>

namespace {

using support::textOf;

using purchaseRecords::model;

const std::string listQuery =
    R"({"useModel":"PurchaseStock","useSort":null,"useMessage":"Temp Purchase Info",)"
    R"("useWhere":{"$and":[{"purchaseSource":"Temp"},{"status":1}]},"useLimit":1000,)"
    R"("usePage":1)";
const std::string modelLoad = R"({"useModel":"ProductModel","useWhere":{"$and":[)"
                              R"({"productType":"pt1"},{"status":1}]},"useSort":"modelName"})";

// The models of type "pt1": the unit fixture's Galaxy A15 ("pm1": Black, Blue) and a second.
const Json a15 = model("pm1", "Galaxy A15", 12500, {"sv1", "sv2"});
const Json m34 = model("pm2", "Galaxy M34", 15500, {"sv3", "sv2"});

// A temporary unit of that model and colour in that state.
Json unit(const std::string &id, const std::string &sku, const std::string &state = "inStock",
          const Json &product = a15, const std::string &colour = "sv1")
{
    Json made = purchaseRecords::tempUnit(id, sku, "2024-03-01");
    made["currentStatus"] = state;
    made["product"] = product;
    made["pcolor"]["_id"] = colour;
    return made;
}

class TempUnitTest : public PurchaseTest
{
protected:
    void SetUp() override
    {
        PurchaseTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            grantRights({{"add_data", true}, {"edit_data", true}, {"delete_data", true}}));
        Json otherType = a15;
        otherType["_id"] = "pm7";
        otherType["productType"]["_id"] = "ptGone";
        units = {unit("t1", "356789012345678"),
                 unit("t2", "356789012345699", "soldOut", m34, "sv3"),
                 unit("t3", "356789012345611", "inStock", otherType),
                 unit("t4", "356789012345622", "inStock", model("pm9", "Old Model", 1, {"sv1"})),
                 unit("t5", "356789012345633", "inStock", a15, "sv9"),
                 unit("t6", "356789012345644", "inStock", a15, "sv3")};
        ASSERT_NO_FATAL_FAILURE(loadUnits());
    }

    // Tab 2 chosen and its units loaded.
    void loadUnits()
    {
        purchase->setSelectedTab(1);
        server.answerOnce("common/getAll", support::listAnswer(units));
        purchase->selectTab(1);
        // The rows listed before stay until the new answer replaces them: wait for its records.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const RecordListModel *rows = purchase->tab2()->data();
                return !purchase->tab2()->isLoading() && rows->count() == int(units.size()) &&
                       (units.empty() || rows->indexOfId(QString::fromStdString(
                                             units.back().value("_id", ""))) >= 0);
            },
            5000));
        server.clearRequests();
        banners.clear();
    }
    // The signed-in staff member's rights become these.
    void grantRights(const Json &activityControls)
    {
        ASSERT_TRUE(grantActivityControls(activityControls));
        banners.clear();
    }

    FormModel *form() const { return purchase->currentForm(); }
    FormField *formField(const char *key) const
    {
        return form() ? form()->field(QString::fromLatin1(key)) : nullptr;
    }
    std::string picked(const char *key) const
    {
        const FormField *f = formField(key);
        return f ? f->pickedId().toStdString() : "<no field>";
    }
    // Opens the unit's form as its row does and waits for the form page.
    void openUnit(const char *id)
    {
        purchase->openForm(QStringLiteral("EDIT"), QString::fromLatin1(id));
        ASSERT_TRUE(view.waitFor(
            [this] {
                return textOf(item(QStringLiteral("pageTitle"))) == "Edit Temp Purchase Info";
            },
            3000))
            << "title " << textOf(item(QStringLiteral("pageTitle"))) << " form "
            << (form() != nullptr) << " banners " << banners.lines().size();
    }
    // Waits until the cascade has put the model in and the colour timer that follows has
    // run.
    void awaitCascade(const char *modelId)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return picked("model") == modelId; }, 3000))
            << picked("model");
        settle();
    }
    // Lets the cascade's 500 ms timers that are due run.
    static void settle() { waitPastTimers(AllPurchaseController::fieldResetDelay); }
    // The updates sent since the last clearRequests (waits for one), once the busy flag is
    // down.
    std::vector<RecordedRequest> updates()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !server.requestsTo("common/updateOne").empty(); }, 3000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !global->isProcessing(); }, 5000));
        return server.requestsTo("common/updateOne");
    }
    bool formPageShut() const
    {
        return view.waitFor([this] { return item(QStringLiteral("pageTitle")) == nullptr; }, 3000);
    }

    std::vector<Json> units;
};

// As a person corrects a unit: a tap on the SKU copies it and opens nothing; a tap on the row
// opens "Edit Temp Purchase Info", which fills in the unit's type, model and colour by
// itself; a new colour and "Save" send the update and the list comes back.
TEST_F(TempUnitTest, TheRowOpensTheFormThatFillsItselfAndSaves)
{
    server.answerOnce("common/getAll", support::listAnswer({}));
    ASSERT_TRUE(navigator.push(QStringLiteral("/all-purchase")));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab2Area")));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return !server.requestsTo("common/getAll").empty() && !purchase->tab1()->isLoading();
        },
        3000));
    server.answerOnce("common/getAll", support::listAnswer(units));
    purchase->selectTab(1);
    ASSERT_TRUE(view.waitFor(QStringLiteral("tempUnitRow0")));
    server.clearRequests();

    view.click(view.itemIn(QStringLiteral("tempUnitRow0"), QStringLiteral("unitSku")));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("356789012345678"));
    EXPECT_EQ(purchase->currentForm(), nullptr) << "copying the SKU opens no form";

    server.answerOnce("common/getAll", support::listAnswer({a15, m34}));
    view.click(QStringLiteral("tempUnitRow0"));
    ASSERT_TRUE(view.waitFor(
        [this] { return textOf(item(QStringLiteral("pageTitle"))) == "Edit Temp Purchase Info"; }));
    EXPECT_EQ(purchase->formEditReference(), "t1");
    ASSERT_NE(form(), nullptr);
    std::vector<std::string> keys;
    for (const FormField *f : form()->fields()) {
        keys.push_back(f->key().toStdString());
        EXPECT_EQ(f->spans().columns, (std::array<int, 6>{12, 12, 6, 6, 6, 6})) << keys.back();
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"productType", "model", "pcolor", "sku"}));
    EXPECT_EQ(formField("sku")->text(), "356789012345678");
    EXPECT_FALSE(formField("sku")->readOnly());
    EXPECT_NE(item(QStringLiteral("deleteButton")), nullptr);
    ASSERT_TRUE(purchase->presetModelEntry().has_value());
    EXPECT_EQ(purchase->presetModelEntry()->id, "pm1");
    EXPECT_EQ(purchase->presetModelEntry()->searchValue, "galaxy a15samsung");
    EXPECT_EQ(purchase->presetModelEntry()->mainValue, "Galaxy A15");
    EXPECT_EQ(purchase->presetModelEntry()->subText, "Samsung [SM-A155F]");
    EXPECT_EQ(purchase->presetColorId(), "sv1");

    ASSERT_NO_FATAL_FAILURE(awaitCascade("pm1"));
    ASSERT_EQ(server.requestsTo("common/getAll").size(), 1u);
    EXPECT_EQ(server.requestsTo("common/getAll").front().body, modelLoad);
    EXPECT_EQ(formField("productType")->displayText(), "Mobile Phone");
    EXPECT_EQ(formField("model")->displayText(), "Galaxy A15");
    EXPECT_EQ(formField("pcolor")->displayText(), "Black");
    EXPECT_EQ(purchase->typeChangeCount(), 1);
    EXPECT_EQ(purchase->modelChangeCount(), 1);

    server.clearRequests();
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Temp Purchase Info Updated"}}));
    server.answerOnce("common/getAll", support::listAnswer(units));
    formField("pcolor")->chooseIndex(1);
    ASSERT_EQ(picked("pcolor"), "sv2");
    view.click(QStringLiteral("saveButton"));
    const auto sent = updates();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer " + support::testToken().toStdString());
    EXPECT_EQ(sent[0].body, listQuery + R"(,"useData":{"product":"pm1","pcolor":"sv2",)"
                                        R"("sku":"356789012345678"},"useUpdateWhere":"t1"})");
    EXPECT_TRUE(formPageShut());
    EXPECT_EQ(banners.lines().back(), "success: Temp Purchase Info Updated");
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !server.requestsTo("common/getAll").empty(); }, 3000));
    EXPECT_EQ(server.requestsTo("common/getAll").front().body, listQuery + "}") << "tab 2 reloads";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// The delete icon asks first, then sends the soft delete of tab 2 and closes the form.
TEST_F(TempUnitTest, TheDeleteIconSoftDeletesTheUnit)
{
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    ASSERT_NO_FATAL_FAILURE(openUnit("t1"));
    server.clearRequests();
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Temp Purchase Info Deleted"}}));
    view.click(QStringLiteral("deleteButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("confirmButton")));
    ConfirmationRequest *asked = ConfirmationService::instance()->current();
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->action(), "Delete");
    EXPECT_EQ(textOf(item(QStringLiteral("subText"))), "You won't be able to revert this!");
    EXPECT_TRUE(server.noRequestWithin(100ms, "common/updateOne")) << "nothing before the answer";
    view.click(QStringLiteral("confirmButton"));
    const auto sent = updates();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].body, listQuery + R"(,"useData":{"status":0},"useUpdateWhere":"t1",)"
                                        R"("skipMiddleWare":true,"isDelete":true})");
    EXPECT_TRUE(formPageShut());
    EXPECT_EQ(banners.lines().back(), "success: Temp Purchase Info Deleted");
}

// The unit's state decides whether its SKU can be changed and whether it can be deleted;
// its model and colour can be corrected in every state.
TEST_F(TempUnitTest, TheUnitStateLocksTheSkuAndTheDelete)
{
    recordFormPages();
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    struct Case
    {
        const char *state;
        bool open;
    };
    const Case cases[] = {{"inStock", true},       {"soldOut", false},  {"onHold", false},
                          {"exchangedOut", false}, {"returned", false}, {"somethingElse", false}};
    int row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        const std::string id = "s" + std::to_string(row++);
        units = {unit(id, "356789012345678", c.state)};
        ASSERT_NO_FATAL_FAILURE(loadUnits());
        purchase->openForm(QStringLiteral("EDIT"), QString::fromStdString(id));
        ASSERT_EQ(pages->opened.size(), std::size_t(row));
        const QVariantMap &opened = pages->opened.back();
        EXPECT_EQ(opened.value("formTitle"), "Temp Purchase Info");
        EXPECT_EQ(opened.value("formMode"), "EDIT");
        EXPECT_EQ(opened.value("showDelete").toBool(), c.open);
        EXPECT_EQ(formField("sku")->readOnly(), !c.open);
        ASSERT_NO_FATAL_FAILURE(awaitCascade("pm1"));
        server.clearRequests();
        server.answerOnce("common/updateOne", ScriptedAnswer::fromJson({{"message", "Updated"}}));
        server.answerOnce("common/getAll", support::listAnswer(units));
        innerPageValidation(*purchase);
        ASSERT_EQ(updates().size(), 1u) << "saved in every state";
        EXPECT_NE(updates()[0].body.find(R"("useData":{"product":"pm1","pcolor":"sv1",)"),
                  std::string::npos);
        // The save's own reload must be answered before the next row's load: the rows it
        // keeps say nothing, so wait for its request and the end of its loading.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return server.requestsTo("common/getAll").size() == 1 &&
                       !purchase->tab2()->isLoading() && purchase->tab2()->data()->count() == 1;
            },
            3000));
    }
}

// Without the edit right nothing opens ("Limited Access!"); a unit gone from the list opens
// nothing either; "NEW" from tab 2 still opens the cart.
TEST_F(TempUnitTest, RightsAndUnitsGone)
{
    ASSERT_NO_FATAL_FAILURE(grantRights({{"add_data", true}, {"edit_data", false}}));
    purchase->openForm(QStringLiteral("EDIT"), QStringLiteral("t1"));
    EXPECT_EQ(purchase->currentForm(), nullptr);
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"warning: Limited Access!"});
    ASSERT_NO_FATAL_FAILURE(grantRights({{"edit_data", true}}));
    purchase->openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_EQ(purchase->currentForm(), nullptr);
    EXPECT_TRUE(banners.lines().empty());
    EXPECT_TRUE(server.noRequestWithin(AllPurchaseController::fieldResetDelay + 200ms));

    purchase->openForm(QStringLiteral("NEW"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("dealerPrice")));
    EXPECT_EQ(textOf(item(QStringLiteral("pageTitle"))), "New Purchase Info");
}

// After the cascade, a model the user picks leaves the colour to pick, and so does a type
// the user picks for the model; the save then needs both again.
TEST_F(TempUnitTest, LaterChangesByTheUserAreNotPreset)
{
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    ASSERT_NO_FATAL_FAILURE(openUnit("t1"));
    ASSERT_NO_FATAL_FAILURE(awaitCascade("pm1"));

    formField("model")->choose(purchase->modelEntries().at(1));
    EXPECT_EQ(purchase->modelChangeCount(), 2);
    ASSERT_TRUE(purchase->chosenModel().has_value());
    EXPECT_EQ(purchase->chosenModel()->id, "pm2");
    ASSERT_TRUE(QTest::qWaitFor([this] { return picked("pcolor").empty(); }, 3000));
    settle();
    EXPECT_EQ(picked("pcolor"), "") << "no colour preset for a model the user picked";
    EXPECT_EQ(formField("pcolor")->choices().size(), 2);

    formField("pcolor")->chooseIndex(0);
    formField("productType")->setValue(QString());
    formField("productType")->choose(global->productTypeDropDownList().front());
    EXPECT_EQ(purchase->typeChangeCount(), 3);
    ASSERT_TRUE(QTest::qWaitFor([this] { return picked("model").empty(); }, 3000));
    settle();
    EXPECT_EQ(picked("model"), "") << "no model preset for a type the user picked";
    EXPECT_EQ(picked("pcolor"), "");
    EXPECT_FALSE(purchase->chosenModel().has_value());

    server.clearRequests();
    innerPageValidation(*purchase);
    EXPECT_EQ(formField("model")->error(), "This is Required");
    EXPECT_EQ(formField("pcolor")->error(), "This is Required");
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));
}

// What the presets cannot be built from: a type the catalogue lacks opens the form with no
// presets and no model load; a model the type no longer lists, or a colour that the model
// does not list or the catalogue lacks, is left to pick, so the save asks for it.
TEST_F(TempUnitTest, PresetsThatCannotBeBuiltLeaveTheirPickEmpty)
{
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    ASSERT_NO_FATAL_FAILURE(openUnit("t3"));
    EXPECT_FALSE(purchase->presetModelEntry().has_value());
    EXPECT_EQ(purchase->presetColorId(), "");
    EXPECT_TRUE(
        server.noRequestWithin(AllPurchaseController::fieldResetDelay + 300ms, "common/getAll"));
    EXPECT_EQ(picked("productType"), "");
    EXPECT_EQ(picked("model"), "");
    EXPECT_EQ(purchase->typeChangeCount(), 0);

    struct Case
    {
        const char *unitId;
        const char *model;
        const char *emptyField;
    };
    const Case cases[] = {
        {"t4", "", "model"},     // "pm9" is not among the type's models
        {"t5", "pm1", "pcolor"}, // "sv9" is not in the catalogue
        {"t6", "pm1", "pcolor"}, // "sv3" is not a colour of "pm1"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unitId);
        navigator.back();
        ASSERT_TRUE(formPageShut());
        ASSERT_NO_FATAL_FAILURE(openUnit(c.unitId));
        ASSERT_TRUE(QTest::qWaitFor([this] { return purchase->modelChangeCount() == 1; }, 3000));
        settle();
        EXPECT_EQ(picked("productType"), "pt1");
        EXPECT_EQ(picked("model"), c.model);
        EXPECT_EQ(picked(c.emptyField), "");
        server.clearRequests();
        innerPageValidation(*purchase);
        EXPECT_EQ(formField(c.emptyField)->error(), "This is Required");
        EXPECT_TRUE(server.noRequestWithin(100ms, "common/updateOne"));
    }
}

// A model the form shows but that is not the chosen one (set by code, never loaded) is no
// product: "No Product Selected", nothing sent.
TEST_F(TempUnitTest, NoChosenModelIsRefused)
{
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    ASSERT_NO_FATAL_FAILURE(openUnit("t1"));
    ASSERT_NO_FATAL_FAILURE(awaitCascade("pm1"));
    formField("model")->setValue(QStringLiteral("pmUnknown"));
    formField("pcolor")->setValue(QStringLiteral("sv1"));
    EXPECT_FALSE(purchase->chosenModel().has_value());
    server.clearRequests();
    banners.clear();
    innerPageValidation(*purchase);
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: No Product Selected"});
    EXPECT_FALSE(global->isProcessing());
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));
}

// The SKU is trimmed before its checks and the send; a second press while the save runs
// sends nothing more.
TEST_F(TempUnitTest, TheSkuIsTrimmedAndASecondPressSendsNothing)
{
    server.answer("common/getAll", support::listAnswer({a15, m34}));
    ASSERT_NO_FATAL_FAILURE(openUnit("t1"));
    ASSERT_NO_FATAL_FAILURE(awaitCascade("pm1"));
    server.clearRequests();

    formField("sku")->setValue(QStringLiteral("  AB12  "));
    view.click(QStringLiteral("saveButton"));
    EXPECT_EQ(formField("sku")->error(), "Invalid SKU");
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));

    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Updated"}}).after(400ms));
    server.answerOnce("common/getAll", support::listAnswer(units));
    formField("sku")->setValue(QStringLiteral("  NEWSKU123  "));
    view.click(QStringLiteral("saveButton"));
    view.click(QStringLiteral("saveButton"));
    purchase->saveFormData2();
    const auto sent = updates();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find(R"("sku":"NEWSKU123"},"useUpdateWhere":"t1"})"), std::string::npos)
        << sent[0].body;
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/updateOne"));
}

// A form closed while its cascade runs, and another opened at once: the new form shows its
// own unit's type, model and colour, or nothing when its type cannot be preset; the old
// form's late model answer and timers change nothing of it.
TEST_F(TempUnitTest, AFormOpenedRightAfterAnotherGetsNoStalePreset)
{
    struct Case
    {
        const char *second;
        const char *type;
        const char *model;
        const char *colour;
    };
    const Case cases[] = {{"t2", "pt1", "pm2", "sv3"}, {"t3", "", "", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.second);
        server.clearRequests();
        server.answerOnce("common/getAll", support::listAnswer({a15, m34}).after(400ms));
        server.answerOnce("common/getAll", support::listAnswer({a15, m34}));
        ASSERT_NO_FATAL_FAILURE(openUnit("t1"));
        ASSERT_TRUE(server.waitForRequests(1)) << "the first form's model load";
        navigator.back();
        ASSERT_TRUE(formPageShut());
        ASSERT_NO_FATAL_FAILURE(openUnit(c.second));
        // The old answer, the new cascade and every timer after them.
        QTest::qWait(400 + 3 * int(AllPurchaseController::fieldResetDelay.count()) + 300);
        EXPECT_EQ(picked("productType"), c.type);
        EXPECT_EQ(picked("model"), c.model);
        EXPECT_EQ(picked("pcolor"), c.colour);
        if (*c.model) {
            ASSERT_TRUE(purchase->chosenModel().has_value());
            EXPECT_EQ(purchase->chosenModel()->id, c.model);
            EXPECT_EQ(purchase->typeChangeCount(), 1);
            EXPECT_EQ(purchase->modelChangeCount(), 1);
        } else {
            EXPECT_EQ(purchase->typeChangeCount(), 0);
            EXPECT_EQ(purchase->modelChangeCount(), 0);
        }
        navigator.back();
        ASSERT_TRUE(formPageShut());
    }
}

// The body builder keeps the copied query's keys first and in order.
TEST(TempUnitBodies, SaveBodyKeepsTheQueryOrder)
{
    const Json last = Json::parse(listQuery + "}");
    EXPECT_EQ(tempUnitSaveBody(last, QStringLiteral("pm2"), QStringLiteral("sv3"),
                               QStringLiteral("SKU123456"), QStringLiteral("t9"))
                  .dump(),
              listQuery + R"(,"useData":{"product":"pm2","pcolor":"sv3","sku":"SKU123456"},)"
                          R"("useUpdateWhere":"t9"})");
}

} // namespace
