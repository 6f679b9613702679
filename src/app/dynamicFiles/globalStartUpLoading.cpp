// The start-up loading of the app-wide controller: version, staff member, business record,
// menu and catalogue lists, then the version check.
#include "globalController.h"

#include "app/dynamicFiles/startUpRequests.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/apiJsonHelper.h"
#include "app/lockedFiles/api/apiLog.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/banners/standingBanners.h"
#include "app/lockedFiles/storage/decodeToken.h"
#include "app/lockedFiles/storage/myStorage.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {
const QString post = QStringLiteral("POST");

// A record reader refused the answer: the user learns the answer was unreadable, the log
// names the key.
void reportUnreadable(const char *what, const std::string &detail)
{
    qCWarning(lcApi).noquote() << what << "refused:" << QString::fromStdString(detail);
    myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
}

// Start-up reads the stored token behind the splash page; the signed-in steps wait for that
// read this long at most, as start-up itself once did.
constexpr std::chrono::seconds tokenReadPatience{5};

const QString initStep = QStringLiteral("Data Loading Error1!");
const QString userStep = QStringLiteral("Data Loading Error2!");
const QString recordsStep = QStringLiteral("Data Loading Error3!");

// A failed step shows its retry banner with the failure's reason (a refused server address
// or certificate holds until fixed: the reason must not go after a second), unless the
// server refused the sign-in: the sign-out under way leads to the signed-out pages, where a
// retry has nothing to load.
void reportFailedStep(const QString &step, const ApiResult &answer)
{
    if (!answer.startedSignOut())
        retryBannerWithCause(step, answer.errorText());
}

QString versionText(const ordered_json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}
} // namespace

QCoro::Task<> GlobalController::fetchInitData()
{
    QPointer<GlobalController> self(this);
    const int generation = ++m_initGeneration;
    setLoading(true, true, false);

    const ApiResult version =
        co_await BasicApiProvider::jsonApi(QStringLiteral("common/getSoftwareVersion"), post,
                                           startUpRequests::softwareVersionBody(), false);
    if (!self || generation != m_initGeneration)
        co_return;
    if (!version) {
        reportFailedStep(initStep, version);
        co_return;
    }
    m_softwareVersionData = std::make_shared<const ordered_json>(version.answer());
    emit softwareVersionDataChanged();

    co_await waitForStoredToken(tokenReadPatience);
    if (!self || generation != m_initGeneration)
        co_return;
    if (isLoggedIn()) {
        co_await loadUser(generation);
        // A refused token ends the sequence: nothing more goes out with it.
        if (!self || generation != m_initGeneration || isStoredTokenRefused())
            co_return;

        const ApiResult business = co_await BasicApiProvider::jsonApi(
            QStringLiteral("common/getOne"), post, startUpRequests::businessBody(), true);
        if (!self || generation != m_initGeneration)
            co_return;
        auto record = business ? std::optional(apiSingleJsonHelper(
                                     kovanta::records::businessInfoFromJson, business.answer()))
                               : std::nullopt;
        if (record && !record->ok())
            reportUnreadable("business record", record->error().describe());
        if (!record || !record->ok()) {
            reportFailedStep(initStep, business);
            co_return;
        }
        withdrawRetryBanner(initStep);
        m_currentBusiness = std::move(*record).value();
        emit businessChanged();
        setLoading(false, std::nullopt, std::nullopt);

        if (isSignalConnected(QMetaMethod::fromSignal(&GlobalController::menuDue))) {
            emit menuDue();
            // The menu is built from this staff record: without one it stays empty.
            if (!m_currentStaff) {
                myMaterialRetryBanner(initStep);
                co_return;
            }
        }

        co_await loadRecords(generation);
        if (!self || generation != m_initGeneration)
            co_return;
    } else {
        withdrawRetryBanner(initStep); // signed out, the version was all there was to load
    }
    checkMyVersion();
}

QCoro::Task<> GlobalController::fetchUserData()
{
    co_await loadUser(m_initGeneration);
}

QCoro::Task<> GlobalController::fetchRecords()
{
    co_await loadRecords(m_initGeneration);
}

