#pragma once

#include "platform/json/Json.h"
#include "platform/widgets/InputField.h"
#include "shell/navigation/Panel.h"

/// A free message to the people who run the service.
class MessageForm : public Panel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(InputField* message MEMBER message REQUIRED)

public:
    void OnShown(const Datas&) override { message->SetText({}); }
    Q_INVOKABLE void SendMessage();

protected:
    virtual QString Thanks() const = 0;

private:
    void OnReply(const Json& reply);

    InputField* message = nullptr;
};

/// The player's opinion of the app.
class FeedbackPanel : public MessageForm {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "Feedback"; }

protected:
    QString Thanks() const override { return "Merci pour votre feedback !"; }
};

/// A word to the team.
class TribuPanel : public MessageForm {
    Q_OBJECT
    QML_ELEMENT

public:
    QString GetName() const override { return "Tribu"; }

protected:
    QString Thanks() const override { return "Merci pour votre message"; }
};
