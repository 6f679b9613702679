#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/banners/banners.h"
#include "manualTimerSource.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

QObject *child(QObject *root, const char *name)
{
    return root->findChild<QObject *>(QString::fromLatin1(name));
}

TEST(BannerStrip, ShowsTheServiceBannerAsPlainTextWithItsButton)
{
    BannerService service;
    auto source = std::make_unique<ManualTimerSource>();
    ManualTimerSource *timers = source.get();
    service.setTimerSource(std::move(source));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import Kovanta\nBannerStrip { width: 600 }", QUrl());
    std::unique_ptr<QObject> strip(component.create());
    ASSERT_TRUE(strip) << component.errorString().toStdString();
    EXPECT_FALSE(strip->property("visible").toBool());

    myMaterialRetryBanner(QStringLiteral("<b>Data Loading Error1!</b>"));
    timers->advanceTo(500);

    QObject *text = child(strip.get(), "bannerText");
    QObject *action = child(strip.get(), "bannerAction");
    ASSERT_TRUE(text && action);
    EXPECT_TRUE(strip->property("visible").toBool());
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("<b>Data Loading Error1!</b>"));
    EXPECT_EQ(text->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(action->property("text").toString(), QStringLiteral("Retry"));

    QMetaObject::invokeMethod(action, "clicked");
    EXPECT_FALSE(service.isVisible());
    EXPECT_FALSE(strip->property("visible").toBool());
}

} // namespace
