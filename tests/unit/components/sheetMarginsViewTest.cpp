// The sheets and the confirmation dialog loaded for real, offscreen, at a narrow and a wide
// window: everything they draw keeps the app's page margin from their edges, and the dialog
// keeps it from the window's. Any QML warning fails the test.
#include "support/sessionDoubles.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

constexpr qreal pageMargin = 16;

struct SheetRow
{
    const char *name;
    const char *file; // under lockedFiles/widgets
    int windowWidth;
    bool dialog; // centred in the window instead of rising from the bottom edge
};

// Rows print as their names in failure messages.
void PrintTo(const SheetRow &row, std::ostream *out)
{
    *out << row.name;
}

// The visible controls, texts and pictures under item, each taken whole: a control's own
// decorations (shadows, ripples) may reach past its box.
void collectDrawn(QQuickItem *item, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || child->width() <= 0 || child->height() <= 0)
            continue;
        if (child->inherits("QQuickControl") || child->inherits("QQuickText") ||
            child->inherits("QQuickImage") || child->inherits("QQuickTextInput"))
            found.append(child);
        else
            collectDrawn(child, found);
    }
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

class SheetMargins : public ::testing::TestWithParam<SheetRow>
{
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QObject::connect(&engine, &QQmlEngine::warnings, &engine,
                         [this](const QList<QQmlError> &errors) {
                             for (const QQmlError &error : errors)
                                 warnings.append(error.toString());
                         });
        window.resize(GetParam().windowWidth, 800);
        window.show();
    }

    void TearDown() override
    {
        popup.reset();
        QTest::qWait(0);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }

    TemporaryLocalStore store;
    BannerRecorder banners;
    QStringList warnings;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> popup;
};

TEST_P(SheetMargins, KeepThePageMarginFromEveryEdge)
{
    const SheetRow &row = GetParam();
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/lockedFiles/"
                                                         "widgets/%1.qml")
                                              .arg(QLatin1String(row.file))));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    QVariantMap properties{
        {QStringLiteral("parent"), QVariant::fromValue<QObject *>(window.contentItem())}};
    if (row.dialog) {
        properties.insert(QStringLiteral("subText"), QStringLiteral("The record goes for good."));
        properties.insert(QStringLiteral("action"), QStringLiteral("Delete"));
    }
    popup.reset(component.createWithInitialProperties(properties));
    ASSERT_TRUE(popup) << component.errorString().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(popup.get(), "open"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->property("opened").toBool(); }, 3000));

    auto *content = popup->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(content && content->parentItem());
    const QRectF box = sceneRect(content->parentItem());
    const QRectF windowBox(0, 0, window.width(), window.height());
    if (row.dialog) {
        EXPECT_TRUE(
            windowBox.adjusted(pageMargin, pageMargin, -pageMargin, -pageMargin).contains(box))
            << "dialog at " << box.x() << "," << box.y() << " " << box.width() << "x"
            << box.height();
    } else {
        EXPECT_DOUBLE_EQ(box.width(), window.width()); // across the window
        EXPECT_NEAR(box.bottom(), window.height(), 0.5);
    }

    QList<QQuickItem *> drawn;
    collectDrawn(content, drawn);
    ASSERT_GE(drawn.size(), 3);
    const QRectF inside = box.adjusted(pageMargin, pageMargin, -pageMargin, -pageMargin);
    for (QQuickItem *item : drawn) {
        const QRectF itemBox = sceneRect(item);
        EXPECT_TRUE(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(itemBox))
            << item->metaObject()->className() << " '"
            << item->property("text").toString().toStdString() << "' at " << itemBox.x() - box.x()
            << "," << itemBox.y() - box.y() << " " << itemBox.width() << "x" << itemBox.height()
            << " in " << box.width() << "x" << box.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, SheetMargins,
    ::testing::Values(SheetRow{"ChangePassword700", "ChangePassword", 700, false},
                      SheetRow{"ChangePassword1280", "ChangePassword", 1280, false},
                      SheetRow{"MediaSheet700", "ShowBottomSheetForAddingData", 700, false},
                      SheetRow{"MediaSheet1280", "ShowBottomSheetForAddingData", 1280, false},
                      SheetRow{"Confirmation700", "ConfirmationDialog", 700, true},
                      SheetRow{"Confirmation1280", "ConfirmationDialog", 1280, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
