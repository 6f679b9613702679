// The sale cart page and its side drawer as a person meets them in the window, at a phone's
// and a desktop's width: messages that go once a value passes, a side drawer left with
// Escape or a tap on the cart, labels over every field; the speed dial's dimming; and
// nothing under what floats over the sale pages at their ends.
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/lockedFiles/widgets/confirmationService.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"
#include "support/cartFlow.h"
#include "support/frameWait.h"
#include "support/pageWidthCases.h"

namespace {

using support::textOf;

using saleRecords::bill;
using saleRecords::unit;

const Json first = unit("u1", "356789012345601");
const Json second = unit("u2", "356789012345602");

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

// "Add To Cart" on an empty item form marks its fields; the SKU look-up fills them and the
// marks go at once; a typed price is checked as it is typed. The side form's address the same
// when a look-up (here code) fills it.
TEST_P(SaleCartView, AMessageGoesOnceTheValuePasses)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    view.click(QStringLiteral("addToCart"));
    ASSERT_TRUE(view.waitFor([this] { return shownMessage("sellingPrice") == "This is Required"; }))
        << shownMessage("sellingPrice");

    ASSERT_NO_FATAL_FAILURE(pickUnit(first));
    ASSERT_TRUE(view.waitFor([this] { return textOf(item("sellingPrice")) == "14999.5"; }));
    EXPECT_EQ(shownMessage("sellingPrice"), "");
    for (const FormField *f : itemForm()->fields()) {
        if (!f->text().isEmpty())
            EXPECT_EQ(f->error(), "")
                << f->key().toStdString() << " holds " << f->text().toStdString();
    }

    view.type(QStringLiteral("sellingPrice"), QStringLiteral("12a"));
    EXPECT_EQ(shownMessage("sellingPrice"), "Invalid Number");
    view.type(QStringLiteral("sellingPrice"), QStringLiteral("12000"));
    EXPECT_EQ(shownMessage("sellingPrice"), "");

    view.click(QStringLiteral("addToCart"));
    ASSERT_EQ(sale->cart().count(), 1);
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    ASSERT_TRUE(view.waitFor([this] { return drawerShown(); }));
    shop()->saveBill();
    ASSERT_TRUE(
        view.waitFor([this] { return shownMessage("memberAddress") == "This is Required"; }));
    sideField("memberAddress")->setValue(QStringLiteral("MG Road"));
    EXPECT_EQ(shownMessage("memberAddress"), "");
    EXPECT_EQ(server.requestsTo("custom/saveSale").size(), 0u);
}

// Each billing action's side drawer closes on Escape and on a tap on the dimmed cart; the
// cart stays, and the next action builds the side form anew.
TEST_P(SaleCartView, TheSideDrawerIsLeftWithEscapeOrATapOutside)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(first, "1180"));
    const std::size_t requestsBefore = server.requestCount();
    for (const int action : {0, 1, 2}) {
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(std::to_string(action) + (escape ? " Escape" : " tap outside"));
            const int keyBefore = shop()->sideFormKey();
            ASSERT_NO_FATAL_FAILURE(chooseAction(action));
            EXPECT_GT(shop()->sideFormKey(), keyBefore) << "a side form of its own";
            ASSERT_TRUE(view.waitFor([this] { return drawerShown(); }));
            ASSERT_TRUE(waitUntilStill(item(QStringLiteral("sideForm")))); // the drawer slides in
            if (escape)
                view.press(Qt::Key_Escape);
            else
                QTest::mouseClick(view.window(), Qt::LeftButton, {},
                                  QPoint(10, view.window()->height() / 2));
            EXPECT_TRUE(view.waitFor([this] { return drawerGone(); }));
            EXPECT_EQ(sale->cart().count(), 1);
            EXPECT_NE(item(QStringLiteral("cartLine0")), nullptr);
            EXPECT_NE(item(QStringLiteral("speedDial")), nullptr);
        }
    }
    EXPECT_EQ(server.requestCount(), requestsBefore) << "nothing is sent";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// Escape first closes an open suggestion list, the typed text kept; the next one the drawer.
