#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class QJSEngine;
class QQmlEngine;
class GlobalController;

// The controller registry: type name -> how to make it. Controllers put in live for the run
// (the app-wide and dashboard controllers); every other controller is made at its first
// look-up and owned by whoever looked it up (normally a page), so it dies with it. The app's
// registrations are in appRegistrations.h.
class MainBinding : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using Factory = std::function<QObject *()>;

    explicit MainBinding(QObject *parent = nullptr);
    ~MainBinding() override;

    // The registry the app uses; null before one is made.
    static MainBinding *instance();
    static MainBinding *create(QQmlEngine *, QJSEngine *);

    // Registers a controller that lives for the run; the registry takes ownership.
    void put(QObject *controller);
    // Registers a factory run at the first look-up of that type.
    void lazyPut(const QByteArray &type, Factory factory);
    template <class T> void lazyPut()
    {
        lazyPut(T::staticMetaObject.className(), [] { return new T; });
    }

    // The live controller of that type, or a new one owned by owner (by the registry when
    // owner is null). Null for a type that is not registered.
    QObject *find(const QByteArray &type, QObject *owner = nullptr);
    template <class T> T *find(QObject *owner = nullptr)
    {
        return qobject_cast<T *>(find(T::staticMetaObject.className(), owner));
    }
    // The live controller of that type (the long-lived one, or the newest instance a page
    // owns), or null: never makes one. For parts that only talk to a page while it is open.
    QObject *findLive(const QByteArray &type) const;
    template <class T> T *findLive() const
    {
        return qobject_cast<T *>(findLive(T::staticMetaObject.className()));
    }
    // A fresh controller for a page opened on top, owned by that page; the long-lived
    // controllers are handed out as they are.
    QObject *createFor(const QByteArray &type, QObject *owner);

    // For pages shown inside another page (the dashboard's body).
    Q_INVOKABLE QObject *controllerFor(const QString &type, QObject *owner);

    bool isRegistered(const QByteArray &type) const;
    bool isLongLived(const QByteArray &type) const;
    QList<QByteArray> registrationOrder() const;

    GlobalController *globalController();

    // Sign-out: controllers that no page owns are dropped with the session.
    void disposeUnownedControllers();

private:
    struct Registration
    {
        QByteArray type;
        Factory factory;
        QPointer<QObject> longLived;
        std::vector<QPointer<QObject>> instances;
    };
    Registration *registration(const QByteArray &type);
    const Registration *registration(const QByteArray &type) const;
    QObject *makeOwned(Registration &entry, QObject *owner);

    std::vector<Registration> m_registrations;
};
