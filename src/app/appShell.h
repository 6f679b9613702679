#pragma once

#include "app/dynamicFiles/mainBinding.h"
#include "app/routes/navigator.h"
#include "app/theme/themes.h"
#include "app/theme/translationMeta.h"

#include <QLocale>

class QWindow;

// The application shell's settings and services, made once the store holds its defaults:
// theme, locale, translations, route table and the controller registrations.
class AppShell
{
public:
    AppShell(bool isDarkMode, bool isSecondLanguage);
    ~AppShell();

    // Reads "isDarkMode" and "isSecondLanguage" from the store.
    static AppShell fromStore();

    const QLocale &locale() const { return m_locale; }
    MainBinding &registry() { return m_registry; }
    Navigator &navigator() { return m_navigator; }

    // The window's close request asks first while a bill or form would be lost, and waits for
    // a save on its way (WindowCloseGuard); the guard lives as long as the window.
    static void guardClosing(QWindow *window);

private:
    QLocale m_locale;
    Themes m_themes;
    TranslationMeta m_translations;
    MainBinding m_registry;
    Navigator m_navigator;
};
