#pragma once

#include "app/lockedFiles/export/sheetRows.h"
#include "app/modules/stockShared/controllers/stockGroupsController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class FormModel;

// Current stock by brand and model: the filters drawer, the unit form and the spreadsheet
// of the groups shown.
class CurrentStockController : public StockGroupsController
{
    Q_OBJECT
    QML_ELEMENT
    // The drawer's "Brand", "Color" and "Purchase Source"; each pick reloads at once.
    Q_PROPERTY(FormModel *filterForm READ filterForm CONSTANT)

public:
    explicit CurrentStockController(QObject *parent = nullptr);
    ~CurrentStockController() override;

    // The page is on screen: the first brand is chosen (once per controller); while the
    // brands are not loaded yet, once they arrive.
    Q_INVOKABLE void onReady();
    // The unit form ("Edit Stock Info") of a unit; needs the edit right.
    Q_INVOKABLE void myFormTab1(bool isDemo, const QString &pcolorId, const QString &sku,
                                const QString &id);
    // Writes the rows of the groups shown to "currentStock_<n>_<date>.xlsx".
    Q_INVOKABLE void downloadExcel() const;
    Q_INVOKABLE void copySku(const QString &sku) const;

    FormModel *filterForm() const { return m_filterForm; }
    // The spreadsheet rows of the groups prepared last (none before the first load ended).
    // They are made when asked for: thousands of units are not held twice.
    SheetRows excelRows() const;
    // The same made by a job that holds the groups, for a worker thread.
    SheetJob excelJob() const;
    // The spreadsheet is of the groups shown now, under this title.
    void prepareExcel(const QString &title);

protected:
    QString titlePrefix() const override { return QStringLiteral("Current Stock"); }
    void groupsLoaded(const QString &title) override;

private:
    void saveUnit();
    void syncFilterForm();

    FormModel *m_filterForm;
    bool m_sheetPrepared = false;
    QString m_sheetTitle;
    std::shared_ptr<const std::vector<stockRows::CurrentStock>> m_sheetGroups;
    bool m_ready = false;
    bool m_awaitingBrands = false;
};
