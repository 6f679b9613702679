#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Icons of the cart page and of its hosts' speed-dial actions, as SVG data addresses that
// Image and button icons load like files.
enum class CartIcon { save, cart, basket, exchange };
QUrl cartIconUrl(CartIcon icon);

class CartIcons : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl save READ save CONSTANT)
public:
    using QObject::QObject;

    QUrl save() const { return cartIconUrl(CartIcon::save); }
};
