/*
 * Lets one spreadsheet export run at a time and ties its length to a move-only Ticket. begin()
 * raises the busy flag and hands the ticket out; when the ticket is destroyed or assigned over,
 * finish() lowers the flag and clears the status. cancel() only records the wish: the ticket's
 * holder has to ask cancelled() and stop by itself.
 */
#include "sheetExport.h"

#include "app/lockedFiles/appState/appState.h"

#include <QCoreApplication>

namespace {
SheetExport *currentInstance = nullptr;

void setBusy(bool busy)
{
    if (appState::BusyFlag *flag = appState::busyFlag())
        flag->setIsProcessing(busy);
}
} // namespace

SheetExport::SheetExport(QObject *parent)
    : QObject(parent)
{
    if (!currentInstance)
        currentInstance = this;
}

SheetExport::~SheetExport()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

SheetExport *SheetExport::instance()
{
    // The constructor registers the new object, so the pointer is not stored here; the application
    // object owns it as parent.
    if (!currentInstance)
        new SheetExport(QCoreApplication::instance());
    return currentInstance;
}

SheetExport::Ticket SheetExport::begin()
{
    if (m_running)
        return {};
    m_running = true;
    m_cancelled = false;
    m_cancellable = false;
    m_status.clear();
    setBusy(true);
    emit changed();
    return Ticket(this);
}

void SheetExport::cancel()
{
    if (!m_running || !m_cancellable)
        return;
    m_cancelled = true;
    m_cancellable = false;
    emit changed();
}

void SheetExport::finish()
{
    m_running = false;
    m_cancellable = false;
    m_status.clear();
    setBusy(false);
    emit changed();
}

SheetExport::Ticket::Ticket(SheetExport *owner)
    : m_export(owner)
{}

SheetExport::Ticket::Ticket(Ticket &&other) noexcept
    : m_export(other.m_export)
{
    other.m_export = nullptr;
}

SheetExport::Ticket &SheetExport::Ticket::operator=(Ticket &&other) noexcept
{
    if (this != &other) {
        // The export already held must end first, or m_running would stay true and begin() would
        // refuse from then on.
        end();
        m_export = other.m_export;
        other.m_export = nullptr;
    }
    return *this;
}

SheetExport::Ticket::~Ticket()
{
    end();
}

void SheetExport::Ticket::end()
{
    if (m_export)
        m_export->finish();
    m_export = nullptr;
}

bool SheetExport::Ticket::cancelled() const
{
    // A default, moved-from or orphaned ticket counts as cancelled, so a loading loop that asks
    // here stops.
    return !m_export || m_export->m_cancelled;
}

void SheetExport::Ticket::setStatus(const QString &status, bool cancellable)
{
    if (!m_export)
        return;
    m_export->m_status = status;
    // Once cancelled, a later status update cannot bring the Cancel button back.
    m_export->m_cancellable = cancellable && !m_export->m_cancelled;
    emit m_export->changed();
}
