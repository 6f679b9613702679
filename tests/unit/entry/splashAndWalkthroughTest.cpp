/*
 * Drives the splash page and the walkthrough pages through the navigator and checks where each one
 * leads. The splash tests prepare the token and the delays first, then open "/splash" with
 * replaceAll, and let the event loop run until the route changes. The decision rests on the token
 * alone: a usable one leads to the dashboard, a missing or blank one to the walkthrough, and so
 * does a read that never answers. The walkthrough tests start from a page opened by their fixture
 * and move its controller, comparing the slide index, the dots and the route after each step.
 */
#include "app/modules/splash/controllers/splashController.h"
#include "app/modules/splash/controllers/splashLogo.h"
#include "app/modules/walkthrough/controllers/walkthroughController.h"
#include "entryFixture.h"
#include "support/timerWait.h"

#include <QColor>
#include <QQmlProperty>

namespace {

struct TokenRow
{
    const char *name;
    // With nullopt nothing is written to storage, so that row covers a missing key, unlike the row
    // that stores three blanks.
    std::optional<QString> token;
    const char *route;
};

class SplashChoice : public EntryTest, public ::testing::WithParamInterface<TokenRow>
{};

// Each row opens the splash page once, looks at 50 ms while the 1000 ms delay still runs, then
// waits up to 5 seconds for the page to leave by itself.
TEST_P(SplashChoice, LeadsByTheStoredTokenWithoutAServerCall)
{
    if (GetParam().token)
        setMyStorage(QStringLiteral("token"), *GetParam().token);
    SplashController::setDelay(1000ms); // long, so a busy machine still looks before its end
    // Cleared before the page opens, so the count of zero at the end covers everything the splash
    // page did.
    server.clearRequests();
    navigator.replaceAll(QStringLiteral("/splash"));
    QTest::qWait(50);
    EXPECT_EQ(currentRoute(), "/splash"); // not before the delay is over
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() != "/splash"; }, 5000));
    EXPECT_EQ(currentRoute(), QString::fromLatin1(GetParam().route));
    // The last navigation must be a replace; with the depth of 1 below, this shows that the splash
    // page is not left underneath to go back to.
    EXPECT_EQ(navigations().back(), "replace " + std::string(GetParam().route));
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Tokens, SplashChoice,
    ::testing::Values(TokenRow{"Absent", std::nullopt, "/walkthrough"},
                      TokenRow{"Blanks", QStringLiteral("   "), "/walkthrough"},
                      TokenRow{"Stored", QStringLiteral("a.b.c"), "/dashboard"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EntryTest, UnknownRouteShowsTheSplashPageWhichDecidesAgain)
{
    SplashController::setDelay(50ms);
    navigator.replaceAll(QStringLiteral("/no-such-page"));
    // Read straight after replaceAll with no wait between, while the 50 ms delay still holds the
    // page. No token was stored, hence the walkthrough next.
    EXPECT_EQ(currentRoute(), "/splash");
    EXPECT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/walkthrough"; }, 2000));
}

// Start-up reads the token behind the splash page; the page decides only once it is known.
TEST_F(EntryTest, SplashWaitsForTheTokenReadThenLeadsByIt)
{
    auto service = std::make_shared<HeldSecretStore>();
    // Written straight into the inner store, so the token is there to be found while reads through
    // the held store stay unanswered.
    ASSERT_TRUE(waitForTask(service->kept.write(QStringLiteral("token"), QStringLiteral("a.b.c"))));
    store.reopenWith(service);
    // The read must be under way before the page opens; otherwise the page would not have a
    // pending token to wait for.
    startTokenRead();
    SplashController::setDelay(20ms);
    navigator.replaceAll(QStringLiteral("/splash"));
    // 150 ms is far past the 20 ms delay, so only the open read can still hold the page.
    waitPastTimers(150ms);
    EXPECT_EQ(currentRoute(), "/splash"); // the delay is over, the read is not

    service->answer(SecretStore::Outcome::Found);
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() != "/splash"; }, 2000));
    EXPECT_EQ(currentRoute(), "/dashboard");
    EXPECT_EQ(navigator.depth(), 1);
}

TEST_F(EntryTest, SplashGoesOnSignedOutWhenTheTokenReadNeverAnswers)
{
    // Nothing ever calls answer() on this store, so the read stays open and only the patience of
    // 200 ms can end the wait.
    store.reopenWith(std::make_shared<HeldSecretStore>());
    startTokenRead();
    SplashController::setDelay(20ms);
    SplashController::setTokenPatience(200ms);
    navigator.replaceAll(QStringLiteral("/splash"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() != "/splash"; }, 3000));
    EXPECT_EQ(currentRoute(), "/walkthrough");
}

