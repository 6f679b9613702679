#pragma once

#include <QVariantMap>
#include <memory>

// Where the list controllers open and close the generic form page: the app's navigator
// ("/common-area", pushed), unless a test installs its own.
class FormPages
{
public:
    virtual ~FormPages();
    virtual void open(const QVariantMap &arguments) = 0;
    virtual void close() = 0;

    static FormPages &current();
    // Null puts the navigator back.
    static void install(std::shared_ptr<FormPages> pages);
};
