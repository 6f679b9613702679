#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

// An action handed to a page in its arguments ("saveButtonTrigger", "deleteButtonTrigger").
class FormAction : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller that opens a form")
public:
    explicit FormAction(std::function<void()> action, QObject *parent = nullptr)
        : QObject(parent)
        , m_action(std::move(action))
    {}

    Q_INVOKABLE void trigger()
    {
        if (m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};
