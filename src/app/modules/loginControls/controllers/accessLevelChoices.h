#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>

class ListTab;

// The access levels a staff login can be given: every live level. The access-level tab's
// records are that list only while they were loaded without a search text; so the list is
// taken from each such load, and fetched anew when a search has narrowed the tab since.
class AccessLevelChoices : public QObject
{
    Q_OBJECT
public:
    AccessLevelChoices(ListTab *levels, QObject *parent);

    // SearchableDropDown entries: id "_id", main text "accessName".
    QVariantList entries() const { return m_entries; }
    // The entries came from the newest load of the tab (not narrowed by a search).
    bool isCurrent() const { return m_current; }
    // Fetches every live level; changed() follows when they are in. The newest fetch wins.
    void refresh();

signals:
    void changed();

private:
    void takeTabRecords();
    QCoro::Task<> fetchAll(int generation);

    QPointer<ListTab> m_levels;
    QVariantList m_entries;
    bool m_current = false;
    int m_generation = 0;
};
