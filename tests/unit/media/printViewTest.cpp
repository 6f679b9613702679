#include "mediaFixture.h"
#include "pdfFixture.h"

#include "app/dynamicFiles/print/controllers/printController.h"
#include "app/routes/navigator.h"
#include "support/viewHarness.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {
// A page stack that makes only the print page for real and counts the steps back.
const char *fakeStack = R"(
import QtQuick
Item {
    id: stack
    property int backs: 0
    function openPage(operation, url, properties, durationMs) {
        if (url.toString().indexOf("PrintView") < 0)
            return Qt.createQmlObject("import QtQuick; Item {}", stack)
        var component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.warn(component.errorString())
            return null
        }
        var made = component.createObject(stack, properties)
        made.width = 800
        made.height = 900
        return made
    }
    function goBack() { backs += 1; return true }
}
)";

// Searches object children and, for items a Repeater made (no object parent), the visual ones.
QObject *findNamed(QObject *root, const char *name)
{
    const QString wanted = QString::fromLatin1(name);
    if (QObject *found = root->findChild<QObject *>(wanted))
        return found;
    for (QQuickItem *item : root->findChildren<QQuickItem *>()) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == wanted)
                return child;
            if (QObject *found = child->findChild<QObject *>(wanted))
                return found;
        }
    }
    return nullptr;
}

// Image states of every picture under item (visual tree): the rendered PDF pages.
void collectImageStates(QQuickItem *item, std::vector<int> &states)
{
    if (item->inherits("QQuickImageBase"))
        states.push_back(item->property("status").toInt());
    for (QQuickItem *child : item->childItems())
        collectImageStates(child, states);
}

// A page is rendered on a worker thread; closing the document under it crashes QtPdf 6.4, so
// the test ends only once some page picture is ready and none is still loading.
bool pagesRendered(QQuickItem *page)
{
    std::vector<int> states;
    collectImageStates(page, states);
    constexpr int ready = 1;
    constexpr int loading = 2;
    return std::count(states.begin(), states.end(), ready) > 0 &&
           std::count(states.begin(), states.end(), loading) == 0;
}

bool isVisible(QObject *root, const char *name)
{
    QObject *found = findNamed(root, name);
    EXPECT_TRUE(found) << name;
    return found && found->property("visible").toBool();
}
} // namespace

class PrintViewTest : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        registry.lazyPut<PrintController>();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(fakeStack, QUrl());
        stack.reset(qobject_cast<QQuickItem *>(component.create()));
        ASSERT_TRUE(stack) << component.errorString().toStdString();
        stack->setParentItem(window.contentItem());
        navigator.attachStack(stack.get());
        window.resize(800, 900);
        window.show();
    }

    QQmlEngine engine;
    QQuickWindow window;
    Navigator navigator{&registry};
    std::unique_ptr<QQuickItem> stack;
};

TEST_F(PrintViewTest, ShowsThePdfFromTheServer)
{
    server.answer("share/getPdf", ScriptedAnswer::fromJson(pdfAnswer(onePagePdf())));

    ASSERT_TRUE(navigator.push(
        "/print", {{"selectedId", "65f0a1"}, {"selectedType", "sale_invoice"}, {"useEmail", ""}}));
    QQuickItem *page = navigator.currentPage();
    ASSERT_TRUE(page);

    QObject *document = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (document = findNamed(page, "pdfDocument")); }, 5000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return document->property("pageCount").toInt() == 1; }, 5000));
    EXPECT_FALSE(isVisible(page, "printSpinner"));
    EXPECT_TRUE(isVisible(page, "headerButton"));
    EXPECT_TRUE(isVisible(page, "originalCopyAction"));
    // The title is shown as written, its "&" no shortcut mark.
    QObject *title = findNamed(page, "printTitleText");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Print & Share"));
    EXPECT_TRUE(isVisible(page, "printTitleText"));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pagesRendered(page); }, 10000));
}

TEST_F(PrintViewTest, WithoutArgumentsGoesBackAndSendsNothing)
{
    ASSERT_TRUE(navigator.push("/print"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->property("backs").toInt() == 1; }, 2000));
    QTest::qWait(100); // room for a request that must not come
    EXPECT_EQ(server.requestCount(), 0u);
}

namespace {
// Print & Share on the app's own page stack, opened over another page.
class PrintPageKeys : public MediaTest
{
protected:
    void SetUp() override
    {
        MediaTest::SetUp();
        registry.lazyPut<PrintController>();
        ASSERT_TRUE(view.open(800, 900)) << view.error().toStdString();
        under.setData("import QtQuick\nItem { objectName: \"pageUnder\" }", QUrl());
        ASSERT_TRUE(view.pushPage(QVariant::fromValue(&under), {}));
    }

    Navigator navigator{&registry};
    ViewHarness view;
    QQmlComponent under{&view.engine};
};

// The page takes the focus as it opens and gives it to Print once the document came, so
// that Enter prints; Escape leads back to the page it was opened from.
TEST_F(PrintPageKeys, PrintTakesTheFocusAndEscapeLeadsBack)
{
    server.answer("share/getPdf", ScriptedAnswer::fromJson(pdfAnswer(onePagePdf())).after(200ms));
    ASSERT_TRUE(navigator.push(
        "/print", {{"selectedId", "65f0a1"}, {"selectedType", "sale_invoice"}, {"useEmail", ""}}));
    QQuickItem *page = navigator.currentPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(view.waitFor([&] { return view.window()->activeFocusItem() == page; }, 2000))
        << "the page holds the focus while the document loads";
    ASSERT_TRUE(view.waitFor(
        [&] {
            QQuickItem *focused = view.window()->activeFocusItem();
            return focused && focused->objectName() == QLatin1String("printAction");
        },
        5000))
        << "Print takes the focus once the document came";
    QTest::keyClick(view.window(), Qt::Key_Escape);
    ASSERT_TRUE(view.waitFor(QStringLiteral("pageUnder")));
    EXPECT_EQ(view.item(QStringLiteral("printTitle")), nullptr);
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}
} // namespace
