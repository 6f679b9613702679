#pragma once

#include <QCoro/QCoroTask>
#include <functional>

// The sign-out the server forces ("Invalid Login!" or "Invalid Token" on a request made with
// the token): the app frame first says what is lost with the sign-in (an unsaved bill), then
// the local sign-out runs. Started on the next turn of the event loop, so the failed
// request's caller handles its failure first. While one runs, the others that the same ended
// sign-in causes start nothing.
void startForcedSignOut();

// What is said before a forced sign-out; it completes once the user has read it. Installed
// by the app frame; with none, nothing is said.
using ForcedSignOutNotice = std::function<QCoro::Task<>()>;
void setForcedSignOutNotice(ForcedSignOutNotice notice);
