#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

// The notify panel of the dashboard's end drawer: as many tabs as the signed-in member's
// activity controls name (one at least, two at most), the tab shown, and each tab's list.
class DashboardNotify : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by DashboardController")
    Q_PROPERTY(int sideBarTabCount READ sideBarTabCount NOTIFY sideBarChanged)
    Q_PROPERTY(int sideBarTabIndex READ sideBarTabIndex NOTIFY sideBarChanged)
    Q_PROPERTY(QString sideBarTab1Title READ sideBarTab1Title CONSTANT)
    Q_PROPERTY(QString sideBarTab2Title READ sideBarTab2Title CONSTANT)
    Q_PROPERTY(bool sideBarTab1Loading READ sideBarTab1Loading NOTIFY sideBarChanged)
    Q_PROPERTY(bool sideBarTab2Loading READ sideBarTab2Loading NOTIFY sideBarChanged)
    Q_PROPERTY(QVariantList sideBarTab1Data READ sideBarTab1Data NOTIFY sideBarChanged)
    Q_PROPERTY(QVariantList sideBarTab2Data READ sideBarTab2Data NOTIFY sideBarChanged)

public:
    explicit DashboardNotify(QObject *parent = nullptr);

    // The panel opens for these activity controls: its tabs are counted again, the first is
    // shown, and the first list is fetched when "notify1" is present.
    void open(const nlohmann::ordered_json &activityControls);
    // A tap on the panel's tab of that index.
    Q_INVOKABLE void sideBarTabTapped(int index);
    QCoro::Task<> fetchDataSideBarTab1();
    QCoro::Task<> fetchDataSideBarTab2();

    int sideBarTabCount() const { return m_sideBarTabCount; }
    int sideBarTabIndex() const { return m_sideBarTabIndex; }
    QString sideBarTab1Title() const { return QStringLiteral("Notify 1"); }
    QString sideBarTab2Title() const { return QStringLiteral("Notify 2"); }
    bool sideBarTab1Loading() const { return m_sideBarTab1Loading; }
    bool sideBarTab2Loading() const { return m_sideBarTab2Loading; }
    QVariantList sideBarTab1Data() const { return {}; }
    QVariantList sideBarTab2Data() const { return {}; }

signals:
    void sideBarChanged();

private:
    QCoro::Task<> fetchSideBarBodyData(int listIndex);

    int m_sideBarTabCount = 0;
    int m_sideBarTabIndex = 0;
    bool m_sideBarTab1Loading = true;
    bool m_sideBarTab2Loading = true;
};
