#pragma once

// The application the Qt Quick benchmarks run in: the app's application class and style.

#include "benchQuick.h"

#include <QApplication>
#include <QQuickStyle>

namespace benchQuick {

// The app's QApplication with the Material style, offscreen and the software renderer unless
// told otherwise (both set before the application is made).
class Application : public QApplication
{
public:
    Application(int &argc, char **argv)
        : QApplication(prepared(argc), argv)
    {}

private:
    static int &prepared(int &argc)
    {
        useOffscreenSoftwareUnlessTold();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        return argc;
    }
};

} // namespace benchQuick
