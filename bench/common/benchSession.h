#pragma once

// The signed-in session the page benchmarks share: the tests' signed-in app on its loopback
// server, a navigator over its registry.

#include "app/dynamicFiles/shellWiring.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/routes/navigator.h"
#include "support/catalogueRecords.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace benchSession {

using Json = nlohmann::ordered_json;

// The fixture's staff member with every page allowed.
inline Json everyPageStaff()
{
    Json staff = support::recordFixture("singleStaffInfo");
    staff["accessLevel"]["pageControls"] = Json::object();
    return staff;
}

class Session : public SignedInApp
{
public:
    Navigator navigator{&registry};

    // That staff member of the fixture business signed in; false (said) when it did not end.
    bool signInAs(const Json &staff = support::recordFixture("singleStaffInfo"))
    {
        if (signIn(staff, support::recordFixture("businessInfo")))
            return true;
        std::fprintf(stderr, "the sign-in did not end\n");
        return false;
    }

    // The catalogue lists fetched, their brands these ("b1", "b2", ... by id).
    bool fetchBrands(std::initializer_list<const char *> brands = {"Nova"})
    {
        support::CatalogueLists lists;
        for (const char *brand : brands)
            lists.brands.push_back(support::namedValueRecord(
                "b" + std::to_string(lists.brands.size() + 1), "brand", brand));
        server.answer("common/getMultipleAll", support::catalogueListsAnswer(lists));
        return static_cast<bool>(waitForTask(global->fetchRecords()));
    }

    bool signInWithBrands(const Json &staff = support::recordFixture("singleStaffInfo"),
                          std::initializer_list<const char *> brands = {"Nova"})
    {
        return signInAs(staff) && fetchBrands(brands);
    }

    // The dashboard in the registry, wired as at start-up, with these page controllers made
    // when first asked for.
    template <class... Pages> DashboardController *wireDashboard()
    {
        auto *dashboard = new DashboardController;
        registry.put(dashboard);
        shellWiring::connectStartUp(*global, dashboard, navigator);
        (registry.lazyPut<Pages>(), ...);
        return dashboard;
    }
};

} // namespace benchSession
