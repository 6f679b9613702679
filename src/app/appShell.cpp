/*
 * Sets up the shell's members and ties them to process-wide state: the default locale, the
 * installed translator, the session hooks and the refusal check. The destructor clears the hooks
 * and removes the translator in its body, while the members they refer to still exist.
 */
#include "appShell.h"

#include "app/dynamicFiles/appRegistrations.h"
#include "app/dynamicFiles/frameSessionHooks.h"
#include "app/dynamicFiles/shellWiring.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/theme/appLocale.h"
#include "windowCloseGuard.h"

#include <QCoreApplication>

// Members initialise in declaration order, so m_locale must stay declared before m_translations,
// which is built from its name.
AppShell::AppShell(bool isDarkMode, bool isSecondLanguage)
    : m_locale(appLocale(isSecondLanguage))
    , m_themes(isDarkMode)
    , m_translations(m_locale.name())
    , m_navigator(&m_registry)
{
    QLocale::setDefault(m_locale);
    QCoreApplication::installTranslator(&m_translations);
    registerAppControllers(m_registry);
    shellWiring::connectShell(m_registry, m_navigator);
    setSessionHooks(shellWiring::sessionHooksFor(m_registry, m_navigator));
}

AppShell::~AppShell()
{
    setSessionHooks(nullptr);
    shellWiring::recheckRightsOnRefusal(nullptr, nullptr, nullptr);
    QCoreApplication::removeTranslator(&m_translations);
}

void AppShell::guardClosing(QWindow *window)
{
    if (window)
        new WindowCloseGuard(window);
}

AppShell AppShell::fromStore()
{
    return AppShell(getMyStorage(QStringLiteral("isDarkMode")).toBool(),
                    getMyStorage(QStringLiteral("isSecondLanguage")).toBool());
}
