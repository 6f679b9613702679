#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/modules/saleReportShared/controllers/saleReportController.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json_fwd.hpp>

class FormModel;

// The sale report: "Profit/Loss", the units sold in a sale-date range (one brand or all,
// narrowed by a SKU search) with their cost, selling price and difference, answered whole
// by "custom/getProfitLoss"; and "Sale Uploading", the sale bills of one brand and month
// whose units are still to be marked uploaded (or are marked), from "custom/getUploadSale".
// The brand and range filters are in the left drawer.
class AllSaleUploadedController : public SaleReportController
{
    Q_OBJECT
    QML_ELEMENT
    // The upload checklist's brand "_id", month ("y-MM") and status ("Pending", "Uploaded").
    Q_PROPERTY(QString uploadBrand READ uploadBrand NOTIFY uploadFiltersChanged)
    Q_PROPERTY(QString uploadMonth READ uploadMonth NOTIFY uploadFiltersChanged)
    Q_PROPERTY(QString uploadStatus READ uploadStatus NOTIFY uploadFiltersChanged)
    Q_PROPERTY(QStringList monthList READ monthList CONSTANT)
    // The end drawer's fields: "filter2Brand", "filter2Month" and "filter2Status".
    Q_PROPERTY(FormModel *uploadFiltersForm READ uploadFiltersForm CONSTANT)

public:
    explicit AllSaleUploadedController(QObject *parent = nullptr);
    ~AllSaleUploadedController() override;

    // The page is on screen the first time: the first load, for all brands.
    Q_INVOKABLE void onReady();
    Q_INVOKABLE void copySku(const QString &sku) const;
    // A line's upload icon: asks, then marks the unit uploaded.
    Q_INVOKABLE void uploadPressed(const QString &unitId);
    // Marks a sold unit uploaded; ignored while a mark is sent.
    Q_INVOKABLE void saveUploading(const QString &unitId);
    // The print page of a checklist bill.
    Q_INVOKABLE void openPrint(const QString &billId) const;
    // A bill's name or contact to the clipboard, then the snack bar's message.
    Q_INVOKABLE void copyText(const QString &text, const QString &message) const;

    void fetchDataTab(int tabIndex, const QString &reason) override;
    std::vector<nlohmann::ordered_json> tabFilters(int tabIndex) const override;

    QString uploadBrand() const { return m_uploadBrand; }
    QString uploadMonth() const { return m_uploadMonth; }
    QString uploadStatus() const { return m_uploadStatus; }
    QStringList monthList() const { return m_monthList; }
    FormModel *uploadFiltersForm() const { return m_uploadFilters; }
    bool isUploading() const { return m_uploading; }

    // This month back to January, then the twelve months of the year before ("y-MM").
    static QStringList monthsUpTo(const QDate &today);

signals:
    void uploadFiltersChanged();

protected:
    void reloadFiltered() override;

private:
    QCoro::Task<> loadProfitLoss(nlohmann::ordered_json body);
    QCoro::Task<> loadUploadSale();
    QCoro::Task<> askUpload(QString unitId);
    QCoro::Task<> sendUploadMark(QString unitId);
    void syncUploadFilters();
    void uploadFilterEdited(const QString &key);
    void takeFirstBrand();
    void prepareExcel();

    bool m_syncingUploadFilters = false;
    QStringList m_monthList;
    QString m_uploadBrand;
    QString m_uploadMonth;
    QString m_uploadStatus = QStringLiteral("Pending");
    FormModel *m_uploadFilters;
    bool m_uploading = false;
    bool m_ready = false;
};
