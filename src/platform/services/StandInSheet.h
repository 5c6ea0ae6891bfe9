#pragma once

#include "platform/loop/Event.h"
#include "platform/scene/SceneObject.h"

/// What a developer environment shows in place of an outside service's own interface. It says that it is a
/// stand-in, and lets one accept or cancel. Its look is `StandInDialog.qml`.
class StandInSheet : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY asked)
    Q_PROPERTY(QString message READ Message NOTIFY asked)

public:
    using Answer = std::function<void(bool accepted)>;

    /// Opens the sheet over everything else. A question that is still open is cancelled first.
    static void Ask(const QString& title, const QString& message, Answer answer);

    Q_INVOKABLE void OnAccept() { Settle(true); }
    Q_INVOKABLE void OnCancel() { Settle(false); }

signals:
    void asked();

protected:
    void Awake() override;

private:
    struct Question {
        QString title, message;
        Answer answer;
    };
    static Event<const Question&>& OnAsked();

    QString Title() const { return question.title; }
    QString Message() const { return question.message; }
    void Open(const Question& next);
    void Settle(bool accepted);

    Question question;
};
