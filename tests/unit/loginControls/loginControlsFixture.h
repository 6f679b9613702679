#pragma once

#include "app/lockedFiles/forms/formAction.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "support/recordFixtures.h"
#include "support/recordFormSession.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

using support::levelRecord;
using support::listAnswer;
using support::recordFixture;
using support::staffRecord;
using support::testToken;

// A signed-in session (the staff member "me1" of a shop in India unless told otherwise) with
// the login controls page, a loopback server and the form page recorded.
class LoginControlsTest : public ::testing::Test, protected RecordFormSession
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up loading for this signed-in member and shop country code.
    void signIn(const Json &staff, const std::string &countryCode = "91");
    // Loads each tab once (levels first), waiting for the answers.
    void loadLevels(const std::vector<Json> &levels);
    void loadStaff(const std::vector<Json> &staff);

    std::unique_ptr<LoginControlsController> page;
};
