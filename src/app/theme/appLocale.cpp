/*
 * Turns the language flag into one of two fixed locales.
 */
#include "appLocale.h"

QLocale appLocale(bool isSecondLanguage)
{
    return isSecondLanguage ? QLocale(QLocale::Hindi, QLocale::India)
                            : QLocale(QLocale::English, QLocale::UnitedStates);
}
