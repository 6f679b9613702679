#include "app/lockedFiles/forms/formField.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "saleFixture.h"
#include "support/billingRecords.h"
#include "support/cartFlow.h"

#include <nlohmann/json.hpp>

// A cashier who bills from the keyboard, or with a scanner that types a code and Enter.
namespace {

using saleRecords::unit;

const std::string skuBody(const std::string &sku)
{
    return R"({"useModel":"PurchaseStock","useMessage":"Stock Data","useWhere":{"$and":[)"
           R"({"sku":{"$regex":")" +
           sku + R"(","$options":"i"}},{"currentStatus":"inStock"},{"status":1}]}})";
}

class SaleKeyboardTest : public SaleTest
{
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        support::answerCartLookUpsWithNothing(server);
    }
    void typeKeys(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(view.window(), c.toLatin1());
    }
    bool hasFocus(const char *name) const
    {
        QQuickItem *input = item(QString::fromLatin1(name));
        return input && input->hasActiveFocus();
    }
    bool focusMarkShown(QQuickItem *holder) const
    {
        auto *mark =
            holder ? holder->findChild<QQuickItem *>(QStringLiteral("focusMark")) : nullptr;
        return mark && mark->isVisible();
    }
};

// The cart opens with the SKU box focused, so the first code is typed or scanned at once.
TEST_F(SaleKeyboardTest, TheCartOpensWithTheSkuBoxFocused)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_TRUE(view.waitFor([this] { return hasFocus("skuHelp"); }, 3000));
    EXPECT_TRUE(focusMarkShown(item(QStringLiteral("field skuHelp"))));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// Down moves through the suggestions and Enter picks the highlighted one; Up moves back.
TEST_F(SaleKeyboardTest, DownAndEnterPickASuggestion)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    server.answer("common/typeData",
                  support::suggestionsAnswer({"356789012345601", "356789012345602"}));
    view.type(QStringLiteral("skuHelp"), QStringLiteral("3567890"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("skuHelpSuggestion1")));
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"data", unit("u2", "356789012345602")}}));
    view.press(Qt::Key_Down);
    view.press(Qt::Key_Down);
    view.press(Qt::Key_Down); // stays on the last
    view.press(Qt::Key_Up);
    view.press(Qt::Key_Down);
    view.press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->selectedStock().has_value(); }, 3000));
    EXPECT_EQ(sale->selectedStock()->id, "u2");
    EXPECT_EQ(itemField("skuHelp")->text(), "356789012345602");
    EXPECT_EQ(server.requestsTo("common/getOne").back().body, skuBody("356789012345602"));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// A scanner types the whole code and Enter before any suggestion has come: Enter asks the
// suggestions at once and picks the one that is the code; one unit look-up is sent.
TEST_F(SaleKeyboardTest, EnterOnAnExactSkuLooksItUpOnce)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_TRUE(view.waitFor([this] { return hasFocus("skuHelp"); }, 3000));
    server.answer("common/typeData",
                  support::suggestionsAnswer({"356789012345601", "3567890123456010"}));
    server.answerOnce("common/getOne",
                      ScriptedAnswer::fromJson({{"data", unit("u1", "356789012345601")}}));
    typeKeys(QStringLiteral("356789012345601"));
    view.press(Qt::Key_Return);
    view.press(Qt::Key_Return); // a second Enter picks nothing more
    ASSERT_TRUE(QTest::qWaitFor([this] { return sale->selectedStock().has_value(); }, 3000));
    EXPECT_EQ(sale->selectedStock()->id, "u1");
    EXPECT_TRUE(server.noRequestWithin(500ms, "common/getOne"));
    const auto lookUps = server.requestsTo("common/getOne");
    ASSERT_EQ(lookUps.size(), 1u);
    EXPECT_EQ(lookUps.front().method, "POST");
    EXPECT_EQ(lookUps.front().body, skuBody("356789012345601"));
    EXPECT_EQ(server.requestsTo("common/typeData").size(), 1u) << "only the pause's own look-up";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// Enter on a text that no single suggestion matches exactly picks nothing, and typing alone
// looks no unit up.
TEST_F(SaleKeyboardTest, EnterOnAPartOfASkuPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    server.answer("common/typeData",
                  support::suggestionsAnswer({"356789012345601", "356789012345602"}));
    view.type(QStringLiteral("skuHelp"), QStringLiteral("3567890"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("skuHelpSuggestion1")));
    view.press(Qt::Key_Return);
    EXPECT_TRUE(server.noRequestWithin(500ms, "common/getOne"));
    EXPECT_EQ(itemField("skuHelp")->text(), "3567890");
}

// A scanner's code and Enter that no in-stock unit offers is looked up at the Enter: a sold or
// unknown SKU says so at once; a unit still in stock fills the form (its suggestion is still
// to pick); a code too short to look up asks nothing.
std::string unitAnswer(const std::string &sku)
{
    return Json{{"data", unit("u1", sku)}}.dump();
}

struct ScannedCase
{
    const char *name;
    const char *code;
    std::string answer; // the unit look-up's answer; "" for no look-up
    std::vector<std::string> banners;
    const char *brand;
};

class ScannedUnofferedSku : public SaleKeyboardTest,
                            public ::testing::WithParamInterface<ScannedCase>
{};

