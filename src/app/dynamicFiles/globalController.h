#pragma once

// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/businessInfo.h"
#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/productType.h"
#include "app/dataModels/singleStaffInfo.h"
#include "app/dataModels/singleValue.h"
#endif
#include "app/dynamicFiles/globalTimings.h"
#include "app/lockedFiles/appState/appState.h"
#include "app/lockedFiles/connectivity/connectivityMonitor.h"
#include "app/lockedFiles/models/searchableDropDown.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

// The app-wide controller every page can reach; made at start-up, kept for the run.
// It loads what the whole app needs after sign-in (staff member, business record,
// catalogue lists), checks the app version, answers the access checks, watches the
// connection and holds a few values many pages share.
class GlobalController : public QObject,
                         public appState::BusyFlag,
                         public appState::ButtonStateHolder,
                         public appState::UploadProgress,
                         public appState::AccessRights,
                         public appState::ConnectionState,
                         public appState::CatalogueColours
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Found through MainBinding")
    Q_PROPERTY(int connectionStatus READ connectionStatus NOTIFY connectionStatusChanged)
    Q_PROPERTY(bool isProcessing READ isProcessing WRITE setIsProcessing NOTIFY isProcessingChanged)
    // Progress of the running media upload, 0.0 to 100.0.
    Q_PROPERTY(
        double uploadPercent READ uploadPercent WRITE setUploadPercent NOTIFY uploadPercentChanged)
    // "idle", "loading", "success" or "fail".
    Q_PROPERTY(QString buttonState READ buttonState WRITE setButtonState NOTIFY buttonStateChanged)
    Q_PROPERTY(int globalFormKey READ globalFormKey NOTIFY globalFormKeyChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(bool initLoading READ initLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool recordsLoading READ recordsLoading NOTIFY loadingChanged)
    Q_PROPERTY(bool userLoading READ userLoading NOTIFY loadingChanged)
    Q_PROPERTY(QVariantMap packageInfo READ packageInfo NOTIFY packageInfoChanged)
    Q_PROPERTY(QVariantMap softwareVersionData READ softwareVersionDataMap NOTIFY
                   softwareVersionDataChanged)
    Q_PROPERTY(QVariantList productTypeDropDown READ productTypeDropDownList NOTIFY recordsChanged)

public:
    // monitor: the platform's connectivity service (QNetworkInformation when null).
    explicit GlobalController(std::unique_ptr<ConnectivityMonitor> monitor = nullptr,
                              QObject *parent = nullptr);
    ~GlobalController() override;

    void setTimings(const GlobalTimings &timings) { m_timings = timings; }

    // Start-up: notification set-up and the start-up loading (neither awaited), then,
    // once ready, the connectivity watch after its delay.
    void onInit();
    void onReady();
    void onClose();

    // The start-up loading; also run by sign-in, the business-settings save and "Retry".
    QCoro::Task<> fetchInitData();
    QCoro::Task<> fetchUserData();
    QCoro::Task<> fetchRecords();
    QCoro::Task<> checkMyVersion();
    QCoro::Task<> checkMyConnect();
    // The same, started from QML without waiting.
    Q_INVOKABLE void startFetchInitData();
    Q_INVOKABLE void startFetchRecords();
    Q_INVOKABLE void startCheckMyConnect();

    // True when the signed-in staff member's access level allows the action; otherwise
    // the warning "Limited Access!" shows.
    Q_INVOKABLE bool isAddAllowed() override;
    Q_INVOKABLE bool isEditAllowed() override;
    Q_INVOKABLE bool isDeleteAllowed() override;

    // Sign-out: forgets the staff member, the business record and the catalogue lists, and
    // drops the answers of any loading still running.
    void clearSession();

    // Renews the shared form key (each page that opens a form does).
    Q_INVOKABLE void renewGlobalFormKey();

    int connectionEventCount() const { return m_connectionEventCount; }
    int connectionStatus() const override { return m_connectionStatus; }
    bool isSubscribedToConnectivity() const { return m_subscribed; }
    bool isProcessing() const override { return m_isProcessing; }
    void setIsProcessing(bool processing) override;
    double uploadPercent() const override { return m_uploadPercent; }
    void setUploadPercent(double percent) override;
    QString buttonState() const override { return m_buttonState; }
    void setButtonState(const QString &state) override;

    // The shared parts' change notices (appState.h).
    QMetaObject::Connection onProcessingChanged(QObject *receiver,
                                                appState::Notice notice) override;
    QMetaObject::Connection onButtonStateChanged(QObject *receiver,
                                                 appState::Notice notice) override;
    QMetaObject::Connection onUploadPercentChanged(QObject *receiver,
                                                   appState::Notice notice) override;
    QMetaObject::Connection onConnectionStatusChanged(QObject *receiver,
                                                      appState::Notice notice) override;
    QMetaObject::Connection onCatalogueChanged(QObject *receiver, appState::Notice notice) override;
    int globalFormKey() const { return m_globalFormKey; }
    QString newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &password);
    bool initLoading() const { return m_initLoading; }
    bool recordsLoading() const { return m_recordsLoading; }
    bool userLoading() const { return m_userLoading; }
    QVariantMap packageInfo() const { return m_packageInfo; }
    // The whole answer of "common/getSoftwareVersion" (null before one came).
    const nlohmann::ordered_json &softwareVersionData() const;
    QVariantMap softwareVersionDataMap() const;
    bool isForcedUpdatePending() const { return m_forcedUpdatePending; }

    const std::optional<kovanta::records::SingleStaffInfo> &currentStaff() const
    {
        return m_currentStaff;
    }
    const std::optional<kovanta::records::BusinessInfo> &currentBusiness() const
    {
        return m_currentBusiness;
    }
    const std::vector<kovanta::records::ProductType> &productTypes() const
    {
        return m_productTypes;
    }
    const std::vector<SearchableDropDown> &productTypeDropDown() const
    {
        return m_productTypeDropDown;
    }
    QVariantList productTypeDropDownList() const;
    const std::vector<kovanta::records::ProductType> &preOwnedProductTypes() const
    {
        return m_preOwnedProductTypes;
    }
    const std::vector<kovanta::records::SingleValue> &colors() const override { return m_colors; }
    const std::vector<kovanta::records::SingleValue> &brands() const { return m_brands; }
    const std::vector<kovanta::records::SingleValue> &financeCompanies() const
    {
        return m_financeCompanies;
    }
    const std::vector<kovanta::records::PaymentMethods> &paymentMethods() const
    {
        return m_paymentMethods;
    }

    // The picker entry of a product type: its name, and its GST percent as subText ("18%").
    static SearchableDropDown productTypeEntry(const kovanta::records::ProductType &type);

