#include "accounts/feedback/FeedbackPanels.h"

#include "accounts/signup/FormCheck.h"
#include "shell/Screens.h"
#include "shell/link/Settlement.h"

void MessageForm::SendMessage() {
    if (!FormCheck().Filled(message).Passed()) return;
    // Its reply lost, no read tells whether it came: the message stays, to be sent again if need be.
    Socket().Emit(
        "api:send-message", {{"message", message->Text().replace('\n', "<br>")}}, this,
        [this](const Json& reply) { OnReply(reply); },
        Settlement::CannotTell("Nous ne pouvons pas savoir si votre message a été envoyé."));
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
