// The home page loaded for real, offscreen: skeleton, cards, chart and grid layout. Any QML
// warning while it lives fails the test.
#include "homeFixture.h"

#include "app/theme/appResponsiveWidget.h"

#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <memory>
#include <mutex>

// Pulls in the statically linked QML module; without a reference to its plugin the linker may
// leave it out and the page could not be loaded.
Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// Qt may call a message handler from any thread, so the list pointer is read and changed under
// this lock.
std::mutex warningsMutex;
// Points at the running test's list from SetUp() to TearDown() and is null otherwise. It lives at
// file scope because a message handler is a plain function that cannot hold the fixture.
QStringList *recordedWarnings = nullptr;
QtMessageHandler previousHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        std::lock_guard lock(warningsMutex);
        if (recordedWarnings)
            recordedWarnings->append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// The visual items under item whose objectName is name, in visual order.
void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // A match is added before its own children are searched, so nested items of the same name are
    // found too, the outer one first.
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        collectNamed(child, name, found);
    }
}

class HomeView : public HomeTest
{
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        {
            std::lock_guard lock(warningsMutex);
            recordedWarnings = &warnings;
        }
        previousHandler = qInstallMessageHandler(recordWarning);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // A QML warning can reach the list twice, through this signal and through the message
        // handler; only whether the list is empty matters.
        QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                         [this](const QList<QQmlError> &errors) {
                             for (const QQmlError &error : errors)
                                 warnings.append(error.toString());
                         });
        window.resize(1024, 900);
        window.show();
    }

    void TearDown() override
    {
        // The page goes while messages are still recorded, and the wait gives pending events a
        // turn, so warnings from its destruction count too. Only then is the earlier handler put
        // back and the list read.
        view.reset();
        QTest::qWait(0);
        qInstallMessageHandler(previousHandler);
        {
            std::lock_guard lock(warningsMutex);
            recordedWarnings = nullptr;
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        HomeTest::TearDown();
    }

    // The page as the navigator opens it: with its controller, in the window.
    void openPage(HomePageController *home)
    {
        QQmlComponent component(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/homePage/views/"
                                         "HomePageView.qml")));
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        // The controller is set during creation, so the page has it by the time it completes and
        // can start its fetch. It may be null. A failed check here leaves only this method, which
        // is why the callers check view again.
        view.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(home)}})));
        ASSERT_TRUE(view) << component.errorString().toStdString();
        // The size is copied once and does not follow the window, so tests resize the window
        // before opening the page.
        view->setParentItem(window.contentItem());
        view->setSize(window.contentItem()->size());
    }

    QQuickItem *named(const char *name)
    {
        QList<QQuickItem *> found;
        collectNamed(view.get(), QString::fromLatin1(name), found);
        // The first match, or null when nothing has that name.
        return found.value(0);
    }

    // "title: value" of each card as drawn, in grid order.
    std::vector<std::string> shownCards()
    {
        QList<QQuickItem *> cards;
        collectNamed(view.get(), QStringLiteral("analyticInfoCard"), cards);
        std::vector<std::string> texts;
        for (QQuickItem *card : cards) {
            QList<QQuickItem *> title, value;
            collectNamed(card, QStringLiteral("analyticTitle"), title);
            collectNamed(card, QStringLiteral("analyticValue"), value);
            // A card without exactly one title and one value is left out, so a broken card shows
            // as a shorter list instead of a crash.
            if (title.size() == 1 && value.size() == 1)
                texts.push_back((title[0]->property("text").toString() + QStringLiteral(": ") +
                                 value[0]->property("text").toString())
                                    .toStdString());
        }
        return texts;
    }

    QList<QQuickItem *> cardItems()
    {
        QList<QQuickItem *> cards;
        collectNamed(view.get(), QStringLiteral("analyticInfoCard"), cards);
        return cards;
    }

    // Members are destroyed from the last to the first: the page before the window and engine it
    // lives in, and this list last, as the engine's warnings go into it.
    QStringList warnings;
    AppResponsiveWidget widths;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(HomeView, ShowsTheSkeletonThenTheCardsAndTheChart)
{
    widths.setWindowWidth(1024);
    loadBusiness(250);
    // Raised here so that the check after openPage() proves the page lowered it.
    global->setIsProcessing(true);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(
                      figuresAnswer(1234567.5, 12, 3, weekGraph({5, 1, 0, 2, 0, 3, 0, 4})))
                      .after(300ms));
    HomePageController *home = homeController();
    openPage(home);
    ASSERT_TRUE(view);

    EXPECT_FALSE(global->isProcessing()); // the page released the app-wide busy flag
    EXPECT_TRUE(named("homeSkeleton")->isVisible());
    EXPECT_FALSE(named("homeFigures")->isVisible());
    ASSERT_TRUE(server.waitForRequests(1)); // the page started the fetch itself

    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));
    EXPECT_FALSE(named("homeSkeleton")->isVisible());
    EXPECT_EQ(shownCards(),
              (std::vector<std::string>{"Today's Collection: \u20B912,34,567.50",
                                        "Temp Purchase: 12", "Half Saved: 3", "SMS Balance: 250"}));
    QQuickItem *chart = named("collectionsChart");
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_GT(chart->height(), 300);
    // Eight days were sent, from 4 March with a count of 5, but the chart leaves out the first:
    // seven labels start at 05-Mar and the 5 is missing from the values.
    EXPECT_EQ(chart->property("labels").toStringList(),
              (QStringList{"05-Mar", "06-Mar", "07-Mar", "08-Mar", "09-Mar", "10-Mar", "11-Mar"}));
    EXPECT_EQ(chart->property("values").toList(),
              (QVariantList{1.0, 0.0, 2.0, 0.0, 3.0, 0.0, 4.0}));
    // The counts read on the right axis, in whole steps; the left side has no labels.
    const QJSValue series = engine.newQObject(chart)
                                .property(QStringLiteral("series"))
                                .callWithInstance(engine.newQObject(chart), {0});
    ASSERT_TRUE(series.toQObject());
    EXPECT_FALSE(series.property(QStringLiteral("axisY")).toQObject());
    QObject *axis = series.property(QStringLiteral("axisYRight")).toQObject();
    ASSERT_TRUE(axis);
    EXPECT_TRUE(axis->property("labelsVisible").toBool());
    EXPECT_TRUE(axis->property("visible").toBool());
    EXPECT_EQ(axis->property("alignment").value<Qt::Alignment>(), Qt::AlignRight);
    // The top is the largest count shown, 4, and not the left-out 5. Five ticks from 0 to 4 put
    // the labels one apart.
    EXPECT_EQ(axis->property("max").toDouble(), 4.0);
    EXPECT_EQ(axis->property("tickCount").toInt(), 5);
    QTest::qWait(200); // the bars' animation runs without a warning
    EXPECT_EQ(server.requestCount(), 1u);
}