signals:
    void connectionStatusChanged();
    void isProcessingChanged();
    void uploadPercentChanged();
    void buttonStateChanged();
    void globalFormKeyChanged();
    void newPasswordChanged();
    void loadingChanged();
    void packageInfoChanged();
    void softwareVersionDataChanged();
    void recordsChanged();
    void staffChanged();
    void businessChanged();
    // The start-up loading's business record came: the dashboard builds its menu for the
    // signed-in staff member now. With a dashboard listening, a missing staff record leaves
    // the menu empty and stops the loading like a failed step.
    void menuDue();
    // The server demands another version: the update page is due.
    void forcedUpdateDue();

private:
    void setLoading(std::optional<bool> init, std::optional<bool> records,
                    std::optional<bool> user);
    bool isAllowed(const char *activityKey);
    void subscribeToConnectivity();
    void updateConnectionStatus(ConnectionKind kind);
    void showNoNetworkIfStillLost(int lossEvent);
    void setConnectionStatus(int status);
    QCoro::Task<bool> loadUser(int generation);
    QCoro::Task<bool> loadRecords(int generation);
    void scheduleForcedUpdate();

    GlobalTimings m_timings;
    std::unique_ptr<ConnectivityMonitor> m_connectivity;
    bool m_subscribed = false;
    bool m_closed = false;

    int m_connectionEventCount = 0;
    int m_connectionStatus = 1;
    int m_lastLossEvent = 0;
    // Nothing runs at start: a page opened before any form page can save and delete.
    bool m_isProcessing = false;
    double m_uploadPercent = 0.0;
    QString m_buttonState = QStringLiteral("idle");
    int m_globalFormKey = 1;
    QString m_newPassword;
    bool m_initLoading = true;
    bool m_recordsLoading = true;
    bool m_userLoading = false;
    QVariantMap m_packageInfo;
    std::shared_ptr<const nlohmann::ordered_json> m_softwareVersionData;
    bool m_forcedUpdatePending = false;

    // Each loading takes a new number; an answer for an older one is dropped, so a newer
    // loading's results are never overwritten (and none survive a sign-out).
    int m_initGeneration = 0;
    int m_userGeneration = 0;
    int m_recordsGeneration = 0;

    std::optional<kovanta::records::SingleStaffInfo> m_currentStaff;
    std::optional<kovanta::records::BusinessInfo> m_currentBusiness;
    std::vector<kovanta::records::ProductType> m_productTypes;
    std::vector<SearchableDropDown> m_productTypeDropDown;
    std::vector<kovanta::records::ProductType> m_preOwnedProductTypes;
    std::vector<kovanta::records::SingleValue> m_colors;
    std::vector<kovanta::records::SingleValue> m_brands;
    std::vector<kovanta::records::SingleValue> m_financeCompanies;
    std::vector<kovanta::records::PaymentMethods> m_paymentMethods;
};
