#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/modules/stockShared/controllers/stockRows.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <nlohmann/json_fwd.hpp>

class StockRowsModel;
Q_MOC_INCLUDE("app/modules/stockShared/controllers/stockRowsModel.h")

// A one-tab page of one brand's in-stock units, grouped by model ("custom/getCurrentStock"):
// the brand, colour and purchase source filters, the SKU search and the load. Each answer
// replaces the groups; only the newest load's answer is shown (older ones are dropped).
// The tab holds one record per group (its units left out); the units are the rows of
// `rows`, which the view lists, so a brand of thousands of units makes only the rows shown.
class StockGroupsController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the stock pages")
    Q_PROPERTY(QString filterBrand READ filterBrand NOTIFY filtersChanged)
    Q_PROPERTY(QString filterColor READ filterColor NOTIFY filtersChanged)
    Q_PROPERTY(QString filterSource READ filterSource NOTIFY filtersChanged)
    // The group headers and unit rows of the last answer.
    Q_PROPERTY(StockRowsModel *rows READ rows CONSTANT)

public:
    // page: how the rows word their units.
    explicit StockGroupsController(stockRows::Page page, QObject *parent = nullptr);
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

    StockRowsModel *rows() const { return m_rows; }

    void fetchDataTab(int tabIndex, const QString &reason) override;

    // The "useWhere" of the next load.
    nlohmann::ordered_json stockWhere() const;

signals:
    void filtersChanged();

protected:
    // The title's start ("Current Stock"): "<prefix> @ <brand> | <source>".
    virtual QString titlePrefix() const = 0;
    // After each load ended, its answer shown (or the groups emptied when it failed).
    // title: the tab's title when the load was sent.
    virtual void groupsLoaded(const QString &title);
    const nlohmann::ordered_json &baseQuery() const;
    // All colours and no search text, without a reload (a page opened afresh).
    void clearFilters();

private:
    QCoro::Task<> load(nlohmann::ordered_json body, QString title);

    StockRowsModel *m_rows;
    QString m_filterBrand;
    QString m_filterColor;
    QString m_filterSource = QStringLiteral("All");
};