TEST_P(ScannedUnofferedSku, EnterSaysWhatTheLookUpFound)
{
    const ScannedCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_TRUE(view.waitFor([this] { return hasFocus("skuHelp"); }, 3000));
    const bool looksUp = !c.answer.empty();
    if (looksUp)
        server.answerOnce("common/getOne", ScriptedAnswer::json(c.answer));
    banners.clear();
    typeKeys(QString::fromLatin1(c.code));
    view.press(Qt::Key_Return);
    if (looksUp)
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return !server.requestsTo("common/getOne").empty(); }, 3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return banners.lines() == c.banners &&
                   itemField("brand")->text().toStdString() == c.brand;
        },
        3000))
        << (banners.lines().empty() ? "" : banners.lines().front());
    EXPECT_TRUE(server.noRequestWithin(400ms, "common/getOne"));
    const auto lookUps = server.requestsTo("common/getOne");
    ASSERT_EQ(lookUps.size(), looksUp ? 1u : 0u);
    if (looksUp) {
        EXPECT_EQ(lookUps.front().method, "POST");
        EXPECT_EQ(lookUps.front().body, skuBody(c.code));
    }
    EXPECT_EQ(itemField("skuHelp")->value().toString(), "") << "nothing is picked";
    EXPECT_EQ(sale->cart().count(), 0);
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ScannedUnofferedSku,
                         ::testing::Values(ScannedCase{"Sold",
                                                       "356789012345609",
                                                       R"({"data":null})",
                                                       {"warning: 356789012345609 SKU Not Found"},
                                                       ""},
                                           ScannedCase{"OnlyAPartOfAnother",
                                                       "3567890123456",
                                                       unitAnswer("356789012345601"),
                                                       {"warning: 3567890123456 SKU Not Found"},
                                                       ""},
                                           ScannedCase{"StillInStock",
                                                       "356789012345601",
                                                       unitAnswer("356789012345601"),
                                                       {},
                                                       "Samsung"},
                                           ScannedCase{"TooShort", "35678", "", {}, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

// Enter and Space both press a focused button, which shows its focus mark.
TEST_F(SaleKeyboardTest, EnterAndSpacePressAFocusedButton)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    const Json units[] = {unit("u1", "356789012345601"), unit("u2", "356789012345602"),
                          unit("u3", "356789012345603")};
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(pickUnit(units[i]));
        QQuickItem *button =
            item(QStringLiteral("addToCart"))->findChild<QQuickItem *>(QStringLiteral("rmButton"));
        ASSERT_NE(button, nullptr);
        button->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(view.waitFor([&] { return focusMarkShown(button); }, 2000));
        view.press(keys[i]);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sale->cart().count() == i + 1; }, 3000));
    }
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// The "Save Bill" dial and its action are pressed by Enter too, each showing its mark, so
// the bill's drawer is reached without the mouse.
TEST_F(SaleKeyboardTest, EnterOpensTheSaveDialAndItsAction)
{
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(unit("u1", "356789012345601"), "1180"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDial")));
    QQuickItem *dial = item(QStringLiteral("speedDial"));
    dial->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view.waitFor([&] { return focusMarkShown(dial); }, 2000));
    view.press(Qt::Key_Return);
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    // The first action takes the focus; Escape closes the dial and gives it back.
    QQuickItem *action = item(QStringLiteral("speedDialAction0"));
    ASSERT_TRUE(view.waitFor([&] { return focusMarkShown(action); }, 2000));
    view.press(Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor([&] { return !item(QStringLiteral("speedDialAction0")); }, 2000));
    ASSERT_TRUE(view.waitFor([&] { return focusMarkShown(dial); }, 2000));
    view.press(Qt::Key_Return);
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    action = item(QStringLiteral("speedDialAction0"));
    ASSERT_TRUE(view.waitFor([&] { return focusMarkShown(action); }, 2000));
    view.press(Qt::Key_Enter);
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberState")));
    EXPECT_TRUE(shop()->scaffoldKey()->endDrawerOpen());
    // The drawer's first field takes the focus, so typing goes on there.
    QQuickItem *form = item(QStringLiteral("sideForm"));
    ASSERT_TRUE(view.waitFor(
        [&] {
            QQuickItem *focused = view.window()->activeFocusItem();
            return focused && form->isAncestorOf(focused);
        },
        2000));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

// A field reached by the keyboard in the side drawer scrolls into view and shows its mark.
TEST_F(SaleKeyboardTest, AFocusedDrawerFieldScrollsIntoView)
{
    view.resize(1000, 420);
    ASSERT_NO_FATAL_FAILURE(openCart());
    ASSERT_NO_FATAL_FAILURE(addUnit(unit("u1", "356789012345601"), "1180"));
    ASSERT_NO_FATAL_FAILURE(chooseAction(0));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberState")));
    QQuickItem *form = item(QStringLiteral("sideForm"));
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(view.waitFor(
        [&] { return form->property("contentHeight").toReal() > form->height(); }, 3000));
    QQuickItem *frame = item(QStringLiteral("field memberState"));
    ASSERT_NE(frame, nullptr);
    ASSERT_GT(ViewHarness::sceneRect(frame).bottom(), ViewHarness::sceneRect(form).bottom())
        << "the state starts out of sight";
    item(QStringLiteral("memberState"))->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(view.waitFor(
        [&] { return ViewHarness::sceneRect(form).contains(ViewHarness::sceneRect(frame)); },
        3000));
    EXPECT_TRUE(focusMarkShown(frame));
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
