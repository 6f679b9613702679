/*
 * Prepares storage, a stored token and a short transfer timeout before each test, and sets a
 * longer timeout afterwards.
 */
#pragma once

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A signed-in client talking to a loopback server, for fields that ask the server.
class FormsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Waits for the storage to be ready before the token is written to it.
        waitForTask(setupDefaultStorage());
        setMyStorage(QStringLiteral("token"),
                     QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiIxIn0.c2ln"));
        // The setting is static and outlives the fixture, hence the reset in TearDown.
        BasicApiProvider::setTransferTimeout(5s);
    }
    void TearDown() override { BasicApiProvider::setTransferTimeout(60s); }

    // Members are built before SetUp and destroyed after TearDown, the server first.
    BannerRecorder banners;
    TemporaryLocalStore store;
    InstalledFakeHooks hooks;
    TestServer server;
};
