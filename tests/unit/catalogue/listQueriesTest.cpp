/*
 * Checks the list request that a catalogue tab sends and the title it then shows. The table of
 * cases compares whole bodies as text, so the order of keys and conditions counts as much as their
 * values. The single tests follow a choice in the filter drawer into the next request, and cover a
 * catalogue without product types and a page without a filter. Where a request is expected, its
 * answer is scripted before the step that sends it.
 */
#include "catalogueFixture.h"

#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"
#include "app/modules/productTypeColor/controllers/productTypeColorController.h"

namespace {

enum class Page { modelBrand, typeColor, financePayment };

struct ListCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    Page page;
    // Counted from 0.
    int tab;
    // Plain text as a user types it, in UTF-8; when empty, the expected body has no "$or"
    // condition.
    const char *search;
    const char *title; // the tab's label once the request went out
    const char *body;
};

// CatalogueTest is already a ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ListBodies : public CatalogueTest, public ::testing::WithParamInterface<ListCase>
{};

TEST_P(ListBodies, FirstRequestOfTheTab)
{
    const ListCase &row = GetParam();
    signInWith(sample.lists());
    // An empty list will do, since the request is what is checked.
    server.answer("common/getAll", listAnswer({}));
    switch (row.page) {
    case Page::modelBrand:
        make<ModelBrandController>();
        break;
    case Page::typeColor:
        make<ProductTypeColorController>();
        break;
    case Page::financePayment:
        make<FinancePaymentController>();
        break;
    }
    // Set before the tab loads, so that its first request already carries the search.
    page->tab(row.tab)->setSearchText(QString::fromUtf8(row.search));
    // The first tab loads through onReady and the other one when it is selected. Calling onReady
    // for both would also send the first tab's list to the same command, and onlyRequestTo expects
    // a single request.
    if (row.tab == 0)
        page->onReady();
    else
        page->selectTab(row.tab);

    const RecordedRequest sent = onlyRequestTo("common/getAll");
    EXPECT_EQ(sent.method, "POST");
    // A search from position 0 can match only at the very start, so 0 means the header begins with
    // "Bearer ".
    EXPECT_EQ(sent.header("authorization").rfind("Bearer ", 0), 0u);
    EXPECT_EQ(sent.body, row.body);
    EXPECT_EQ(page->tab(row.tab)->title().toStdString(), row.title);
}

// The first two product types of the sample decide the defaults: Mobile is first, so models are
// asked for with "pt1", and its rate of 18 goes out as the text "18". A search adds an "$or" over
// two fields, with regex signs escaped: "a15 (5G)" becomes a15 \(5G\), and each backslash is
// doubled again in the JSON text. The "$or" comes after productType or gstPercent but before
// valueType, while status stays last.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ListBodies,
    ::testing::Values(
        ListCase{"ModelsOfTheFirstType", Page::modelBrand, 0, "", "Models @ Mobile",
                 R"j({"useModel":"ProductModel","useSort":"modelName","useMessage":"Model Info",)j"
                 R"j("useWhere":{"$and":[{"productType":"pt1"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1})j"},
        ListCase{"ModelsSearched", Page::modelBrand, 0, "a15 (5G)", "Models @ Mobile",
                 R"j({"useModel":"ProductModel","useSort":"modelName","useMessage":"Model Info",)j"
                 R"j("useWhere":{"$and":[{"productType":"pt1"},{"$or":[)j"
                 R"j({"modelName":{"$regex":"a15 \\(5G\\)","$options":"i"}},)j"
                 R"j({"modelNumber":{"$regex":"a15 \\(5G\\)","$options":"i"}}]},{"status":1}]},)j"
                 R"j("useLimit":1000,"usePage":1})j"},
        ListCase{"Brands", Page::modelBrand, 1, "", "Brands",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Brand Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"brand"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1})j"},
        ListCase{"BrandsSearched", Page::modelBrand, 1, "sam", "Brands",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Brand Info",)j"
                 R"j("useWhere":{"$and":[{"$or":[{"valueName":{"$regex":"sam","$options":"i"}},)j"
                 R"j({"remarks":{"$regex":"sam","$options":"i"}}]},{"valueType":"brand"},)j"
                 R"j({"status":1}]},"useLimit":1000,"usePage":1})j"},
        ListCase{"TypesOf18AsText", Page::typeColor, 0, "", "Product Type @ 18",
                 R"j({"useModel":"ProductType","useSort":"typeName","useMessage":)j"
                 R"j("Product Type Info","useWhere":{"$and":[{"gstPercent":"18"},{"status":1}]},)j"
                 R"j("useLimit":1000,"usePage":1})j"},
        ListCase{"TypesSearchedByNameAndHsn", Page::typeColor, 0, "85", "Product Type @ 18",
                 R"j({"useModel":"ProductType","useSort":"typeName","useMessage":)j"
                 R"j("Product Type Info","useWhere":{"$and":[{"gstPercent":"18"},{"$or":[)j"
                 R"j({"typeName":{"$regex":"85","$options":"i"}},)j"
                 R"j({"hsn":{"$regex":"85","$options":"i"}}]},{"status":1}]},)j"
                 R"j("useLimit":1000,"usePage":1})j"},
        ListCase{"Colours", Page::typeColor, 1, "", "Colors",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":"Color Info",)j"
                 R"j("useWhere":{"$and":[{"valueType":"color"},{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1})j"},
        ListCase{"FinanceCompanies", Page::financePayment, 0, "", "Finance Company",
                 R"j({"useModel":"SingleValue","useSort":"valueName","useMessage":)j"
                 R"j("Finance Company Info","useWhere":{"$and":[{"valueType":"finance"},)j"
                 R"j({"status":1}]},"useLimit":1000,"usePage":1})j"},
        ListCase{"PaymentMethods", Page::financePayment, 1, "", "Payment Methods",
                 R"j({"useModel":"PaymentMethod","useSort":"methodName","useMessage":)j"
                 R"j("Payment Method","useWhere":{"$and":[{"status":1}]},"useLimit":1000,)j"
                 R"j("usePage":1})j"},
        ListCase{"PaymentMethodsSearched", Page::financePayment, 1, "pay$", "Payment Methods",
                 R"j({"useModel":"PaymentMethod","useSort":"methodName","useMessage":)j"
                 R"j("Payment Method","useWhere":{"$and":[{"$or":[)j"
                 R"j({"methodName":{"$regex":"pay\\$","$options":"i"}},)j"
                 R"j({"remarks":{"$regex":"pay\\$","$options":"i"}}]},{"status":1}]},)j"
                 R"j("useLimit":1000,"usePage":1})j"}),
    [](const auto &info) { return std::string(info.param.name); });

