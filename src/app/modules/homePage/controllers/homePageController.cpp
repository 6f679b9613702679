/*
 * Loads the dashboard figures and turns them into cards and a chart. onInit() starts the first
 * fetch, fetchFigures() awaits the answer, and applyFigures() stores it, rebuilds the cards and
 * announces the change. The SMS balance comes from the business record of the global controller
 * instead, so it has its own update path. The skeleton state combines the page's own loading with
 * that of the global records.
 */
#include "homePageController.h"

#include "app/dynamicFiles/globalController.h"
#include "app/lockedFiles/api/apiErrorMessage.h"
#include "app/lockedFiles/api/apiJsonHelper.h"
#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/listPage/appGlobal.h"
#include "homeLog.h"

#include <nlohmann/json.hpp>

namespace {
const QString figuresCommand = QStringLiteral("custom/dashboardData");
} // namespace

HomePageController::HomePageController(QObject *parent)
    : QObject(parent)
    , m_global(appGlobal())
    , m_cards(new AnalyticCardsModel(this))
{
    // Gives the cards model its content before any answer has come.
    refreshCards();
    if (m_global) {
        // The start-up loading reads the business record again after each sign-in, often
        // after the figures came: the SMS balance follows the record as it arrives.
        connect(m_global, &GlobalController::businessChanged, this,
                &HomePageController::takeSmsLimit);
        connect(m_global, &GlobalController::loadingChanged, this, [this] {
            if (showSkeleton() != m_lastShowSkeleton) {
                m_lastShowSkeleton = showSkeleton();
                emit showSkeletonChanged();
            }
        });
    }
    // The starting value against which later loading changes are compared.
    m_lastShowSkeleton = showSkeleton();
}

HomePageController::~HomePageController() = default;

void HomePageController::onInit()
{
    // Repeated calls do not fetch again; a deliberate reload goes through fetchDataTab1().
    if (m_started)
        return;
    m_started = true;
    fetchDataTab1();
}

void HomePageController::pageShown()
{
    if (m_global)
        m_global->setIsProcessing(false);
}

void HomePageController::fetchDataTab1()
{
    fetchFigures();
}

bool HomePageController::showSkeleton() const
{
    return m_isLoading || (m_global && m_global->recordsLoading());
}

QCoro::Task<> HomePageController::fetchFigures()
{
    QPointer<HomePageController> self(this);
    const int generation = ++m_fetchGeneration;
    setIsLoading(true);

    const ApiResult result = co_await BasicApiProvider::jsonApi(
        figuresCommand, QStringLiteral("POST"), nlohmann::ordered_json::object(), true);
    // A newer fetch is under way (the "Home" entry chosen again): only its answer counts,
    // and it ends the loading.
    if (!self || generation != m_fetchGeneration)
        co_return;
    if (result) {
        auto figures =
            apiSingleJsonHelper(kovanta::records::dashboardDataFromJson, result.answer());
        // A refused answer leaves the earlier figures and cards in place and only warns.
        if (figures) {
            applyFigures(std::move(figures).value());
        } else {
            qCWarning(lcHome).noquote() << "dashboard figures refused:"
                                        << QString::fromStdString(figures.error().describe());
            myMaterialBanner(unreadableAnswerMessage, QStringLiteral("error"));
        }
    }
    setIsLoading(false);
}

void HomePageController::setIsLoading(bool loading)
{
    if (m_isLoading != loading) {
        m_isLoading = loading;
        emit isLoadingChanged();
    }
    // The two states can change apart: if the page's fetch ends while the global records still
    // load, isLoading turns false but the skeleton stays, so no skeleton signal is sent.
    if (showSkeleton() != m_lastShowSkeleton) {
        m_lastShowSkeleton = showSkeleton();
        emit showSkeletonChanged();
    }
}

void HomePageController::applyFigures(kovanta::records::DashboardData data)
{
    // The counts and the chart are read from data before it is moved into m_dashboardData below.
    m_allPayments = data.allPayments;
    m_allPatients = data.allPatients;
    m_allWaiting = data.allWaiting;
    // The result is not needed, because the cards are rebuilt and announced in any case.
    readSmsLimit();
    m_chart = barChartUsers(data.visitGraph);
    m_dashboardData = std::move(data);
    refreshCards();
    emit figuresChanged();
    emit chartChanged();
}

// Returns true only when the balance really changed, which lets takeSmsLimit() skip needless
// redraws.
bool HomePageController::readSmsLimit()
{
    // Without a business record (signed out meanwhile) the balance keeps its value.
    if (!m_global || !m_global->currentBusiness() ||
        m_global->currentBusiness()->smsLimit == m_smsLimit)
        return false;
    m_smsLimit = m_global->currentBusiness()->smsLimit;
    return true;
}

void HomePageController::takeSmsLimit()
{
    if (!readSmsLimit())
        return;
    refreshCards();
    emit figuresChanged();
}

void HomePageController::refreshCards()
{
    // Cards are rebuilt as a whole from the members, so these must be up to date before the call.
    m_cards->setCards(analyticCards({.received = hasFigures(),
                                     .allPayments = m_allPayments,
                                     .allPatients = m_allPatients,
                                     .allWaiting = m_allWaiting,
                                     .smsLimit = m_smsLimit}));
}
