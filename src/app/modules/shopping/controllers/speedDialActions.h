#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

// One action under the cart page's "Save Bill" speed dial: a label, an icon, a background
// colour (white foreground) and what it runs.
struct SpeedDialAction
{
    QString label;
    QUrl icon;
    QColor background;
    std::function<void()> run;
};

// The speed dial's actions in order, as the page shows them ("label", "icon", "background",
// "foreground"). Empty until the host fills it.
class SpeedDialActions : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cart page")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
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

    // A press on the action at that row.
    Q_INVOKABLE void trigger(int row) const;

signals:
    void countChanged();

private:
    std::vector<SpeedDialAction> m_actions;
};
