#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app/routes/routeAccess.h"

#include <functional>
#include <vector>

class QJSEngine;
class QQmlEngine;
class QQuickItem;
class MainBinding;

// Drives the window's one page stack. Every opening names a route and carries the page's
// arguments; the page receives them with its controller ("controller", "pageArguments").
// Page arguments are a QVariantMap: they stay inside the app and never reach the wire.
class Navigator : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QQuickItem>)
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY pagesChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY pagesChanged)
public:
    explicit Navigator(MainBinding *registry, QObject *parent = nullptr);
    ~Navigator() override;

    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    // The shell's AppStack registers itself here; the initial route opens at once.
    Q_INVOKABLE void attachStack(QQuickItem *stack);

    Q_INVOKABLE bool push(const QString &route, const QVariantMap &arguments = {});
    // Replaces the current page; a positive transitionMs fades the pages over that time.
    Q_INVOKABLE bool replace(const QString &route, const QVariantMap &arguments = {},
                             int transitionMs = 0);
    Q_INVOKABLE bool replaceAll(const QString &route, const QVariantMap &arguments = {});
    Q_INVOKABLE bool back();

    // Decides, before every opening, whether the signed-in login may open that route; none
    // opens every route. A refused opening opens nothing.
    using AccessGate =
        std::function<RouteAccess(const QString &route, const QVariantMap &arguments)>;
    void setAccessGate(AccessGate gate);

    int depth() const;
    QString currentRoute() const;
    QQuickItem *currentPage() const;

signals:
    void pagesChanged();
    // Every opening, also without a stack (start-up tests read it): operation is
    // "push", "replace", "replaceAll" or "back"; route is the name actually opened.
    void navigated(const QString &operation, const QString &route);
    // An opening the access gate refused (access: its RouteAccess).
    void refused(const QString &route, RouteAccess access);

private:
    struct OpenPage
    {
        QString route;
        QPointer<QQuickItem> item;
    };
    bool open(const QString &operation, const QString &requested, const QVariantMap &arguments,
              int transitionMs);
    void dropClosedPages();

    MainBinding *m_registry;
    AccessGate m_gate;
    QPointer<QQuickItem> m_stack;
    std::vector<OpenPage> m_pages;
    bool m_opening = false;        // a page is being made
    bool m_backWhenOpened = false; // and asked to close meanwhile
};
