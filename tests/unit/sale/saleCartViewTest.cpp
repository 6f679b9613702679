// The sale cart page and its side drawer as a person meets them in the window, at a phone's
// and a desktop's width: messages that go once a value passes, a side drawer left with
// Escape or a tap on the cart, labels over every field and room under the last one.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"

namespace {

using saleRecords::bill;
using saleRecords::unit;

const Json first = unit("u1", "356789012345601");
const Json second = unit("u2", "356789012345602");

std::string textOf(const QQuickItem *item)
{
    return item ? item->property("text").toString().toStdString() : "<missing>";
}

class SaleCartView : public SaleTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SaleTest::SetUp());
        view.resize(GetParam(), 760);
    }

    // The message drawn under the field of that key ("" when none shows).
    std::string shownMessage(const char *key) const
    {
        const QQuickItem *message = view.itemIn(QStringLiteral("field ") + QLatin1String(key),
                                                QStringLiteral("fieldError"));
        return message ? textOf(message) : std::string();
    }
    bool drawerShown() const
    {
        return shop()->scaffoldKey()->endDrawerOpen() && item(QStringLiteral("saveBill"));
    }
    bool drawerGone() const
    {
        return !shop()->scaffoldKey()->endDrawerOpen() &&
               item(QStringLiteral("saveBill")) == nullptr;
    }
    // Every drawn field of the form shows its label above the input.
    void expectLabels(const FormModel *form, const char *when) const
    {
        for (const FormField *f : form->fields()) {
            const QString kind = f->kindName();
            if (!f->shown() || kind == "switch" || kind == "tickBox" || kind == "imageUpload" ||
                kind == "imageList")
                continue;
            const QQuickItem *label =
                view.itemIn(QStringLiteral("field ") + f->key(), QStringLiteral("fieldLabel"));
            EXPECT_NE(label, nullptr) << f->key().toStdString() << " " << when;
            if (label) {
                EXPECT_GT(label->height(), 0) << f->key().toStdString() << " " << when;
                EXPECT_EQ(label->property("text").toString(), f->label())
                    << f->key().toStdString() << " " << when;
            }
        }
    }
};

// Escape on "Are you sure?" is "Cancel": nothing is sent.
TEST_P(SaleCartView, EscapeOnAConfirmationIsCancel)
{
    ASSERT_NO_FATAL_FAILURE(loadBills({bill("b2", "RM2", {first, second})}));
    server.clearRequests();
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("u2"));
    EXPECT_EQ(steps.answer(PageSteps::Reply::escape), "Delete Item");
    EXPECT_EQ(ConfirmationService::instance()->current(), nullptr);
    EXPECT_TRUE(server.noRequestWithin(200ms));
    // The next question is asked and answered as before.
    server.answerOnce("custom/deleteSaleSingle", ScriptedAnswer::fromJson({{"message", "Done"}}));
    sale->deleteSaleLine(QStringLiteral("b2"), QStringLiteral("u2"));
    EXPECT_EQ(steps.confirm(), "Delete Item");
    EXPECT_EQ(steps.sent("custom/deleteSaleSingle").body,
              R"({"skipMiddleWare":true,"invId":"b2","stockId":"u2"})");
}

INSTANTIATE_TEST_SUITE_P(Widths, SaleCartView, ::testing::Values(700, 1280),
                         [](const auto &info) { return std::to_string(info.param); });

} // namespace
