#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The dashboard shell: menu, selected entry and the page shown in its body.
// Made at start-up and kept for the whole run; sign-out only resets it.
class DashboardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int topSelectedIndex READ topSelectedIndex NOTIFY topSelectedIndexChanged)
    Q_PROPERTY(QString activeItem READ activeItem NOTIFY activeItemChanged)
public:
    explicit DashboardController(QObject *parent = nullptr);

    int topSelectedIndex() const { return m_topSelectedIndex; }
    QString activeItem() const { return m_activeItem; }

    // Rebuilds the menu for the signed-in staff member (filled in with the menu itself);
    // false when it cannot (no staff record), which the start-up loading reports.
    Q_INVOKABLE bool prepareMenu();
    // The dashboard's part of the local sign-out: back to the home entry.
    Q_INVOKABLE void logOutHelper();

    // How many times the menu was prepared (the start-up loading asks once per run).
    int menuPreparations() const { return m_menuPreparations; }

signals:
    void topSelectedIndexChanged();
    void activeItemChanged();

private:
    int m_topSelectedIndex = 0;
    QString m_activeItem;
    int m_menuPreparations = 0;
};
