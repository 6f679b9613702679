/*
 * Runs the dashboard's QML in a real window on top of the menu fixture and offers helpers to open
 * it, find items by object name and press them. SetUp puts a message handler in place that
 * collects warnings naming the dashboard's files; TearDown takes the window down first and then
 * expects that list to be empty. show and startWithKeptSignIn both call openWindow, which creates
 * the page stack, before they send the navigator to the dashboard.
 */
#include "dashboardViewFixture.h"

#include "app/lockedFiles/storage/sessionHooks.h"
#include "app/lockedFiles/utils/pageIncubation.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "support/frameWait.h"

#include <QQmlComponent>

namespace {

// Kept at file level because a Qt message handler is a plain function and cannot carry a pointer
// to the fixture.
std::vector<std::string> dashboardWarnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The file may be named in the context or in the message text, and context.file can be null,
    // so both are joined before the search.
    const QString where = QString::fromUtf8(context.file ? context.file : "") + message;
    if (type != QtDebugMsg && type != QtInfoMsg &&
        where.contains(QLatin1String("modules/dashboard/")))
        dashboardWarnings.push_back(message.toStdString());
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

void DashboardView::SetUp()
{
    DashboardTest::SetUp();
    registry.lazyPut<HomePageController>();
    dashboardWarnings.clear();
    previousHandler = qInstallMessageHandler(recordWarnings);
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    pageIncubation::installIn(engine);
}

void DashboardView::TearDown()
{
    setSessionHooks(nullptr);
    window.reset();
    root.reset();
    // Restored after the window and the items are gone, so warnings raised while they are
    // destroyed still count.
    qInstallMessageHandler(previousHandler);
    EXPECT_EQ(dashboardWarnings, std::vector<std::string>{});
    DashboardTest::TearDown();
}

void DashboardView::show(qreal width, ordered_json pageControls)
{
    signIn(std::move(pageControls));
    openWindow(width);
    ASSERT_TRUE(navigator.replaceAll(QStringLiteral("/dashboard")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("appBar") != nullptr; }, 3000));
    ASSERT_TRUE(waitForFrame(window.get())); // layouts settle
}

void DashboardView::startWithKeptSignIn(qreal width)
{
    openWindow(width);
    // The token must be stored before fetchInitData, which signs in with it.
    setMyStorage(QStringLiteral("token"), tokenFor("65e6f0a1b2c3d4e5f6a7b907"));
    answerStartUp(ordered_json::object(), ordered_json::object(), recordFixture("businessInfo"));
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
    ASSERT_TRUE(navigator.replace(QStringLiteral("/dashboard"), {}, 1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find("appBar") != nullptr; }, 3000));
    ASSERT_TRUE(waitForFrame(window.get()));
}

void DashboardView::openWindow(qreal width)
{
    widths.setWindowWidth(width);
    window = std::make_unique<QQuickWindow>();
    window->resize(int(width), 700);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kovanta\n"
                      "Item { anchors.fill: parent\n"
                      "  AppStack { anchors.fill: parent } }",
                      QUrl());
    root.reset(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // This sets the visual parent, not the owner: root keeps the item alive, so TearDown resets it
    // separately.
    root->setParentItem(window->contentItem());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

QQuickItem *DashboardView::find(const char *name, QQuickItem *from) const
{
    QQuickItem *start = from ? from : navigator.currentPage();
    if (!start)
        return nullptr;
    // Depth first: the first match in child order wins, so names used twice need a narrower
    // `from`.
    for (QQuickItem *child : start->childItems()) {
        if (child->objectName() == QLatin1String(name))
            return child;
        if (QQuickItem *found = find(name, child))
            return found;
    }
    return nullptr;
}

bool DashboardView::shown(const char *name) const
{
    QQuickItem *item = find(name);
    return item && item->isVisible();
}

bool DashboardView::opened(const char *name) const
{
    QQuickItem *item = find(name);
    return item && item->property("opened").toBool();
}

void DashboardView::click(const char *name)
{
    QQuickItem *item = find(name);
    ASSERT_TRUE(item) << name;
    // Invokes the signal by name without a mouse event, so the item's position plays no part.
    ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked")) << name;
}
