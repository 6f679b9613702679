#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <vector>

// What the app holds that no save has taken yet, and the saves whose answers are on their way:
// the window asks before it closes, so that neither is lost unnoticed (windowCloseGuard.h).
//
//     UnsavedWork::instance().watch(this, [this] { return !isEmpty(); });   // a cart
//     UnsavedWork::instance().unwatch(this);                                // in its destructor
//     const UnsavedWork::SaveInFlight saving;           // held while a save's request runs
class UnsavedWork : public QObject
{
    Q_OBJECT
public:
    static UnsavedWork &instance();

    // The holder (a cart, a form page) tells whether it holds input that no save has taken;
    // asked until it is unwatched (its destructor does that).
    void watch(const QObject *holder, std::function<bool()> holdsUnsavedInput);
    void unwatch(const QObject *holder);
    bool anyUnsavedInput() const;

    // A save whose answer is awaited, for as long as this lives.
    class SaveInFlight
    {
    public:
        SaveInFlight();
        ~SaveInFlight();
        SaveInFlight(const SaveInFlight &) = delete;
        SaveInFlight &operator=(const SaveInFlight &) = delete;
    };
    int savesInFlight() const { return m_saves; }
    // Done once no save is on its way, or after `limit`: true when none is.
    QCoro::Task<bool> savesSettled(std::chrono::milliseconds limit);

signals:
    // The last save on its way has its answer.
    void noSaveInFlight();

private:
    using QObject::QObject;

    struct Holder
    {
        const QObject *holder;
        std::function<bool()> holdsUnsavedInput;
    };
    std::vector<Holder> m_holders;
    int m_saves = 0;
};
