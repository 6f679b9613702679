#include "loginControlsFixture.h"

#include "app/dynamicFiles/commonArea/controllers/commonAreaController.h"
#include "app/routes/navigator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <mutex>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

// Every warning Qt reports while a view is up (QML errors come through here too).
std::mutex warningsMutex;
std::vector<std::string> warnings;
QtMessageHandler earlierHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::lock_guard lock(warningsMutex);
        warnings.push_back(message.toStdString());
    }
    if (earlierHandler)
        earlierHandler(type, context, message);
}

QQuickItem *findItem(QQuickItem *root, const QString &name, bool visibleOnly = true)
{
    if (!root || (visibleOnly && !root->isVisible()))
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name, visibleOnly))
            return found;
    }
    return nullptr;
}

// A staff login whose keys also read as an access level of that status: the page's first
// two list requests may then be answered in either order.
Json levelAndStaff(const std::string &id, const std::string &name, int status)
{
    const Json level = levelRecord(id, name, status);
    Json doc = staffRecord(id, "Staff of " + name, level);
    for (const auto &[key, value] : level.items())
        doc[key] = value;
    return doc;
}

// The login controls page in a real window, offscreen, with the app's page stack and form page.
class LoginControlsViewTest : public LoginControlsTest
{
protected:
    void SetUp() override
    {
        LoginControlsTest::SetUp();
        FormPages::install(nullptr); // the real navigator this time
        registry.lazyPut<CommonAreaController>();
        {
            std::lock_guard lock(warningsMutex);
            warnings.clear();
        }
        earlierHandler = qInstallMessageHandler(recordWarning);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent shell(&engine);
        shell.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                      "ApplicationWindow { width: 1000; height: 700; visible: true\n"
                      "  function pushPage(url, properties) {\n"
                      "    return stack.push(url, properties, StackView.Immediate) }\n"
                      "  AppStack { id: stack; objectName: \"stack\"; anchors.fill: parent }\n"
                      "  ConfirmationHost { anchors.fill: parent } }",
                      QUrl());
        window.reset(qobject_cast<QQuickWindow *>(shell.create()));
        ASSERT_TRUE(window) << shell.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        qInstallMessageHandler(earlierHandler);
        LoginControlsTest::TearDown();
        std::lock_guard lock(warningsMutex);
        EXPECT_EQ(warnings, std::vector<std::string>{}) << "QML warnings while the view was up";
    }

    void pushView()
    {
        const QVariant properties =
            QVariantMap{{QStringLiteral("controller"), QVariant::fromValue<QObject *>(page.get())}};
        QVariant pushed;
        QMetaObject::invokeMethod(
            window.get(), "pushPage", Q_RETURN_ARG(QVariant, pushed),
            Q_ARG(QVariant,
                  QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/modules/loginControls/views/"
                                      "LoginControlsView.qml"))),
            Q_ARG(QVariant, properties));
        ASSERT_TRUE(QTest::qWaitFor([this] { return item("tab1Area") != nullptr; }, 3000));
    }
    QQuickItem *item(const QString &name, bool visibleOnly = true) const
    {
        return findItem(window->contentItem(), name, visibleOnly);
    }
    QQuickItem *itemIn(const QString &parent, const QString &name, bool visibleOnly) const
    {
        return findItem(item(parent), name, visibleOnly);
    }
    void click(QQuickItem *target)
    {
        ASSERT_NE(target, nullptr);
        const QPointF centre =
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    bool waitFor(const QString &name)
    {
        return QTest::qWaitFor([&] { return item(name) != nullptr; }, 5000);
    }

    Navigator navigator{&registry};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(LoginControlsViewTest, ListsRowsAndOpensTheForms)
{
    server.answer("common/getAll", listAnswer({levelAndStaff("lv2", "Owner", 2),
                                               levelAndStaff("lv1", "Counter", 1)}));
    pushView();
    ASSERT_TRUE(waitFor(QStringLiteral("staffRow1")));
    EXPECT_EQ(server.requestsTo("common/getAll").size(), 2u);
    EXPECT_EQ(itemIn(QStringLiteral("staffRow0"), QStringLiteral("staffName"), true)
                  ->property("text")
                  .toString(),
              "Staff of Owner");
    EXPECT_EQ(itemIn(QStringLiteral("staffRow0"), QStringLiteral("levelName"), true)
                  ->property("text")
                  .toString(),
              "Owner");
    EXPECT_NE(item(QStringLiteral("filterButton")), nullptr);

    // The filter drawer offers "All" and the loaded levels.
    click(item(QStringLiteral("filterButton")));
    ASSERT_TRUE(waitFor(QStringLiteral("filter1AccessLevel")));
    // The levels may still be on their way when the drawer opens.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return item(QStringLiteral("filter1AccessLevel"))->property("count").toInt() == 3; },
        5000));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return !item(QStringLiteral("filter1AccessLevel")); }, 3000));

    // Administrator levels have no edit menu; custom ones do.
    click(item(QStringLiteral("tab2")));
    ASSERT_TRUE(waitFor(QStringLiteral("levelRow1")));
    EXPECT_EQ(page->selectedTab(), 1);
    EXPECT_EQ(itemIn(QStringLiteral("levelRow0"), QStringLiteral("editOptions"), true), nullptr);
    ASSERT_NE(itemIn(QStringLiteral("levelRow0"), QStringLiteral("editOptions"), false), nullptr);
    EXPECT_NE(itemIn(QStringLiteral("levelRow1"), QStringLiteral("editOptions"), true), nullptr);
    EXPECT_EQ(itemIn(QStringLiteral("levelRow0"), QStringLiteral("levelBadge"), true)
                  ->childItems()
                  .at(0)
                  ->property("text")
                  .toString(),
              "Administrator");

    // The page rights form draws its 24 badged tick boxes.
    click(itemIn(QStringLiteral("levelRow1"), QStringLiteral("editOptions"), true));
    ASSERT_TRUE(waitFor(QStringLiteral("pageAccessEntry")));
    click(item(QStringLiteral("pageAccessEntry")));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(),
              "Edit Page Access Controls");
    EXPECT_NE(item(QStringLiteral("loginControls"), false), nullptr);
    ASSERT_TRUE(navigator.back());

    // "Add New" on the levels tab opens the level form.
    ASSERT_TRUE(waitFor(QStringLiteral("addNewButton")));
    click(item(QStringLiteral("addNewButton")));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(), "New Access Level");
    EXPECT_NE(item(QStringLiteral("accessName")), nullptr);
    ASSERT_TRUE(navigator.back());

    // A staff login's edit button opens its form with the photo area and the tick boxes.
    ASSERT_TRUE(waitFor(QStringLiteral("tab1")));
    click(item(QStringLiteral("tab1")));
    ASSERT_TRUE(waitFor(QStringLiteral("staffRow1")));
    click(itemIn(QStringLiteral("staffRow1"), QStringLiteral("editButton"), true));
    ASSERT_TRUE(waitFor(QStringLiteral("saveButton")));
    EXPECT_EQ(item(QStringLiteral("pageTitle"))->property("text").toString(), "Edit Staff Info");
    EXPECT_NE(item(QStringLiteral("enablePassword")), nullptr);
    EXPECT_EQ(item(QStringLiteral("staffPassword")), nullptr) << "hidden until Change Password";
    click(item(QStringLiteral("enablePassword")));
    ASSERT_TRUE(waitFor(QStringLiteral("staffPassword")));
    EXPECT_NE(item(QStringLiteral("deleteButton")), nullptr);
}

} // namespace
