#include "cartPageFixture.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/modules/shopping/controllers/shoppingController.h"
#include "shoppingRecords.h"
#include "support/taskWait.h"

#include <QQmlComponent>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest/QTest>

using namespace std::chrono_literals;

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

void CartPageTest::SetUp()
{
    waitForTask(setupDefaultStorage());
    setMyStorage(QStringLiteral("token"),
                 QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiIxIn0.c2ln"));
    BasicApiProvider::setTransferTimeout(2s);
    global = new GlobalController(std::make_unique<SteadyConnection>());
    registry.put(global);
    registry.lazyPut<ShoppingController>();
    host.stock = {stockUnit("u1", "356789"), stockUnit("u2", "356790")};

    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent shell(&engine);
    shell.setData("import QtQuick\nimport QtQuick.Controls\nimport Kovanta\n"
                  "ApplicationWindow { width: 900; height: 700; visible: true\n"
                  "  AppStack { anchors.fill: parent } }",
                  QUrl());
    window.reset(qobject_cast<QQuickWindow *>(shell.create()));
    ASSERT_TRUE(window) << shell.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
}

void CartPageTest::TearDown()
{
    window.reset();
    BasicApiProvider::setTransferTimeout(60s);
}

void CartPageTest::openCart()
{
    host.myFormTab1(QStringLiteral("NEW"));
    ASSERT_TRUE(waitFor([this] { return item(QStringLiteral("skuHelp")) != nullptr; }, 3000));
    ASSERT_NE(shop(), nullptr);
}

ShoppingController *CartPageTest::shop() const
{
    return host.cartPage();
}

QQuickItem *CartPageTest::item(const QString &name) const
{
    QQuickItem *root = window->contentItem();
    if (root->parentItem()) // the popups' overlay is the content item's sibling
        root = root->parentItem();
    return findItem(root, name);
}

void CartPageTest::click(QQuickItem *target)
{
    ASSERT_NE(target, nullptr);
    QTest::qWait(30); // positioners lay out new items on the next frame
    const auto centre = [target] {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    };
    // A drawer slides in: wait until the control is on the window.
    QTest::qWaitFor([&] { return QRectF(QPointF(), window->size()).contains(centre()); }, 2000);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre().toPoint());
}

void CartPageTest::type(const char *field, const char *text)
{
    QQuickItem *input = item(QString::fromLatin1(field));
    ASSERT_NE(input, nullptr) << field;
    input->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Backspace);
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window.get(), *c);
}

void CartPageTest::addItem(const char *sku, const char *price, const char *discount, bool hideSku)
{
    type("skuHelp", sku);
    type("sellingPrice", price);
    if (discount)
        type("discount", discount);
    if (hideSku)
        click("hideSku");
    click("addToCart");
}

bool CartPageTest::waitFor(const std::function<bool()> &condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}
