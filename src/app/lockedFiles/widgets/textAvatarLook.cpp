/*
 * Derives the initials when the name changes, and the background from their first character on
 * each read.
 */
#include "textAvatarLook.h"

#include "app/lockedFiles/utils/textAvatar.h"

TextAvatarLook::TextAvatarLook(QObject *parent)
    : QObject(parent)
    , m_initials(textAvatarInitials(QString()))
{}

void TextAvatarLook::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    m_initials = textAvatarInitials(name);
    emit nameChanged();
}

QColor TextAvatarLook::background() const
{
    // Needs at least one initial.
    return textAvatarColour(m_initials.at(0));
}
