#include "app/routes/openRoute.h"

#include <gtest/gtest.h>

// Only a route of the table, right after the option, is taken, and only one that opens on
// its own.
TEST(OpenRoute, TakesOnlyARouteOfTheTable)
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
        // Pages that show what their opener hands over (a member, a bill, an audit's brand).
        {{"kovanta", "--open-route", "/member-accounts"}, ""},
        {{"kovanta", "--open-route", "/member-profile"}, ""},
        {{"kovanta", "--open-route", "/member-media"}, ""},
        {{"kovanta", "--open-route", "/stock-audit-details"}, ""},
        {{"kovanta", "--open-route", "/print"}, ""},
        {{"kovanta", "--open-route", "/register-enquiry"}, "/register-enquiry"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openRouteArgument(c.arguments), c.route) << c.arguments.join(' ').toStdString();
}
