#pragma once

#include "core/documentStore.h"
#include "core/jsonWebToken.h"
#include "core/shopBackend.h"
#include "core/shopSeed.h"

#include <chrono>
#include <memory>
#include <stdexcept>

namespace kovanta::devserver::testing {

// Tests run on the seed's own day, so its dates stay as written.
inline std::chrono::system_clock::time_point seedNoon()
{
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 15} + std::chrono::hours{12};
}

// The demo shop's seed file as read, and as the backend takes it (its media loaded).
Json demoShopFile();
ShopSeed demoShopSeed();
// The folder of the demo shop's seed file.
std::string demoShopFolder();

// The claims of a token, read as the app reads them (the signature is not checked).
inline Json claimsOf(const std::string &token)
{
    const auto first = token.find('.');
    const auto second = token.find('.', first + 1);
    const auto payload = base64UrlDecode(token.substr(first + 1, second - first - 1));
    return payload ? Json::parse(*payload) : Json();
}

// A backend on the demo shop whose clock the test can move.
struct TestShop
{
    std::shared_ptr<std::chrono::system_clock::time_point> now =
        std::make_shared<std::chrono::system_clock::time_point>(seedNoon());
    ShopBackend backend{demoShopSeed(), [now = now] { return *now; }};

    TestShop() = default;
    // A shop on another seed (records no command would write, such as a sold unit deleted).
    explicit TestShop(const ShopSeed &seed)
        : backend(seed, [now = now] { return *now; })
    {}

    ApiResponse post(const std::string &command, const Json &body, const std::string &token = "")
    {
        return backend.handle(
            {"POST", command, token.empty() ? "" : "Bearer " + token, body.dump(), std::nullopt});
    }
    ApiResponse put(const std::string &command, const Json &body, const std::string &token)
    {
        return backend.handle({"PUT", command, "Bearer " + token, body.dump(), std::nullopt});
    }
    // The command with the method it takes ("PUT" for "common/updateOne", else "POST").
    ApiResponse send(const std::string &command, const Json &body, const std::string &token)
    {
        return command == "common/updateOne" ? put(command, body, token)
                                             : post(command, body, token);
    }
    std::string signIn(const std::string &contact, const std::string &password)
    {
        const auto account = backend.demoAccount();
        Json body;
        body["deviceInfo"] = {{"devicePlatform", "Linux"}};
        body["loginType"] = "Admin";
        body["countryCode"] = "91";
        body["regContact"] = account.contact;
        body["loginUserName"] = contact;
        body["loginPassword"] = password;
        const auto answer = post("entry/signIn", body);
        return answer.status == 200 ? answer.body["data"].get<std::string>() : "";
    }
    std::string signInDemo()
    {
        return signIn(backend.demoAccount().contact, backend.demoAccount().password);
    }
};

// The demo shop's store on its own: what it keeps and answers of a record of any model,
// whichever command writes it (the generic commands may not make bills or units).
struct TestStore
{
    DocumentStore store{[] { return seedNoon(); }};

    TestStore() { store.load(demoShopSeed().collections); }

    // A new record from these values, as answered; a refusal throws its ApiError.
    Json saved(const std::string &model, const Json &values)
    {
        return store.answerForm(model, store.insert(model, values, ""));
    }
    // Every record of the model answered whole, in the order stored (as an unfiltered list).
    Json answered(const std::string &model) const
    {
        Json list = Json::array();
        for (const Json &record : store.all(model))
            list.push_back(store.answerForm(model, record));
        return list;
    }
};

} // namespace kovanta::devserver::testing
