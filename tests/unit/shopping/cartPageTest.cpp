#include "app/lockedFiles/forms/formField.h"
#include "app/modules/shopping/controllers/cartIcons.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "cartPageFixture.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QtTest/QTest>

namespace {

using support::textOf;

// Image.status values.
constexpr int Image_Ready = 1;
constexpr int Image_Loading = 2;

const char *savedAnswer = R"({"message":"Sale Saved","data":{"_id":"b1"}})";

// Fill a cart of two units, open the side bar through the speed dial, save through the
// loopback server: the body is the bill exactly, then cart, drawer and page close.
TEST_F(CartPageTest, FillsTheCartOpensTheSideBarAndSaves)
{
    server.answer("custom/saveSale", ScriptedAnswer::json(savedAnswer));
    ASSERT_NO_FATAL_FAILURE(openCart());
    EXPECT_EQ(textOf(item("pageTitle")), "New Sale Info");
    EXPECT_EQ(item("speedDial"), nullptr) << "no speed dial for an empty cart";

    addItem("356789", "1000", nullptr, true);
    ASSERT_TRUE(waitFor([this] { return item("cartLine0") != nullptr; }));
    EXPECT_EQ(textOf(item("lineTitle")), "Galaxy S24");
    EXPECT_EQ(textOf(item("lineSku")), "***356789***");
    EXPECT_EQ(textOf(item("lineThird")), "Samsung | Black");
    EXPECT_EQ(textOf(item("lineAmounts")), "847.458 + 152.542[18%] - 0.0 = 1000.0");
    EXPECT_NE(item("lineAvatar"), nullptr) << "a model without a picture shows its text avatar";
    addItem("356790", "2360", "0.4");
    ASSERT_TRUE(waitFor([this] { return item("cartLine1") != nullptr; }));
    EXPECT_EQ(host.cart().count(), 2);

    ASSERT_TRUE(waitFor([this] { return shop()->speedDialActions()->count() == 1; }, 2000));
    click("speedDial");
    ASSERT_TRUE(waitFor([this] { return item("speedDialAction0") != nullptr; }));
    click("speedDialAction0");
    ASSERT_TRUE(waitFor([this] { return item("memberName") != nullptr; }));
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    EXPECT_EQ(textOf(item("sideBarTitle")), "Total : ₹3,360.00");
    EXPECT_EQ(item("saveBill")->property("text").toString().toStdString(), "Save 2 Items");

    type("memberName", "Asha Nair");
    click(item("saveBill")->findChild<QQuickItem *>(QStringLiteral("rmButton")));
    ASSERT_TRUE(server.waitForRequests(1));
    const RecordedRequest saved = server.lastRequest();
    EXPECT_EQ(saved.method, "POST");
    EXPECT_EQ(saved.command, "custom/saveSale");
    EXPECT_EQ(saved.header("authorization"), "Bearer " + testToken().toStdString());
    EXPECT_EQ(
        saved.body,
        R"({"skipMiddleWare":true,"finalCart":[)"
        R"({"productId":"u1","saleBasicPrice":847.46,"saleGstAmount":152.54,)"
        R"("saleDiscount":0.0,"sellingPrice":1000.0,"currentStatus":"soldOut","hideSku":true},)"
        R"({"productId":"u2","saleBasicPrice":2000.0,"saleGstAmount":360.0,)"
        R"("saleDiscount":0.4,"sellingPrice":2359.6,"currentStatus":"soldOut","hideSku":false}],)"
        R"("finalQty":2,"finalBasicPrice":2847.46,"finalGstAmount":512.54,)"
        R"("finalSubTotal":3359.6,"invDiscount":0.4,"finalNetAmount":3360.0,)"
        R"("finalRoundOff":"+0.4","gstType":"SGST",)"
        R"("memberName":"Asha Nair","memberState":"Kerala"})");

    ASSERT_TRUE(waitFor([this] { return navigator.currentRoute() != "/shopping"; }))
        << "the cart page closes after the save";
    EXPECT_TRUE(host.cart().isEmpty());
    EXPECT_EQ(global->buttonState().toStdString(), "success");
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Sale Saved"}));
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(CartPageTest, RefusesASecondLineOfTheSameSkuAndAMissingProduct)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    addItem("356789", "1200");
    addItem("999999", "1200"); // no such unit
    // room for a line that must not come
    QTest::qWait(50);
    EXPECT_EQ(host.cart().count(), 1);
    EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Same SKU Already In Cart"},
                                                    {"error", "No Product Selected"}}));
}

