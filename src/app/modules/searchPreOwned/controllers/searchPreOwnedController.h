#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Pre-owned unit search.
class SearchPreOwnedController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SearchPreOwnedController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
