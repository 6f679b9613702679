#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class MemberProfileController;
class UploadTarget;

// The ledger of the customer whose profile is open: its entries newest first, and the entry
// form. Saves and deletes bring the profile's totals and this page's title up to date;
// closing the page recounts the totals.
class MemberAccountsController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ledgerTitle READ ledgerTitle NOTIFY ledgerTitleChanged)
    Q_PROPERTY(QString formTransType READ formTransType NOTIFY formTransTypeChanged)
    // The entry's attachment (slot "firstImage", folder "profilePicture").
    Q_PROPERTY(UploadTarget *attachment READ attachment CONSTANT)

public:
    explicit MemberAccountsController(QObject *parent = nullptr);
    ~MemberAccountsController() override;

    // The page is on screen: the first page of entries loads.
    Q_INVOKABLE void onReady();

    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;
    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

    QString ledgerTitle() const { return m_ledgerTitle; }
    QString formTransType() const { return m_formTransType; }
    UploadTarget *attachment() const { return m_attachment; }
    MemberProfileController *profile() const { return m_profile; }

    // "<name>'s Ledger " and, for a balance other than 0, " [<balance in rupees>]".
    static QString titleFor(const QString &memberName, double netBalance);
    // Saves the open form; true once the server took it and the totals were asked again.
    QCoro::Task<bool> saveEntry();
    QCoro::Task<bool> deleteEntry();

signals:
    void ledgerTitleChanged();
    void formTransTypeChanged();

private:
    void openEntryForm(const QString &formMode, const QString &editReference);
    void setFormTransType(const QString &type);
    void refreshTitle();
    QCoro::Task<> followTotals();

    QPointer<MemberProfileController> m_profile;
    UploadTarget *m_attachment;
    QString m_ledgerTitle;
    QString m_formTransType = QStringLiteral("Credit");
    // The source of the entry in the form; a new entry's is "Payment".
    QString m_formTransSource = QStringLiteral("Payment");
    bool m_ready = false;
};