// The graph holds one day only, and the first day is not drawn, so its 9 gives no bar and the
// chart item exists but stays hidden.
TEST_F(HomeView, WithoutCountsTheChartCardShowsOnlyItsTitle)
{
    widths.setWindowWidth(1024);
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(0.0, 0, 0, weekGraph({9}))));
    HomePageController *home = homeController();
    openPage(home);
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));

    EXPECT_EQ(shownCards()[0], "Today's Collection: \u20B90.00");
    QQuickItem *chart = named("collectionsChart");
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->isVisible());
}

TEST_F(HomeView, ChoosingHomeAgainShowsTheSkeletonThenTheNewFigures)
{
    widths.setWindowWidth(1024);
    loadBusiness(250);
    // The queued answers serve the two fetches in turn. The 300 ms on the second leaves time to
    // see the skeleton come back.
    server.answerOnce("custom/dashboardData",
                      ScriptedAnswer::fromJson(figuresAnswer(10.0, 1, 1, weekGraph({0, 1}))));
    server.answerOnce(
        "custom/dashboardData",
        ScriptedAnswer::fromJson(figuresAnswer(20.0, 2, 2, weekGraph({0, 2}))).after(300ms));
    HomePageController *home = homeController();
    openPage(home);
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));

    QMetaObject::invokeMethod(home, "fetchDataTab1"); // as the dashboard calls it
    // Called by name through the meta-object; on the same thread it runs before returning, so the
    // skeleton is checked with no wait between.
    EXPECT_TRUE(named("homeSkeleton")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));
    EXPECT_EQ(shownCards()[0], "Today's Collection: \u20B920.00");
    EXPECT_EQ(shownCards()[1], "Temp Purchase: 2");
}

struct GridRow
{
    const char *name;
    qreal windowWidth;
    int cardsInFirstRow;
    double aspectRatio;
};

// Rows print as their names in failure messages.
void PrintTo(const GridRow &row, std::ostream *out)
{
    *out << row.name;
}

class HomeGrid : public HomeView, public ::testing::WithParamInterface<GridRow>
{};

TEST_P(HomeGrid, LaysTheCardsOutByTheWindowWidth)
{
    const GridRow &row = GetParam();
    // Two widths have to agree: the one AppResponsiveWidget holds and that of the real window,
    // which the page's size is taken from.
    widths.setWindowWidth(row.windowWidth);
    window.resize(int(row.windowWidth), 900);
    loadBusiness(250);
    server.answer("custom/dashboardData",
                  ScriptedAnswer::fromJson(figuresAnswer(1.0, 1, 1, weekGraph({}))));
    openPage(homeController());
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));

    const QList<QQuickItem *> cards = cardItems();
    ASSERT_EQ(cards.size(), 4);
    int firstRow = 0;
    for (QQuickItem *card : cards)
        firstRow += card->y() == cards[0]->y() ? 1 : 0;
    EXPECT_EQ(firstRow, row.cardsInFirstRow);
    EXPECT_NEAR(cards[0]->width() / cards[0]->height(), row.aspectRatio, 1e-9);
    // Each table row has at least two cards in the first row, so the second card stands to the
    // right of the first with the gap of 16 between them.
    EXPECT_NEAR(cards[1]->x() - (cards[0]->x() + cards[0]->width()), 16.0, 1e-9);
}

