#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Catalogue: models and brands.
class ModelBrandController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ModelBrandController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
