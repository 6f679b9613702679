#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A customer's ledger.
class MemberAccountsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit MemberAccountsController(QObject *parent = nullptr)
        : QObject(parent)
    {}
};
