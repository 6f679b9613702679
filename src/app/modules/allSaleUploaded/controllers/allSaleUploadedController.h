#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Sale report: profit and loss, sale uploading.
class AllSaleUploadedController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AllSaleUploadedController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
