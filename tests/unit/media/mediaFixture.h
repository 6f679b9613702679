#pragma once

#include "app/dynamicFiles/globalController.h"
#include "app/dynamicFiles/mainBinding.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/platform/devicePicker.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <nlohmann/json_fwd.hpp>

using namespace std::chrono_literals;
using nlohmann::ordered_json;

// A connection that never changes: the app-wide controller needs one, these tests none.
class StillConnectivity : public ConnectivityMonitor
{
public:
    bool subscribe() override { return false; }
    void unsubscribe() override {}
    std::optional<ConnectionKind> current() const override { return std::nullopt; }
};

// Hands out what the test put in: picked paths, a save path, a camera photo.
class FakeDevicePicker : public DevicePicker
{
public:
    QCoro::Task<QStringList> pickImageFiles(bool multiple) override
    {
        lastPickWasMultiple = multiple;
        ++picks;
        co_return pickedFiles;
    }
    QCoro::Task<QString> pickSaveFile(QString suggestedName, QString) override
    {
        lastSuggestedName = suggestedName;
        co_return savePath;
    }
    bool hasCamera() const override { return camera; }
    QCoro::Task<QImage> takePhoto() override { co_return photo; }

    QStringList pickedFiles;
    QString savePath;
    bool camera = false;
    QImage photo;
    bool lastPickWasMultiple = false;
    int picks = 0;
    QString lastSuggestedName;
};

// A token whose payload carries these claims.
QString tokenWithClaims(const char *claimsJson);
// Image files of a given look, as bytes.
QByteArray imageBytes(int width, int height, const char *format, bool noisy = false);

// A signed-in session (its token names the shop database "shop7") over a loopback server,
// with the app-wide controller registered and a fake device picker installed.
class MediaTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes bytes to a file of the test's folder; its path.
    QString writeFile(const QString &name, const QByteArray &bytes);
    GlobalController *global() const { return m_global; }

    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
    MainBinding registry;
    std::shared_ptr<FakeDevicePicker> picker = std::make_shared<FakeDevicePicker>();
    QTemporaryDir folder;

private:
    GlobalController *m_global = nullptr;
};
