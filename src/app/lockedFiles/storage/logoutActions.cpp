/*
 * Signs the user out in two layers: the server action asks, posts and then hands over to the local
 * one, which empties the store before it resets the pages.
 */
#include "logoutActions.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "localStore.h"
#include "myStorage.h"
#include "sessionHooks.h"
#include "storageLog.h"

#include <nlohmann/json.hpp>

QCoro::Task<> localLogoutAction()
{
    if (LocalStore *store = LocalStore::current())
        store->clear();
    // clear() has marked the secrets as loaded, so this writes the defaults without reading the
    // old token back.
    co_await setupDefaultStorage();
    // Without hooks the stored data is still cleared; only the page resets are skipped.
    if (const std::shared_ptr<SessionHooks> hooks = sessionHooks()) {
        hooks->resetButtonState();
        hooks->resetDashboard();
        hooks->showSplashPage();
    }
}

QCoro::Task<> serverLogoutAction()
{
    const std::shared_ptr<SessionHooks> hooks = sessionHooks();
    if (!hooks) {
        qCWarning(lcStorage) << "sign-out asked for before the app frame was ready";
        co_return;
    }
    if (!co_await hooks->confirmLogout())
        co_return;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["skipMiddleWare"] = true;
    const QString command = QStringLiteral("entry/logOut");
    const QString method = QStringLiteral("POST");
    // Sent before the local sign-out, as clearing the store would drop the token this request
    // uses.
    const ApiResult result =
        co_await BasicApiProvider::jsonApi(command, method, std::move(body), /*useToken=*/true);
    // A failed "entry/logOut" must not keep the user signed in.
    if (!result.startedSignOut())
        co_await localLogoutAction();
}
