#pragma once

#include "app/lockedFiles/listPage/listPageController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Stock audit records: one brand, a day, remarks and whether the audit is complete. A row
// opens the stock of its brand.
class StockAuditController : public ListPageController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StockAuditController(QObject *parent = nullptr);
    ~StockAuditController() override;

    // The page is on screen: the first page is asked for (once per controller).
    Q_INVOKABLE void onReady();
    // A row's texts, the role "texts" of its row: "day", "month" ("Mar - 2024"), "title"
    // (the brand's name, or "Brand"), "subtitle" (the remarks) and "editable" (false once
    // complete).
    QVariantMap rowTexts(int row) const;
    // A row tapped: the audit details page of its brand.
    Q_INVOKABLE void rowOpened(int row) const;
    // A row's pencil: its edit form.
    Q_INVOKABLE void rowEdit(int row);

    void myFormTab(int tabIndex, const QString &formMode, const QString &editReference) override;

private:
    void saveAudit();

    bool m_ready = false;
};
