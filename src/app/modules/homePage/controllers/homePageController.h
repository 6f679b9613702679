#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Home cards and chart.
class HomePageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HomePageController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
