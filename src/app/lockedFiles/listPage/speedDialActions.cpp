/*
 * Serves a list of actions to the view and runs the pressed one under the m_running flag. trigger
 * turns the press away while the flag is set, otherwise it calls run directly or hands work to the
 * coroutine runWork. Both paths raise the flag first and lower it when the action ends, provided
 * the model still exists.
 */
#include "speedDialActions.h"

#include <QPointer>

SpeedDialActions::SpeedDialActions(QObject *parent)
    : QAbstractListModel(parent)
{}

int SpeedDialActions::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant SpeedDialActions::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const SpeedDialAction &action = m_actions[std::size_t(index.row())];
    switch (role) {
    case LabelRole:
        return action.label;
    case IconRole:
        return action.icon;
    case BackgroundRole:
        return action.background;
    case ForegroundRole:
        return QColor(Qt::white);
    default:
        return {};
    }
}

QHash<int, QByteArray> SpeedDialActions::roleNames() const
{
    return {{LabelRole, "label"},
            {IconRole, "icon"},
            {BackgroundRole, "background"},
            {ForegroundRole, "foreground"}};
}

void SpeedDialActions::replace(std::vector<SpeedDialAction> actions)
{
    // Clearing an already empty list causes no reset and no signal.
    if (m_actions.empty() && actions.empty())
        return;
    beginResetModel();
    m_actions = std::move(actions);
    endResetModel();
    emit countChanged();
}

void SpeedDialActions::trigger(int row)
{
    if (m_running || row < 0 || row >= count())
        return;
    // Copies: the action may replace the list it came from.
    const SpeedDialAction action = m_actions[std::size_t(row)];
    // work wins when both are set; runWork then handles the flag itself.
    if (action.work) {
        runWork(action.work);
        return;
    }
    if (!action.run)
        return;
    setRunning(true);
    // The action may delete this model, so the flag is lowered only if it survived.
    QPointer<SpeedDialActions> self(this);
    action.run();
    if (self)
        setRunning(false);
}

// Taking work by value keeps the closure and its captures in the coroutine frame across the await,
// after trigger's own copy is gone.
QCoro::Task<> SpeedDialActions::runWork(std::function<QCoro::Task<>()> work)
{
    QPointer<SpeedDialActions> self(this);
    setRunning(true);
    co_await work();
    if (self)
        self->setRunning(false);
}

void SpeedDialActions::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
}
