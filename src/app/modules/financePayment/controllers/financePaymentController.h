#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Catalogue: finance companies and payment methods.
class FinancePaymentController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FinancePaymentController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
