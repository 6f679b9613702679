#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A customer's documents.
class MemberMediaController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MemberMediaController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
