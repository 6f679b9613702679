#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/lockedFiles/listPage/listPageController.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class DateBrandFilters;
class FormModel;
class GlobalController;

// A sale report page: the units sold in a sale-date range, of all brands or the one chosen
// in its filter drawer, and the spreadsheet of what it shows. The pages differ in their tabs,
// their loads and their sheets.
class SaleReportController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Base of the sale report pages")
    // The sale-date range ("y-MM-dd") and the chosen brand's "_id" (empty for all).
    Q_PROPERTY(QString startDate READ startDate NOTIFY filtersChanged)
    Q_PROPERTY(QString endDate READ endDate NOTIFY filtersChanged)
    Q_PROPERTY(QString brandFilter READ brandFilter NOTIFY filtersChanged)
    // The filter drawer's fields: "date_range_1" and "filter1Brand".
    Q_PROPERTY(FormModel *filtersForm READ filtersForm CONSTANT)
    // The app-wide busy flag (a spreadsheet being written).
    Q_PROPERTY(bool isProcessing READ isProcessing NOTIFY isProcessingChanged)

public:
    ~SaleReportController() override;

    // The page is shown: the busy flag is released.
    Q_INVOKABLE void pageShown();
    // A brand's "_id" (or "" for all): the titles, the brand filter and a reload.
    Q_INVOKABLE void filterHelper(const QString &brandId);
    Q_INVOKABLE void downloadExcel();

    QString startDate() const { return m_startDate; }
    QString endDate() const { return m_endDate; }
    QString brandFilter() const { return m_brandFilter; }
    FormModel *filtersForm() const { return m_filtersForm; }
    bool isProcessing() const;
    const SheetRows &excelRows() const { return m_excelRows; }

signals:
    void filtersChanged();
    void isProcessingChanged();

protected:
    // The range starts as today; `titledTabs` are titled "<name> @ <brand, or All>"; the
    // spreadsheet is saved as `excelName`.
    SaleReportController(QObject *parent, QStringList titledTabs, QString excelName);

    // The loads once a filter has changed.
    virtual void reloadFiltered() = 0;

    GlobalController *global() const { return m_global; }
    void setExcelRows(SheetRows rows) { m_excelRows = std::move(rows); }

private:
    QPointer<GlobalController> m_global;
    QString m_startDate;
    QString m_endDate;
    QString m_brandFilter;
    FormModel *m_filtersForm;
    std::unique_ptr<DateBrandFilters> m_filters;
    QString m_excelName;
    SheetRows m_excelRows;
};
