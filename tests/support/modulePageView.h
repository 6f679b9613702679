#pragma once

// The app's module pages on its page stack in a real window (offscreen), with the real
// navigator and form page, for a signed-in fixture whose controllers drive them:
//
//     class StockViewTest : public StockTest, protected ModulePageView
//     {
//         StockViewTest() : ModulePageView(registry) {}
//         void SetUp() override { StockTest::SetUp(); showWindow(1000, 700); }
//         void TearDown() override { view.closeWindow(); StockTest::TearDown(); expectNoWarnings();
//         }
//     };
//     ASSERT_TRUE(push("currentStock/views/CurrentStockView.qml", stock));

#include "app/routes/navigator.h"
#include "support/viewHarness.h"

class MainBinding;
class QObject;

class ModulePageView
{
protected:
    explicit ModulePageView(MainBinding &registry);

    // The real navigator instead of the recorded form page, the common area, and the window
    // open; fails the test when it could not open.
    void showWindow(int width, int height);
    // Pushes a module's page ("stock/views/StockView.qml") with its controller.
    bool push(const char *file, QObject *controller);
    // A failure for any QML warning while the window was up (after the fixture's tear-down).
    void expectNoWarnings() const;

    Navigator navigator;
    ViewHarness view;

private:
    MainBinding &m_registry;
};
