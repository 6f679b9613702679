#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <vector>

class QQmlComponent;

// QML files compiled ahead, aside (on the engine's loading thread), while the window shows
// something else: a page built from one later only has its objects made, not its types
// loaded first. Nothing is made from them here, and no controller.
class ComponentsAhead : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Nothing is compiled until true (say, once the first page shows).
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QList<QUrl> urls READ urls WRITE setUrls NOTIFY urlsChanged)
    // How many of them are compiled (the others still loading, or in error).
    Q_PROPERTY(int compiled READ compiled NOTIFY compiledChanged)

public:
    explicit ComponentsAhead(QObject *parent = nullptr);
    ~ComponentsAhead() override;

    bool active() const { return m_active; }
    void setActive(bool active);
    QList<QUrl> urls() const { return m_urls; }
    void setUrls(const QList<QUrl> &urls);
    int compiled() const;

signals:
    void activeChanged();
    void urlsChanged();
    void compiledChanged();

private:
    void compile();

    bool m_active = false;
    QList<QUrl> m_urls;
    QList<QUrl> m_asked;
    std::vector<QQmlComponent *> m_components;
};
