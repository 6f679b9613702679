#pragma once

#include <QCoro/QCoroTask>

// The local sign-out: erases the whole store (token and "otpId" included), writes the
// defaults back, then resets the button state and the dashboard and shows the splash page
// through the session hooks. Run on "Invalid Login!"/"Invalid Token" answers and at the end
// of serverLogoutAction.
QCoro::Task<> localLogoutAction();

// The sign-out asked for by the user: confirmation through the session hooks; on "Logout"
// POST "entry/logOut" {"skipMiddleWare": true} with the token, then the local sign-out,
// whatever the server answered (its call is best effort). "Cancel" sends nothing.
QCoro::Task<> serverLogoutAction();
