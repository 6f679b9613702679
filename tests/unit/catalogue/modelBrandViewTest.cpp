#include "catalogueFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/routes/navigator.h"

#include "support/viewHarness.h"

#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QSignalSpy>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// The models and brands page in a real window, offscreen, with the app's page stack and
// form page.
class ModelBrandViewTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        FormPages::install(nullptr); // the real navigator this time
        registry.lazyPut<CommonAreaController>();
        ASSERT_TRUE(view.open(1000, 700)) << view.error().toStdString();
    }
    void TearDown() override
    {
        view.closeWindow();
        CatalogueTest::TearDown();
        EXPECT_EQ(view.warnings(), std::vector<std::string>{})
            << "QML warnings while the view was up";
    }

    QString textOf(const QString &row, const QString &name) const
    {
        QQuickItem *found = view.itemIn(row, name, true);
        return found ? found->property("text").toString() : QStringLiteral("(none)");
    }

    Navigator navigator{&registry};
    ViewHarness view;
};

TEST_F(ModelBrandViewTest, ListsFiltersAddsAModelAndReloadsTheCatalogue)
{
    signInWith(sample.lists());
    auto *models = make<ModelBrandController>();
    const Json galaxy = productModelRecord("pm1", "Galaxy A15", sample.mobile, sample.samsung,
                                           {"c1", "c2", "c3"}, 1500.0, 1800.0, 2);
    server.answer("common/getAll", listAnswer({galaxy}));
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(sample.lists()));
    ASSERT_TRUE(view.pushPage(
        QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/modelBrand/views/ModelBrandView.qml")),
        {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(models)}}));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    EXPECT_EQ(textOf("tab1Row0", "title"), "Galaxy A15");
    EXPECT_EQ(textOf("tab1Row0", "detail"), "Samsung | 3 Colors");
    EXPECT_EQ(view.itemIn("tab1Row0", "editButton", true), nullptr) << "a model row edits on tap";
    EXPECT_EQ(models->tab1()->title(), "Models @ Mobile");
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 1; }, 5000));

    // The drawer lists the types with their rates.
    view.click(QStringLiteral("filterButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("filter1Type")));
    EXPECT_EQ(view.item(QStringLiteral("filter1Type"))->property("count").toInt(), 2);
    EXPECT_EQ(view.item(QStringLiteral("filter1Type"))->property("displayText").toString(),
              "Mobile [18%]");
    EXPECT_EQ(view.item(QStringLiteral("applyFilters")), nullptr);
    QTest::keyClick(view.window(), Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor([this] { return !view.item(QStringLiteral("filter1Type")); }));

    // "Add New": the model form with one chip per colour.
    view.click(QStringLiteral("addNewButton"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(view.item(QStringLiteral("pageTitle"))->property("text").toString(),
              "New Model Info");
    ASSERT_TRUE(view.waitFor(QStringLiteral("chip c2")));
    EXPECT_EQ(textOf(QStringLiteral("field pcolors"), QStringLiteral("fieldLabel")),
              "Available Colors")
        << "the chips' label shows while none is picked";
    view.click(QStringLiteral("chip c2"));
    view.click(QStringLiteral("chip c1"));
    FormModel *form = models->currentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->field("pcolors")->pickedIds(), (QStringList{"c2", "c1"}));
    form->field("productType")->chooseIndex(0);
    form->field("brand")->chooseIndex(1);
    view.type(QStringLiteral("modelName"), QStringLiteral("Note 5"));
    view.type(QStringLiteral("dealerPrice"), QStringLiteral("100"));
    view.type(QStringLiteral("sellingPrice"), QStringLiteral("120.5"));
    server.clearRequests();
    server.answerOnce("common/insertOne", ScriptedAnswer::fromJson({{"message", "Model Saved"}}));
    QSignalSpy rowsRemade(models->tab1()->data(), &QAbstractItemModel::layoutChanged);
    view.click(QStringLiteral("saveButton"));

    const RecordedRequest sent = onlyRequestTo("common/insertOne");
    EXPECT_EQ(sent.json()["useData"].dump(),
              R"({"profileImage":"","productType":"pt1","brand":"b2","pcolors":["c2","c1"],)"
              R"("modelName":"Note 5","modelNumber":"","dealerPrice":"100",)"
              R"("sellingPrice":"120.5","minQty":"5"})");
    // Back on the list, the reloaded rows reload the catalogue once more.
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));
    ASSERT_TRUE(QTest::qWaitFor([this] { return catalogueReloads() == 1; }, 5000));
    const std::vector<std::string> shown = banners.lines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "success: Model Saved"), shown.end());
    // The reloaded catalogue remakes the rows: tap one of the new rows, not one going away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowsRemade.count() > 0; }, 5000));
    QTest::qWait(50);
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab1Row0")));

    // A row tap opens the model's edit form.
    view.click(QStringLiteral("tab1Row0"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(view.item(QStringLiteral("pageTitle"))->property("text").toString(),
              "Edit Model Info");
    EXPECT_NE(view.item(QStringLiteral("deleteButton")), nullptr);
    ASSERT_TRUE(navigator.back());

    // The brands tab: rows with their pencil.
    server.answer("common/getAll",
                  listAnswer({namedValueRecord("b1", "brand", "Samsung", "Korea")}));
    view.click(QStringLiteral("tab2"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("tab2Row0")));
    EXPECT_EQ(textOf("tab2Row0", "subtitle"), "Korea");
    EXPECT_NE(view.itemIn("tab2Row0", "editButton", true), nullptr);
}

} // namespace
