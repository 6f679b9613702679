// A delete the server refuses, on each catalogue list: its message shows whole and the entry
// stays, in the list and in its open form.
#include "catalogueFixture.h"

#include "app/modules/financePayment/controllers/financePaymentController.h"
#include "app/modules/modelBrand/controllers/modelBrandController.h"

namespace {

enum class Page { modelBrand, financePayment };

struct RefusedCase
{
    const char *name;
    Page page;
    int tabIndex;
    Json record;
    const char *refusal; // the server's message, as the demo server writes it
    const char *shown;
};

class RefusedDelete : public CatalogueTest, public ::testing::WithParamInterface<RefusedCase>
{
protected:
    CatalogueController *openPage()
    {
        signInWith(sample.lists());
        CatalogueController *made =
            GetParam().page == Page::modelBrand
                ? static_cast<CatalogueController *>(make<ModelBrandController>())
                : make<FinancePaymentController>();
        server.answerOnce("common/getAll", listAnswer({GetParam().record}));
        if (GetParam().tabIndex == 0)
            made->onReady();
        else
            made->selectTab(GetParam().tabIndex);
        const ListTab *tab = made->tab(GetParam().tabIndex);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tab->data()->count() == 1; }, 5000));
        server.clearRequests();
        return made;
    }
};

} // namespace

TEST_P(RefusedDelete, ShowsTheServersMessageAndKeepsTheEntry)
{
    CatalogueController *catalogue = openPage();
    ASSERT_FALSE(HasFailure());
    catalogue->openForm(QStringLiteral("EDIT"), QString::fromStdString(GetParam().record["_id"]));
    ASSERT_FALSE(pages->opened.empty());
    auto *remove = qobject_cast<FormAction *>(
        openedForm().value(QStringLiteral("deleteButtonTrigger")).value<QObject *>());
    ASSERT_NE(remove, nullptr);
    banners.clear();
    server.answerOnce("common/updateOne", ScriptedAnswer::error(400, GetParam().refusal));
    remove->trigger();
    EXPECT_EQ(onlyRequestTo("common/updateOne").json()["useUpdateWhere"], GetParam().record["_id"]);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(banners.lines(), std::vector<std::string>{std::string("error: ") + GetParam().shown});
    EXPECT_EQ(pages->closed, 0) << "the form stays open";
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll")) << "no reload";
    EXPECT_EQ(catalogue->tab(GetParam().tabIndex)->data()->count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, RefusedDelete,
    ::testing::Values(
        RefusedCase{"Model", Page::modelBrand, 0,
                    productModelRecord("pm1", "Galaxy A15", productTypeRecord("pt1", "Mobile", 18),
                                       namedValueRecord("b1", "brand", "Samsung"), {"c1"}, 12500.0,
                                       14999.5, 2, ""),
                    "ValidationError: Cannot Delete Galaxy A15, Still Used by 3 Units",
                    "Cannot Delete Galaxy A15, Still Used by 3 Units"},
        RefusedCase{"Brand", Page::modelBrand, 1, namedValueRecord("b1", "brand", "Zenith"),
                    "ValidationError: Cannot Delete Zenith, Still Used by 3 Units, 1 Pre-Owned "
                    "Unit and 1 Model",
                    "Cannot Delete Zenith, Still Used by 3 Units, 1 Pre-Owned Unit and 1 Model"},
        RefusedCase{"FinanceCompany", Page::financePayment, 0,
                    namedValueRecord("f1", "finance", "Zen: Credit"),
                    "ValidationError: Cannot Delete Zen:\u00A0Credit, Still Used by 1 Sale Bill",
                    "Cannot Delete Zen:\u00A0Credit, Still Used by 1 Sale Bill"},
        RefusedCase{"PaymentMethod", Page::financePayment, 1, paymentMethodRecord("m1", "Cash"),
                    "ValidationError: Cannot Delete Cash, Still Used by 1 Ledger Entry",
                    "Cannot Delete Cash, Still Used by 1 Ledger Entry"}),
    [](const auto &info) { return std::string(info.param.name); });
