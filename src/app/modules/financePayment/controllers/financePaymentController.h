#pragma once

#include "app/modules/catalogueShared/controllers/catalogueController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Catalogue: the finance companies (tab 1) and the payment methods (tab 2); no filter.
class FinancePaymentController : public CatalogueController
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FinancePaymentController(QObject *parent = nullptr);

protected:
    void ready() override;
};