// The app decodes the logo ahead and hands it over through its image provider; without the
// provider the page reads the picture itself. The same picture either way.
TEST_F(EntryTest, TheSplashLogoIsTheSamePictureWithOrWithoutItsProvider)
{
    // Opens a new splash page on each call, because the second look needs a page built after the
    // provider is installed. Gives null when there is no page or no item named "logo".
    const auto shownLogo = [this]() -> QQuickItem * {
        navigator.replaceAll(QStringLiteral("/splash"));
        QQuickItem *page = navigator.currentPage();
        return page ? page->findChild<QQuickItem *>(QStringLiteral("logo")) : nullptr;
    };
    QQuickItem *logo = shownLogo();
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->property("source").toUrl().toString().endsWith(QStringLiteral("/logo.png")));
    const int ready = 1; // Image.Ready
    ASSERT_TRUE(QTest::qWaitFor([&] { return logo->property("status").toInt() == ready; }, 2000));
    // Copied out as plain numbers, since the next shownLogo() call replaces the page this item
    // belongs to.
    const QSizeF fromFile(logo->implicitWidth(), logo->implicitHeight());

    // The picture is preloaded and the provider installed before the page is opened again, so that
    // the page finds both at once.
    splashLogo::preload(false);
    splashLogo::installIn(engine);
    logo = shownLogo();
    ASSERT_TRUE(logo);
    // An address's host, the provider's name, reads in lower case.
    EXPECT_EQ(logo->property("source").toUrl().toString().toStdString(),
              "image://splashlogo/light");
    // Unlike the first look, there is no wait here: a picture that still had to load would fail.
    EXPECT_EQ(logo->property("status").toInt(), ready); // there for the page's first frame
    EXPECT_EQ(QSizeF(logo->implicitWidth(), logo->implicitHeight()), fromFile);
    EXPECT_EQ(fromFile, QSizeF(600, 160));
}

class Walkthrough : public EntryTest
{
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use walk without
    // checking it for null.
    void SetUp() override
    {
        EntryTest::SetUp();
        // Set to something other than idle before the page opens, so the idle state seen later
        // proves that opening it resets the button.
        global->setButtonState("success");
        walk = open<WalkthroughController>(QStringLiteral("/walkthrough"));
        ASSERT_TRUE(walk);
    }
    WalkthroughController *walk = nullptr;
};

TEST_F(Walkthrough, OpensOnTheFirstSlideWithItsDotAndAnIdleButton)
{
    EXPECT_EQ(walk->currentPage(), 0);
    EXPECT_EQ(walk->buildDotIndicator(), (QVariantList{true, false, false}));
    EXPECT_EQ(buttonState(), "idle");
    const QVariantList slides = walk->slides();
    ASSERT_EQ(slides.size(), 3);
    EXPECT_EQ(slides[0].toMap().value("title"), QVariant("Very User \nfriendly"));
    EXPECT_EQ(slides[1].toMap().value("title"), QVariant("Monthly report \n on hand"));
    EXPECT_EQ(slides[2].toMap().value("title"), QVariant("Management made easy"));
}

TEST_F(Walkthrough, ForwardToTheLastSlideAndBackSwapsArrowAndGetStarted)
{
    // Two steps lead from slide 0 through 1 to 2, the last of the three; a third call must leave
    // the index at 2.
    walk->next();
    EXPECT_FALSE(walk->isLastPage());
    walk->next();
    EXPECT_TRUE(walk->isLastPage());
    EXPECT_EQ(walk->buildDotIndicator(), (QVariantList{false, false, true}));
    walk->next(); // nothing after the last
    EXPECT_EQ(walk->currentPage(), 2);
    walk->setCurrentPage(1);
    EXPECT_FALSE(walk->isLastPage());
    EXPECT_EQ(walk->buildDotIndicator(), (QVariantList{false, true, false}));
}

TEST_F(Walkthrough, TheForwardButtonIsAWhiteArrowOnTheButtonColour)
{
    QQuickItem *page = navigator.currentPage();
    ASSERT_TRUE(page);
    auto *arrow = page->findChild<QQuickItem *>(QStringLiteral("forwardArrow"));
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->width(), 50.0); // radius 25
    // The icon is a grouped property, and its dotted path is resolved by QQmlProperty, not by
    // QObject::property.
    EXPECT_TRUE(QQmlProperty::read(arrow, QStringLiteral("icon.source"))
                    .toUrl()
                    .toString()
                    .endsWith(QStringLiteral("arrowForward.svg")));
    EXPECT_EQ(QQmlProperty::read(arrow, QStringLiteral("icon.color")).value<QColor>(),
              QColor(Qt::white));
    auto *background = arrow->property("background").value<QQuickItem *>();
    ASSERT_TRUE(background);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(0x21, 0x96, 0xF3));
}

TEST_F(Walkthrough, GetStartedReplacesTheSlidesByTheSignInPage)
{
    walk->setCurrentPage(2);
    walk->getStarted();
    EXPECT_EQ(currentRoute(), "/login");
    EXPECT_EQ(navigator.depth(), 1);
    // The depth is 1, so there are no slides to return to and back() reports false.
    EXPECT_FALSE(navigator.back());
}

} // namespace
