#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// The spreadsheet being made, app-wide: one at a time, whatever page asked for it. While one
// runs the busy flag is up (the pages show their download action as busy) and the window's
// export bar says what it does; while the rows of a list are still being loaded it offers
// "Cancel". SheetExportBar (QML) draws it.
class SheetExport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(bool cancellable READ cancellable NOTIFY changed)

public:
    explicit SheetExport(QObject *parent = nullptr);
    ~SheetExport() override;

    // The instance the app (and QML's SheetExport singleton) talks to; made on first use.
    static SheetExport *instance();

    // One export, from its start to its end (when the ticket goes). An empty ticket was
    // refused: another export runs.
    class Ticket
    {
    public:
        Ticket() = default;
        Ticket(Ticket &&other) noexcept;
        Ticket &operator=(Ticket &&other) noexcept;
        Ticket(const Ticket &) = delete;
        Ticket &operator=(const Ticket &) = delete;
        ~Ticket();

        explicit operator bool() const { return m_export != nullptr; }
        // Cancel was pressed (or the export's owner is gone).
        bool cancelled() const;
        void setStatus(const QString &status, bool cancellable);

    private:
        friend class SheetExport;
        explicit Ticket(SheetExport *owner);
        void end();
        QPointer<SheetExport> m_export;
    };

    // A new export; an empty ticket while one runs (a second press is ignored).
    Ticket begin();

    bool running() const { return m_running; }
    QString status() const { return m_status; }
    bool cancellable() const { return m_cancellable; }

    // "Cancel" of the export bar: the list's loading stops and no file is written.
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    void finish();

    bool m_running = false;
    bool m_cancelled = false;
    bool m_cancellable = false;
    QString m_status;
};
