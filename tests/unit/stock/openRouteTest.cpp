/*
 * Runs openRouteArgument over a table of command lines; an empty expected string means that no
 * route is taken.
 */
#include "app/routes/openRoute.h"

#include <gtest/gtest.h>

// Only a route of the table, right after the option, is taken.
TEST(OpenRoute, TakesOnlyARouteOfTheTable)
{
    struct Case
    {
        QStringList arguments;
        QString route;
    };
    // The refused rows are a missing option, an option without a value, an unlisted page and a
    // name without its slash.
    const std::vector<Case> cases = {
        {{"kovanta", "--open-route", "/stock-audit"}, "/stock-audit"},
        {{"kovanta", "-x", "--open-route", "/all-exchange", "y"}, "/all-exchange"},
        {{"kovanta"}, ""},
        {{"kovanta", "--open-route"}, ""},
        {{"kovanta", "--open-route", "/no-such-page"}, ""},
        {{"kovanta", "--open-route", "stock-audit"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(openRouteArgument(c.arguments), c.route) << c.arguments.join(' ').toStdString();
}
