/*
 * Offers QML a writable name and two read-only values derived from it, all announced by one
 * signal.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What MyTextAvatar draws for a name: its initials and their background colour.
class TextAvatarLook : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString initials READ initials NOTIFY nameChanged)
    Q_PROPERTY(QColor background READ background NOTIFY nameChanged)
public:
    explicit TextAvatarLook(QObject *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString initials() const { return m_initials; }
    QColor background() const;

signals:
    void nameChanged();

private:
    QString m_name;
    // Recomputed before nameChanged goes out, so initials() and background() already match the new
    // name.
    QString m_initials;
};
