#pragma once

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

// One open question of the confirmation dialog. It lives as long as the caller waits.
class ConfirmationRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ConfirmationService.confirm")
    Q_PROPERTY(QString action READ action CONSTANT)
    Q_PROPERTY(QString subText READ subText CONSTANT)
    Q_PROPERTY(Style style READ style CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    // The button that answers no ("Cancel" unless the question names its own).
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
public:
    // Notice: a message to read, with one button and no "Cancel".
    enum class Style { Confirm, Delete, Notice };
    Q_ENUM(Style)

    ConfirmationRequest(QString action, QString subText, Style style,
                        QString heading = QStringLiteral("Are you sure?"));

    QString heading() const { return m_heading; }
    QString cancelText() const { return m_cancelText; }
    void setCancelText(QString text) { m_cancelText = std::move(text); }
    QString action() const { return m_action; }
    QString subText() const { return m_subText; }
    Style style() const { return m_style; }
    bool isAnswered() const { return m_answered; }
    bool accepted() const { return m_accepted; }

    // The dialog's answer; only the first one counts.
    Q_INVOKABLE void answer(bool yes);

signals:
    void answered(bool yes);

private:
    QString m_action;
    QString m_subText;
    Style m_style;
    QString m_heading;
    QString m_cancelText = QStringLiteral("Cancel");
    bool m_answered = false;
    bool m_accepted = false;
};

// Asks the user "Are you sure?" from anywhere, C++ or QML, and waits for the answer.
// The window's ConfirmationHost (QML) shows `current` in the confirmation dialog and answers
// it; further questions wait their turn. With no host attached nobody can answer, so the
// answer is no at once (nothing irreversible happens unasked).
//
//   const bool yes = co_await ConfirmationService::instance()->confirm(
//       QStringLiteral("Logout"), QString());
//   ConfirmationService.ask("Delete", "You won't be able to revert this!",
//                           ConfirmationRequest.Delete).then(yes => ...)   // QML
class ConfirmationService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ConfirmationRequest *current READ current NOTIFY currentChanged)
public:
    explicit ConfirmationService(QObject *parent = nullptr);
    ~ConfirmationService() override;

    // The instance the app (and QML's ConfirmationService singleton) talks to; made on first use
    // when the shell has not made one.
    static ConfirmationService *instance();

    // `action` names the confirm button ("Delete", "Logout", ...); `subText` may be empty.
    QCoro::Task<bool>
    confirm(QString action, QString subText,
            ConfirmationRequest::Style style = ConfirmationRequest::Style::Confirm);
    // A question of its own heading and buttons, no sub-text: true on `action`, false on
    // `cancel` (or Escape).
    QCoro::Task<bool> confirmQuestion(QString heading, QString action, QString cancel);
    // A notice in the same dialog: the heading, the text and one button (`button`); done once
    // it is closed. With no host it is done at once.
    QCoro::Task<> notify(QString heading, QString text, QString button);
    Q_INVOKABLE QCoro::QmlTask
    ask(const QString &action, const QString &subText = QString(),
        ConfirmationRequest::Style style = ConfirmationRequest::Style::Confirm);

    // The question on screen, or null.
    ConfirmationRequest *current() const;

    // ConfirmationHost calls these when it appears and goes.
    Q_INVOKABLE void attachHost();
    Q_INVOKABLE void detachHost();
    bool hasHost() const { return m_hosts > 0; }

signals:
    void currentChanged();

private:
    QCoro::Task<QVariant> askTask(QString action, QString subText,
                                  ConfirmationRequest::Style style);
    QCoro::Task<bool> waitForAnswer(std::unique_ptr<ConfirmationRequest> request);
    void enqueue(ConfirmationRequest *request);
    void dequeue(ConfirmationRequest *request);

    QList<QPointer<ConfirmationRequest>> m_queue;
    int m_hosts = 0;
};
