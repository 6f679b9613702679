/*
 * Common ground for the list tests: it starts the recording of form pages, reads back the bodies
 * of the list requests the server received, and waits for a tab to stop loading. A derived fixture
 * with its own SetUp has to call this one first.
 */
#pragma once

#include "app/lockedFiles/forms/formAction.h"
#include "fixture/fixtureStaffController.h"
#include "support/recordFixtures.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;

using support::listAnswer;
using support::staffRecord;
using support::testToken;

// A signed-in session with the app-wide controller, a loopback server and the form page
// recorded.
class ListsTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override { recordFormPages(); }

    std::vector<nlohmann::ordered_json> listBodies() const
    {
        std::vector<nlohmann::ordered_json> bodies;
        for (const RecordedRequest &request : server.requestsTo("common/getAll"))
            bodies.push_back(request.json());
        return bodies;
    }
    // Runs the event loop while waiting; false means the tab was still loading after 5 seconds.
    bool waitUntilIdle(ListTab *tab)
    {
        return QTest::qWaitFor([tab] { return !tab->isLoading(); }, 5000);
    }
};
