#pragma once

#include "app/modules/stockShared/controllers/stockGroupsController.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FormModel;

// The in-stock units of one audit's brand, by model, with a colour filter and the SKU search.
// It records nothing.
class StockAuditDetailsController : public StockGroupsController
{
    Q_OBJECT
    QML_ELEMENT
    // The drawer's "Color"; a pick reloads at once.
    Q_PROPERTY(FormModel *filterForm READ filterForm CONSTANT)

public:
    explicit StockAuditDetailsController(QObject *parent = nullptr);
    ~StockAuditDetailsController() override;

    // The page opened with these arguments: without any it closes and nothing is sent;
    // otherwise "useBrand" (as text, "null" when missing) is chosen and loaded.
    Q_INVOKABLE void openedWith(const QVariantMap &arguments);

    FormModel *filterForm() const { return m_filterForm; }

protected:
    QString titlePrefix() const override { return QStringLiteral("Current Stock"); }

private:
    FormModel *m_filterForm;
};