TEST_F(CartPageTest, ItemFormMessagesStopAddToCart)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    type("skuHelp", "35678");
    click("addToCart");
    QTest::qWait(50); // room for a line or a banner that must not come
    EXPECT_TRUE(host.cart().isEmpty());
    EXPECT_TRUE(banners.shown().empty());
    EXPECT_EQ(textOf(item("fieldError")), "Invalid SKU");
}

// The speed dial shows with the first line and hides with the last; its actions come 500 ms
// after the page opened, so a press before shows none.
TEST_F(CartPageTest, SpeedDialFollowsTheCartAndFillsAfterHalfASecond)
{
    QElapsedTimer sinceOpening;
    sinceOpening.start();
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return item("speedDial") != nullptr; }));
    if (sinceOpening.elapsed() < 400) {
        EXPECT_EQ(shop()->speedDialActions()->count(), 0);
        click("speedDial");
        QTest::qWait(20);
        EXPECT_EQ(item("speedDialAction0"), nullptr);
        click("speedDial"); // closed again
    }
    ASSERT_TRUE(waitFor([this] { return shop()->speedDialActions()->count() == 1; }, 2000));
    EXPECT_GE(sinceOpening.elapsed(), 500);
    click("speedDial");
    ASSERT_TRUE(waitFor([this] { return item("speedDialAction0") != nullptr; }));
    // While open it dims the page: a press on a line only closes it.
    click("deleteLine");
    ASSERT_TRUE(waitFor([this] { return item("speedDialAction0") == nullptr; }));
    EXPECT_EQ(host.cart().count(), 1);

    click("deleteLine");
    ASSERT_TRUE(waitFor([this] { return host.cart().isEmpty(); }));
    EXPECT_TRUE(waitFor([this] { return item("speedDial") == nullptr; }));
    EXPECT_EQ(item("speedDialAction0"), nullptr);
}

// Leaving unsaved keeps the lines; the next opening shows them and the speed dial at once.
TEST_F(CartPageTest, ReopeningShowsTheLinesKeptByTheHost)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    ASSERT_TRUE(navigator.back());
    ASSERT_TRUE(waitFor([this] { return host.cartPage() == nullptr; }));
    EXPECT_EQ(host.cart().count(), 1);

    ASSERT_NO_FATAL_FAILURE(openCart());
    EXPECT_NE(item("cartLine0"), nullptr);
    EXPECT_NE(item("speedDial"), nullptr);
    EXPECT_EQ(shop()->speedDialActions()->count(), 0) << "a new page: its actions come later";
}

// Mended: the button is made idle when the page opens or is shown again, never by a
// re-render, so a running save keeps its guard.
TEST_F(CartPageTest, ButtonStateIsIdleWhenThePageOpensNotOnRerenders)
{
    global->setButtonState(QStringLiteral("loading"));
    ASSERT_NO_FATAL_FAILURE(openCart());
    EXPECT_EQ(global->buttonState().toStdString(), "idle");

    global->setButtonState(QStringLiteral("loading"));
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    host.sideBarDisplay(); // a new side form, title and label: the drawer re-renders
    ASSERT_TRUE(waitFor([this] { return item("memberName") != nullptr; }));
    QTest::qWait(50);
    EXPECT_EQ(global->buttonState().toStdString(), "loading");

    // A press while loading sends nothing.
    type("memberName", "Asha Nair");
    shop()->saveBill();
    QTest::qWait(50); // room for a save that must not come
    EXPECT_EQ(host.saves, 0);
}

TEST_F(CartPageTest, ShownAgainTheButtonIsIdle)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    global->setButtonState(QStringLiteral("fail"));
    // A cart page opened without arguments leaves at once, and this one shows again.
    ASSERT_TRUE(navigator.push(QStringLiteral("/shopping")));
    ASSERT_TRUE(waitFor([this] { return navigator.depth() == 2; }));
    EXPECT_EQ(navigator.currentRoute().toStdString(), "/shopping");
    EXPECT_EQ(global->buttonState().toStdString(), "idle");
    EXPECT_NE(item("skuHelp"), nullptr);
}

