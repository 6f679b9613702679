#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>
#include <functional>
#include <vector>

// One action under a speed dial (the cart page's "Save Bill", a list page's actions): a
// label, an icon, a background colour (white foreground) and what it runs: run for a quick
// action, work for one that waits on the server (a save), so that its end is known.
struct SpeedDialAction
{
    QString label;
    QUrl icon;
    QColor background;
    std::function<void()> run;
    std::function<QCoro::Task<>()> work;
};

// The speed dial's actions in order, as the page shows them ("label", "icon", "background",
// "foreground"). Empty until the page fills it. One press, one action: a press while an
// action still runs is ignored, so a double press never saves twice.
class SpeedDialActions : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that shows the speed dial")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
public:
    enum Role { LabelRole = Qt::UserRole, IconRole, BackgroundRole, ForegroundRole };

    explicit SpeedDialActions(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_actions.size()); }
    const std::vector<SpeedDialAction> &actions() const { return m_actions; }
    // Empties the list and puts these in.
    void replace(std::vector<SpeedDialAction> actions);
    void clear() { replace({}); }

    // A press on the action at that row; ignored while an action runs.
    Q_INVOKABLE void trigger(int row);
    bool running() const { return m_running; }

signals:
    void countChanged();
    void runningChanged();

private:
    QCoro::Task<> runWork(std::function<QCoro::Task<>()> work);
    void setRunning(bool running);

    std::vector<SpeedDialAction> m_actions;
    bool m_running = false;
};