// Pairs of widths on both sides of a limit: 599 gives two columns and 600 four, 1399 keeps the
// shape at 1.5 and 1400 widens it to 2.1.
INSTANTIATE_TEST_SUITE_P(Widths, HomeGrid,
                         ::testing::Values(GridRow{"Narrow599", 599, 2, 1.5},
                                           GridRow{"Four600", 600, 4, 1.5},
                                           GridRow{"Shape1399", 1399, 4, 1.5},
                                           GridRow{"Wide1400", 1400, 4, 2.1}),
                         [](const auto &info) { return std::string(info.param.name); });

struct TextFitRow
{
    const char *name;
    qreal windowWidth;
    double allPayments;
    const char *payments;
};

// Rows print as their names in failure messages.
void PrintTo(const TextFitRow &row, std::ostream *out)
{
    *out << row.name;
}

class HomeCardTexts : public HomeView, public ::testing::WithParamInterface<TextFitRow>
{};

// Every figure and title is drawn whole inside its own box and its card, at a readable size,
// clear of the icon.
TEST_P(HomeCardTexts, ReadWholeInsideTheirBoxes)
{
    const TextFitRow &row = GetParam();
    widths.setWindowWidth(row.windowWidth);
    window.resize(int(row.windowWidth), 900);
    loadBusiness(12500);
    server.answer("custom/dashboardData", ScriptedAnswer::fromJson(figuresAnswer(
                                              row.allPayments, 1234, 56, weekGraph({}))));
    openPage(homeController());
    ASSERT_TRUE(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("homeFigures")->isVisible(); }, 3000));
    QTest::qWait(0); // layouts settle

    EXPECT_EQ(shownCards()[0], "Today's Collection: " + std::string(row.payments));
    const QList<QQuickItem *> cards = cardItems();
    ASSERT_EQ(cards.size(), 4);
    for (QQuickItem *card : cards) {
        QList<QQuickItem *> texts, badge;
        collectNamed(card, QStringLiteral("analyticValue"), texts);
        collectNamed(card, QStringLiteral("analyticTitle"), texts);
        collectNamed(card, QStringLiteral("analyticBadge"), badge);
        ASSERT_EQ(texts.size(), 2);
        ASSERT_EQ(badge.size(), 1);
        // The card less 8 on each side: 200 by 100 leaves the area from (8, 8) to (192, 92).
        // position() is relative to an item's parent, so these checks count on texts and badge
        // sitting directly in the card.
        const QRectF inside = QRectF(0, 0, card->width(), card->height()).adjusted(8, 8, -8, -8);
        const QRectF badgeBox(badge[0]->position(), badge[0]->size());
        for (QQuickItem *text : texts) {
            const std::string what = text->property("text").toString().toStdString();
            const QRectF box(text->position(), text->size());
            EXPECT_LE(text->property("contentWidth").toReal(), box.width() + 0.5) << what;
            EXPECT_LE(text->property("contentHeight").toReal(), box.height() + 0.5) << what;
            // A shortened text would fit its box as well, so fitting alone does not show that the
            // whole text is drawn.
            EXPECT_FALSE(text->property("truncated").toBool()) << what;
            // fontInfo tells the size really used, which can be smaller than the one asked for
            // when a text is shrunk to fit.
            EXPECT_GE(text->property("fontInfo")
                          .value<QJSValue>()
                          .property(QStringLiteral("pixelSize"))
                          .toInt(),
                      12)
                << what;
            EXPECT_TRUE(inside.contains(box)) << what;
            EXPECT_FALSE(box.intersects(badgeBox)) << what;
        }
    }
}

// A width of 700 falls in the four-column range and gives the narrowest cards of this table, 590
// gives two columns and 1280 four wider ones. 12345678.9 is the longest amount, drawn as
// 1,23,45,678.90 after the rupee sign.
INSTANTIATE_TEST_SUITE_P(
    Widths, HomeCardTexts,
    ::testing::Values(TextFitRow{"Narrow700", 700, 149999.0, "\u20B91,49,999.00"},
                      TextFitRow{"Narrow700Crore", 700, 12345678.9, "\u20B91,23,45,678.90"},
                      TextFitRow{"TwoColumns590", 590, 12345678.9, "\u20B91,23,45,678.90"},
                      TextFitRow{"Wide1280", 1280, 149999.0, "\u20B91,49,999.00"},
                      TextFitRow{"Wide1280Crore", 1280, 12345678.9, "\u20B91,23,45,678.90"}),
    [](const auto &info) { return std::string(info.param.name); });

// No start-up loading runs and no controller is set, so the page has nothing to fetch with. It
// must stay on its skeleton, without a QML warning from reading the missing controller.
TEST_F(HomeView, LoadsWithoutAControllerShowingTheSkeleton)
{
    openPage(nullptr);
    ASSERT_TRUE(view);
    EXPECT_TRUE(named("homeSkeleton")->isVisible());
    QTest::qWait(50); // room for a request that must not come
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
