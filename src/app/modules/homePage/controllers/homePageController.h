#pragma once

// moc cannot parse the records' C++20 headers; it needs none of their types.
#ifndef Q_MOC_RUN
#include "app/dataModels/dashboardData.h"
#endif
#include "app/modules/homePage/widgets/analyticCardsModel.h"
#include "app/modules/homePage/widgets/barChartUsers.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

class GlobalController;

// The home page: the shop's figure cards and the "Collections" chart of the last seven days,
// from "custom/dashboardData". Made at the first showing of the page and kept while the
// dashboard runs; the figures stay until the next successful fetch replaces them.
class HomePageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Found through MainBinding")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The page shows only its skeleton: figures loading, or the catalogue lists still coming.
    Q_PROPERTY(bool showSkeleton READ showSkeleton NOTIFY showSkeletonChanged)
    // True once a first answer was read.
    Q_PROPERTY(bool hasFigures READ hasFigures NOTIFY figuresChanged)
    Q_PROPERTY(double allPayments READ allPayments NOTIFY figuresChanged)
    Q_PROPERTY(qint64 allPatients READ allPatients NOTIFY figuresChanged)
    Q_PROPERTY(qint64 allWaiting READ allWaiting NOTIFY figuresChanged)
    Q_PROPERTY(qint64 smsLimit READ smsLimit NOTIFY figuresChanged)
    Q_PROPERTY(AnalyticCardsModel *cards READ cards CONSTANT)
    Q_PROPERTY(QStringList chartLabels READ chartLabels NOTIFY chartChanged)
    Q_PROPERTY(QVariantList chartValues READ chartValues NOTIFY chartChanged)
    Q_PROPERTY(double chartAxisMax READ chartAxisMax NOTIFY chartChanged)
    Q_PROPERTY(int chartAxisTicks READ chartAxisTicks NOTIFY chartChanged)
    Q_PROPERTY(bool showChart READ showChart NOTIFY chartChanged)

public:
    explicit HomePageController(QObject *parent = nullptr);
    ~HomePageController() override;

    // The page's start: the first fetch, once per controller.
    Q_INVOKABLE void onInit();
    // The page was opened or shown again: the app-wide busy flag is released.
    Q_INVOKABLE void pageShown();
    // Reloads the figures (the start, and the dashboard's "Home" chosen again).
    Q_INVOKABLE void fetchDataTab1();
    // The same, awaitable. Failures end here: banners are shown, the last figures stay.
    QCoro::Task<> fetchFigures();

    bool isLoading() const { return m_isLoading; }
    bool showSkeleton() const;
    bool hasFigures() const { return m_dashboardData.has_value(); }
    double allPayments() const { return m_allPayments; }
    qint64 allPatients() const { return m_allPatients; }
    qint64 allWaiting() const { return m_allWaiting; }
    qint64 smsLimit() const { return m_smsLimit; }
    AnalyticCardsModel *cards() const { return m_cards; }
    QStringList chartLabels() const { return m_chart.labels; }
    QVariantList chartValues() const { return m_chart.values; }
    double chartAxisMax() const { return m_chart.axisMax; }
    int chartAxisTicks() const { return m_chart.axisTicks; }
    bool showChart() const { return m_chart.visible; }
    const BarChartPoints &chart() const { return m_chart; }

signals:
    void isLoadingChanged();
    void showSkeletonChanged();
    void figuresChanged();
    void chartChanged();

private:
    void setIsLoading(bool loading);
    void applyFigures(kovanta::records::DashboardData data);
    // Takes the SMS balance of the business record held now; true when it changed.
    bool readSmsLimit();
    void takeSmsLimit();
    void refreshCards();

    QPointer<GlobalController> m_global;
    AnalyticCardsModel *m_cards = nullptr;
    bool m_started = false;
    bool m_isLoading = true;
    bool m_lastShowSkeleton = true;
    // Each fetch takes a new number; only the newest fetch's answer is used.
    int m_fetchGeneration = 0;
    std::optional<kovanta::records::DashboardData> m_dashboardData;
    double m_allPayments = 0;
    qint64 m_allPatients = 0;
    qint64 m_allWaiting = 0;
    qint64 m_smsLimit = 0;
    BarChartPoints m_chart;
};
