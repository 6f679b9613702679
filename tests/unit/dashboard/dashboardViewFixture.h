#pragma once

#include "dashboardFixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The dashboard page for real: the shell's page stack in an offscreen window of the given
// width, signed in, the dashboard opened through the navigator. Warnings that name a file of
// the dashboard's views fail the test; the pages of other features shown inside it answer
// for themselves.
class DashboardView : public DashboardTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void show(qreal width, ordered_json pageControls = ordered_json::object());
    // A start with a kept sign-in: the stored token signs in behind the splash page, which
    // then fades over to the dashboard.
    void startWithKeptSignIn(qreal width);
    // The app's window at that width with its page stack, no page opened yet.
    void openWindow(qreal width);

    // The item of that name among the visual children of `from` (the open page by default).
    QQuickItem *find(const char *name, QQuickItem *from = nullptr) const;
    bool shown(const char *name) const;
    bool opened(const char *name) const;
    void click(const char *name);

    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;
    std::unique_ptr<QQuickWindow> window;
};