QCoro::Task<bool> GlobalController::loadUser(int initGeneration)
{
    QPointer<GlobalController> self(this);
    const int generation = ++m_userGeneration;
    setLoading(std::nullopt, std::nullopt, true);

    const DecodedToken token = decodeToken();
    if (!token) {
        qCWarning(lcApi).noquote() << "staff look-up not sent:" << token.errorText();
        myMaterialRetryBanner(userStep);
        co_return false;
    }
    const ApiResult answer = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/getOne"), post, startUpRequests::staffBody(token.textClaim("_id")),
        true);
    // Dropped when a newer look-up (or a sign-out) came since, or its loading was replaced.
    if (!self || generation != m_userGeneration || initGeneration != m_initGeneration)
        co_return false;
    auto staff = answer ? std::optional(apiSingleJsonHelper(
                              kovanta::records::singleStaffInfoFromJson, answer.answer()))
                        : std::nullopt;
    if (staff && !staff->ok())
        reportUnreadable("staff record", staff->error().describe());
    if (!staff || !staff->ok()) {
        reportFailedStep(userStep, answer);
        co_return false;
    }
    withdrawRetryBanner(userStep);
    m_currentStaff = std::move(*staff).value();
    emit staffChanged();
    setLoading(std::nullopt, std::nullopt, false);
    co_return true;
}

QCoro::Task<bool> GlobalController::loadRecords(int initGeneration)
{
    QPointer<GlobalController> self(this);
    const int generation = ++m_recordsGeneration;
    setLoading(std::nullopt, true, std::nullopt);

    const ApiResult answer = co_await BasicApiProvider::jsonApi(
        QStringLiteral("common/getMultipleAll"), post, startUpRequests::catalogueBody(), true);
    if (!self || generation != m_recordsGeneration || initGeneration != m_initGeneration)
        co_return false;
    std::string failedPath;
    auto lists =
        answer ? startUpRequests::readCatalogue(answer.answer(), failedPath) : std::nullopt;
    if (answer && !lists)
        reportUnreadable("catalogue lists", failedPath);
    if (!lists) {
        // The lists keep what they held: nothing of a refused answer is taken.
        reportFailedStep(recordsStep, answer);
        co_return false;
    }
    withdrawRetryBanner(recordsStep);

    m_productTypes = std::move(lists->productTypes);
    m_productTypeDropDown.clear();
    m_preOwnedProductTypes.clear();
    for (const kovanta::records::ProductType &type : m_productTypes) {
        m_productTypeDropDown.push_back(productTypeEntry(type));
        if (type.useInPreOwned)
            m_preOwnedProductTypes.push_back(type);
    }
    m_colors = std::move(lists->colors);
    m_brands = std::move(lists->brands);
    m_financeCompanies = std::move(lists->financeCompanies);
    m_paymentMethods = std::move(lists->paymentMethods);
    emit recordsChanged();
    setLoading(std::nullopt, false, std::nullopt);
    co_return true;
}

QCoro::Task<> GlobalController::checkMyVersion()
{
    m_packageInfo = {{QStringLiteral("appName"), QStringLiteral("Kovanta")},
                     {QStringLiteral("version"), QStringLiteral(KOVANTA_APP_VERSION)}};
    emit packageInfoChanged();

    const ordered_json &answer = softwareVersionData();
    const auto data = answer.is_object() ? answer.find("data") : answer.end();
    if (data == answer.end() || !data->is_object() || !data->contains("softVersion"))
        co_return; // nothing to compare with: no forced update on a malformed answer
    const bool differs =
        versionText(data->at("softVersion")) != QStringLiteral(KOVANTA_APP_VERSION);
    const auto force = data->find("forceUpdate");
    if (differs && force != data->end() && force->is_boolean() && force->get<bool>())
        scheduleForcedUpdate();
    co_return;
}

void GlobalController::scheduleForcedUpdate()
{
    // One pending page change is enough: each loading checks again, and several timers
    // would replace the update page by itself.
    if (m_forcedUpdatePending)
        return;
    m_forcedUpdatePending = true;
    QTimer::singleShot(m_timings.forcedUpdateMs, this, [this] {
        m_forcedUpdatePending = false;
        emit forcedUpdateDue();
    });
}
