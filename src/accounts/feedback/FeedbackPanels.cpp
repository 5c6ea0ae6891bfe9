#include "accounts/feedback/FeedbackPanels.h"

#include "accounts/signup/FormCheck.h"
#include "shell/Screens.h"

void MessageForm::SendMessage() {
    if (!FormCheck().Filled(message).Passed()) return;
    Socket().Emit("api:send-message", {{"message", message->Text().replace('\n', "<br>")}}, this,
                  [this](const Json& reply) { OnReply(reply); });
}

void MessageForm::OnReply(const Json& reply) {
    if (reply.contains("success") && !Field<bool>(reply, "success")) {
        const auto reason = OptionalField<QString>(reply, "message");
        return Toast::Show(reason.isEmpty() ? "Votre message n'a pas pu être envoyé" : reason);
    }
    Analytics::LogEvent("message_tribu");
    Toast::Show(Thanks());
    message->SetText({});
}
