#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/modules/stockShared/controllers/stockRows.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

// A one-tab page of one brand's in-stock units, grouped by model ("custom/getCurrentStock"):
// the brand, colour and purchase source filters, the SKU search and the load. Each answer
// replaces the groups; only the newest load's answer is shown (older ones are dropped).
class StockGroupsController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the stock pages")
    Q_PROPERTY(QString filterBrand READ filterBrand NOTIFY filtersChanged)
    Q_PROPERTY(QString filterColor READ filterColor NOTIFY filtersChanged)
    Q_PROPERTY(QString filterSource READ filterSource NOTIFY filtersChanged)

public:
    explicit StockGroupsController(QObject *parent = nullptr);
    ~StockGroupsController() override;

    QString filterBrand() const { return m_filterBrand; }
    QString filterColor() const { return m_filterColor; }
    QString filterSource() const { return m_filterSource; }

    // Chooses the brand (an unknown one: none, and nothing loads), titles the tab after it
    // and the source, and reloads.
    Q_INVOKABLE void filterHelper(const QString &brandId);
    // "" for all colours; "All", "Temp", "Vendor" or "Barter". Each reloads.
    Q_INVOKABLE void setFilterColor(const QString &colorId);
    Q_INVOKABLE void setFilterSource(const QString &source);

    // What a group's card shows (stockRows::groupTexts); empty outside the rows.
    Q_INVOKABLE QVariantMap groupTexts(int row) const;

    void fetchDataTab(int tabIndex, const QString &reason) override;

    // The "useWhere" of the next load.
    nlohmann::ordered_json stockWhere() const;

signals:
    void filtersChanged();

protected:
    // The title's start ("Current Stock"): "<prefix> @ <brand> | <source>".
    virtual QString titlePrefix() const = 0;
    // How the rows word their units.
    virtual stockRows::Page rowsPage() const = 0;
    // After each load ended, its answer shown (or the groups emptied when it failed).
    // title: the tab's title when the load was sent.
    virtual void groupsLoaded(const QString &title);
    const nlohmann::ordered_json &baseQuery() const;
    // All colours and no search text, without a reload (a page opened afresh).
    void clearFilters();

private:
    QCoro::Task<> load(nlohmann::ordered_json body, QString title);

    QString m_filterBrand;
    QString m_filterColor;
    QString m_filterSource = QStringLiteral("All");
};