// Mended: 200 ms after a save the cart page closes only when it is still the page on top.
TEST_F(CartPageTest, AfterASaveClosesOnlyWhileOnTop)
{
    server.answer("custom/saveSale", ScriptedAnswer::json(savedAnswer));
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    host.sideBarDisplay();
    ASSERT_TRUE(waitFor([this] { return item("memberName") != nullptr; }));
    type("memberName", "Asha Nair");
    // Another page goes on top the moment the save empties the cart.
    QObject::connect(host.baseCart(), &CartListModel::countChanged, &host, [this] {
        if (host.cart().isEmpty())
            navigator.push(QStringLiteral("/search-sku"));
    });
    shop()->saveBill();
    ASSERT_TRUE(waitFor([this] { return navigator.currentRoute() == "/search-sku"; }));
    QTest::qWait(400); // room for a page change that must not come
    EXPECT_EQ(navigator.currentRoute().toStdString(), "/search-sku");
    EXPECT_EQ(navigator.depth(), 3) << "neither page was closed";
    EXPECT_FALSE(shop()->scaffoldKey()->endDrawerOpen());
}

TEST_F(CartPageTest, AFailedSaveKeepsTheSideBarAndReturnsToIdle)
{
    server.answer("custom/saveSale", ScriptedAnswer::error(400, "ValidationError: Bad Bill"));
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    host.sideBarDisplay();
    ASSERT_TRUE(waitFor([this] { return item("memberName") != nullptr; }));
    type("memberName", "Asha Nair");
    shop()->saveBill();
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(waitFor([this] { return global->buttonState() == "fail"; }));
    EXPECT_EQ(banners.shown().back(), (Banner{"error", "Bad Bill"}));
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    EXPECT_EQ(host.cart().count(), 1);
    EXPECT_EQ(textOf(item("memberName")), "Asha Nair");
    EXPECT_TRUE(waitFor([this] { return global->buttonState() == "idle"; }, 3000));
    EXPECT_EQ(navigator.currentRoute().toStdString(), "/shopping");
}

// The item form and the side form have keys of their own: validating one leaves the other.
TEST_F(CartPageTest, ItemAndSideFormsAreSeparate)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    addItem("356789", "1000");
    ASSERT_TRUE(waitFor([this] { return host.cart().count() == 1; }));
    const int itemKey = shop()->formFields()->formKey();
    EXPECT_EQ(itemKey, global->globalFormKey());
    host.sideBarDisplay();
    ASSERT_TRUE(waitFor([this] { return item("memberName") != nullptr; }));
    const int firstSideKey = shop()->sideFormKey();
    shop()->saveBill(); // the side form's name is missing
    ASSERT_TRUE(waitFor(
        [this] { return !shop()->sideFormFields()->field("memberName")->error().isEmpty(); }));
    EXPECT_EQ(shop()->sideFormFields()->field("memberName")->error().toStdString(),
              "This is Required");
    EXPECT_EQ(shop()->formFields()->field("skuHelp")->error().toStdString(), "");
    host.sideBarDisplay();
    EXPECT_GT(shop()->sideFormKey(), firstSideKey);
    EXPECT_EQ(shop()->formFields()->formKey(), itemKey);
}

TEST_F(CartPageTest, WithoutArgumentsThePageLeavesAtOnce)
{
    ASSERT_TRUE(navigator.push(QStringLiteral("/shopping")));
    ASSERT_TRUE(waitFor([this] { return navigator.depth() == 1; }, 2000));
    EXPECT_NE(navigator.currentRoute().toStdString(), "/shopping");
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace

namespace {

// The speed-dial icons are SVG data addresses: they must load as pictures.
TEST_F(CartPageTest, CartIconsLoadAsPictures)
{
    QQmlComponent component(&view.engine);
    component.setData("import QtQuick\nimport Kovanta\nImage { source: CartIcons.save }", QUrl());
    std::unique_ptr<QObject> picture(component.create());
    ASSERT_TRUE(picture) << component.errorString().toStdString();
    ASSERT_TRUE(waitFor([&] { return picture->property("status").toInt() != Image_Loading; }));
    EXPECT_EQ(picture->property("status").toInt(), Image_Ready);
    EXPECT_EQ(picture->property("sourceSize").toSize(), QSize(24, 24));
    for (CartIcon icon : {CartIcon::cart, CartIcon::basket, CartIcon::exchange}) {
        picture->setProperty("source", cartIconUrl(icon));
        ASSERT_TRUE(waitFor([&] { return picture->property("status").toInt() != Image_Loading; }));
        EXPECT_EQ(picture->property("status").toInt(), Image_Ready);
    }
}

} // namespace
