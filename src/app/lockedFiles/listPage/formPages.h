#pragma once

#include <QVariantMap>
#include <memory>

class QObject;

// Where the list controllers open and close the generic form page: the app's navigator
// ("/common-area", pushed), unless a test installs its own.
class FormPages
{
public:
    virtual ~FormPages();
    virtual void open(const QVariantMap &arguments) = 0;
    // Closes the page on top, whatever it is; callers first make sure it is theirs.
    virtual void close() = 0;
    // The page on top now, to tell later whether a form page opened is still on top (null
    // when that cannot be told: then nothing is closed after a save).
    virtual QObject *pageOnTop() const { return nullptr; }

    static FormPages &current();
    // Null puts the navigator back.
    static void install(std::shared_ptr<FormPages> pages);
};
