#include "app/routes/openRoute.h"

#include <gtest/gtest.h>

// Only a route of the dashboard's body, right after the option, is taken: entry pages and
// pages that need what another page hands them open nothing.
TEST(OpenRoute, TakesOnlyARouteOfTheDashboardsBody)
{
    struct Case
    {
        QStringList arguments;
        QString route;
    };
    const std::vector<Case> cases = {
        {{"kovanta", "--open-route", "/stock-audit"}, "/stock-audit"},
        {{"kovanta", "-x", "--open-route", "/all-exchange", "y"}, "/all-exchange"},
        {{"kovanta"}, ""},
        {{"kovanta", "--open-route"}, ""},
        {{"kovanta", "--open-route", "/no-such-page"}, ""},
        {{"kovanta", "--open-route", "stock-audit"}, ""},
        {{"kovanta", "--open-route", "/app-update"}, ""},
        {{"kovanta", "--open-route", "/login"}, ""},
        {{"kovanta", "--open-route", "/walkthrough"}, ""},
        {{"kovanta", "--open-route", "/sign-up-init"}, ""},
        {{"kovanta", "--open-route", "/dashboard"}, ""},
        {{"kovanta", "--open-route", "/member-accounts"}, ""},
        {{"kovanta", "--open-route", "/member-profile"}, ""},
        {{"kovanta", "--open-route", "/member-media"}, ""},
        {{"kovanta", "--open-route", "/print"}, ""},
        {{"kovanta", "--open-route", "/current-stock"}, "/current-stock"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openRouteArgument(c.arguments), c.route) << c.arguments.join(' ').toStdString();
}