TEST_P(SaleCartView, EscapeFirstClosesTheSuggestions)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(first, "1180"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    ASSERT_TRUE(view.waitFor([this] { return drawerShown(); }));
    server.answer("common/typeData", support::suggestionsAnswer({"9847012345"}));
    view.type(QStringLiteral("memberContactHelp"), QStringLiteral("9847"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberContactHelpSuggestion0")));

    view.press(Qt::Key_Escape);
    EXPECT_TRUE(view.waitFor(
        [this] { return item(QStringLiteral("memberContactHelpSuggestion0")) == nullptr; }));
    QTest::qWait(100); // room for the Escape to shut the drawer too
    EXPECT_TRUE(drawerShown());
    EXPECT_EQ(textOf(item(QStringLiteral("memberContactHelp"))), "9847");

    view.press(Qt::Key_Escape);
    EXPECT_TRUE(view.waitFor([this] { return drawerGone(); }));
    EXPECT_EQ(sale->cart().count(), 1);
}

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

// Every field of the item form and of the side form shows its label, empty and filled.
TEST_P(SaleCartView, EveryFieldShowsItsLabelEmptyOrFilled)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    expectLabels(itemForm(), "empty");
    ASSERT_NO_FATAL_FAILURE(pickUnit(first));
    ASSERT_TRUE(view.waitFor([this] { return textOf(item("sellingPrice")) == "14999.5"; }));
    expectLabels(itemForm(), "filled");

    view.click(QStringLiteral("addToCart"));
    ASSERT_EQ(sale->cart().count(), 1);
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    ASSERT_TRUE(view.waitFor([this] { return drawerShown(); }));
    expectLabels(sideForm(), "empty");
    ASSERT_NO_FATAL_FAILURE(typeParty("9847012345", "Meera Nair", "Pune"));
    sideField("memberGst")->setValue(QStringLiteral("27ABCDE1234F1Z5"));
    ASSERT_TRUE(waitForFrame(view.window()));
    expectLabels(sideForm(), "filled");
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Widths, SaleCartView, ::testing::Values(700, 1280),
                         [](const auto &info) { return std::to_string(info.param); });

// The open "Save Bill" dial dims the cart: the lines (their delete buttons too) lie under the
// dimming, a press there closes the dial and does nothing else, and Escape closes it too.
TEST_F(SaleTest, TheOpenSpeedDialDimsTheCartAndClosesOnAPressThere)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(first, "1180"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDial")));
    EXPECT_EQ(item(QStringLiteral("speedDialBackdrop")), nullptr) << "dimmed while closed";

    view.click(QStringLiteral("speedDial"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    QQuickItem *backdrop = item(QStringLiteral("speedDialBackdrop"));
    QQuickItem *body = item(QStringLiteral("cartBody"));
    QQuickItem *remove = view.itemIn(QStringLiteral("cartLine0"), QStringLiteral("deleteLine"));
    ASSERT_TRUE(backdrop && body && remove);
    EXPECT_TRUE(ViewHarness::sceneRect(backdrop).contains(ViewHarness::sceneRect(body)));
    // Drawn over the cart and under the dial: the page's content item holds all three.
    QQuickItem *content = backdrop->parentItem();
    QQuickItem *bodyHolder = body;
    while (bodyHolder && bodyHolder->parentItem() != content)
        bodyHolder = bodyHolder->parentItem();
    ASSERT_NE(bodyHolder, nullptr);
    EXPECT_GT(backdrop->z(), bodyHolder->z());
    EXPECT_LT(backdrop->z(), item(QStringLiteral("saveBillDial"))->z());
    view.click(view.itemIn(QStringLiteral("cartLine0"), QStringLiteral("lineTitle")));
    ASSERT_TRUE(
        view.waitFor([this] { return item(QStringLiteral("speedDialAction0")) == nullptr; }));
    EXPECT_EQ(item(QStringLiteral("speedDialBackdrop")), nullptr);
    EXPECT_FALSE(shop()->scaffoldKey()->endDrawerOpen());
    EXPECT_EQ(sale->cart().count(), 1);

    view.click(QStringLiteral("speedDial"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    view.press(Qt::Key_Escape);
    ASSERT_TRUE(
        view.waitFor([this] { return item(QStringLiteral("speedDialAction0")) == nullptr; }));
    EXPECT_NE(item(QStringLiteral("cartLine0")), nullptr) << "Escape left the cart";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// At a phone's, a tablet's and a desktop's width, each sale page scrolled to its end shows
// its last fields, values and buttons clear of what floats over it: the bill list with its
// last bill opened (its Edit and line buttons) under the round "+", the cart's lines under
// the "Save Bill" dial, and the "Sale Bill" drawer's form above its save footer.
enum class SalePage { bills, cart, billDrawer };

using SaleFloatingCase = support::PageCase<SalePage>;

class FloatingOverSalePages
    : public SaleTest,
      public ::testing::WithParamInterface<support::PageAtWidth<SaleFloatingCase>>
{};

TEST_P(FloatingOverSalePages, NothingLiesUnderWhatFloatsAtTheEnd)
{
    view.resize(std::get<1>(GetParam()), 680);
    switch (std::get<0>(GetParam()).page) {
    case SalePage::bills: {
        std::vector<Json> bills;
        for (int i = 1; i <= 8; ++i) {
            bills.push_back(bill("b" + std::to_string(i), "RM" + std::to_string(i), {first}));
            bills.back()["stock"][0]["product"]["profileImage"] = ""; // no picture to fetch
        }
        server.answer("common/getAll", support::listAnswer(bills));
        ASSERT_TRUE(navigator.push(QStringLiteral("/all-sale")));
        ASSERT_TRUE(view.waitFor(QStringLiteral("saleRecordRow0")));
        QQuickItem *list = view.itemIn(QStringLiteral("tab1Area"), QStringLiteral("listView"));
        QQuickItem *plus = item(QStringLiteral("saleStockButton"));
        ASSERT_TRUE(list && plus);
        EXPECT_EQ(ViewHarness::coveredAtRest(list, {plus}), "") << "the first screen";
        ViewHarness::scrollToEnd(list);
        ASSERT_NE(item(QStringLiteral("saleRecordRow7")), nullptr);
        view.click(view.itemIn(QStringLiteral("saleRecordRow7"), QStringLiteral("expandBill")));
        ASSERT_TRUE(view.waitFor([this] {
            return view.itemIn(QStringLiteral("saleRecordRow7"), QStringLiteral("billBody"));
        }));
        EXPECT_EQ(ViewHarness::coveredAtEnd(list, {plus}), "");
        QQuickItem *body =
            view.itemIn(QStringLiteral("saleRecordRow7"), QStringLiteral("billBody"));
        EXPECT_LT(ViewHarness::sceneRect(body).bottom(), ViewHarness::sceneRect(plus).top())
            << "the opened last bill's buttons";
        break;
    }
    case SalePage::cart: {
        ASSERT_NO_FATAL_FAILURE(openCart());
        ASSERT_NO_FATAL_FAILURE(addUnit(first, "1180"));
        ASSERT_NO_FATAL_FAILURE(addUnit(second, "1180"));
        ASSERT_TRUE(view.waitFor(QStringLiteral("cartLine1")));
        QQuickItem *dial = item(QStringLiteral("saveBillDial"));
        ASSERT_NE(dial, nullptr);
        EXPECT_EQ(ViewHarness::coveredAtRest(item(QStringLiteral("cartBody")), {dial}), "")
            << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(item(QStringLiteral("cartBody")), {dial}), "");
        break;
    }
    case SalePage::billDrawer: {
        ASSERT_NO_FATAL_FAILURE(openCart());
        ASSERT_NO_FATAL_FAILURE(addUnit(first, "1180"));
        ASSERT_NO_FATAL_FAILURE(chooseAction(0));
        ASSERT_TRUE(view.waitFor(QStringLiteral("saveBill")));
        ASSERT_TRUE(waitUntilStill(item(QStringLiteral("saveBill")))); // the drawer slides in
        QQuickItem *form = item(QStringLiteral("sideForm"));
        QQuickItem *save = item(QStringLiteral("saveBill"));
        ASSERT_TRUE(form && save && item(QStringLiteral("field memberState")));
        EXPECT_EQ(ViewHarness::lastFieldsClearOf(form, save), "");
        EXPECT_EQ(ViewHarness::coveredAtRest(form, {save}), "") << "at rest";
        EXPECT_EQ(ViewHarness::coveredAtEnd(form, {save}), "");
        break;
    }
    }
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FloatingOverSalePages,
    ::testing::Combine(::testing::Values(SaleFloatingCase{"Bills", SalePage::bills},
                                         SaleFloatingCase{"Cart", SalePage::cart},
                                         SaleFloatingCase{"BillDrawer", SalePage::billDrawer}),
                       support::layoutWidths()),
    support::pageAtWidthName);

} // namespace