// With no type to filter by, the page must hold back its request rather than ask for the models of
// every type.
TEST_F(CatalogueTest, WithoutProductTypesNoModelIsAskedForUntilOneIsChosen)
{
    signInWith({});
    auto *models = make<ModelBrandController>();
    models->onReady();
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
    EXPECT_TRUE(models->tab1()->isLoading()) << "tab 1 keeps its placeholder";
    EXPECT_EQ(models->tab1()->title(), "Models");
    // This pointer is used again after the lists are fetched, so the drawer has to refill the same
    // field and not replace it.
    FormField *drawerPick = models->filterForm()->field(QStringLiteral("filter1Type"));
    ASSERT_NE(drawerPick, nullptr);
    EXPECT_TRUE(drawerPick->choices().isEmpty());

    // The catalogue gets its types: the drawer offers them and a choice loads its models.
    server.answer("common/getMultipleAll", support::catalogueListsAnswer(sample.lists()));
    server.answer("common/getAll", listAnswer({}));
    // Fetches the app-wide lists a second time, now with two types, while the page is already
    // open.
    ASSERT_TRUE(waitForTask(global->fetchRecords()));
    ASSERT_EQ(drawerPick->choices().size(), 2);
    EXPECT_EQ(drawerPick->choices()[0].toMap().value("text").toString(), "Mobile [18%]");
    EXPECT_EQ(drawerPick->choices()[1].toMap().value("text").toString(), "Cover [5%]");
    // Index 1 is Cover, whose id is "pt2".
    drawerPick->chooseIndex(1);
    // Nothing was cleared since the sign-in, so a single request also shows that the arrival of
    // the types asked for no models by itself.
    const RecordedRequest sent = onlyRequestTo("common/getAll");
    EXPECT_EQ(sent.json()["useWhere"].dump(), R"j({"$and":[{"productType":"pt2"},{"status":1}]})j");
    EXPECT_EQ(models->tab1()->title(), "Models @ Cover");
    EXPECT_EQ(models->productTypeFilter(), "pt2");
}

TEST_F(CatalogueTest, TheGstDrawerOffersTheFiveRatesAndShowsTheFilter)
{
    signInWith(sample.lists());
    server.answer("common/getAll", listAnswer({}));
    auto *types = make<ProductTypeColorController>();
    types->onReady();
    // The first list request must be in before the requests are cleared below; arriving later, it
    // would be counted with the one the choice sends.
    ASSERT_TRUE(server.waitForRequests(1));
    FormField *rate = types->filterForm()->field(QStringLiteral("filter1Gst"));
    ASSERT_NE(rate, nullptr);
    QStringList shown;
    for (const QVariant &choice : rate->choices())
        shown << choice.toMap().value("text").toString();
    // The order matters too, as the choice below is made by index.
    EXPECT_EQ(shown, (QStringList{"0", "5", "12", "18", "28"}));
    // The field and the controller must agree on the starting rate before anything is chosen.
    EXPECT_EQ(rate->displayText(), "18");
    EXPECT_EQ(types->gstFilter(), "18");

    server.clearRequests();
    // Index 1 of the rates is "5", which then shows up in the condition, the title and the filter.
    rate->chooseIndex(1);
    EXPECT_EQ(onlyRequestTo("common/getAll").json()["useWhere"].dump(),
              R"j({"$and":[{"gstPercent":"5"},{"status":1}]})j");
    EXPECT_EQ(types->tab1()->title(), "Product Type @ 5");
    EXPECT_EQ(types->gstFilter(), "5");
}

// onReady is not called, as the missing filter and the two tabs are settled once the controller is
// made. Code that handles any catalogue page must therefore expect a null filterForm.
TEST_F(CatalogueTest, FinanceAndPaymentPageHasNoFilter)
{
    signInWith(sample.lists());
    auto *finance = make<FinancePaymentController>();
    EXPECT_EQ(finance->filterForm(), nullptr);
    EXPECT_EQ(finance->totalTabs(), 2);
}

} // namespace
