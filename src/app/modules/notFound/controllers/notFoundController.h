#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Controller with no state, kept for look-ups of an unknown kind.
class NotFoundController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NotFoundController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
