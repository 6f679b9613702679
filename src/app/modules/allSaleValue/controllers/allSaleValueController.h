#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sale value report.
class AllSaleValueController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllSaleValueController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
