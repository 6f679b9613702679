#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/dataModels/memberInfo.h"
#include "app/lockedFiles/stockLines/detailPageOption.h"
#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

// A customer's profile: the member of the page argument, the tiles to its documents and
// ledger, and the ledger summary. Made fresh at each opening of the page.
class MemberProfileController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap member READ memberMap NOTIFY memberChanged)
    Q_PROPERTY(QString memberName READ memberName NOTIFY memberChanged)
    Q_PROPERTY(QString totalCredit READ totalCredit NOTIFY totalsChanged)
    Q_PROPERTY(QString totalDebit READ totalDebit NOTIFY totalsChanged)
    Q_PROPERTY(double netBalance READ netBalance NOTIFY totalsChanged)
    // The three total lines in rupees.
    Q_PROPERTY(QString totalDebitText READ totalDebitText NOTIFY totalsChanged)
    Q_PROPERTY(QString totalCreditText READ totalCreditText NOTIFY totalsChanged)
    Q_PROPERTY(QString netBalanceText READ netBalanceText NOTIFY totalsChanged)
    // False while all three totals are 0: the brief shows its heading only.
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY totalsChanged)
    // The donut's sections, D, C then B, each {"label", "value", "color"}; zeros left out.
    Q_PROPERTY(QVariantList chartSections READ chartSections NOTIFY totalsChanged)
    // The option tiles: {"title", "icon", "color"}, "Media" then "Accounts".
    Q_PROPERTY(QVariantList profileOptions READ profileOptionList NOTIFY memberChanged)
    // The contact card's entries, {"title", "value"}: "Contact 2", "Email", "Occupation";
    // an empty value reads "-".
    Q_PROPERTY(QVariantList contactLines READ contactLines NOTIFY memberChanged)

public:
    explicit MemberProfileController(QObject *parent = nullptr);
    ~MemberProfileController() override;

    // The page opened with its arguments: {"member": the member's JSON text}. Without a
    // readable member the page goes back and nothing is sent. Starts the totals.
    Q_INVOKABLE bool start(const QVariantMap &pageArguments);
    // Recomputes the totals from every live ledger entry of the member; true once they are
    // set. A failed or unreadable answer keeps the totals as they were.
    QCoro::Task<bool> fetchInitData();
    Q_INVOKABLE void startFetchInitData();
    // Runs the action of an option tile.
    Q_INVOKABLE void openOption(int index);

    const std::optional<kovanta::records::MemberInfo> &useProfileData() const { return m_member; }
    QString memberId() const;
    QString memberName() const;
    QVariantMap memberMap() const;
    QString totalCredit() const { return m_totalCredit; }
    QString totalDebit() const { return m_totalDebit; }
    double netBalance() const { return m_netBalance; }
    QString totalDebitText() const;
    QString totalCreditText() const;
    QString netBalanceText() const;
    bool showsChart() const;
    QVariantList chartSections() const;
    QVariantList profileOptionList() const;
    QVariantList contactLines() const;

    // The totals body of a member: its live entries, no paging keys.
    static nlohmann::ordered_json totalsQuery(const QString &memberId);

signals:
    void memberChanged();
    void totalsChanged();

private:
    std::optional<kovanta::records::MemberInfo> m_member;
    std::vector<DetailPageOption> m_options;
    QString m_totalCredit = QStringLiteral("0");
    QString m_totalDebit = QStringLiteral("0");
    double m_netBalance = 0;
    int m_totalsGeneration = 0;
};
