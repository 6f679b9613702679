#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/routes/navigator.h"
#include "fakePhoneVerifier.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

// The entry pages' surroundings: the app-wide controller (not started) and the entry
// controllers in a registry, the shell's page stack offscreen (it opens the splash page,
// whose timer is held back), a record of every opening, the banner queue, a temporary
// store, the loopback server, the fake verification service and the sign-out hooks.
class EntryTest : public ::testing::Test
{
protected:
    EntryTest();
    void SetUp() override;
    void TearDown() override;

    // "kind: text" of every banner asked for.
    std::vector<std::string> bannerLines() const;
    // "operation route" of every opening.
    std::vector<std::string> navigations() const { return m_navigations; }
    QString currentRoute() const { return navigator.currentRoute(); }
    // The open page's arguments and controller.
    QVariantMap pageArguments() const;
    template <class T> T *pageController() const
    {
        QQuickItem *page = navigator.currentPage();
        return page ? qobject_cast<T *>(page->property("controller").value<QObject *>()) : nullptr;
    }
    // Opens route as the only page and returns its controller.
    template <class T> T *open(const QString &route, const QVariantMap &arguments = {})
    {
        navigator.replaceAll(route, arguments);
        return pageController<T>();
    }
    QString buttonState() const { return global->buttonState(); }
    // True when the button shows "fail" now and "idle" about 2 s later.
    bool failsThenReturnsToIdle();
    std::vector<std::string> commandsSent() const;

    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    MainBinding registry;
    Navigator navigator{&registry};
    InstalledFakeHooks hooks;
    FakePhoneVerifier verifier;
    GlobalController *global = nullptr;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> root;

private:
    std::vector<std::string> m_navigations;
};

// The sign-in request's expected headers: JSON, and never the token.
void expectSentWithoutToken(const RecordedRequest &request, const std::string &command);
