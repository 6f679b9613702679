/*
 * Holds the values pages share and tells listeners when one changes; the single-value setters stay
 * silent when the new value equals the old. Construction makes the object reachable through
 * appState, onInit starts the loading and, from the event loop, onReady, which arms the delayed
 * connectivity watch; onClose ends that watch for good. Loadings may overlap because each carries
 * a generation number, and clearSession raises all three numbers before it empties the lists.
 */
#include "globalController.h"

#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/banners/banners.h"
#include "app/lockedFiles/connectivity/qtConnectivityMonitor.h"
#include "app/lockedFiles/models/menuAccess.h"
#include "app/lockedFiles/platform/platformLayer.h"

#include <QJsonDocument>
#include <QTimer>
#include <nlohmann/json.hpp>

using kovanta::records::ProductType;

GlobalController::GlobalController(std::unique_ptr<ConnectivityMonitor> monitor, QObject *parent)
    : QObject(parent)
    , m_connectivity(monitor ? std::move(monitor) : std::make_unique<QtConnectivityMonitor>())
{
    // The retry banners' buttons: the start-up loading again, the connection check.
    if (BannerService *banners = BannerService::instance()) {
        connect(banners, &BannerService::retryRequested, this,
                &GlobalController::startFetchInitData);
        connect(banners, &BannerService::connectivityCheckRequested, this,
                &GlobalController::startCheckMyConnect);
    }
    appState::installAll(this);
}

GlobalController::~GlobalController()
{
    // Taken out of appState first, while the object is still whole. onClose may have run already;
    // a second run finds m_subscribed false and has nothing to undo.
    appState::uninstall(this);
    onClose();
}

// The receiver is the connection's context: the notice stops with the receiver or with this
// controller, and the returned handle can end it sooner.
QMetaObject::Connection GlobalController::onProcessingChanged(QObject *receiver,
                                                              appState::Notice notice)
{
    return connect(this, &GlobalController::isProcessingChanged, receiver, std::move(notice));
}

QMetaObject::Connection GlobalController::onButtonStateChanged(QObject *receiver,
                                                               appState::Notice notice)
{
    return connect(this, &GlobalController::buttonStateChanged, receiver, std::move(notice));
}

QMetaObject::Connection GlobalController::onUploadPercentChanged(QObject *receiver,
                                                                 appState::Notice notice)
{
    return connect(this, &GlobalController::uploadPercentChanged, receiver, std::move(notice));
}

QMetaObject::Connection GlobalController::onConnectionStatusChanged(QObject *receiver,
                                                                    appState::Notice notice)
{
    return connect(this, &GlobalController::connectionStatusChanged, receiver, std::move(notice));
}

// Fires on sign-out as well as after a loading, so the notice must cope with empty lists.
QMetaObject::Connection GlobalController::onCatalogueChanged(QObject *receiver,
                                                             appState::Notice notice)
{
    return connect(this, &GlobalController::recordsChanged, receiver, std::move(notice));
}

void GlobalController::onInit()
{
    PlatformLayer::current().localNotifyInit();
    // Runs up to its first wait and then returns here; dropping the task does not stop the
    // coroutine.
    fetchInitData();
    QTimer::singleShot(0, this, &GlobalController::onReady);
}

void GlobalController::onReady()
{
    // A close during the delay is covered: subscribeToConnectivity looks at m_closed before it
    // subscribes.
    QTimer::singleShot(m_timings.connectivityStartMs, this,
                       &GlobalController::subscribeToConnectivity);
}

void GlobalController::onClose()
{
    m_closed = true;
    if (m_subscribed && m_connectivity) {
        m_connectivity->unsubscribe();
        disconnect(m_connectivity.get(), nullptr, this, nullptr);
    }
    m_subscribed = false;
}

// A call while a loading runs starts a second one, and the first drops out at its next generation
// check.
void GlobalController::startFetchInitData()
{
    fetchInitData();
}

void GlobalController::startFetchRecords()
{
    fetchRecords();
}

void GlobalController::startCheckMyConnect()
{
    checkMyConnect();
}

