#pragma once

#include <QCoro/QCoroTask>
#include <functional>

// A request made with the token that the server refused for the signed-in login's rights (an
// HTTP 403 that ends no sign-in: a page or an add, edit or delete its access level no longer
// allows). The owner may have changed the rights since the start-up loading read them: the app
// frame reads them again and draws what they now deny. Started on the next turn of the event
// loop, after the refused request's caller handled its failure; from the refusal until that
// recheck ends, further refusals (its own request's among them) start none.
void startRightsRecheck();

// The recheck, installed by the app frame; it completes once the rights are read and drawn.
// With none, a refusal rechecks nothing.
using RightsRecheck = std::function<QCoro::Task<>()>;
void setRightsRecheck(RightsRecheck recheck);
