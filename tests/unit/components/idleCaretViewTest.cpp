// A caret left in a field, offscreen: it blinks (the window draws), stops blinking once no
// input came for the idle time (the window draws nothing more), and blinks again after a key.
#include "app/theme/idleCaret.h"
#include "support/frameWait.h"
#include "support/viewHarness.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {

using namespace std::chrono_literals;

TEST(IdleCaret, AFieldLeftWithTheCaretStopsDrawingAndAKeyWakesIt)
{
    const int platformFlashMs = QGuiApplication::styleHints()->cursorFlashTime();
    ASSERT_GT(platformFlashMs, 0) << "the platform's caret blinks";
    ViewHarness view;
    QQmlComponent component(&view.engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n"
                      "ApplicationWindow { width: 400; height: 300; visible: true\n"
                      "  property alias field: field\n"
                      "  TextField { id: field; width: 300 } }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->requestActivate();
    auto *field = window->property("field").value<QQuickItem *>();
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 3000));
    EXPECT_GT(framesAtRest(window.get()), 1) << "the caret blinks";

    {
        IdleCaret caret(400ms);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !caret.blinking(); }, 5000));
        EXPECT_LE(framesAtRest(window.get()), 1) << "left alone";

        QTest::keyClick(window.get(), Qt::Key_A);
        EXPECT_EQ(field->property("text").toString(), QStringLiteral("a"));
        EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), platformFlashMs)
            << "a key makes it blink again";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !caret.blinking(); }, 5000));
    }
    EXPECT_EQ(QGuiApplication::styleHints()->cursorFlashTime(), platformFlashMs)
        << "the platform's blink is back once it goes";
    EXPECT_EQ(view.warnings(), std::vector<std::string>{});
}

} // namespace