bool GlobalController::isAddAllowed()
{
    return isAllowed("add_data");
}

bool GlobalController::isEditAllowed()
{
    return isAllowed("edit_data");
}

bool GlobalController::isDeleteAllowed()
{
    return isAllowed("delete_data");
}

bool GlobalController::isAllowed(const char *activityKey)
{
    // A right the access level does not mention is allowed; only an explicit true allows
    // one that it does.
    if (!m_currentStaff ||
        isActivityAllowed(m_currentStaff->accessLevel.activityControls.get(), activityKey))
        return true;
    // Each refusal shows the banner, so ask when the user acts and not from a binding.
    myMaterialBanner(QStringLiteral("Limited Access!"), QStringLiteral("warning"));
    return false;
}

void GlobalController::clearSession()
{
    // An answer still under way compares its own number with these: a staff look-up begun as 3
    // finds 4 here and is dropped, so it cannot refill the cleared session.
    ++m_initGeneration;
    ++m_userGeneration;
    ++m_recordsGeneration;
    m_currentStaff.reset();
    m_currentBusiness.reset();
    m_productTypes.clear();
    m_productTypeDropDown.clear();
    m_preOwnedProductTypes.clear();
    m_colors.clear();
    m_brands.clear();
    m_financeCompanies.clear();
    m_paymentMethods.clear();
    setLoading(true, true, false);
    // The signals wait until everything is cleared, so a listener to one does not read leftovers
    // of another.
    emit staffChanged();
    emit businessChanged();
    emit recordsChanged();
}

void GlobalController::renewGlobalFormKey()
{
    ++m_globalFormKey;
    emit globalFormKeyChanged();
}

void GlobalController::setIsProcessing(bool processing)
{
    if (m_isProcessing == processing)
        return;
    m_isProcessing = processing;
    emit isProcessingChanged();
}

void GlobalController::setUploadPercent(double percent)
{
    if (m_uploadPercent == percent)
        return;
    m_uploadPercent = percent;
    emit uploadPercentChanged();
}

void GlobalController::setButtonState(const QString &state)
{
    if (m_buttonState == state)
        return;
    m_buttonState = state;
    emit buttonStateChanged();
}

void GlobalController::setNewPassword(const QString &password)
{
    if (m_newPassword == password)
        return;
    m_newPassword = password;
    emit newPasswordChanged();
}

// An empty optional leaves its flag alone: (false, nullopt, nullopt) ends only the init loading.
// However many flags change, loadingChanged goes out once.
void GlobalController::setLoading(std::optional<bool> init, std::optional<bool> records,
                                  std::optional<bool> user)
{
    bool changed = false;
    for (auto [value, member] :
         {std::pair{init, &m_initLoading}, std::pair{records, &m_recordsLoading},
          std::pair{user, &m_userLoading}}) {
        if (value && *member != *value) {
            *member = *value;
            changed = true;
        }
    }
    if (changed)
        emit loadingChanged();
}

// The reference lasts until the next loading stores a new answer; copy what is needed before
// waiting on anything.
const nlohmann::ordered_json &GlobalController::softwareVersionData() const
{
    static const nlohmann::ordered_json none;
    return m_softwareVersionData ? *m_softwareVersionData : none;
}

QVariantMap GlobalController::softwareVersionDataMap() const
{
    // For display only (the update page shows "data" -> "softVersion").
    const QByteArray text = QByteArray::fromStdString(softwareVersionData().dump());
    // Before an answer came the text is "null", which gives an empty map.
    return QJsonDocument::fromJson(text).toVariant().toMap();
}

SearchableDropDown GlobalController::productTypeEntry(const ProductType &type)
{
    const QString name = QString::fromStdString(type.typeName);
    return {QString::fromStdString(type.id), name.toLower(), name,
            QString::number(type.gstPercent) + QLatin1Char('%')};
}

// Builds a new list on each read, so a script that loops over it should read the property once.
QVariantList GlobalController::productTypeDropDownList() const
{
    QVariantList entries;
    for (const SearchableDropDown &entry : m_productTypeDropDown)
        entries.append(QVariant::fromValue(entry));
    return entries;
}
